#pragma once
// The owners of a family's elements: which nodes qualify as owners that have
// elements of the family, and the elements of a node's owner.

#include "foundation/embedded_elements.hpp"

#include "comparisons/core/node.hpp"

#include <kz/core/handles.hpp>

#include <boost/any.hpp>
#include <boost/optional.hpp>
#include <boost/range/any_range.hpp>

namespace vorda::comparisons {

// One kind of owner: Parent (Link, RequirementItem, LinkSet or
// RequirementSet), the test whether such an owner has elements of the family
// (hasElements, a member function of Parent::Impl) and its elements
// (elementsOf, a member function of Parent::Impl yielding a range).
template <class Parent, auto hasElements, auto elementsOf>
struct ParentAccess {
    using Kind = Parent;

    // The node's type is Parent's: the cheap first half of holdsElements.
    static bool hasOwnerType(::comparisons::Node const& node) { return node.type == datamodel::nodeTypeOf<Parent>(); }

    // The node is a Parent node, its element is a Parent, and that has elements.
    static bool holdsElements(boost::optional<::comparisons::Node> const& node)
    {
        if (!datamodel::isNodeOfType<Parent>(node))
            return false;
        boost::optional<Parent> const parent = datamodel::fetchEmbeddedElement<Parent>(node);
        return parent && (parent->get()->*hasElements)();
    }

    // The elements of element taken as a Parent; none when it is not one.
    template <class Range>
    static Range elementsOfElement(kz::core::ModelElement const& element)
    {
        Parent const parent(element);
        if (!parent)
            return Range();
        return Range((parent.get()->*elementsOf)());
    }
};

// A family owned by the kinds of Accesses, tried in their order.
template <class Element, class... Accesses>
struct OwnedBy {
    // A view of one owner's elements, in the owner's order.
    using Children = boost::any_range<Element const, boost::forward_traversal_tag>;

    // Whether the node passes one of the owners' tests.
    static bool isParentNode(boost::optional<::comparisons::Node> const& node)
    {
        return (Accesses::holdsElements(node) || ...);
    }

    // Whether the node has the type of one of the owner kinds, which
    // isParentNode requires.
    static bool hasOwnerType(boost::optional<::comparisons::Node> const& node)
    {
        return node && (Accesses::hasOwnerType(*node) || ...);
    }

    // The elements of the node's owner: the node's type alone chooses the
    // owner kind, without the has-test. None for no node, no element, or a
    // node of another type. Throws boost::bad_any_cast when the node's entry
    // holds something other than a kz::core::ModelElement.
    static Children childrenOfNode(boost::optional<::comparisons::Node> const& node)
    {
        if (!node)
            return Children();
        auto const entry = node->properties.find(datamodel::embeddedElementKey());
        if (entry == node->properties.end())
            return Children();
        auto const& element = boost::any_cast<kz::core::ModelElement const&>(entry->second);
        Children children;
        auto const takeIfOwnerKind = [&](auto access) {
            using Access = decltype(access);
            if (!Access::hasOwnerType(*node))
                return false;
            children = Access::template elementsOfElement<Children>(element);
            return true;
        };
        (takeIfOwnerKind(Accesses{}) || ...);
        return children;
    }
};

} // namespace vorda::comparisons
