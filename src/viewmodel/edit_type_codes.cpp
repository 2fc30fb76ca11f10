/*
 * Lets presence decide before content: differs matters only when both sides are present or both
 * are absent.
 */
#include "viewmodel/edit_type_codes.hpp"

namespace vorda::comparisons::viewmodel {

EditType editTypeCode(bool firstPresent, bool secondPresent, bool differs)
{
    if (firstPresent != secondPresent) return firstPresent ? EditType::FirstOnly : EditType::SecondOnly;
    return differs ? EditType::Changed : EditType::Unchanged;
}

} // namespace vorda::comparisons::viewmodel
