#include "parameter_tables.hpp"

#include "edit_differences.hpp"
#include "vertex_label.hpp"

#include <vorda/comparisons/viewmodel.hpp>

#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"

#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vorda_diff {

namespace {

using ::comparisons::TypeErasedComparison;
using ::comparisons::viewmodel::UnfilteredParamViewModel;
using ::comparisons::viewmodel::utils::kzcore::EditType;

// The factory list of a side count, and the table of the view model its
// factories make.
template <std::size_t N>
struct ViewModels;

template <>
struct ViewModels<2> {
    static constexpr std::array<char const*, 1> pairLabels{{nullptr}};
    static auto factories() { return vorda::comparisons::viewmodel::getViewModelFactoriesTwoWay(); }
    static UnfilteredParamViewModel const* table(std::unique_ptr<::comparisons::viewmodel::TwoParamViewModel> const& viewModel)
    {
        return viewModel.get();
    }
};

template <>
struct ViewModels<3> {
    static constexpr std::array<char const*, 3> pairLabels{{"mine/base", "mine/theirs", "base/theirs"}};
    static auto factories() { return vorda::comparisons::viewmodel::getViewModelFactoriesThreeWay(); }
    static UnfilteredParamViewModel const* table(std::unique_ptr<::comparisons::viewmodel::ViewModel> const& viewModel)
    {
        return dynamic_cast<UnfilteredParamViewModel const*>(viewModel.get());
    }
};

template <std::size_t N>
using Factories = decltype(ViewModels<N>::factories());

char const* word(EditType code)
{
    switch (code) {
    case EditType::SecondOnly: return "second-only";
    case EditType::FirstOnly: return "first-only";
    case EditType::Changed: return "changed";
    case EditType::Unchanged: return "unchanged";
    }
    return "unknown";
}

template <std::size_t N>
void printEntry(TextOutput& out, ::comparisons::viewmodel::parameter::kzcore::Entry const& entry)
{
    // The property name (the first one given) comes before the values.
    std::u16string name;
    for (auto const& optional : entry->getParameters()) {
        auto const parameter = optional->getParameter();
        if (parameter && name.empty()) name = parameter->getName();
    }
    out.put("    ");
    out.putUtf8(name);
    out.put(": ");
    bool first = true;
    for (auto const& optional : entry->getParameters()) {
        if (!first) out.put(" | ");
        first = false;
        auto const parameter = optional->getParameter();
        if (!parameter) {
            out.put('-');
            continue;
        }
        out.put('"');
        out.putUtf8(parameter->getValue());
        out.put('"');
    }
    out.put(' ');
    std::size_t pair = 0;
    for (EditType const code : entry->getEditTypes()) {
        char const* const label = pair < ViewModels<N>::pairLabels.size() ? ViewModels<N>::pairLabels[pair] : nullptr;
        out.put(pair == 0 ? " " : ", ");
        if (label != nullptr) {
            out.put(label);
            out.put(": ");
        }
        out.put(word(code));
        ++pair;
    }
    out.endLine();
}

// Where the vertex of lines[index] stands: its ancestors below the root,
// then itself.
template <std::size_t N>
void putPlace(TextOutput& out, comparisons::NodeEditGraph<N> const& graph, std::vector<TreeLine<N>> const& lines,
              std::size_t index)
{
    std::vector<std::size_t> chain{index};
    for (std::size_t line = lines[index].parent; line != TreeLine<N>::noParent && lines[line].depth > 0;
         line = lines[line].parent)
        chain.push_back(line);
    for (auto line = chain.rbegin(); line != chain.rend(); ++line) {
        if (line != chain.rbegin()) out.put(" / ");
        out.putUtf8(firstDisplayText<N>(graph[lines[*line].vertex].edit));
    }
}

// The view model that the factory handling the vertex's parameter comparison
// makes of it; null when the vertex has none or no factory handles it.
template <std::size_t N>
auto viewModelOf(Factories<N> const& factories, comparisons::NodeEditGraph<N> const& graph,
                 comparisons::VertexOf<comparisons::NodeEditGraph<N>> vertex)
{
    auto const& parameters = graph[vertex].parameters;
    using ViewModel = decltype(factories.front()->create(parameters.get()));
    if (!parameters.valid()) return ViewModel();
    TypeErasedComparison const& comparison = parameters.get();
    auto const factory = std::find_if(factories.begin(), factories.end(),
                                      [&](auto const& candidate) { return candidate->canHandle(comparison); });
    return factory == factories.end() ? ViewModel() : (*factory)->create(comparison);
}

// Whether the table shows a change: an entry whose edit type, for some side
// pair, is not "unchanged".
bool showsChange(UnfilteredParamViewModel const& table)
{
    for (auto const& entry : table.getParameterTable()->getEntries())
        for (EditType const code : entry->getEditTypes())
            if (code != EditType::Unchanged) return true;
    return false;
}

} // namespace

template <std::size_t N>
bool printParameterTables(TextOutput& out, comparisons::NodeEditGraph<N> const& graph,
                          std::vector<TreeLine<N>> const& lines)
{
    auto const factories = ViewModels<N>::factories();
    bool headed = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].crossReference) continue;
        auto const vertex = lines[index].vertex;
        auto const& edit = graph[vertex].edit;
        auto const viewModel = viewModelOf<N>(factories, graph, vertex);
        UnfilteredParamViewModel const* const table = ViewModels<N>::table(viewModel);
        if (table == nullptr || (!editDiffers<N>(edit) && !showsChange(*table))) continue;

        if (!headed) {
            out.put("Parameters:");
            out.endLine();
        }
        headed = true;
        auto const node = std::find_if(edit.sides.begin(), edit.sides.end(), [](auto const& side) { return bool(side); });
        if (node != edit.sides.end()) {
            out.put("  ");
            putPlace<N>(out, graph, lines, index);
            out.put(" (");
            out.put((*node)->type);
            out.put(')');
        } else {
            out.put("  (no element)");
        }
        out.endLine();
        for (auto const& entry : table->getParameterTable()->getEntries()) printEntry<N>(out, entry);
    }
    return headed;
}

template <std::size_t N>
bool hasParameterDifferences(comparisons::NodeEditGraph<N> const& graph)
{
    auto const factories = ViewModels<N>::factories();
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph))) {
        auto const viewModel = viewModelOf<N>(factories, graph, vertex);
        UnfilteredParamViewModel const* const table = ViewModels<N>::table(viewModel);
        if (table != nullptr && showsChange(*table)) return true;
    }
    return false;
}

template bool printParameterTables<2>(TextOutput&, comparisons::NodeEditGraph<2> const&,
                                      std::vector<TreeLine<2>> const&);
template bool printParameterTables<3>(TextOutput&, comparisons::NodeEditGraph<3> const&,
                                      std::vector<TreeLine<3>> const&);
template bool hasParameterDifferences<2>(comparisons::NodeEditGraph<2> const&);
template bool hasParameterDifferences<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
