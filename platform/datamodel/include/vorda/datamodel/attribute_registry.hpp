/*
 * Gives a registry element typed access to two texts and a 32-bit integer, adding no data members
 * to ElementImpl.
 */
#pragma once

#include "vorda/datamodel/element.hpp"

#include <cstdint>
#include <string>

namespace vorda::datamodel {

class AttributeRegistryImpl : public ElementImpl {
public:
    using ElementImpl::ElementImpl;

    // Returned by reference, so copy the text if it must outlive the element.
    std::u16string const& getKeyText() const;
    void setKeyText(std::u16string const& keyText);
    std::int32_t getIntegerField() const;
    void setIntegerField(std::int32_t integerField);
    std::u16string const& getDescription() const;
    void setDescription(std::u16string const& description);
};

} // namespace vorda::datamodel
