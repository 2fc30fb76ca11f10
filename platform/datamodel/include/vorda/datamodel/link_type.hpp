#pragma once

#include "vorda/datamodel/element.hpp"

#include <string>

namespace vorda::datamodel {

class LinkTypeImpl : public ElementImpl {
public:
    using ElementImpl::ElementImpl;

    std::u16string const& getName() const;
    void setName(std::u16string const& name);
};

} // namespace vorda::datamodel
