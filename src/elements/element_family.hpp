#pragma once
// An element family is the set of choices that turns the common element
// subgraph comparison (element_subgraph_comparison.hpp) into the comparison
// of one kind of element below an item, link or set. A family is a struct
// with these members:
//
//   Element                   the element kind T (a data-model handle, or the keyword text)
//   Edit<N>                   the typed edit of a vertex
//   VertexHash, VertexEqual   hash and equality of the element-to-vertex map
//   Parents                   which nodes own elements of the family (parent_access.hpp,
//                             link_end_family.hpp): isParentNode(node), childrenOfNode(node)
//   identity                  whether same-key elements of one side are twins (objects) or
//                             one element (values), see ElementIdentity
//   Matching                  how the children of the sides form tuples (element_matching.hpp)
//   equalityTest()            false for two elements of a vertex marks it modified
//   nodeMaker()               the node of one element
//   GroupingRoot              GroupingRootOf<Tag> or NoGroupingRoot
//   listName                  the name of an owner's list of the family's elements, in lower
//                             case ("comments"), for the message of an element listed twice
//   ParameterComparator<N>    the vertices' parameter comparator, or NoParameterComparator
//
// ElementFamilyDefaults gives the members that most families share.

#include "foundation/typed_edit_graph.hpp"

#include "comparisons/core/node.hpp"
#include "comparisons/core/stateful_edit.hpp"

#include "vorda/comparison/datamodel/node_types.hpp"

#include <boost/optional.hpp>

#include <cstddef>
#include <functional>

namespace vorda::comparisons {

template <class T>
struct ElementFamilyDefaults {
    using Element = T;

    template <std::size_t N>
    using Edit = ::comparisons::StatefulEdit<boost::optional<T>, N>;

    // By element identity, under the optional-element hash.
    using VertexHash = std::hash<boost::optional<T>>;
    using VertexEqual = std::equal_to<boost::optional<T>>;

    // Model elements: same-key elements of one side are twins.
    static constexpr ElementIdentity identity = ElementIdentity::Object;
};

// The family's elements hang directly below the owner.
struct NoGroupingRoot {};

// One root over the family's elements on every side where the owner
// qualifies: node type RootNodeType<Tag>(), display RootNodeDisplay<Tag>(),
// no properties (it carries no model element).
template <class Tag>
struct GroupingRootOf {
    static ::comparisons::Node node()
    {
        return ::comparisons::Node{vorda::comparison::datamodel::RootNodeType<Tag>(),
                                   vorda::comparison::datamodel::RootNodeDisplay<Tag>(),
                                   {}};
    }
};

// The family's vertices get no parameter comparison.
struct NoParameterComparator {};

} // namespace vorda::comparisons
