#include "vorda/datamodel/keyed_entry.hpp"

#include "vorda/datamodel/attribute_item.hpp"
#include "vorda/datamodel/comment.hpp"

#include "kind_definition.hpp"

namespace vorda::datamodel {

using kz::core::ElementMap;
using kz::core::ElementSequence;
using kz::core::PrimitiveSequence;
using Keywords = PrimitiveSequence<std::u16string>;
using AttributeItems = ElementMap<std::u16string, AttributeItem>;

namespace detail {

using namespace kz::core::meta;

Properties keyedEntryKeyProperties()
{
    return {
        attribute<std::int32_t>(u"number"),
        attribute<std::u16string>(u"keyText"),
        attribute<boost::posix_time::ptime>(u"keyTime"),
        attribute<std::int64_t>(u"changeStamp"),
        attribute<std::u16string>(u"changeText"),
    };
}

Properties keyedEntryAnnotationProperties()
{
    return {
        containmentSequence<Comment>(u"comments"),
        attributeSequence<std::u16string>(u"keywords"),
        containmentMap<std::u16string, AttributeItem>(u"attributeItems"),
    };
}

} // namespace detail

int KeyedEntryImpl::getNumber() const { return read<std::int32_t>(u"number"); }
void KeyedEntryImpl::setNumber(int number) { write<std::int32_t>(u"number", number); }
std::u16string const& KeyedEntryImpl::getKeyText() const { return read<std::u16string>(u"keyText"); }
void KeyedEntryImpl::setKeyText(std::u16string const& keyText) { write(u"keyText", keyText); }
boost::posix_time::ptime const& KeyedEntryImpl::getKeyTime() const { return read<boost::posix_time::ptime>(u"keyTime"); }
void KeyedEntryImpl::setKeyTime(boost::posix_time::ptime const& keyTime) { write(u"keyTime", keyTime); }
std::int64_t KeyedEntryImpl::getChangeStamp() const { return read<std::int64_t>(u"changeStamp"); }
void KeyedEntryImpl::setChangeStamp(std::int64_t changeStamp) { write(u"changeStamp", changeStamp); }
std::u16string const& KeyedEntryImpl::getChangeText() const { return read<std::u16string>(u"changeText"); }
void KeyedEntryImpl::setChangeText(std::u16string const& changeText) { write(u"changeText", changeText); }

bool KeyedEntryImpl::hasComments() const { return carries(u"comments"); }
ElementSequence<Comment> const& KeyedEntryImpl::getComments() const { return collection<ElementSequence<Comment>>(u"comments"); }
ElementSequence<Comment>& KeyedEntryImpl::getCommentsMutable() { return mutableCollection<ElementSequence<Comment>>(u"comments"); }

bool KeyedEntryImpl::hasKeywords() const { return carries(u"keywords"); }
Keywords const& KeyedEntryImpl::getKeywords() const { return collection<Keywords>(u"keywords"); }
Keywords& KeyedEntryImpl::getKeywordsMutable() { return mutableCollection<Keywords>(u"keywords"); }

bool KeyedEntryImpl::hasAttributeItems() const { return carries(u"attributeItems"); }
AttributeItems const& KeyedEntryImpl::getAttributeItems() const { return collection<AttributeItems>(u"attributeItems"); }
AttributeItems& KeyedEntryImpl::getAttributeItemsMutable() { return mutableCollection<AttributeItems>(u"attributeItems"); }

} // namespace vorda::datamodel
