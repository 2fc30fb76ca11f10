#include "vorda/datamodel/datamodel.hpp"

namespace vorda::datamodel {

namespace {

// Registers every class of the data model when the library is loaded, so
// that readers find them by name before any kind is used in code.
struct Registration {
    Registration()
    {
        RequirementSet::metaClass();
        RequirementItem::metaClass();
        LinkSet::metaClass();
        Link::metaClass();
        LinkType::metaClass();
        LinkableItem::metaClass();
        Reference::metaClass();
        Comment::metaClass();
        AttributeItem::metaClass();
        AttributeItem::stringItemClass();
        AttributeItem::integerItemClass();
        AttributeItem::dateItemClass();
        AttributeRegistry::metaClass();
    }
};

Registration const registration;

} // namespace

} // namespace vorda::datamodel
