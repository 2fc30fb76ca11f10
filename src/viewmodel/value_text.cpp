/*
 * Picks the serializer by the value's type and then the call by its kind, so that even a NoValue
 * value goes through the serializer of its type.
 */
#include "viewmodel/value_text.hpp"

#include <kz/core/meta/property_serializer.hpp>

namespace vorda::comparisons::viewmodel {

std::u16string valueText(kz::core::Value const& value)
{
    kz::core::meta::PropertySerializer const& serializer =
        kz::core::meta::PropertySerializerRegistry::getInstance().getPropertySerializer(value.getType(), std::string());
    if (value.getKindCode() != kz::core::Value::NoValue) return serializer.serialize(value);
    return serializer.serializeOptionalValue(value).value_or(std::u16string());
}

} // namespace vorda::comparisons::viewmodel
