#pragma once

#include "vorda/datamodel/element.hpp"

#include <string>

namespace vorda::datamodel {

// The destination end of a link: its three destination texts.
class ReferenceImpl : public ElementImpl {
public:
    using ElementImpl::ElementImpl;

    std::u16string const& getTargetSet() const;
    void setTargetSet(std::u16string const& targetSet);
    std::u16string const& getTargetKey() const;
    void setTargetKey(std::u16string const& targetKey);
    std::u16string const& getTargetText() const;
    void setTargetText(std::u16string const& targetText);
};

} // namespace vorda::datamodel
