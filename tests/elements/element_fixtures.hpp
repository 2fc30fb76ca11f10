#pragma once
// Owner vertices for the element sub-comparators: the node edit of a
// requirement item, link or set per side, made from parsed fixtures that stay
// alive with it, and readers of the parameter rows of a result vertex.

#include "foundation/set_fixtures.hpp"

#include "foundation/node_factories.hpp"
#include "foundation/parameter_comparison.hpp"

#include "comparisons/graph/edit_graph.hpp"

#include <vorda/datamodel/link.hpp>
#include <vorda/datamodel/link_set.hpp>
#include <vorda/datamodel/requirement_item.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <boost/graph/adjacency_list.hpp>
#include <boost/range/iterator_range.hpp>
#include <boost/type_erasure/any_cast.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace element_fixtures {

namespace vt = vorda::testing;
namespace dm = vorda::datamodel;

// The node edit of one owner per side, and the parsed sets behind it.
template <std::size_t N, class Set>
struct Owners {
    std::vector<set_fixtures::ParsedSet<Set>> parsed;
    comparisons::NodeEdit<N> edit;
};

template <std::size_t N>
using ItemOwners = Owners<N, dm::RequirementSet>;
template <std::size_t N>
using LinkOwners = Owners<N, dm::LinkSet>;

// Per side the first root item of a set holding the given item, or nothing.
template <std::size_t N>
ItemOwners<N> itemOwners(std::array<std::optional<vt::RequirementItemSpec>, N> const& items)
{
    ItemOwners<N> owners;
    for (std::size_t side = 0; side < N; ++side) {
        if (!items[side])
            continue;
        vt::RequirementSetSpec set;
        set.rootItems.push_back(*items[side]);
        owners.parsed.push_back(set_fixtures::parse(set));
        owners.edit.sides[side] =
            vorda::comparisons::datamodel::makeNode(*owners.parsed.back().set->getRootItems().begin());
    }
    return owners;
}

// Per side the link of a set holding the given link, or nothing.
template <std::size_t N>
LinkOwners<N> linkOwners(std::array<std::optional<vt::LinkSpec>, N> const& links)
{
    LinkOwners<N> owners;
    for (std::size_t side = 0; side < N; ++side) {
        if (!links[side])
            continue;
        vt::LinkSetSpec set;
        set.links.push_back(*links[side]);
        owners.parsed.push_back(set_fixtures::parse(set));
        owners.edit.sides[side] =
            vorda::comparisons::datamodel::makeNode(*owners.parsed.back().set->getLinks().begin());
    }
    return owners;
}

// Per side the given set, or nothing.
template <std::size_t N, class SetSpec>
auto setOwners(std::array<std::optional<SetSpec>, N> const& sets)
{
    Owners<N, decltype(set_fixtures::parse(std::declval<SetSpec>()).set)> owners;
    for (std::size_t side = 0; side < N; ++side) {
        if (!sets[side])
            continue;
        owners.parsed.push_back(set_fixtures::parse(*sets[side]));
        owners.edit.sides[side] = vorda::comparisons::datamodel::makeNode(owners.parsed.back().set);
    }
    return owners;
}

template <std::size_t N>
comparisons::VertexOf<comparisons::NodeEditGraph<N>> vertexLabelled(comparisons::NodeEditGraph<N> const& graph,
                                                                   std::u16string const& label)
{
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph)))
        if (set_fixtures::labelOf(graph, vertex) == label)
            return vertex;
    throw std::logic_error("no vertex of that label");
}

template <std::size_t N>
std::vector<vorda::comparisons::ParameterComparisonItem<N>> const& rowsOf(comparisons::NodeEditGraph<N> const& graph,
                                                                          std::u16string const& label)
{
    return boost::type_erasure::any_cast<vorda::comparisons::VordaParameterComparison<N> const&>(
               graph[vertexLabelled(graph, label)].parameters.get())
        .items;
}

// The property names of the rows, in row order (from the first present side).
template <std::size_t N>
std::vector<std::u16string> rowNames(std::vector<vorda::comparisons::ParameterComparisonItem<N>> const& rows)
{
    std::vector<std::u16string> names;
    for (auto const& row : rows)
        for (auto const& side : row.sides)
            if (side) {
                names.push_back(side->first->getName());
                break;
            }
    return names;
}

// The names of the rows with a differs flag set.
template <std::size_t N>
std::vector<std::u16string> differingRows(std::vector<vorda::comparisons::ParameterComparisonItem<N>> const& rows)
{
    std::vector<std::u16string> names;
    auto const allNames = rowNames(rows);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        bool differs = false;
        if constexpr (N == 2)
            differs = rows[index].differs;
        else
            for (bool const flag : rows[index].differs)
                differs = differs || flag;
        if (differs)
            names.push_back(allNames[index]);
    }
    return names;
}

inline std::u16string u16(std::string const& text)
{
    return std::u16string(text.begin(), text.end());
}

} // namespace element_fixtures
