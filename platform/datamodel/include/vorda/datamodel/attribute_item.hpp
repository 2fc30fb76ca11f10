#pragma once

#include "vorda/datamodel/element.hpp"

#include "kz/core/value.hpp"

#include <string>

namespace vorda::datamodel {

class AttributeItemImpl : public ElementImpl {
public:
    using ElementImpl::ElementImpl;

    std::u16string const& getKeyText() const;
    void setKeyText(std::u16string const& keyText);

    // The item's value, of the type its concrete class gives the property
    // "value" (kind 0 when an optional value is not set).
    kz::core::Value getValue() const;
    void setValue(kz::core::Value const& value);
};

} // namespace vorda::datamodel
