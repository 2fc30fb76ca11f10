#include "foundation/node_factories.hpp"

#include "vorda/comparison/datamodel/node_types.hpp"

#include <kz/core/model_element.hpp>
#include <vorda/datamodel/attribute_item.hpp>
#include <vorda/datamodel/attribute_registry.hpp>
#include <vorda/datamodel/comment.hpp>
#include <vorda/datamodel/link.hpp>
#include <vorda/datamodel/link_set.hpp>
#include <vorda/datamodel/linkable_item.hpp>
#include <vorda/datamodel/reference.hpp>
#include <vorda/datamodel/requirement_item.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <boost/any.hpp>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vorda::comparisons::datamodel {

using ::comparisons::Node;
using vorda::comparison::datamodel::ModelElementPointer;
using vorda::comparison::datamodel::NodeDisplay;
using vorda::comparison::datamodel::NodeType;
namespace model = vorda::datamodel;

namespace {

constexpr std::u16string_view kPartSeparator = u" : ";

// Above the 11 buckets a hash map asks for on its first insertion, so that the
// first insertion keeps the map's single bucket.
constexpr float kPropertiesPerBucket = 16.0f;

// The number as "%d" writes it; its characters are ASCII, so each becomes the
// UTF-16 unit of the same value, as kb::i18n::to_ustring would make it.
class NumberText {
public:
    explicit NumberText(int number)
    {
        char digits[sizeof text_ / sizeof text_[0]];
        char* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        size_ = static_cast<std::size_t>(std::copy(digits + 0, end, text_) - text_);
    }
    operator std::u16string_view() const { return {text_, size_}; }

private:
    char16_t text_[12]; // "-2147483648"
    std::size_t size_;
};

// Parts joined by a separator of their own (the destination part of a link).
struct Group {
    std::initializer_list<std::u16string_view> parts;
    std::u16string_view separator;
};

std::size_t joinedSize(Group const& group)
{
    std::size_t size = group.parts.size() > 1 ? (group.parts.size() - 1) * group.separator.size() : 0;
    for (std::u16string_view const part : group.parts)
        size += part.size();
    return size;
}

void appendJoined(std::u16string& text, Group const& group)
{
    bool first = true;
    for (std::u16string_view const part : group.parts) {
        if (!first)
            text += group.separator;
        text += part;
        first = false;
    }
}

// The parts in order with " : " between each two, then, when given, the
// last group as one more part; empty parts count. Made with one allocation.
std::u16string joined(std::initializer_list<std::u16string_view> parts, Group const& last = Group{{}, {}})
{
    bool const withLast = last.parts.size() != 0;
    std::size_t size = joinedSize(Group{parts, kPartSeparator});
    if (withLast)
        size += kPartSeparator.size() + joinedSize(last);
    std::u16string text;
    text.reserve(size);
    appendJoined(text, Group{parts, kPartSeparator});
    if (withLast) {
        text += kPartSeparator;
        appendJoined(text, last);
    }
    return text;
}

// The fixed display text of a kind, made once.
template <class T>
std::u16string const& fixedDisplay()
{
    static std::u16string const display = NodeDisplay<T>();
    return display;
}

// The node of kind T with the element embedded. displayOf reads the text from
// the element's implementation; an empty handle gets an empty text.
template <class T, class DisplayOf>
Node nodeOf(T const& element, DisplayOf const& displayOf)
{
    Node node;
    node.type = NodeType<T>();
    if (element)
        node.display = displayOf(*element);
    // A node carries one property. Under this load factor the map keeps it in
    // its single built-in bucket instead of allocating a bucket array (in the
    // node and in every copy of it); it still grows as usual past a few entries.
    node.properties.max_load_factor(kPropertiesPerBucket);
    node.properties.emplace(ModelElementPointer(), boost::any(kz::core::ModelElement(element)));
    return node;
}

// A text of a sub-element that may be missing (a link read without source or
// destination); empty then.
template <class Handle, class Read>
std::u16string_view textOf(Handle const& element, Read const& read)
{
    static_assert(std::is_lvalue_reference_v<decltype(read(*element))>, "the text must outlive the view");
    return element ? std::u16string_view(read(*element)) : std::u16string_view();
}

} // namespace

template <>
Node makeNode<model::RequirementItem>(model::RequirementItem const& item)
{
    return nodeOf(item, [](model::RequirementItem::Impl const& impl) {
        return joined({NumberText(impl.getNumber()), impl.getDisplayText()});
    });
}

template <>
Node makeNode<model::RequirementSet>(model::RequirementSet const& set)
{
    return nodeOf(set, [](model::RequirementSet::Impl const& impl) { return std::u16string(impl.getDisplayText()); });
}

template <>
Node makeNode<model::Link>(model::Link const& link)
{
    return nodeOf(link, [](model::Link::Impl const& impl) {
        model::Reference const dest = impl.getDest();
        model::LinkableItem const source = impl.getSource();
        // The last part, the destination: destination texts 1 and 2 joined by ":".
        return joined({NumberText(impl.getNumber()),
                       textOf(source, [](model::LinkableItem::Impl const& s) -> auto const& { return s.getDisplayText(); }),
                       impl.getTypeName()},
                      Group{{textOf(dest, [](model::Reference::Impl const& d) -> auto const& { return d.getTargetSet(); }),
                             textOf(dest, [](model::Reference::Impl const& d) -> auto const& { return d.getTargetKey(); })},
                            u":"});
    });
}

template <>
Node makeNode<model::LinkSet>(model::LinkSet const& set)
{
    return nodeOf(set, [](model::LinkSet::Impl const& impl) { return std::u16string(impl.getDisplayText()); });
}

template <>
Node makeNode<model::LinkableItem>(model::LinkableItem const& source)
{
    return nodeOf(source, [](model::LinkableItem::Impl const& impl) {
        return joined({fixedDisplay<model::LinkableItem>(), impl.getDisplayText()});
    });
}

template <>
Node makeNode<model::Reference>(model::Reference const& destination)
{
    return nodeOf(destination, [](model::Reference::Impl const& impl) {
        return joined(
            {fixedDisplay<model::Reference>(), impl.getTargetText(), impl.getTargetSet(), impl.getTargetKey()});
    });
}

template <>
Node makeNode<model::Comment>(model::Comment const& comment)
{
    return nodeOf(comment, [](model::Comment::Impl const& impl) { return std::u16string(impl.getDisplayText()); });
}

template <>
Node makeNode<model::AttributeItem>(model::AttributeItem const& item)
{
    return nodeOf(item, [](model::AttributeItem::Impl const& impl) { return std::u16string(impl.getKeyText()); });
}

template <>
Node makeNode<model::AttributeRegistry>(model::AttributeRegistry const& registry)
{
    return nodeOf(registry,
                  [](model::AttributeRegistry::Impl const& impl) { return std::u16string(impl.getKeyText()); });
}

} // namespace vorda::comparisons::datamodel
