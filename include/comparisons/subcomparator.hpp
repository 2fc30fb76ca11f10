#pragma once

#include "comparisons/core/type_erased_comparison.hpp"

#include <future>

namespace comparisons {

// Computes the parameter comparison of a vertex from its edit E.
template <class E>
class Subcomparator {
public:
    virtual bool isApplicable(E const& edit) = 0;
    virtual std::future<TypeErasedComparison> compare(E const& edit) = 0;
    virtual ~Subcomparator() = default;
};

} // namespace comparisons
