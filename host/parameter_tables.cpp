#include "parameter_tables.hpp"

#include "edit_differences.hpp"
#include "vertex_label.hpp"

#include <vorda/comparisons/viewmodel.hpp>

#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"

#include <kb/i18n.hpp>

#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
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

bool tableChanged(UnfilteredParamViewModel const& viewModel)
{
    for (auto const& entry : viewModel.getParameterTable()->getEntries())
        for (EditType const code : entry->getEditTypes())
            if (code != EditType::Unchanged) return true;
    return false;
}

template <std::size_t N>
void printEntry(std::ostream& out, ::comparisons::viewmodel::parameter::kzcore::Entry const& entry)
{
    std::string name;
    std::string values;
    for (auto const& optional : entry->getParameters()) {
        auto const parameter = optional->getParameter();
        if (!values.empty()) values += " | ";
        if (!parameter) {
            values += "-";
            continue;
        }
        if (name.empty()) name = kb::i18n::to_string(parameter->getName());
        values += "\"" + kb::i18n::to_string(parameter->getValue()) + "\"";
    }
    out << "    " << name << ": " << values << " ";
    std::size_t pair = 0;
    for (EditType const code : entry->getEditTypes()) {
        char const* const label = pair < ViewModels<N>::pairLabels.size() ? ViewModels<N>::pairLabels[pair] : nullptr;
        out << (pair == 0 ? " " : ", ") << (label != nullptr ? std::string(label) + ": " : std::string()) << word(code);
        ++pair;
    }
    out << '\n';
}

// Where the vertex of lines[index] stands: its ancestors below the root,
// then itself.
template <std::size_t N>
std::string place(comparisons::NodeEditGraph<N> const& graph, std::vector<TreeLine<N>> const& lines, std::size_t index)
{
    std::vector<std::size_t> chain{index};
    for (std::size_t line = lines[index].parent; line != TreeLine<N>::noParent && lines[line].depth > 0;
         line = lines[line].parent)
        chain.push_back(line);
    std::string text;
    for (auto line = chain.rbegin(); line != chain.rend(); ++line) {
        if (!text.empty()) text += " / ";
        text += kb::i18n::to_string(firstDisplayText<N>(graph[lines[*line].vertex].edit));
    }
    return text;
}

template <std::size_t N>
void printTable(std::ostream& out, std::string const& where, comparisons::NodeEdit<N> const& edit,
                UnfilteredParamViewModel const& viewModel)
{
    auto const node = std::find_if(edit.sides.begin(), edit.sides.end(), [](auto const& side) { return bool(side); });
    if (node != edit.sides.end())
        out << "  " << where << " (" << (*node)->type << ")\n";
    else
        out << "  (no element)\n";
    for (auto const& entry : viewModel.getParameterTable()->getEntries()) printEntry<N>(out, entry);
}

// The parameter table of the vertex, when a factory handles its parameter
// comparison and makes a parameter table of it; `keep` holds the view model.
template <std::size_t N, class Factories, class ViewModel>
UnfilteredParamViewModel const* parameterTable(Factories const& factories,
                                               comparisons::NodeEditGraph<N> const& graph,
                                               comparisons::VertexOf<comparisons::NodeEditGraph<N>> vertex,
                                               ViewModel& keep)
{
    auto const& properties = graph[vertex];
    if (!properties.parameters.valid()) return nullptr;
    TypeErasedComparison const& comparison = properties.parameters.get();
    auto const factory = std::find_if(factories.begin(), factories.end(),
                                      [&](auto const& candidate) { return candidate->canHandle(comparison); });
    if (factory == factories.end()) return nullptr;
    keep = (*factory)->create(comparison);
    return ViewModels<N>::table(keep);
}

template <std::size_t N>
using ViewModelOf = decltype(ViewModels<N>::factories().front()->create(std::declval<TypeErasedComparison const&>()));

} // namespace

template <std::size_t N>
void printParameterTables(std::ostream& out, comparisons::NodeEditGraph<N> const& graph,
                          std::vector<TreeLine<N>> const& lines)
{
    auto const factories = ViewModels<N>::factories();
    bool headed = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].crossReference) continue;
        auto const vertex = lines[index].vertex;
        ViewModelOf<N> viewModel;
        UnfilteredParamViewModel const* const table = parameterTable<N>(factories, graph, vertex, viewModel);
        if (table == nullptr) continue;
        auto const& edit = graph[vertex].edit;
        if (!editDiffers<N>(edit) && !tableChanged(*table)) continue;
        if (!headed) out << "Parameters:\n";
        headed = true;
        printTable<N>(out, place<N>(graph, lines, index), edit, *table);
    }
}

template <std::size_t N>
bool hasParameterDifferences(comparisons::NodeEditGraph<N> const& graph)
{
    auto const factories = ViewModels<N>::factories();
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph))) {
        ViewModelOf<N> viewModel;
        UnfilteredParamViewModel const* const table = parameterTable<N>(factories, graph, vertex, viewModel);
        if (table != nullptr && tableChanged(*table)) return true;
    }
    return false;
}

template void printParameterTables<2>(std::ostream&, comparisons::NodeEditGraph<2> const&,
                                      std::vector<TreeLine<2>> const&);
template void printParameterTables<3>(std::ostream&, comparisons::NodeEditGraph<3> const&,
                                      std::vector<TreeLine<3>> const&);
template bool hasParameterDifferences<2>(comparisons::NodeEditGraph<2> const&);
template bool hasParameterDifferences<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
