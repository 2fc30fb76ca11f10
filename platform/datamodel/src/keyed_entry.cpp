#include "vorda/datamodel/keyed_entry.hpp"

#include "vorda/datamodel/attribute_item.hpp"
#include "vorda/datamodel/comment.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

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
        attribute<std::int32_t>(names::number),
        attribute<std::u16string>(names::keyText),
        attribute<boost::posix_time::ptime>(names::keyTime),
        attribute<std::int64_t>(names::changeStamp),
        attribute<std::u16string>(names::changeText),
    };
}

Properties keyedEntryAnnotationProperties()
{
    return {
        containmentSequence<Comment>(names::comments),
        attributeSequence<std::u16string>(names::keywords),
        containmentMap<std::u16string, AttributeItem>(names::attributeItems),
    };
}

} // namespace detail

int KeyedEntryImpl::getNumber() const { return read<std::int32_t>(names::number); }
void KeyedEntryImpl::setNumber(int number) { write<std::int32_t>(names::number, number); }
std::u16string const& KeyedEntryImpl::getKeyText() const { return read<std::u16string>(names::keyText); }
void KeyedEntryImpl::setKeyText(std::u16string const& keyText) { write(names::keyText, keyText); }
boost::posix_time::ptime const& KeyedEntryImpl::getKeyTime() const { return read<boost::posix_time::ptime>(names::keyTime); }
void KeyedEntryImpl::setKeyTime(boost::posix_time::ptime const& keyTime) { write(names::keyTime, keyTime); }
std::int64_t KeyedEntryImpl::getChangeStamp() const { return read<std::int64_t>(names::changeStamp); }
void KeyedEntryImpl::setChangeStamp(std::int64_t changeStamp) { write(names::changeStamp, changeStamp); }
std::u16string const& KeyedEntryImpl::getChangeText() const { return read<std::u16string>(names::changeText); }
void KeyedEntryImpl::setChangeText(std::u16string const& changeText) { write(names::changeText, changeText); }

bool KeyedEntryImpl::hasComments() const { return carries(names::comments); }
ElementSequence<Comment> const& KeyedEntryImpl::getComments() const { return collection<ElementSequence<Comment>>(names::comments); }
ElementSequence<Comment>& KeyedEntryImpl::getCommentsMutable() { return mutableCollection<ElementSequence<Comment>>(names::comments); }

bool KeyedEntryImpl::hasKeywords() const { return carries(names::keywords); }
Keywords const& KeyedEntryImpl::getKeywords() const { return collection<Keywords>(names::keywords); }
Keywords& KeyedEntryImpl::getKeywordsMutable() { return mutableCollection<Keywords>(names::keywords); }

bool KeyedEntryImpl::hasAttributeItems() const { return carries(names::attributeItems); }
AttributeItems const& KeyedEntryImpl::getAttributeItems() const { return collection<AttributeItems>(names::attributeItems); }
AttributeItems& KeyedEntryImpl::getAttributeItemsMutable() { return mutableCollection<AttributeItems>(names::attributeItems); }

} // namespace vorda::datamodel
