/*
 * Turns the content-types item into two lookup tables and answers queries from them. Parsing first
 * rejects text that is malformed, holds a NUL, declares a DTD or has a second root element, and
 * then checks each child of the root by local name and namespace. Attribute values pass through
 * attributeText, since the parser leaves references unexpanded. Extensions are folded before they
 * become keys, and the lookup relies on this.
 */
#include "model/ContentTypes.hpp"

#include "model/AsciiCase.hpp"
#include "model/XmlReferences.hpp"
#include "opc/PackageError.hpp"

#include <kb/i18n.hpp>
#include <kb/printable.hpp>

#include <pugixml.hpp>

#include <algorithm>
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

// An attribute's value with its references expanded. The document is parsed
// without pugixml's expansion, which passes undeclared entities through as
// text and cuts a value short at &#0;.
std::string attributeText(pugi::xml_attribute attribute)
{
    std::optional<std::string> text = expandXmlReferences(attribute.value());
    if (!text)
        throw PackageError("[Content_Types].xml has a reference that is not allowed in attribute " +
                               kb::printable(attribute.name()),
                           kItem);
    return std::move(*text);
}

// The namespace URI an element's name is in, from the nearest declaration of its prefix.
std::string namespaceOf(pugi::xml_node element)
{
    std::string const prefix = prefixOf(element.name());
    std::string const declaration = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
    // Walking from the element outwards makes the nearest declaration win; the loop ends at the
    // document node, which is not an element. For "ct:Types" it looks for "xmlns:ct", for "Types"
    // for "xmlns".
    for (pugi::xml_node node = element; node.type() == pugi::node_element; node = node.parent()) {
        if (pugi::xml_attribute attribute = node.attribute(declaration.c_str()))
            return attributeText(attribute);
    }
    // An undeclared prefix gives an empty URI, which does not equal kNamespace, so the element is
    // not recognised.
    return {};
}

// Matches whatever prefix the document chose: "ct:Default" and "Default" are both accepted if
// their names resolve to the content-types namespace.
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
    // pugixml reads a missing attribute as an empty value, so missing and empty attributes need no
    // separate checks.
    std::string value = attributeText(element.attribute(name));
    if (value.empty())
        throw PackageError(std::string("[Content_Types].xml has a ") + localNameOf(element.name()) +
                               " element without " + name,
                           kItem);
    return value;
}

// The text after the last "." of the last segment, or nothing.
std::optional<std::u16string> extensionOf(std::u16string const& foldedName)
{
    std::size_t const dot = foldedName.rfind(u'.');
    // A dot before the last slash belongs to an earlier segment: "/a.b/c" has no extension, while
    // "/a.b/c.xml" has "xml".
    if (dot == std::u16string::npos || foldedName.find(u'/', dot) != std::u16string::npos)
        return std::nullopt;
    return foldedName.substr(dot + 1);
}

// Whether the text, in the encoding it was read in, has a character U+0000.
bool holdsNulCharacter(std::string const& xml, pugi::xml_encoding encoding)
{
    // Whole code units are compared, because a single zero byte is normal in wider encodings: "A"
    // in little-endian UTF-16 is the bytes 41 00.
    std::size_t width = 1;
    if (encoding == pugi::encoding_utf16_le || encoding == pugi::encoding_utf16_be)
        width = 2;
    else if (encoding == pugi::encoding_utf32_le || encoding == pugi::encoding_utf32_be)
        width = 4;
    for (std::size_t at = 0; at + width <= xml.size(); at += width) {
        if (std::all_of(xml.begin() + at, xml.begin() + at + width, [](char c) { return c == '\0'; }))
            return true;
    }
    return false;
}

} // namespace

ContentTypes ContentTypes::parse(std::string const& xml)
{
    pugi::xml_document document;
    // The doctype flag keeps a DTD as a node, which the loop below needs in order to refuse it; by
    // default pugixml drops it. Escapes are switched off because attributeText expands references
    // itself.
    unsigned const options = (pugi::parse_default | pugi::parse_doctype) & ~pugi::parse_escapes;
    pugi::xml_parse_result const parsed = document.load_buffer(xml.data(), xml.size(), options);
    if (!parsed)
        throw PackageError(std::string("[Content_Types].xml is not well-formed XML (") + parsed.description() +
                               " at offset " + std::to_string(parsed.offset) + ")",
                           kItem);
    // pugixml takes a NUL for the end of the text and reads on past the first
    // root element; both hide what follows, which a conforming reader refuses.
    if (holdsNulCharacter(xml, parsed.encoding))
        throw PackageError("[Content_Types].xml is not well-formed XML (a NUL character)", kItem);
    int rootElements = 0;
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_doctype)
            throw PackageError("[Content_Types].xml declares a DTD", kItem);
        // The count goes up for elements only, since the type test comes first.
        if (node.type() == pugi::node_element && ++rootElements > 1)
            throw PackageError("[Content_Types].xml is not well-formed XML (more than one root element)", kItem);
    }
    pugi::xml_node const root = document.document_element();
    if (!isContentTypesElement(root, "Types"))
        throw PackageError("[Content_Types].xml has no Types root element in the content-types namespace", kItem);

    ContentTypes types;
    for (pugi::xml_node element : root.children()) {
        // Text between the elements is skipped; an element that is neither Default nor Override is
        // refused below.
        if (element.type() != pugi::node_element)
            continue;
        if (isContentTypesElement(element, "Default")) {
            std::string const extension = requiredAttribute(element, "Extension");
            std::u16string foldedExtension = foldAsciiCase(toUtf16(extension));
            std::string contentType = requiredAttribute(element, "ContentType");
            // emplace leaves an existing entry alone and reports false, so "XML" after "xml" is
            // refused, even with the same content type. The message quotes the extension as
            // written, not the folded key.
            if (!types.defaults_.emplace(std::move(foldedExtension), std::move(contentType)).second)
                throw PackageError("two Default content types for one extension", extension);
        } else if (isContentTypesElement(element, "Override")) {
            std::string const partName = requiredAttribute(element, "PartName");
            // The constructor refuses an invalid part name, and PartName's own equality makes
            // names differing only in ASCII case collide in the table.
            PartName name(toUtf16(partName));
            std::string contentType = requiredAttribute(element, "ContentType");
            if (!types.overrides_.emplace(std::move(name), std::move(contentType)).second)
                throw PackageError("two Override content types for one part name", partName);
        } else {
            throw PackageError("[Content_Types].xml has an unexpected element", element.name());
        }
    }
    return types;
}

std::optional<std::string> ContentTypes::lookup(PartName const& name) const
{
    // Overrides are tried first, so a Default applies only to a name without one of its own.
    if (auto found = overrides_.find(name); found != overrides_.end())
        return found->second;
    // The folded name is used because the keys of defaults_ are folded: "/a/B.XML" is looked up as
    // "xml".
    if (std::optional<std::u16string> extension = extensionOf(name.folded())) {
        if (auto found = defaults_.find(*extension); found != defaults_.end())
            return found->second;
    }
    return std::nullopt;
}

} // namespace opc::model
