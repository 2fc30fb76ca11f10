#pragma once

#include "comparisons/core/edit_traits.hpp"
#include "comparisons/core/type_erased_comparison.hpp"

#include <boost/optional.hpp>

#include <array>
#include <future>

namespace comparisons::graph_detail {

// The property of every vertex of an edit graph over the edit type E. A vertex
// added without a property is top-level nowhere, has no position, no parameter
// comparison and a default edit.
template <class E>
struct EditProperties {
    static constexpr std::size_t sideCount = num_sides<E>();

    // True on a side where the element exists and has no parent.
    std::array<bool, sideCount> topLevel{};
    // 0-based place among the siblings on a side; empty where the element is absent.
    std::array<boost::optional<int>, sideCount> position{};
    // The vertex's parameter comparison; copies of the property share one state.
    std::shared_future<TypeErasedComparison> parameters{};
    E edit{};
};

} // namespace comparisons::graph_detail
