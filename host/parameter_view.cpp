/*
 * Builds the view model for a vertex's parameter comparison and reads from its table which side
 * pairs show a change. ParameterViews makes its factory list once, on construction, and picks from
 * it the first factory that can handle the comparison. The ParameterView it returns owns the model
 * and points to the table inside; without a usable comparison or factory it has no table, and its
 * changed pairs are the empty set.
 */
#include "parameter_view.hpp"

#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace vorda_diff {

namespace {

using ::comparisons::viewmodel::UnfilteredParamViewModel;
using ::comparisons::viewmodel::utils::kzcore::EditType;

UnfilteredParamViewModel const* tableOf(std::unique_ptr<::comparisons::viewmodel::TwoParamViewModel> const& viewModel)
{
    return viewModel.get();
}

// The three-way pointer has a more general type, so the table interface is looked up at run time;
// the result is null for a null model or one without that interface.
UnfilteredParamViewModel const* tableOf(std::unique_ptr<::comparisons::viewmodel::ViewModel> const& viewModel)
{
    return dynamic_cast<UnfilteredParamViewModel const*>(viewModel.get());
}

// The argument carries no value and only selects the overload for the side count at compile time.
auto factoryList(std::integral_constant<std::size_t, 2>)
{
    return vorda::comparisons::viewmodel::getViewModelFactoriesTwoWay();
}

auto factoryList(std::integral_constant<std::size_t, 3>)
{
    return vorda::comparisons::viewmodel::getViewModelFactoriesThreeWay();
}

// The sides of the pair that each of an entry's edit types names, in their
// order: two-way (second, first); three-way mine/base, mine/theirs,
// base/theirs.
template <std::size_t N>
constexpr auto editTypePairs()
{
    using Pair = std::pair<std::size_t, std::size_t>;
    if constexpr (N == 2)
        return std::array<Pair, 1>{{{1, 0}}};
    else
        return std::array<Pair, 3>{{{1, 0}, {1, 2}, {0, 2}}};
}

} // namespace

// viewModel_ is declared before table_, so it already holds the pointer when tableOf reads it; the
// parameter itself is empty by then.
template <std::size_t N>
ParameterView<N>::ParameterView(ViewModelPointer viewModel)
    : viewModel_(std::move(viewModel)), table_(tableOf(viewModel_))
{
}

template <std::size_t N>
PairSet ParameterView<N>::changedPairs() const
{
    PairSet changed = 0;
    if (table_ == nullptr)
        return changed;
    constexpr auto pairs = editTypePairs<N>();
    for (auto const& entry : table_->getParameterTable()->getEntries()) {
        std::size_t code = 0;
        for (EditType const type : entry->getEditTypes()) {
            // Edit types have their own order, so a position is translated into a PairSet bit
            // through pairOf: three-way, position 1 means sides 1 and 2 and sets the bit of that
            // pair in SidePairs. Positions beyond the known pairs are ignored.
            if (code < pairs.size() && type != EditType::Unchanged)
                changed |= PairSet(1u << pairOf<N>(pairs[code].first, pairs[code].second));
            ++code;
        }
    }
    return changed;
}

template <std::size_t N>
struct ParameterViews<N>::Factories {
    decltype(factoryList(std::integral_constant<std::size_t, N>())) list =
        factoryList(std::integral_constant<std::size_t, N>());
};

template <std::size_t N>
ParameterViews<N>::ParameterViews() : factories_(std::make_unique<Factories>())
{
}

// Defined here because destroying the unique_ptr needs the complete Factories type, which the
// header only declares.
template <std::size_t N>
ParameterViews<N>::~ParameterViews() = default;

template <std::size_t N>
ParameterView<N> ParameterViews<N>::of(comparisons::NodeEditGraph<N> const& graph,
                                       comparisons::VertexOf<comparisons::NodeEditGraph<N>> vertex) const
{
    auto const& parameters = graph[vertex].parameters;
    if (!parameters.valid())
        return ParameterView<N>(nullptr);
    ::comparisons::TypeErasedComparison const& comparison = parameters.get();
    auto const& list = factories_->list;
    // The order of the list matters: where several factories can handle the comparison, the first
    // one makes the view model.
    auto const factory = std::find_if(list.begin(), list.end(),
                                      [&](auto const& candidate) { return candidate->canHandle(comparison); });
    return ParameterView<N>(factory == list.end() ? nullptr : (*factory)->create(comparison));
}

template class ParameterView<2>;
template class ParameterView<3>;
template class ParameterViews<2>;
template class ParameterViews<3>;

} // namespace vorda_diff
