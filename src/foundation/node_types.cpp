#include "vorda/comparison/datamodel/node_types.hpp"

namespace vorda::comparison::datamodel {

using namespace vorda::datamodel;

std::string ModelElementPointer() { return "kzc_ModelElement_Property_Pointer"; }

template <> std::string NodeType<RequirementSet>() { return "kzc_RequirementSet_Node"; }
template <> std::string NodeType<RequirementItem>() { return "kzc_RequirementItem_Node"; }
template <> std::string NodeType<LinkSet>() { return "kzc_LinkSet_Node"; }
template <> std::string NodeType<Link>() { return "kzc_LinkItem_Node"; }
template <> std::string NodeType<LinkType>() { return "kzc_LinkType_Node"; }
template <> std::string NodeType<LinkableItem>() { return "kzc_Source_Node"; }
template <> std::string NodeType<Reference>() { return "kzc_Destination_Node"; }
template <> std::string NodeType<Comment>() { return "kzc_Comment_Node"; }
template <> std::string NodeType<AttributeItem>() { return "kzc_AttributeItem_Node"; }
template <> std::string NodeType<AttributeRegistry>() { return "kzc_AttributeRegistry_Node"; }
template <> std::string NodeType<dummy::keyword_type>() { return "kzc_Keyword_Node"; }

template <> std::string RootNodeType<AttributeItem>() { return "kzc_AttributeItems_Root_Node"; }
template <> std::string RootNodeType<AttributeRegistry>() { return "kzc_AttributeRegistries_Root_Node"; }
template <> std::string RootNodeType<Comment>() { return "kzc_Comments_Root_Node"; }
template <> std::string RootNodeType<dummy::keyword_type>() { return "kzc_Keywords_Root_Node"; }

template <> std::u16string NodeDisplay<LinkableItem>() { return u"Source"; }
template <> std::u16string NodeDisplay<Reference>() { return u"Destination"; }
template <> std::u16string NodeDisplay<LinkType>() { return u"Link Type"; }

template <> std::u16string RootNodeDisplay<AttributeItem>() { return u"Attribute Items"; }
template <> std::u16string RootNodeDisplay<AttributeRegistry>() { return u"Attribute Registries"; }
template <> std::u16string RootNodeDisplay<Comment>() { return u"Comments"; }
template <> std::u16string RootNodeDisplay<dummy::keyword_type>() { return u"Keywords"; }

} // namespace vorda::comparison::datamodel
