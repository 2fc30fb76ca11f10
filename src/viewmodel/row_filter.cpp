/*
 * Decides from a property's metadata alone, never from its value, whether a row can be shown.
 */
#include "viewmodel/row_filter.hpp"

#include <kz/core/meta/class.hpp>
#include <kz/core/meta/type.hpp>

#include <cstdint>

namespace vorda::comparisons::viewmodel {

bool isPrimitiveTyped(kz::core::meta::Property const& property)
{
    static kz::core::meta::Class const classOfClasses = kz::core::meta::Class::metaClass();
    return !property->getType()->getMetaClass()->isKindOf(classOfClasses);
}

bool isSingleValued(kz::core::meta::Property const& property)
{
    // The cast makes a negative bound large: -1 reads as 4294967295 and so counts as many-valued.
    return static_cast<std::uint32_t>(property->getUpper()) <= 1u;
}

} // namespace vorda::comparisons::viewmodel
