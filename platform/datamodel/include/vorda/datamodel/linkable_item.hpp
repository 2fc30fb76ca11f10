#pragma once

#include "vorda/datamodel/element.hpp"

#include <string>

namespace vorda::datamodel {

// The source end of a link.
class LinkableItemImpl : public ElementImpl {
public:
    using ElementImpl::ElementImpl;

    std::u16string const& getDisplayText() const;
    void setDisplayText(std::u16string const& displayText);
    std::u16string const& getSetName() const;
    void setSetName(std::u16string const& setName);
    std::u16string const& getItemKey() const;
    void setItemKey(std::u16string const& itemKey);
};

} // namespace vorda::datamodel
