#pragma once

// The names of the data model's properties, for the class tables and the
// typed accessors alike: an accessor finds its property by the name's number.

#include "kz/core/meta/property_name.hpp"

namespace vorda::datamodel::detail::names {

using kz::core::meta::PropertyName;

inline PropertyName const owner{u"owner"};
inline PropertyName const modifiedAt{u"modifiedAt"};
inline PropertyName const number{u"number"};
inline PropertyName const keyText{u"keyText"};
inline PropertyName const keyTime{u"keyTime"};
inline PropertyName const changeStamp{u"changeStamp"};
inline PropertyName const changeText{u"changeText"};
inline PropertyName const displayText{u"displayText"};
inline PropertyName const children{u"children"};
inline PropertyName const comments{u"comments"};
inline PropertyName const keywords{u"keywords"};
inline PropertyName const attributeItems{u"attributeItems"};
inline PropertyName const rootItems{u"rootItems"};
inline PropertyName const attributeRegistry{u"attributeRegistry"};
inline PropertyName const links{u"links"};
inline PropertyName const linkTypes{u"linkTypes"};
inline PropertyName const typeName{u"typeName"};
inline PropertyName const linkType{u"linkType"};
inline PropertyName const source{u"source"};
inline PropertyName const dest{u"dest"};
inline PropertyName const name{u"name"};
inline PropertyName const setName{u"setName"};
inline PropertyName const itemKey{u"itemKey"};
inline PropertyName const targetSet{u"targetSet"};
inline PropertyName const targetKey{u"targetKey"};
inline PropertyName const targetText{u"targetText"};
inline PropertyName const value{u"value"};
inline PropertyName const integerField{u"integerField"};
inline PropertyName const description{u"description"};

} // namespace vorda::datamodel::detail::names
