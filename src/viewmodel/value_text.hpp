#pragma once

#include <kz/core/value.hpp>

#include <string>

namespace vorda::comparisons::viewmodel {

// The text a table parameter shows for a value: its type's serializer's text,
// or for a value of kind 0 the serializer's optional text (empty when it has
// none).
std::u16string valueText(kz::core::Value const& value);

} // namespace vorda::comparisons::viewmodel
