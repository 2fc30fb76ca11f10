/*
 * Creates the edit-type primitive type on the first call and returns that same type on every later
 * one.
 */
#include "comparisons/viewmodel/utils/kzcore/edit_type.hpp"

namespace comparisons::viewmodel::utils::kzcore {

kz::core::meta::PrimitiveType editTypeType()
{
    static kz::core::meta::PrimitiveType const type = kz::core::meta::PrimitiveType::create(
        u"comparisons.viewmodel.utils.kzcore.EditType", kz::core::meta::PrimitiveKind::Integer);
    return type;
}

} // namespace comparisons::viewmodel::utils::kzcore
