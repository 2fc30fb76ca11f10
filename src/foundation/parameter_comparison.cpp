#include "foundation/parameter_comparison.hpp"

namespace vorda::comparisons {

std::string const& parameterComparisonType()
{
    static std::string const type = "vorda_parameter_comparison";
    return type;
}

template <std::size_t N>
std::future<::comparisons::TypeErasedComparison> makeParameterComparison(std::vector<ParameterComparisonItem<N>>&& rows)
{
    std::promise<::comparisons::TypeErasedComparison> promise;
    promise.set_value(::comparisons::TypeErasedComparison(VordaParameterComparison<N>{std::move(rows)}));
    return promise.get_future();
}

template std::future<::comparisons::TypeErasedComparison>
makeParameterComparison<2>(std::vector<ParameterComparisonItem<2>>&& rows);
template std::future<::comparisons::TypeErasedComparison>
makeParameterComparison<3>(std::vector<ParameterComparisonItem<3>>&& rows);

} // namespace vorda::comparisons
