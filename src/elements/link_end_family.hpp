#pragma once
// The two ends of a link, its source and its destination, as element
// families. Every link has one end of each kind on each side where it
// exists, so the ends are paired by their role: one vertex holding the end of
// every side, never modified (a different end shows in the parameter rows),
// with no grouping root, directly below the link.

#include "elements/element_family.hpp"
#include "elements/element_matching.hpp"

#include "foundation/embedded_elements.hpp"
#include "foundation/node_factories.hpp"
#include "foundation/optional_element_hash.hpp"
#include "foundation/own_attributes_parameter_comparator.hpp"

#include "comparisons/core/node.hpp"

#include <vorda/datamodel/link.hpp>

#include <boost/hana/functional/always.hpp>
#include <boost/optional.hpp>

#include <cstddef>
#include <utility>

namespace vorda::comparisons {

// At most one element, as a range (a link's end, or nothing).
template <class T>
class AtMostOne {
public:
    AtMostOne() = default;
    explicit AtMostOne(T element) : element_(std::move(element)) {}

    T const* begin() const { return element_ ? &*element_ : nullptr; }
    T const* end() const { return element_ ? &*element_ + 1 : nullptr; }

private:
    boost::optional<T> element_;
};

// Link nodes own one end each, given by endOf (a member function of
// LinkImpl).
template <class End, auto endOf>
struct LinkEndOwner {
    // The link's end, or nothing.
    using Children = AtMostOne<End>;

    // Any link node qualifies: every link has both ends.
    static bool isParentNode(boost::optional<::comparisons::Node> const& node)
    {
        return datamodel::isNodeOfType<vorda::datamodel::Link>(node);
    }

    // Whether the node has a link's type, which isParentNode requires.
    static bool hasOwnerType(boost::optional<::comparisons::Node> const& node)
    {
        return node && node->type == datamodel::nodeTypeOf<vorda::datamodel::Link>();
    }

    // The end of the link the node carries; nothing where the node carries
    // no link, or a link built without that end.
    static Children childrenOfNode(boost::optional<::comparisons::Node> const& node)
    {
        boost::optional<vorda::datamodel::Link> const link =
            datamodel::fetchEmbeddedElement<vorda::datamodel::Link>(node);
        if (!link)
            return Children();
        End end = (link->get()->*endOf)();
        if (!end)
            return Children();
        return Children(std::move(end));
    }
};

template <class End, auto endOf>
struct LinkEndFamily : ElementFamilyDefaults<End> {
    using Parents = LinkEndOwner<End, endOf>;
    using Matching = PairByRole;
    static auto equalityTest() { return boost::hana::always(true); }
    static auto nodeMaker() { return &datamodel::makeNode<End>; }
    using GroupingRoot = NoGroupingRoot;
    // Rows: the attributes the end's class itself declares.
    template <std::size_t N>
    using ParameterComparator = OwnAttributesParameterComparator<End, N>;
};

} // namespace vorda::comparisons
