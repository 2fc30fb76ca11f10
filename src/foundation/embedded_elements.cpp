#include "foundation/embedded_elements.hpp"

#include "vorda/comparisons/embedded.hpp"

#include <vorda/datamodel/datamodel.hpp>

#include <kz/core/meta/class.hpp>
#include <kz/core/model_element.hpp>

#include <boost/any.hpp>

#include <stdexcept>

namespace vorda::comparisons::datamodel {

namespace dm = vorda::datamodel;
using ::comparisons::Node;

std::string const& embeddedElementKey()
{
    static std::string const key = vorda::comparison::datamodel::ModelElementPointer();
    return key;
}

bool hasEmbeddedModelElement(boost::optional<Node> const& node)
{
    return node && node->properties.count(embeddedElementKey()) != 0;
}

kz::core::ModelElement fetchEmbeddedModelElement(boost::optional<Node> const& node)
{
    // One message for both cases, whatever text the standard library's own
    // map::at would give.
    if (!node)
        throw std::out_of_range("_Map_base::at");
    auto const entry = node->properties.find(embeddedElementKey());
    if (entry == node->properties.end())
        throw std::out_of_range("_Map_base::at");
    return boost::any_cast<kz::core::ModelElement>(entry->second);
}

void attachEmbeddedModelElement(boost::optional<Node>& node, kz::core::ModelElement element)
{
    if (!node)
        throw std::invalid_argument("attachEmbeddedModelElement: there is no node to attach the element to");
    node->properties.emplace(embeddedElementKey(), std::move(element));
}

namespace {

// How an element is told to be of kind T: links and link sets by whether the
// kind's handle takes the element, items and sets by their class.
template <class T>
struct KindTest {
    static bool holds(kz::core::ModelElement const& element) { return static_cast<bool>(T(element)); }
};

template <class T>
struct ClassKindTest {
    static bool holds(kz::core::ModelElement const& element)
    {
        return element && element->getClass()->isKindOf(T::metaClass()) && T(element);
    }
};

template <>
struct KindTest<dm::RequirementItem> : ClassKindTest<dm::RequirementItem> {};
template <>
struct KindTest<dm::RequirementSet> : ClassKindTest<dm::RequirementSet> {};

} // namespace

template <class T>
bool isNodeOfType(boost::optional<Node> const& node)
{
    return node && node->type == nodeTypeOf<T>() && node->properties.count(embeddedElementKey()) != 0;
}

template <class T>
boost::optional<T> fetchEmbeddedElement(boost::optional<Node> const& node)
{
    if (!node)
        return boost::none;
    auto const entry = node->properties.find(embeddedElementKey());
    if (entry == node->properties.end())
        return boost::none;
    auto const& element = boost::any_cast<kz::core::ModelElement const&>(entry->second);
    if (!KindTest<T>::holds(element))
        return boost::none;
    return T(element);
}

template bool isNodeOfType<dm::Link>(boost::optional<Node> const&);
template bool isNodeOfType<dm::LinkSet>(boost::optional<Node> const&);
template bool isNodeOfType<dm::RequirementItem>(boost::optional<Node> const&);
template bool isNodeOfType<dm::RequirementSet>(boost::optional<Node> const&);
template boost::optional<dm::Link> fetchEmbeddedElement<dm::Link>(boost::optional<Node> const&);
template boost::optional<dm::LinkSet> fetchEmbeddedElement<dm::LinkSet>(boost::optional<Node> const&);
template boost::optional<dm::RequirementItem> fetchEmbeddedElement<dm::RequirementItem>(boost::optional<Node> const&);
template boost::optional<dm::RequirementSet> fetchEmbeddedElement<dm::RequirementSet>(boost::optional<Node> const&);

} // namespace vorda::comparisons::datamodel
