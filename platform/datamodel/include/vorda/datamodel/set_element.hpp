#pragma once

#include "vorda/datamodel/element.hpp"
#include "vorda/datamodel/handles.hpp"

#include "kz/core/element_map.hpp"

#include <string>

namespace vorda::datamodel {

// What requirement sets and link sets share: a display text and the
// attribute registries by key text.
class SetImpl : public ElementImpl {
public:
    using ElementImpl::ElementImpl;

    std::u16string const& getDisplayText() const;
    void setDisplayText(std::u16string const& displayText);

    bool hasAttributeRegistry() const;
    kz::core::ElementMap<std::u16string, AttributeRegistry> const& getAttributeRegistry() const;
    kz::core::ElementMap<std::u16string, AttributeRegistry>& getAttributeRegistryMutable();
};

} // namespace vorda::datamodel
