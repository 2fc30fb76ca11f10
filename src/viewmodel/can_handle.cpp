/*
 * Recognizes parameter comparisons by type alone; the side count is checked later, by the casts in
 * the factories.
 */
#include "viewmodel/can_handle.hpp"

#include "foundation/parameter_comparison.hpp"

namespace vorda::comparisons::viewmodel {

bool canHandle(::comparisons::TypeErasedComparison const& comparison)
{
    return comparison.get_type() == parameterComparisonType();
}

} // namespace vorda::comparisons::viewmodel
