#pragma once

#include "vorda/datamodel/attribute_registry.hpp"
#include "vorda/datamodel/link.hpp"
#include "vorda/datamodel/link_type.hpp"
#include "vorda/datamodel/set_element.hpp"

#include "kz/core/element_map.hpp"
#include "kz/core/element_sequence.hpp"

namespace vorda::datamodel {

class LinkSetImpl : public SetImpl {
public:
    using SetImpl::SetImpl;

    // The links by their integer key, iterated in ascending key order.
    kz::core::ElementMap<int, Link> const& getLinks() const;
    kz::core::ElementMap<int, Link>& getLinksMutable();

    kz::core::ElementSequence<LinkType> const& getLinkTypes() const;
    kz::core::ElementSequence<LinkType>& getLinkTypesMutable();
};

} // namespace vorda::datamodel
