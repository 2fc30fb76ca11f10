#include "parameter_tables.hpp"

#include "edit_tree.hpp"

#include <vorda/comparisons/viewmodel.hpp>

#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"

#include <kb/i18n.hpp>

#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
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

template <std::size_t N>
void printVertex(std::ostream& out, comparisons::NodeEdit<N> const& edit, UnfilteredParamViewModel const& viewModel)
{
    auto const node = std::find_if(edit.sides.begin(), edit.sides.end(), [](auto const& side) { return bool(side); });
    if (node != edit.sides.end())
        out << "  " << kb::i18n::to_string((*node)->display) << " (" << (*node)->type << ")\n";
    else
        out << "  (no element)\n";
    for (auto const& entry : viewModel.getParameterTable()->getEntries()) printEntry<N>(out, entry);
}

// Calls visit(properties, table) with the parameter table of every vertex
// whose parameter comparison a factory handles, in vertex order, until visit
// answers false.
template <std::size_t N, class Visit>
void forEachParameterTable(comparisons::NodeEditGraph<N> const& graph, Visit const& visit)
{
    auto const factories = ViewModels<N>::factories();
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph))) {
        auto const& properties = graph[vertex];
        if (!properties.parameters.valid()) continue;
        TypeErasedComparison const& comparison = properties.parameters.get();
        auto const factory = std::find_if(factories.begin(), factories.end(),
                                          [&](auto const& candidate) { return candidate->canHandle(comparison); });
        if (factory == factories.end()) continue;
        auto const viewModel = (*factory)->create(comparison);
        UnfilteredParamViewModel const* const table = ViewModels<N>::table(viewModel);
        if (table != nullptr && !visit(properties, *table)) return;
    }
}

} // namespace

template <std::size_t N>
void printParameterTables(std::ostream& out, comparisons::NodeEditGraph<N> const& graph)
{
    bool headed = false;
    forEachParameterTable<N>(graph, [&](auto const& properties, UnfilteredParamViewModel const& table) {
        if (editDiffers<N>(properties.edit) || tableChanged(table)) {
            if (!headed) out << "Parameters:\n";
            headed = true;
            printVertex<N>(out, properties.edit, table);
        }
        return true;
    });
}

template <std::size_t N>
bool hasParameterDifferences(comparisons::NodeEditGraph<N> const& graph)
{
    bool differs = false;
    forEachParameterTable<N>(graph, [&](auto const&, UnfilteredParamViewModel const& table) {
        differs = tableChanged(table);
        return !differs;
    });
    return differs;
}

template void printParameterTables<2>(std::ostream&, comparisons::NodeEditGraph<2> const&);
template void printParameterTables<3>(std::ostream&, comparisons::NodeEditGraph<3> const&);
template bool hasParameterDifferences<2>(comparisons::NodeEditGraph<2> const&);
template bool hasParameterDifferences<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
