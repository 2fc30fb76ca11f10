#pragma once
// One node factory per model-element kind: the comparison node of one side's
// element, with the kind's node type, its display text and the element
// embedded under ModelElementPointer(). Each is a plain function of type
// comparisons::Node (*)(T const&), so it can be passed by address as the node
// maker of a graph conversion.

#include "comparisons/core/node.hpp"

namespace vorda::datamodel {
class RequirementSet;
class RequirementItem;
class LinkSet;
class Link;
class LinkableItem;
class Reference;
class Comment;
class AttributeItem;
class AttributeRegistry;
} // namespace vorda::datamodel

namespace vorda::comparisons::datamodel {

template <class T>
::comparisons::Node makeNode(T const& element);

// "number : displayText"
template <> ::comparisons::Node makeNode<vorda::datamodel::RequirementItem>(vorda::datamodel::RequirementItem const&);
// "displayText"
template <> ::comparisons::Node makeNode<vorda::datamodel::RequirementSet>(vorda::datamodel::RequirementSet const&);
// "number : source text : typeName : destination text 1:destination text 2"
template <> ::comparisons::Node makeNode<vorda::datamodel::Link>(vorda::datamodel::Link const&);
// "displayText"
template <> ::comparisons::Node makeNode<vorda::datamodel::LinkSet>(vorda::datamodel::LinkSet const&);
// "Source : displayText"
template <> ::comparisons::Node makeNode<vorda::datamodel::LinkableItem>(vorda::datamodel::LinkableItem const&);
// "Destination : text 3 : text 1 : text 2"
template <> ::comparisons::Node makeNode<vorda::datamodel::Reference>(vorda::datamodel::Reference const&);
// "displayText"
template <> ::comparisons::Node makeNode<vorda::datamodel::Comment>(vorda::datamodel::Comment const&);
// "keyText"
template <> ::comparisons::Node makeNode<vorda::datamodel::AttributeItem>(vorda::datamodel::AttributeItem const&);
// "keyText"
template <>
::comparisons::Node makeNode<vorda::datamodel::AttributeRegistry>(vorda::datamodel::AttributeRegistry const&);

} // namespace vorda::comparisons::datamodel
