#pragma once
// Shared by the path-comparison tests of requirement sets and link sets
// (included as "foundation/path_compare_support.hpp" through the tests
// folder): what they read of a result by path.

#include "foundation/set_fixtures.hpp"

#include "vorda/comparisons/embedded.hpp"

#include <kb/i18n.hpp>
#include <kz/core/model.hpp>
#include <kz/core/model_element.hpp>

#include <boost/any.hpp>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace path_compare {

template <class Set, std::size_t N>
using LoadedSides = std::array<std::tuple<kz::core::Model, Set>, N>;

// Per vertex, by its label: one mark per side ('P' present, '-' absent), and
// " modified" when any pair of sides is.
template <std::size_t N>
std::map<std::string, std::string> presence(comparisons::NodeEditGraph<N> const& graph)
{
    std::map<std::string, std::string> vertices;
    for (auto const& [label, summary] : set_fixtures::summaries(graph)) {
        std::string marks;
        for (bool const present : summary.present)
            marks += present ? 'P' : '-';
        bool modified = false;
        for (std::size_t pair = 0; pair < comparisons::SidePairs<N>::pairs.size(); ++pair)
            modified = modified || comparisons::SidePairs<N>::flag(summary.modified, pair);
        vertices[kb::i18n::to_string(label)] = marks + (modified ? " modified" : "");
    }
    return vertices;
}

// The loaded sides that the set part comparator keeps alive; the null part
// comparator's entry beside it is empty.
template <class Set, std::size_t N>
LoadedSides<Set, N> const& loadedSides(comparisons::ComparisonGraph<N> const& result)
{
    auto const& perComparator = boost::any_cast<std::vector<boost::any> const&>(result.keepAlive);
    EXPECT_EQ(perComparator.size(), 2u);
    EXPECT_TRUE(perComparator.at(1).empty());
    return boost::any_cast<LoadedSides<Set, N> const&>(perComparator.at(0));
}

// Every node embeds an element of its own side's loaded model.
template <class Set, std::size_t N>
void expectNodesOfLoadedModels(comparisons::ComparisonGraph<N> const& result)
{
    LoadedSides<Set, N> const& loaded = loadedSides<Set>(result);
    for (auto const vertex : boost::make_iterator_range(boost::vertices(result.graph)))
        for (std::size_t side = 0; side < N; ++side) {
            auto const& node = result.graph[vertex].edit.sides[side];
            if (node) {
                EXPECT_EQ(vorda::comparisons::datamodel::fetchEmbeddedModelElement(node)->getModel(),
                          std::get<kz::core::Model>(loaded[side]));
            }
        }
}

// The message of what compare throws, or "no exception".
inline std::string errorOf(std::function<void()> const& compare)
{
    try {
        compare();
    } catch (std::exception const& error) {
        return error.what();
    }
    return "no exception";
}

} // namespace path_compare
