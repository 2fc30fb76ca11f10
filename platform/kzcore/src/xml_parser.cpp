#include "kz/core/io/xml_parser.hpp"

#include "internal.hpp"
#include "lexical.hpp"
#include "xml_text.hpp"

#include "kz/core/element_map.hpp"
#include "kz/core/model.hpp"
#include "kz/core/primitive_sequence.hpp"
#include "kz/core/reference_collection.hpp"
#include "kz/core/services/hashers/kzc_hasher.hpp"

#include "kb/i18n.hpp"
#include "kb/printable.hpp"

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <strings.h>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>

namespace kz::core::io {

namespace {

constexpr char const* frameworkNamespace = "urn:kz:core:xml:1";
constexpr char const* xmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr char const* xmlnsNamespace = "http://www.w3.org/2000/xmlns/";
constexpr std::size_t maximumDepth = 1000;
constexpr char const* byteOrderMark = "\xEF\xBB\xBF";
// Texts of the document quoted in a message are cut to this many bytes, so
// that a huge value does not make a huge message.
constexpr std::size_t excerptLength = 80;

// A text of the document as a message quotes it: its start only, with
// control characters escaped, so that no value can break a message's line.
std::string excerpt(std::string_view text)
{
    if (text.size() <= excerptLength) return kb::printable(text);
    std::size_t end = excerptLength;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end; // whole characters only
    return kb::printable(text.substr(0, end)) + "...";
}

std::string text(std::u16string const& utf16) { return kb::i18n::to_string(utf16); }

// An XML name split at its colon.
struct QualifiedName {
    std::string_view prefix;
    std::string_view local;
};

QualifiedName split(char const* name)
{
    std::string_view const whole(name);
    std::size_t const colon = whole.find(':');
    if (colon == std::string_view::npos) return {{}, whole};
    return {whole.substr(0, colon), whole.substr(colon + 1)};
}

bool isNamespaceDeclaration(QualifiedName const& name)
{
    return (name.prefix.empty() && name.local == "xmlns") || name.prefix == "xmlns";
}

// Namespace bindings of one element that declares some.
struct Scope {
    std::size_t parent;
    std::unordered_map<std::string_view, std::string> bindings; // prefix ("" default) -> URI
};

// What to do with one XML element of the document. Work waits in large
// numbers (every value of a property at once), so it is kept small: the split
// name as its text, its length and where its colon is.
struct Work {
    enum class Kind : std::uint8_t {
        TopLevelElement, // a child of kz:model
        ValueElement,    // a value in a property element: an element or kz:proxy
        PropertyElement, // a property of its owner
    };
    Work(pugi::xml_node node, QualifiedName const& name, std::size_t scope, std::size_t depth, Kind kind,
         ModelElementImpl* owner, meta::PropertyImpl const* property)
        : node(node),
          owner(owner),
          property(property),
          scope(scope),
          nameText(name.prefix.empty() ? name.local.data() : name.prefix.data()),
          nameLength(static_cast<std::uint32_t>(name.prefix.empty() ? name.local.size()
                                                                    : name.prefix.size() + 1 + name.local.size())),
          prefixLength(static_cast<std::uint32_t>(name.prefix.size())),
          depth(static_cast<std::uint32_t>(depth)),
          kind(kind)
    {
    }
    // The node's name, split (a prefix is never empty).
    QualifiedName name() const
    {
        std::string_view const whole(nameText, nameLength);
        if (prefixLength == 0) return {{}, whole};
        return {whole.substr(0, prefixLength), whole.substr(prefixLength + 1)};
    }

    pugi::xml_node node;
    ModelElementImpl* owner;            // held by the reader's staged elements
    meta::PropertyImpl const* property; // classes and their properties live as long as the process
    std::size_t scope;                  // the node's own namespace scope
    char const* nameText;
    std::uint32_t nameLength;
    std::uint32_t prefixLength;
    std::uint32_t depth; // the document element is at depth 1
    Kind kind;
};

struct PendingReference {
    ModelElementImpl* element;
    meta::PropertyImpl const* property;
    boost::uuids::uuid target;
    std::size_t offset;
};

// The property names last looked up at each place among the attributes, or
// among the child elements, of an element: a document mostly writes the
// elements of a class alike, so a lookup mostly compares one name.
class RecentNames {
public:
    meta::PropertyImpl const* const* find(std::size_t place, std::string_view name) const
    {
        return place < names_.size() && names_[place].first == name ? &names_[place].second : nullptr;
    }
    void remember(std::size_t place, std::string_view name, meta::PropertyImpl const* property)
    {
        if (place >= maximumPlaces) return;
        if (place >= names_.size()) names_.resize(place + 1);
        names_[place] = {name, property};
    }

private:
    static constexpr std::size_t maximumPlaces = 64;
    std::vector<std::pair<std::string_view, meta::PropertyImpl const*>> names_;
};

// A class as the document names it, with its properties by the names the
// document gives them: each name is looked up once per read.
struct ClassEntry {
    std::string_view name;
    meta::Class elementClass; // empty: no class of that name
    boost::unordered_flat_map<std::string_view, meta::PropertyImpl const*> properties; // nullptr: none
    RecentNames recentAttributes;
    RecentNames recentChildren;
    // By slot: the kind of a primitive property's type, once asked for
    // (empty inside: the type is no primitive one).
    std::vector<std::optional<std::optional<meta::PrimitiveKind>>> primitiveKinds;
};

// Stores a primitive item read for a single-valued property of a staged
// element in its field.
void storePrimitive(ModelElementImpl& element, meta::PropertyImpl const& property, ValueItem item)
{
    if (item.index() != static_cast<std::size_t>(property.getFieldPlace().kind)) {
        internal::ElementAccess::storeUnchecked(element, property, std::move(item));
        return;
    }
    std::visit(
        [&](auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (!std::is_same_v<T, ModelElement>)
                internal::ElementAccess::primitiveField<T>(element, property) = std::move(value);
        },
        item);
}

// Whether a text holds "<!--", found through its '!', which texts seldom hold
// (unlike '<').
bool holdsComment(std::string_view text)
{
    for (std::size_t at = text.find('!', 1); at != std::string_view::npos; at = text.find('!', at + 1))
        if (text[at - 1] == '<' && text.substr(at + 1, 2) == "--") return true;
    return false;
}

// Asks for the start of an element's object (where its uuid and model state
// lie) to be brought into the cache.
void prefetchElement(ModelElementImpl const& element)
{
    auto const* const start = reinterpret_cast<char const*>(&element);
    __builtin_prefetch(start);
    __builtin_prefetch(start + 64);
}

// Reads one document into staged elements, which join the model only when
// the whole document has been read without a fault. The text is parsed in
// place: every name and value points into it and tells its own offset.
class Reader {
public:
    Reader(Model model, std::string& text) : model_(std::move(model)), text_(text) {}

    ~Reader()
    {
        // A failed read drops what it made; dropping the values breaks
        // references between the staged elements.
        if (!attached_)
            for (ModelElement const& element : staged_) internal::ElementAccess::dropLinks(*element);
    }

    std::vector<ModelElement> read();

private:
    [[noreturn]] void fail(std::size_t offset, std::string const& fault) const
    {
        auto const [line, column] = positions_->lineAndColumn(offset);
        throw XmlParseError(fault, line, column);
    }
    std::size_t offsetOf(char const* pointer) const
    {
        if (pointer >= text_.data() && pointer < text_.data() + text_.size()) return std::size_t(pointer - text_.data());
        return 0;
    }
    std::size_t offsetOf(pugi::xml_node node) const
    {
        std::ptrdiff_t const offset = node.offset_debug();
        return offset < 0 ? 0 : std::size_t(offset);
    }
    std::size_t offsetOf(pugi::xml_attribute attribute) const { return offsetOf(attribute.name()); }

    // Character data with its references decoded: the raw text itself when
    // it has none, else the decoded text in `scratch_` (valid until the next
    // decoding).
    std::string_view decode(std::string_view raw, std::size_t offset);
    std::string_view attributeValue(pugi::xml_attribute attribute);
    // The name of an element or attribute split at its colon, checked to be
    // a qualified name.
    template <class Node>
    QualifiedName checkedName(Node node) const;
    // The node's namespace scope (the parent's unless it declares some),
    // with its split name.
    std::size_t openScope(pugi::xml_node node, std::size_t parent, QualifiedName& name);
    // The namespace a prefix of the name of `node` (an element or attribute)
    // is bound to in a scope.
    template <class Node>
    std::string_view namespaceOf(std::string_view prefix, std::size_t scope, Node node) const;
    std::string describe(pugi::xml_node node) const { return "'" + excerpt(node.name()) + "'"; }
    // Whether a node of that name is the framework's element `local`.
    bool inFrameworkNamespace(QualifiedName const& name, pugi::xml_node node, std::size_t scope,
                              std::string_view local) const;
    ClassEntry& classNamed(std::string_view name);
    // The property of the entry's class that a name at a place among the
    // element's attributes or child elements names; nullptr for none.
    meta::PropertyImpl const* propertyNamed(ClassEntry& entry, RecentNames& recent, std::size_t place,
                                            std::string_view name);
    // The kind of the type of a property of the entry's class, when that is
    // a primitive type.
    std::optional<meta::PrimitiveKind> primitiveKind(ClassEntry& entry, meta::PropertyImpl const& property);

    void checkDocument();
    void checkDeclaration(pugi::xml_node declaration) const;
    void checkComments();
    // `what` makes the text that names the node in a message, when one is needed.
    template <class What>
    void checkNoAttributes(pugi::xml_node node, What const& what) const;
    // Gives the number of the node's child elements.
    template <class What>
    std::size_t checkNoText(pugi::xml_node node, What const& what) const;
    // Where a text node's first character other than white space is.
    std::size_t textOffset(pugi::xml_node text) const;
    std::string_view textContent(pugi::xml_node node);

    void readElement(Work const& work);
    void readProxy(Work const& work);
    void readProperty(Work const& work);
    void readPrimitiveSequence(Work const& work, AbstractPrimitiveSequence& sequence);
    void push(pugi::xml_node child, std::size_t parentScope, std::size_t parentDepth, Work::Kind kind,
              ModelElementImpl* owner, meta::PropertyImpl const* property);
    void resolveReferences();
    void checkRequiredProperties() const;
    void attach();

    Model model_;
    std::string& text_; // the parse buffer
    std::size_t textSize_ = 0; // its size before the closing zero
    bool startsWithDeclaration_ = false;
    std::optional<detail::TextPositions> positions_;
    pugi::xml_document document_;
    std::string scratch_;
    std::vector<Scope> scopes_;
    std::vector<Work> work_;
    boost::unordered_flat_map<std::string_view, std::unique_ptr<ClassEntry>> classes_;
    // The entries found last, the latest first: elements of a few classes
    // mostly alternate.
    std::array<ClassEntry*, 4> recentClasses_{};
    std::vector<ModelElement> staged_;
    std::vector<pugi::xml_node> stagedNodes_; // where each staged element is read from
    boost::unordered_flat_map<boost::uuids::uuid, ModelElementImpl*, services::hashers::KZCHasher<boost::uuids::uuid>>
        byUuid_;
    std::vector<PendingReference> references_;
    std::vector<ModelElement> topLevel_;
    bool attached_ = false;
};

std::string_view Reader::decode(std::string_view raw, std::size_t offset)
{
    if (raw.find('&') == std::string_view::npos) return raw;
    if (auto const fault = detail::decodeReferences(raw, scratch_)) fail(offset + fault->offset, fault->description);
    return scratch_;
}

std::string_view Reader::attributeValue(pugi::xml_attribute attribute)
{
    // Most values hold neither '<' nor a reference: one scan finds their end.
    char const* const value = attribute.value();
    std::size_t const plain = std::strcspn(value, "<&");
    if (value[plain] == '\0') return std::string_view(value, plain);
    std::string_view const raw = value;
    std::size_t const less = raw.find('<');
    if (less != std::string_view::npos)
        fail(offsetOf(raw.data() + less), "character '<' in the value of attribute '" + excerpt(attribute.name()) + "'");
    return decode(raw, offsetOf(raw.data()));
}

template <class Node>
QualifiedName Reader::checkedName(Node node) const
{
    // pugixml takes any colons in a name; a namespace-aware name has at most
    // one, with text on both sides.
    std::string_view const whole(node.name());
    std::size_t const colon = whole.find(':');
    if (colon == std::string_view::npos) return {{}, whole};
    if (colon == 0 || colon + 1 == whole.size() || whole.find(':', colon + 1) != std::string_view::npos)
        fail(offsetOf(node), "name '" + excerpt(whole) + "' is not a valid qualified name");
    return {whole.substr(0, colon), whole.substr(colon + 1)};
}

std::size_t Reader::openScope(pugi::xml_node node, std::size_t parent, QualifiedName& name)
{
    name = checkedName(node);
    std::size_t opened = parent;
    for (pugi::xml_attribute attribute : node.attributes()) {
        QualifiedName const attributeName = checkedName(attribute);
        if (!isNamespaceDeclaration(attributeName)) continue;
        if (opened == parent) {
            scopes_.push_back(Scope{parent, {}});
            opened = scopes_.size() - 1;
        }
        std::string_view const prefix = attributeName.prefix.empty() ? std::string_view() : attributeName.local;
        std::size_t const at = offsetOf(attribute);
        std::string uri(attributeValue(attribute));
        if (!prefix.empty() && uri.empty())
            fail(at, "namespace prefix '" + excerpt(prefix) + "' bound to no namespace");
        if (prefix == "xmlns" || (prefix == "xml") != (uri == xmlNamespace) || uri == xmlnsNamespace)
            fail(at, "namespace declaration '" + excerpt(attribute.name()) + "' misuses a reserved prefix or namespace");
        if (!scopes_[opened].bindings.emplace(prefix, std::move(uri)).second)
            fail(at, "attribute '" + excerpt(attribute.name()) + "' is given twice");
    }
    return opened;
}

template <class Node>
std::string_view Reader::namespaceOf(std::string_view prefix, std::size_t scope, Node node) const
{
    for (std::size_t current = scope;; current = scopes_[current].parent) {
        auto const binding = scopes_[current].bindings.find(prefix);
        if (binding != scopes_[current].bindings.end()) return binding->second;
        if (current == 0) break;
    }
    if (!prefix.empty()) fail(offsetOf(node), "namespace prefix '" + excerpt(prefix) + "' is not declared");
    return {};
}

bool Reader::inFrameworkNamespace(QualifiedName const& name, pugi::xml_node node, std::size_t scope,
                                  std::string_view local) const
{
    return name.local == local && namespaceOf(name.prefix, scope, node) == frameworkNamespace;
}

ClassEntry& Reader::classNamed(std::string_view name)
{
    for (std::size_t i = 0; i < recentClasses_.size() && recentClasses_[i] != nullptr; ++i)
        if (recentClasses_[i]->name == name) {
            ClassEntry* const found = recentClasses_[i];
            std::copy_backward(recentClasses_.begin(), recentClasses_.begin() + std::ptrdiff_t(i),
                               recentClasses_.begin() + std::ptrdiff_t(i) + 1);
            recentClasses_[0] = found;
            return *found;
        }
    std::unique_ptr<ClassEntry>& entry = classes_[name];
    if (!entry) {
        entry = std::make_unique<ClassEntry>();
        entry->name = name;
        entry->elementClass = meta::Class::find(kb::i18n::to_ustring(std::string(name)));
    }
    std::copy_backward(recentClasses_.begin(), recentClasses_.end() - 1, recentClasses_.end());
    recentClasses_[0] = entry.get();
    return *entry;
}

meta::PropertyImpl const* Reader::propertyNamed(ClassEntry& entry, RecentNames& recent, std::size_t place,
                                                std::string_view name)
{
    if (meta::PropertyImpl const* const* const known = recent.find(place, name)) return *known;
    auto const found = entry.properties.find(name);
    meta::PropertyImpl const* property;
    if (found != entry.properties.end()) {
        property = found->second;
    } else {
        property = entry.elementClass->findProperty(kb::i18n::to_ustring(std::string(name))).get();
        entry.properties.emplace(name, property);
    }
    recent.remember(place, name, property);
    return property;
}

std::optional<meta::PrimitiveKind> Reader::primitiveKind(ClassEntry& entry, meta::PropertyImpl const& property)
{
    std::size_t const slot = property.getSlotIndex();
    if (slot >= entry.primitiveKinds.size()) entry.primitiveKinds.resize(slot + 1);
    auto& known = entry.primitiveKinds[slot];
    if (!known) {
        meta::PrimitiveType const type(property.getType());
        known.emplace(type ? std::optional<meta::PrimitiveKind>(type->getKind()) : std::nullopt);
    }
    return *known;
}

template <class What>
void Reader::checkNoAttributes(pugi::xml_node node, What const& what) const
{
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (isNamespaceDeclaration(split(attribute.name()))) continue;
        fail(offsetOf(attribute), what() + " takes no attribute '" + excerpt(attribute.name()) + "'");
    }
}

template <class What>
std::size_t Reader::checkNoText(pugi::xml_node node, What const& what) const
{
    std::size_t elements = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        pugi::xml_node_type const type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata)
            fail(textOffset(child), "unexpected text in " + what());
        elements += type == pugi::node_element;
    }
    return elements;
}

std::size_t Reader::textOffset(pugi::xml_node text) const
{
    char const* start = text.value();
    while (*start == ' ' || *start == '\t' || *start == '\n' || *start == '\r') ++start;
    return offsetOf(*start != '\0' ? start : text.value());
}

std::string_view Reader::textContent(pugi::xml_node node)
{
    // Most values are one piece of text without references, read in place.
    pugi::xml_node const first = node.first_child();
    if (!first) return {};
    if (!first.next_sibling() && first.type() == pugi::node_pcdata) {
        std::string_view const raw = first.value();
        if (raw.find('&') == std::string_view::npos && raw.find("]]>") == std::string_view::npos) return raw;
    }
    std::string content;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata) {
            if (char const* const end = std::strstr(child.value(), "]]>"))
                fail(offsetOf(end), "']]>' in text");
            content += decode(child.value(), offsetOf(child.value()));
        }
        else if (child.type() == pugi::node_cdata)
            content += child.value();
        else if (child.type() == pugi::node_element)
            fail(offsetOf(child), "element " + describe(child) + " inside a value: a value holds text only");
    }
    scratch_ = std::move(content);
    return scratch_;
}

void Reader::checkDeclaration(pugi::xml_node declaration) const
{
    // pugixml takes a declaration anywhere before the document element, and
    // several; XML allows one, at the very start.
    if (declaration != document_.first_child() || !startsWithDeclaration_)
        fail(offsetOf(declaration), "the XML declaration is not at the start of the document");
    // pugixml takes any pseudo-attributes in any order; XML allows version,
    // then encoding, then standalone, the last two optional.
    static constexpr std::string_view pseudoAttributes[] = {"version", "encoding", "standalone"};
    std::size_t next = 0; // the rank a pseudo-attribute must have at least
    std::string_view previous;
    for (pugi::xml_attribute attribute : declaration.attributes()) {
        std::string_view const name = attribute.name();
        std::size_t const rank = std::size_t(
            std::find(std::begin(pseudoAttributes), std::end(pseudoAttributes), name) - std::begin(pseudoAttributes));
        if (rank == std::size(pseudoAttributes))
            fail(offsetOf(attribute), "the XML declaration has the unknown pseudo-attribute '" + excerpt(name) + "'");
        if (name == previous)
            fail(offsetOf(attribute), "pseudo-attribute '" + std::string(name) + "' is given twice in the XML declaration");
        if (rank < next)
            fail(offsetOf(attribute), "pseudo-attribute '" + std::string(name) + "' comes after '" +
                                          std::string(previous) +
                                          "' in the XML declaration (the order is version, encoding, standalone)");
        next = rank + 1;
        previous = name;
    }
    pugi::xml_attribute const version = declaration.attribute("version");
    if (!version) fail(offsetOf(declaration), "the XML declaration has no version");
    if (std::strcmp(version.value(), "1.0") != 0)
        fail(offsetOf(version), "XML version '" + excerpt(version.value()) + "' is not supported (1.0 is)");
    pugi::xml_attribute const encoding = declaration.attribute("encoding");
    if (encoding && strcasecmp(encoding.value(), "UTF-8") != 0)
        fail(offsetOf(encoding), "encoding '" + excerpt(encoding.value()) + "' is not supported (UTF-8 is)");
    pugi::xml_attribute const standalone = declaration.attribute("standalone");
    if (standalone && std::strcmp(standalone.value(), "yes") != 0 && std::strcmp(standalone.value(), "no") != 0)
        fail(offsetOf(standalone), "standalone '" + excerpt(standalone.value()) + "' is neither 'yes' nor 'no'");
}

void Reader::checkComments()
{
    // pugixml ends a comment at the first "-->" and takes "--" within it; XML
    // allows neither "--" within a comment nor "-" right before its end.
    struct Walker : pugi::xml_tree_walker {
        char const* fault = nullptr;
        char const* faultyComment = nullptr;
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() != pugi::node_comment) return true;
            std::string_view const content = node.value();
            if (std::size_t const dashes = content.find("--"); dashes != std::string_view::npos) {
                faultyComment = node.value() + dashes;
                fault = "'--' within a comment";
            } else if (!content.empty() && content.back() == '-') {
                faultyComment = node.value() + content.size() - 1;
                fault = "a comment ends with '--->'";
            }
            return fault == nullptr;
        }
    } walker;
    document_.traverse(walker);
    if (walker.fault) fail(offsetOf(walker.faultyComment), walker.fault);
}

void Reader::checkDocument()
{
    pugi::xml_node root;
    for (pugi::xml_node node : document_.children()) {
        switch (node.type()) {
        case pugi::node_declaration: checkDeclaration(node); break;
        case pugi::node_doctype:
            fail(offsetOf(node), "a document type declaration is not allowed");
        case pugi::node_element:
            if (root) fail(offsetOf(node), "more than one document element");
            root = node;
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata: fail(textOffset(node), "text outside the document element");
        default: break;
        }
    }
    if (!root) fail(textSize_, "the document has no document element");
    QualifiedName rootName;
    std::size_t const scope = openScope(root, 0, rootName);
    if (!inFrameworkNamespace(rootName, root, scope, "model"))
        fail(offsetOf(root), "the document element is " + describe(root) + ", not kz:model in namespace " +
                                 frameworkNamespace);
    auto const what = [] { return std::string("kz:model"); };
    checkNoAttributes(root, what);
    checkNoText(root, what);
    for (pugi::xml_node child = root.last_child(); child; child = child.previous_sibling())
        if (child.type() == pugi::node_element) push(child, scope, 1, Work::Kind::TopLevelElement, nullptr, nullptr);
}

void Reader::push(pugi::xml_node child, std::size_t parentScope, std::size_t parentDepth, Work::Kind kind,
                  ModelElementImpl* owner, meta::PropertyImpl const* property)
{
    if (parentDepth + 1 > maximumDepth)
        fail(offsetOf(child), "elements are nested deeper than " + std::to_string(maximumDepth) + " levels");
    QualifiedName name;
    std::size_t const scope = openScope(child, parentScope, name);
    work_.emplace_back(child, name, scope, parentDepth + 1, kind, owner, property);
}

std::vector<ModelElement> Reader::read()
{
    // What the checks need of the text as it is, before the parse
    // overwrites parts of it.
    textSize_ = text_.size();
    positions_.emplace(text_);
    if (auto const fault = detail::findInvalidCharacter(text_)) fail(fault->offset, fault->description);
    std::string_view const start = std::string_view(text_).substr(text_.rfind(byteOrderMark, 0) == 0 ? 3 : 0);
    startsWithDeclaration_ = start.rfind("<?xml", 0) == 0;
    bool const hasComments = holdsComment(text_);
    // Escapes are decoded here, strictly. The closing zero keeps pugixml
    // from cutting a last character to end a string in place. Fragment mode
    // keeps text outside the document element, which XML does not allow,
    // visible to the checks; comments are kept for the same reason.
    text_.push_back('\0');
    unsigned const options = pugi::parse_cdata | pugi::parse_wconv_attribute | pugi::parse_eol |
                             pugi::parse_declaration | pugi::parse_doctype | pugi::parse_comments |
                             pugi::parse_fragment;
    pugi::xml_parse_result const parsed =
        document_.load_buffer_inplace(text_.data(), text_.size(), options, pugi::encoding_utf8);
    if (!parsed) fail(std::size_t(parsed.offset), std::string("malformed XML: ") + parsed.description());
    scopes_.push_back(Scope{0, {{"xml", xmlNamespace}}});

    if (hasComments) checkComments();
    checkDocument();
    while (!work_.empty()) {
        Work const work = work_.back();
        work_.pop_back();
        if (work.kind == Work::Kind::PropertyElement)
            readProperty(work);
        else if (inFrameworkNamespace(work.name(), work.node, work.scope, "proxy"))
            readProxy(work);
        else
            readElement(work);
    }
    resolveReferences();
    checkRequiredProperties();
    attach();
    return topLevel_;
}

void Reader::readElement(Work const& work)
{
    pugi::xml_node const node = work.node;
    QualifiedName const name = work.name();
    std::string_view const uri = namespaceOf(name.prefix, work.scope, node);
    if (uri == frameworkNamespace) fail(offsetOf(node), "element " + describe(node) + " is not allowed here");
    if (!uri.empty())
        fail(offsetOf(node), "element " + describe(node) + " is in the unknown namespace '" + excerpt(uri) + "'");

    ClassEntry& entry = classNamed(name.local);
    meta::Class const& elementClass = entry.elementClass;
    if (!elementClass) fail(offsetOf(node), "unknown class '" + excerpt(name.local) + "'");
    if (elementClass->isAbstract()) fail(offsetOf(node), "class '" + excerpt(name.local) + "' is abstract");
    bool const inMap = work.kind == Work::Kind::ValueElement && work.property->isMap();
    if (work.kind == Work::Kind::ValueElement && !work.property->isComposite())
        fail(offsetOf(node), "property '" + text(work.property->getName()) +
                         "' refers to elements kept elsewhere: its values are kz:proxy elements");
    if (work.kind == Work::Kind::ValueElement && !elementClass->isKindOf(work.property->getType()))
        fail(offsetOf(node), "an element of class '" + excerpt(name.local) + "' does not fit property '" +
                         text(work.property->getName()) + "' of type '" +
                         text(work.property->getType()->getQualifiedName()) + "'");

    // The element itself, staged; its values go straight into its fields.
    ElementConstruction construction;
    construction.elementClass = elementClass;
    construction.model = model_.get();
    ModelElement const element(elementClass->instantiate(construction));
    staged_.push_back(element);
    stagedNodes_.push_back(node);

    // Attributes: kz:id, kz:key and single-valued primitives and references.
    boost::uuids::uuid uuid{};
    bool hasId = false;
    boost::optional<MapKey> key;
    pugi::xml_attribute keyAttribute;
    boost::container::small_vector<meta::PropertyImpl const*, 16> given;
    boost::container::small_vector<std::pair<std::string_view, std::string_view>, 16> seenNames;
    std::size_t propertyPlace = 0;
    for (pugi::xml_attribute attribute : node.attributes()) {
        QualifiedName const attributeName = split(attribute.name());
        if (isNamespaceDeclaration(attributeName)) continue;
        std::size_t const at = offsetOf(attribute);
        std::string_view const attributeUri = attributeName.prefix.empty()
                                                   ? std::string_view()
                                                   : namespaceOf(attributeName.prefix, work.scope, attribute);
        for (auto const& seen : seenNames)
            if (seen.first == attributeUri && seen.second == attributeName.local)
                fail(at, "attribute '" + excerpt(attribute.name()) + "' is given twice");
        seenNames.emplace_back(attributeUri, attributeName.local);
        std::string_view const value = attributeValue(attribute);

        if (attributeUri == frameworkNamespace) {
            if (attributeName.local == "id") {
                std::optional<boost::uuids::uuid> const id = lexical::parseUuid(value);
                if (!id) fail(at, "kz:id '" + excerpt(value) + "' is not a uuid in canonical form");
                if (id->is_nil()) continue; // the nil uuid names no element: this one gets a fresh uuid
                if (byUuid_.contains(*id)) fail(at, "kz:id " + std::string(value) + " occurs twice");
                if (internal::ModelAccess::holds(*model_, *id))
                    fail(at, "kz:id " + std::string(value) + " names an element the model holds already");
                uuid = *id;
                hasId = true;
            } else if (attributeName.local == "key") {
                if (!inMap) fail(at, "kz:key is only allowed on the elements of a map-valued property");
                keyAttribute = attribute;
                if (work.property->getMapKeyKind() == meta::MapKeyKind::Integer) {
                    std::optional<ValueItem> const integer = lexical::parse(meta::PrimitiveKind::Integer, value);
                    if (!integer) fail(at, "kz:key '" + excerpt(value) + "' is not an integer");
                    key = MapKey(std::get<std::int32_t>(*integer));
                } else {
                    std::u16string keyText;
                    detail::assignUtf16(value, keyText);
                    key = MapKey(std::move(keyText));
                }
            } else {
                fail(at, "unknown attribute '" + excerpt(attribute.name()) + "'");
            }
            continue;
        }
        if (!attributeUri.empty())
            fail(at, "attribute '" + excerpt(attribute.name()) + "' is in the unknown namespace '" +
                         excerpt(attributeUri) + "'");

        std::string_view const propertyName = attributeName.local;
        meta::PropertyImpl const* const property =
            propertyNamed(entry, entry.recentAttributes, propertyPlace++, propertyName);
        if (property == nullptr)
            fail(at, "class '" + excerpt(name.local) + "' has no property '" + excerpt(propertyName) + "'");
        if (property->isMany() || property->isComposite())
            fail(at, "property '" + std::string(propertyName) + "' is written as a child element, not as an attribute");
        given.push_back(property);
        if (property->getRole() == meta::PropertyRole::Reference) {
            std::optional<boost::uuids::uuid> const target =
                value.size() > 1 && value[0] == '#' ? lexical::parseUuid(value.substr(1)) : std::nullopt;
            if (!target)
                fail(at, "reference '" + excerpt(value) + "' of property '" + std::string(propertyName) +
                             "' is not '#' and a uuid");
            references_.push_back(PendingReference{element.get(), property, *target, at});
        } else if (property->getFieldPlace().kind == meta::FieldKind::String) {
            detail::assignUtf16(value, internal::ElementAccess::primitiveField<std::u16string>(*element, *property));
        } else {
            std::optional<meta::PrimitiveKind> const kind = primitiveKind(entry, *property);
            std::optional<ValueItem> item = kind ? lexical::parse(*kind, value) : std::nullopt;
            if (!item)
                fail(at, "value '" + excerpt(value) + "' does not fit property '" + std::string(propertyName) +
                             "' of type '" + text(property->getType()->getQualifiedName()) + "'");
            storePrimitive(*element, *property, std::move(*item));
        }
    }
    if (inMap) {
        if (!key) fail(offsetOf(node), "element " + describe(node) + " of map-valued property '" +
                                   text(work.property->getName()) + "' has no kz:key");
        auto const& map = dynamic_cast<AbstractElementMap const&>(std::as_const(*work.owner).getCollection(
            meta::Property(const_cast<meta::PropertyImpl*>(work.property))));
        if (map.containsKey(*key))
            fail(offsetOf(keyAttribute), "kz:key '" + excerpt(attributeValue(keyAttribute)) + "' occurs twice in property '" +
                                             text(work.property->getName()) + "'");
    }
    internal::ElementAccess::setUuid(*element, hasId ? uuid : internal::freshUuid());
    if (hasId) byUuid_.emplace(uuid, element.get()); // only given ids can be referred to

    meta::Property const owningProperty(const_cast<meta::PropertyImpl*>(work.property));
    switch (work.kind) {
    case Work::Kind::TopLevelElement: topLevel_.push_back(element); break;
    case Work::Kind::ValueElement:
        if (!work.property->isMany()) {
            internal::ElementAccess::storeUnchecked(*work.owner, *work.property, element);
            internal::adoptChild(*work.owner, *work.property, element);
        } else if (inMap) {
            dynamic_cast<AbstractElementMap&>(work.owner->getCollection(owningProperty)).insertElement(std::move(*key), element);
        } else {
            dynamic_cast<AbstractElementSequence&>(work.owner->getCollection(owningProperty)).appendElement(element);
        }
        break;
    case Work::Kind::PropertyElement: break;
    }

    // Child elements: properties that hold elements or several values.
    checkNoText(node, [&] { return "element " + describe(node); });
    std::size_t const firstChild = work_.size();
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::size_t const place = work_.size() - firstChild;
        push(child, work.scope, work.depth, Work::Kind::PropertyElement, element.get(), nullptr);
        Work& pushed = work_.back();
        QualifiedName const childName = pushed.name();
        if (!namespaceOf(childName.prefix, pushed.scope, child).empty())
            fail(offsetOf(child),
                 "element " + describe(child) + " is not allowed here: a property element has no namespace");
        std::string_view const propertyName = childName.local;
        meta::PropertyImpl const* const property = propertyNamed(entry, entry.recentChildren, place, propertyName);
        if (property == nullptr)
            fail(offsetOf(child),
                 "class '" + excerpt(name.local) + "' has no property '" + excerpt(propertyName) + "'");
        if (!property->isMany() && !property->isComposite())
            fail(offsetOf(child),
                 "property '" + std::string(propertyName) + "' is written as an attribute, not as a child element");
        for (meta::PropertyImpl const* earlier : given)
            if (earlier == property)
                fail(offsetOf(child), "property '" + std::string(propertyName) + "' is given twice");
        given.push_back(property);
        pushed.property = property;
    }
    std::reverse(work_.begin() + std::ptrdiff_t(firstChild), work_.end());
}

void Reader::readProxy(Work const& work)
{
    pugi::xml_node const node = work.node;
    std::size_t const offset = offsetOf(node);
    if (work.kind != Work::Kind::ValueElement || !work.property->isMany() || work.property->isMap())
        fail(offset, "kz:proxy is only allowed among the values of an ordered element sequence");
    std::string className;
    std::u16string href;
    bool hasClass = false;
    bool hasHref = false;
    for (pugi::xml_attribute attribute : node.attributes()) {
        QualifiedName const attributeName = split(attribute.name());
        if (isNamespaceDeclaration(attributeName)) continue;
        std::size_t const at = offsetOf(attribute);
        bool const plain = attributeName.prefix.empty();
        if (plain && attributeName.local == "class" && !hasClass) {
            className = attributeValue(attribute);
            hasClass = true;
        } else if (plain && attributeName.local == "href" && !hasHref) {
            detail::assignUtf16(attributeValue(attribute), href);
            hasHref = true;
        } else if (plain && (attributeName.local == "class" || attributeName.local == "href")) {
            fail(at, "attribute '" + excerpt(attribute.name()) + "' is given twice");
        } else {
            fail(at, "kz:proxy takes no attribute '" + excerpt(attribute.name()) + "'");
        }
    }
    if (!hasClass) fail(offset, "kz:proxy has no attribute 'class'");
    if (!hasHref) fail(offset, "kz:proxy has no attribute 'href'");
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element || child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            fail(offsetOf(child), "kz:proxy takes no content");
    meta::Class const proxyClass = meta::Class::find(kb::i18n::to_ustring(className));
    if (!proxyClass) fail(offset, "unknown class '" + excerpt(className) + "' of kz:proxy");
    if (!proxyClass->isKindOf(work.property->getType()))
        fail(offset, "a kz:proxy of class '" + excerpt(className) + "' does not fit property '" +
                         text(work.property->getName()) + "' of type '" +
                         text(work.property->getType()->getQualifiedName()) + "'");
    ModelElement const proxy = proxyClass->createProxy(model_, href);
    meta::Property const owningProperty(const_cast<meta::PropertyImpl*>(work.property));
    dynamic_cast<AbstractElementSequence&>(work.owner->getCollection(owningProperty)).appendElement(proxy);
}

void Reader::readProperty(Work const& work)
{
    pugi::xml_node const node = work.node;
    auto const what = [&] { return "property '" + text(work.property->getName()) + "'"; };
    checkNoAttributes(node, what);
    std::size_t const values = checkNoText(node, what);
    if (work.property->isMany()) {
        AbstractOwnedCollection& collection =
            work.owner->getCollection(meta::Property(const_cast<meta::PropertyImpl*>(work.property)));
        collection.setPresent(true);
        collection.reserve(collection.size() + values);
        if (!work.property->holdsElements()) {
            readPrimitiveSequence(work, dynamic_cast<AbstractPrimitiveSequence&>(collection));
            return;
        }
    }
    std::size_t const firstChild = work_.size();
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (!work.property->isMany() && work_.size() > firstChild)
            fail(offsetOf(child), what() + " holds a single element");
        push(child, work.scope, work.depth, Work::Kind::ValueElement, work.owner, work.property);
    }
    std::reverse(work_.begin() + std::ptrdiff_t(firstChild), work_.end());
}

void Reader::readPrimitiveSequence(Work const& work, AbstractPrimitiveSequence& sequence)
{
    auto const what = [&] { return "property '" + text(work.property->getName()) + "'"; };
    meta::PrimitiveType const type(work.property->getType());
    for (pugi::xml_node child : work.node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (work.depth + 1 > maximumDepth)
            fail(offsetOf(child), "elements are nested deeper than " + std::to_string(maximumDepth) + " levels");
        QualifiedName childName;
        std::size_t const scope = openScope(child, work.scope, childName);
        if (!inFrameworkNamespace(childName, child, scope, "v"))
            fail(offsetOf(child), what() + " holds <kz:v> values, not " + describe(child));
        checkNoAttributes(child, [] { return std::string("kz:v"); });
        std::string_view const value = textContent(child);
        if (type && type->getKind() == meta::PrimitiveKind::String) {
            std::u16string item;
            detail::assignUtf16(value, item);
            sequence.appendItem(ValueItem(std::move(item)));
            continue;
        }
        std::optional<ValueItem> item = type ? lexical::parse(type->getKind(), value) : std::nullopt;
        if (!item)
            fail(offsetOf(child), "value '" + excerpt(value) + "' does not fit " + what() + " of type '" +
                                      text(work.property->getType()->getQualifiedName()) + "'");
        sequence.appendItem(std::move(*item));
    }
}

void Reader::resolveReferences()
{
    for (PendingReference const& reference : references_) {
        auto const staged = byUuid_.find(reference.target);
        ModelElement const target =
            staged != byUuid_.end() ? ModelElement(staged->second) : model_->findElement(reference.target);
        if (!target) continue; // a target the model does not hold: the reference stays empty
        if (!target->getClass()->isKindOf(reference.property->getType()))
            fail(reference.offset, "reference #" + boost::uuids::to_string(reference.target) + " of property '" +
                                       text(reference.property->getName()) + "' names an element of class '" +
                                       text(target->getClass()->getQualifiedName()) + "', not of type '" +
                                       text(reference.property->getType()->getQualifiedName()) + "'");
        internal::ElementAccess::storeUnchecked(*reference.element, *reference.property, target);
    }
}

void Reader::checkRequiredProperties() const
{
    // The single-element properties that the elements of a class must have,
    // in slot order, listed once per class.
    boost::unordered_flat_map<meta::ClassImpl const*, std::vector<meta::Property>> requiredByClass;
    meta::ClassImpl const* lastClass = nullptr;
    std::vector<meta::Property> const* required = nullptr;
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        ModelElement const& element = staged_[i];
        meta::ClassImpl const* const elementClass = element->getClass().get();
        if (elementClass != lastClass) {
            auto [found, added] = requiredByClass.try_emplace(elementClass);
            if (added)
                for (meta::Property const& property : elementClass->getAllAttributes())
                    if (property->isComposite() && !property->isMany() && property->getLower() >= 1)
                        found->second.push_back(property);
            lastClass = elementClass;
            required = &found->second;
        }
        for (meta::Property const& property : *required)
            if (!element->isPropertySet(property))
                fail(offsetOf(stagedNodes_[i]), "element '" + text(element->getClass()->getQualifiedName()) +
                                                    "' lacks its required property '" + text(property->getName()) +
                                                    "'");
    }
}

void Reader::attach()
{
    ModelImpl& model = *model_;
    internal::ModelAccess::reserve(model, staged_.size());
    std::size_t inserted = 0;
    try {
        // The elements were made long before: each is fetched a few ahead of
        // its turn, so that the index's reading of its uuid does not wait.
        constexpr std::size_t ahead = 8;
        for (; inserted < staged_.size(); ++inserted) {
            if (inserted + ahead < staged_.size()) prefetchElement(*staged_[inserted + ahead]);
            internal::ModelAccess::insert(model, staged_[inserted]);
        }
    } catch (std::invalid_argument const&) {
        // A fresh uuid met a uuid of the document: astronomically rare, but
        // the model must stay as it was.
        for (std::size_t i = 0; i < inserted; ++i) internal::ModelAccess::remove(model, *staged_[i]);
        fail(offsetOf(stagedNodes_[inserted]), "the uuid of this element occurs twice");
    }
    attached_ = true;
    if (internal::ModelAccess::isRecording(model))
        internal::ModelAccess::recordUndo(model, [model = model_, staged = staged_] {
            for (ModelElement const& element : staged) internal::ModelAccess::remove(*model, *element);
        });
}

} // namespace

XmlParseError::XmlParseError(std::string const& fault, std::size_t line, std::size_t column)
    : std::runtime_error(line == 0 ? fault
                                   : "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                                         fault),
      fault_(fault),
      line_(line),
      column_(column)
{
}

void XmlParser::parseString(std::string text)
{
    if (!model_) throw std::logic_error("XmlParser: no model to read into");
    topLevelElements_.clear();
    internal::ModelAccess::beginChange(*model_);
    Reader reader(model_, text);
    topLevelElements_ = reader.read();
}

} // namespace kz::core::io
