#pragma once
// The vocabulary the host sees in comparison nodes: node-type identifiers,
// fixed display texts and the property key under which a node carries its
// model element. Each function builds a fresh string on every call and exists
// exactly for the kinds listed below.

#include "vorda/export.hpp"

#include <string>

namespace vorda::datamodel {
class RequirementSet;
class RequirementItem;
class LinkSet;
class Link;
class LinkType;
class LinkableItem;
class Reference;
class Comment;
class AttributeItem;
class AttributeRegistry;
} // namespace vorda::datamodel

namespace vorda::comparison::datamodel {

namespace dummy {
// Stands for a keyword, which is a plain text rather than a model element.
struct keyword_type {};
} // namespace dummy

// Identifier of the node of an element of kind T.
template <class T>
std::string NodeType();
// Identifier of the root node that groups the elements of kind T.
template <class T>
std::string RootNodeType();
// Fixed display text of the node of an element of kind T.
template <class T>
std::u16string NodeDisplay();
// Display text of the root node that groups the elements of kind T.
template <class T>
std::u16string RootNodeDisplay();

// The node property that holds a node's model element.
VORDA_EXPORT std::string ModelElementPointer();

template <> VORDA_EXPORT std::string NodeType<vorda::datamodel::RequirementSet>();
template <> VORDA_EXPORT std::string NodeType<vorda::datamodel::RequirementItem>();
template <> VORDA_EXPORT std::string NodeType<vorda::datamodel::LinkSet>();
template <> VORDA_EXPORT std::string NodeType<vorda::datamodel::Link>();
template <> VORDA_EXPORT std::string NodeType<vorda::datamodel::LinkType>();
template <> VORDA_EXPORT std::string NodeType<vorda::datamodel::LinkableItem>();
template <> VORDA_EXPORT std::string NodeType<vorda::datamodel::Reference>();
template <> VORDA_EXPORT std::string NodeType<vorda::datamodel::Comment>();
template <> VORDA_EXPORT std::string NodeType<vorda::datamodel::AttributeItem>();
template <> VORDA_EXPORT std::string NodeType<vorda::datamodel::AttributeRegistry>();
template <> VORDA_EXPORT std::string NodeType<dummy::keyword_type>();

template <> VORDA_EXPORT std::string RootNodeType<vorda::datamodel::AttributeItem>();
template <> VORDA_EXPORT std::string RootNodeType<vorda::datamodel::AttributeRegistry>();
template <> VORDA_EXPORT std::string RootNodeType<vorda::datamodel::Comment>();
template <> VORDA_EXPORT std::string RootNodeType<dummy::keyword_type>();

template <> VORDA_EXPORT std::u16string NodeDisplay<vorda::datamodel::LinkableItem>();
template <> VORDA_EXPORT std::u16string NodeDisplay<vorda::datamodel::Reference>();
template <> VORDA_EXPORT std::u16string NodeDisplay<vorda::datamodel::LinkType>();

template <> VORDA_EXPORT std::u16string RootNodeDisplay<vorda::datamodel::AttributeItem>();
template <> VORDA_EXPORT std::u16string RootNodeDisplay<vorda::datamodel::AttributeRegistry>();
template <> VORDA_EXPORT std::u16string RootNodeDisplay<vorda::datamodel::Comment>();
template <> VORDA_EXPORT std::u16string RootNodeDisplay<dummy::keyword_type>();

} // namespace vorda::comparison::datamodel
