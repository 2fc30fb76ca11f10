#pragma once
// The parameter table the host shows for a vertex: the view model that the
// library's view-model factories make of the vertex's parameter comparison.

#include "side_sets.hpp"

#include <vorda/comparisons/viewmodel.hpp>

#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace vorda_diff {

// The view model of a vertex and the table inside it.
template <std::size_t N>
class ParameterView {
public:
    using ViewModelPointer = std::unique_ptr<std::conditional_t<N == 2, ::comparisons::viewmodel::TwoParamViewModel,
                                                                ::comparisons::viewmodel::ViewModel>>;

    explicit ParameterView(ViewModelPointer viewModel);

    // Null where the vertex has no parameter comparison that a factory handles.
    ::comparisons::viewmodel::UnfilteredParamViewModel const* table() const { return table_; }

    // The side pairs for which some entry shows an edit type other than
    // unchanged; none without a table.
    PairSet changedPairs() const;

private:
    ViewModelPointer viewModel_;
    ::comparisons::viewmodel::UnfilteredParamViewModel const* table_;
};

// The factory list of a side count, asked once.
template <std::size_t N>
class ParameterViews {
public:
    ParameterViews();
    ~ParameterViews();

    ParameterView<N> of(comparisons::NodeEditGraph<N> const& graph,
                        comparisons::VertexOf<comparisons::NodeEditGraph<N>> vertex) const;

private:
    struct Factories;
    std::unique_ptr<Factories> factories_;
};

extern template class ParameterView<2>;
extern template class ParameterView<3>;
extern template class ParameterViews<2>;
extern template class ParameterViews<3>;

} // namespace vorda_diff
