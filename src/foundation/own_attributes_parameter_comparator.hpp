#pragma once
// The parameter comparator of an element kind T whose rows are the
// attributes that T's class itself declares.

#include "foundation/parameter_comparison.hpp"
#include "foundation/parameter_rows.hpp"

#include "comparisons/core/stateful_edit.hpp"
#include "comparisons/core/type_erased_comparison.hpp"
#include "comparisons/subcomparator.hpp"

#include <boost/optional.hpp>

#include <cstddef>
#include <future>

namespace vorda::comparisons {

template <class T, std::size_t N>
class OwnAttributesParameterComparator
    : public ::comparisons::Subcomparator<::comparisons::StatefulEdit<boost::optional<T>, N>> {
public:
    using Edit = ::comparisons::StatefulEdit<boost::optional<T>, N>;

    // Every edit gets a parameter comparison.
    bool isApplicable(Edit const&) override { return true; }

    // One row per own attribute of T's class; only the edit's sides are read.
    std::future<::comparisons::TypeErasedComparison> compare(Edit const& edit) override
    {
        return makeParameterComparison<N>(collectParameterItems(ownAttributesOf<T>(), edit.sides));
    }
};

} // namespace vorda::comparisons
