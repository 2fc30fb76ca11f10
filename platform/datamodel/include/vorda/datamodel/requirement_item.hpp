#pragma once

#include "vorda/datamodel/attribute_item.hpp"
#include "vorda/datamodel/comment.hpp"
#include "vorda/datamodel/keyed_entry.hpp"

#include "kz/core/element_sequence.hpp"

#include <string>

namespace vorda::datamodel {

class RequirementItemImpl : public KeyedEntryImpl {
public:
    using KeyedEntryImpl::KeyedEntryImpl;

    std::u16string const& getDisplayText() const;
    void setDisplayText(std::u16string const& displayText);

    kz::core::ElementSequence<RequirementItem> const& getChildren() const;
    kz::core::ElementSequence<RequirementItem>& getChildrenMutable();
};

} // namespace vorda::datamodel
