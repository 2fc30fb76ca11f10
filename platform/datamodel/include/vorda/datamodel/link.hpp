#pragma once

#include "vorda/datamodel/attribute_item.hpp"
#include "vorda/datamodel/comment.hpp"
#include "vorda/datamodel/keyed_entry.hpp"
#include "vorda/datamodel/link_type.hpp"
#include "vorda/datamodel/linkable_item.hpp"
#include "vorda/datamodel/reference.hpp"

#include <string>

namespace vorda::datamodel {

class LinkImpl : public KeyedEntryImpl {
public:
    using KeyedEntryImpl::KeyedEntryImpl;

    std::u16string const& getTypeName() const;
    void setTypeName(std::u16string typeName);

    // The link type the linkType reference names; empty when it names none.
    LinkType getLinktype() const;
    void setLinktype(LinkType const& linkType);

    // The link's ends: its contained source and destination (required in
    // the data; empty only for a link built in memory without them).
    LinkableItem getSource() const;
    void setSource(LinkableItem const& source);
    Reference getDest() const;
    void setDest(Reference const& dest);
};

} // namespace vorda::datamodel
