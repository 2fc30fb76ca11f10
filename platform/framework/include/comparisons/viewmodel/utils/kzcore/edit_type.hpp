#pragma once

#include <kz/core/handles.hpp>
#include <kz/core/primitive_value_traits.hpp>

#include <cstdint>
#include <variant>

#pragma GCC visibility push(default)

namespace comparisons::viewmodel::utils::kzcore {

// How one property compares for an ordered pair of sides (first, second).
enum class EditType : std::int32_t {
    SecondOnly = 0, // present on the second side only
    FirstOnly = 1,  // present on the first side only
    Changed = 2,    // present on both, values differ
    Unchanged = 3,  // present on both, values equal
};

// The primitive type of edit-type values, "comparisons.viewmodel.utils.kzcore.EditType",
// held as a 32-bit integer.
kz::core::meta::PrimitiveType editTypeType();

} // namespace comparisons::viewmodel::utils::kzcore

namespace kz::core {

// Lets a PrimitiveSequence hold edit types.
template <>
struct PrimitiveValueTraits<comparisons::viewmodel::utils::kzcore::EditType> {
    using EditType = comparisons::viewmodel::utils::kzcore::EditType;

    static meta::Type type() { return comparisons::viewmodel::utils::kzcore::editTypeType(); }
    static ValueItem toItem(EditType const& value)
    {
        return ValueItem(std::in_place_type<std::int32_t>, static_cast<std::int32_t>(value));
    }
    static EditType fromItem(ValueItem const& item) { return static_cast<EditType>(std::get<std::int32_t>(item)); }
};

} // namespace kz::core

#pragma GCC visibility pop
