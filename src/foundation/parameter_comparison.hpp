#pragma once
// The parameter comparison of a matched element: one row per compared
// property with the property and its value on every side, and which sides
// differ. It travels to the host as a TypeErasedComparison inside an already
// satisfied future.

#include "comparisons/core/side_pairs.hpp"
#include "comparisons/core/type_erased_comparison.hpp"

#include <kz/core/meta/property.hpp>
#include <kz/core/value.hpp>

#include <boost/optional.hpp>

#include <array>
#include <cstddef>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace vorda::comparisons {

// One compared property.
template <std::size_t N>
struct ParameterComparisonItem {
    // Per side the property and its value there; empty where the side has no element.
    std::array<boost::optional<std::pair<kz::core::meta::Property, kz::core::Value>>, N> sides;
    // Per side pair (see comparisons::SidePairs): both sides present and their values unequal.
    typename ::comparisons::SidePairs<N>::Flags differs{};
};

// "vorda_parameter_comparison": one object, shared by both side counts.
std::string const& parameterComparisonType();

// The only value kind this system puts into a TypeErasedComparison.
template <std::size_t N>
struct VordaParameterComparison {
    std::vector<ParameterComparisonItem<N>> items;

    std::string const& get_type() const { return parameterComparisonType(); }
};

// Wraps the rows (moved out; the vector is left empty) into a future that is
// already satisfied.
template <std::size_t N>
std::future<::comparisons::TypeErasedComparison> makeParameterComparison(std::vector<ParameterComparisonItem<N>>&& rows);

extern template std::future<::comparisons::TypeErasedComparison>
makeParameterComparison<2>(std::vector<ParameterComparisonItem<2>>&& rows);
extern template std::future<::comparisons::TypeErasedComparison>
makeParameterComparison<3>(std::vector<ParameterComparisonItem<3>>&& rows);

} // namespace vorda::comparisons
