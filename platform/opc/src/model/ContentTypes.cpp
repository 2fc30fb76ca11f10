#include "model/ContentTypes.hpp"

#include "model/AsciiCase.hpp"
#include "opc/PackageError.hpp"

#include <kb/i18n.hpp>

#include <pugixml.hpp>

#include <cstring>

namespace opc::model {
namespace {

constexpr char const* kItem = "[Content_Types].xml";
constexpr char const* kNamespace = "http://schemas.openxmlformats.org/package/2006/content-types";

std::string prefixOf(char const* qualifiedName)
{
    char const* colon = std::strchr(qualifiedName, ':');
    return colon ? std::string(qualifiedName, colon) : std::string();
}

char const* localNameOf(char const* qualifiedName)
{
    char const* colon = std::strchr(qualifiedName, ':');
    return colon ? colon + 1 : qualifiedName;
}

// The namespace URI an element's name is in, from the nearest declaration of its prefix.
std::string namespaceOf(pugi::xml_node element)
{
    std::string const prefix = prefixOf(element.name());
    std::string const declaration = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
    for (pugi::xml_node node = element; node.type() == pugi::node_element; node = node.parent()) {
        if (pugi::xml_attribute attribute = node.attribute(declaration.c_str()))
            return attribute.value();
    }
    return {};
}

bool isContentTypesElement(pugi::xml_node element, char const* localName)
{
    return std::strcmp(localNameOf(element.name()), localName) == 0 && namespaceOf(element) == kNamespace;
}

std::u16string toUtf16(std::string const& text)
{
    try {
        return kb::i18n::to_ustring(text);
    } catch (kb::i18n::ConversionError const&) {
        throw PackageError("[Content_Types].xml has text that is not UTF-8", text);
    }
}

// The value of a required, non-empty attribute.
std::string requiredAttribute(pugi::xml_node element, char const* name)
{
    char const* value = element.attribute(name).value();
    if (*value == '\0')
        throw PackageError(std::string("[Content_Types].xml has a ") + localNameOf(element.name()) +
                               " element without " + name,
                           kItem);
    return value;
}

// The text after the last "." of the last segment, or nothing.
std::optional<std::u16string> extensionOf(std::u16string const& foldedName)
{
    std::size_t const dot = foldedName.rfind(u'.');
    if (dot == std::u16string::npos || foldedName.find(u'/', dot) != std::u16string::npos)
        return std::nullopt;
    return foldedName.substr(dot + 1);
}

} // namespace

ContentTypes ContentTypes::parse(std::string const& xml)
{
    pugi::xml_document document;
    pugi::xml_parse_result const parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_doctype);
    if (!parsed)
        throw PackageError(std::string("[Content_Types].xml is not well-formed XML (") + parsed.description() +
                               " at offset " + std::to_string(parsed.offset) + ")",
                           kItem);
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_doctype)
            throw PackageError("[Content_Types].xml declares a DTD", kItem);
    }
    pugi::xml_node const root = document.document_element();
    if (!isContentTypesElement(root, "Types"))
        throw PackageError("[Content_Types].xml has no Types root element in the content-types namespace", kItem);

    ContentTypes types;
    for (pugi::xml_node element : root.children()) {
        if (element.type() != pugi::node_element)
            continue;
        if (isContentTypesElement(element, "Default")) {
            std::u16string extension = foldAsciiCase(toUtf16(requiredAttribute(element, "Extension")));
            std::string contentType = requiredAttribute(element, "ContentType");
            if (!types.defaults_.emplace(std::move(extension), std::move(contentType)).second)
                throw PackageError("two Default content types for one extension", element.attribute("Extension").value());
        } else if (isContentTypesElement(element, "Override")) {
            PartName name(toUtf16(requiredAttribute(element, "PartName")));
            std::string contentType = requiredAttribute(element, "ContentType");
            if (!types.overrides_.emplace(std::move(name), std::move(contentType)).second)
                throw PackageError("two Override content types for one part name", element.attribute("PartName").value());
        } else {
            throw PackageError("[Content_Types].xml has an unexpected element", element.name());
        }
    }
    return types;
}

std::optional<std::string> ContentTypes::lookup(PartName const& name) const
{
    if (auto found = overrides_.find(name); found != overrides_.end())
        return found->second;
    if (std::optional<std::u16string> extension = extensionOf(name.folded())) {
        if (auto found = defaults_.find(*extension); found != defaults_.end())
            return found->second;
    }
    return std::nullopt;
}

} // namespace opc::model
