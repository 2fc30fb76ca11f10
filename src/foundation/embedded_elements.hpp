#pragma once
// Recognising the node of an item, link or set and taking its element back
// out of it, for the element sub-comparators.

#include "comparisons/core/node.hpp"
#include "vorda/comparison/datamodel/node_types.hpp"

#include <boost/optional.hpp>

#include <string>

namespace vorda::comparisons::datamodel {

// ModelElementPointer() and NodeType<T>(), each made once: the tests below
// run for every vertex and side of a comparison.
std::string const& embeddedElementKey();

template <class T>
std::string const& nodeTypeOf()
{
    static std::string const type = vorda::comparison::datamodel::NodeType<T>();
    return type;
}

// Whether the node is there, has the node type of kind T and carries an
// entry under ModelElementPointer() (what the entry holds is not examined).
// For T = Link, LinkSet, RequirementItem and RequirementSet.
template <class T>
bool isNodeOfType(boost::optional<::comparisons::Node> const& node);

// The element of kind T that the node carries; empty when there is no node,
// no entry, an empty element or an element of another kind. The node's type
// is not consulted. Throws boost::bad_any_cast when the entry holds something
// other than a kz::core::ModelElement. For the kinds of isNodeOfType.
template <class T>
boost::optional<T> fetchEmbeddedElement(boost::optional<::comparisons::Node> const& node);

} // namespace vorda::comparisons::datamodel
