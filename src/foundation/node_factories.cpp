#include "foundation/node_factories.hpp"

#include "vorda/comparison/datamodel/node_types.hpp"

#include <kb/i18n.hpp>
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

#include <initializer_list>
#include <string>
#include <utility>

namespace vorda::comparisons::datamodel {

using ::comparisons::Node;
using vorda::comparison::datamodel::ModelElementPointer;
using vorda::comparison::datamodel::NodeDisplay;
using vorda::comparison::datamodel::NodeType;
namespace model = vorda::datamodel;

namespace {

std::u16string const kPartSeparator = u" : ";

// Above the 11 buckets a hash map asks for on its first insertion, so that the
// first insertion keeps the map's single bucket.
constexpr float kPropertiesPerBucket = 16.0f;

// The number as "%d" writes it.
std::u16string numberText(int number)
{
    return kb::i18n::to_ustring(std::to_string(number));
}

// The parts in order with the separator between each two; empty parts count.
std::u16string joined(std::initializer_list<std::u16string> parts, std::u16string const& separator = kPartSeparator)
{
    std::u16string text;
    bool first = true;
    for (std::u16string const& part : parts) {
        if (!first)
            text += separator;
        text += part;
        first = false;
    }
    return text;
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
std::u16string textOf(Handle const& element, Read const& read)
{
    return element ? std::u16string(read(*element)) : std::u16string();
}

} // namespace

template <>
Node makeNode<model::RequirementItem>(model::RequirementItem const& item)
{
    return nodeOf(item, [](model::RequirementItem::Impl const& impl) {
        return joined({numberText(impl.getNumber()), impl.getDisplayText()});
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
        std::u16string const destination =
            joined({textOf(dest, [](model::Reference::Impl const& d) { return d.getTargetSet(); }),
                    textOf(dest, [](model::Reference::Impl const& d) { return d.getTargetKey(); })},
                   u":");
        return joined({numberText(impl.getNumber()),
                       textOf(impl.getSource(), [](model::LinkableItem::Impl const& s) { return s.getDisplayText(); }),
                       impl.getTypeName(), destination});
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
        return joined({NodeDisplay<model::LinkableItem>(), impl.getDisplayText()});
    });
}

template <>
Node makeNode<model::Reference>(model::Reference const& destination)
{
    return nodeOf(destination, [](model::Reference::Impl const& impl) {
        return joined({NodeDisplay<model::Reference>(), impl.getTargetText(), impl.getTargetSet(), impl.getTargetKey()});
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
