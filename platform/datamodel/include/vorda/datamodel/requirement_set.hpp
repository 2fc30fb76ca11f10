#pragma once

#include "vorda/datamodel/attribute_registry.hpp"
#include "vorda/datamodel/requirement_item.hpp"
#include "vorda/datamodel/set_element.hpp"

#include "kz/core/element_sequence.hpp"

namespace vorda::datamodel {

class RequirementSetImpl : public SetImpl {
public:
    using SetImpl::SetImpl;

    kz::core::ElementSequence<RequirementItem> const& getRootItems() const;
    kz::core::ElementSequence<RequirementItem>& getRootItemsMutable();
};

} // namespace vorda::datamodel
