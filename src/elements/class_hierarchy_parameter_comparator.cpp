/*
 * Chains the attribute lists of a class and its superclasses into one sequence. Construction and
 * increment both finish in skipExhaustedClasses, so an iterator either points at an attribute or
 * holds an empty class, which is the end.
 */
#include "elements/class_hierarchy_parameter_comparator.hpp"

#include <kz/core/model_element.hpp>

namespace vorda::comparisons {

ClassHierarchyAttributes::ClassHierarchyAttributes(kz::core::ModelElement const& element)
    : class_(element->getClass())
{
}

ClassHierarchyAttributes::Iterator::Iterator(kz::core::meta::Class type) : class_(std::move(type))
{
    skipExhaustedClasses(true);
}

void ClassHierarchyAttributes::Iterator::skipExhaustedClasses(bool atClassStart)
{
    for (; class_; class_ = class_->getSuperclass(), atClassStart = true) {
        // After an increment the flag is false, as resetting entry_ would restart the same list;
        // each step to a superclass sets it, which also passes over classes without attributes.
        if (atClassStart)
            entry_ = class_->getOwnedAttributes().begin();
        if (entry_ != class_->getOwnedAttributes().end())
            return;
    }
}

ClassHierarchyAttributes::Iterator& ClassHierarchyAttributes::Iterator::operator++()
{
    ++entry_;
    skipExhaustedClasses(false);
    return *this;
}

bool ClassHierarchyAttributes::Iterator::operator==(Iterator const& other) const
{
    // At the end entry_ is left from the last class walked, or was never set, so it must not be
    // compared.
    if (!class_ || !other.class_)
        return !class_ && !other.class_;
    return class_ == other.class_ && entry_ == other.entry_;
}

} // namespace vorda::comparisons
