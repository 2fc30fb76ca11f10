#pragma once

#include "vorda/datamodel/element.hpp"
#include "vorda/datamodel/handles.hpp"

#include "kz/core/element_map.hpp"
#include "kz/core/element_sequence.hpp"
#include "kz/core/primitive_sequence.hpp"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <string>

namespace vorda::datamodel {

// What requirement items and links share: the key fields (number, keyText,
// keyTime), the change fields (changeStamp, changeText) and the annotations
// (comments, keywords, attribute items). The has-tests tell whether the
// element carries the collection, even when it is empty.
class KeyedEntryImpl : public ElementImpl {
public:
    using ElementImpl::ElementImpl;

    int getNumber() const;
    void setNumber(int number);
    std::u16string const& getKeyText() const;
    void setKeyText(std::u16string const& keyText);
    boost::posix_time::ptime const& getKeyTime() const;
    void setKeyTime(boost::posix_time::ptime const& keyTime);
    std::int64_t getChangeStamp() const;
    void setChangeStamp(std::int64_t changeStamp);
    std::u16string const& getChangeText() const;
    void setChangeText(std::u16string const& changeText);

    bool hasComments() const;
    kz::core::ElementSequence<Comment> const& getComments() const;
    kz::core::ElementSequence<Comment>& getCommentsMutable();

    bool hasKeywords() const;
    kz::core::PrimitiveSequence<std::u16string> const& getKeywords() const;
    kz::core::PrimitiveSequence<std::u16string>& getKeywordsMutable();

    bool hasAttributeItems() const;
    kz::core::ElementMap<std::u16string, AttributeItem> const& getAttributeItems() const;
    kz::core::ElementMap<std::u16string, AttributeItem>& getAttributeItemsMutable();
};

} // namespace vorda::datamodel
