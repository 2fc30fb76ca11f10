#pragma once
// Small builders and readers shared by the graph tests.

#include "comparisons/core/node.hpp"
#include "comparisons/core/type_erased_comparison.hpp"
#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/edit_graph.hpp"

#include <boost/container/static_vector.hpp>
#include <boost/graph/adjacency_list.hpp>
#include <boost/optional/optional_io.hpp>
#include <boost/range/iterator_range.hpp>

#include <future>
#include <string>
#include <tuple>
#include <vector>

namespace graph_test {

using comparisons::Node;
using comparisons::Side;

// A parameter-comparison value of the tests' own kind.
struct ProbeComparison {
    int value = 0;

    std::string const& get_type() const
    {
        static std::string const type = "probe_comparison";
        return type;
    }
};

inline std::shared_future<comparisons::TypeErasedComparison> readyComparison(int value)
{
    std::promise<comparisons::TypeErasedComparison> promise;
    promise.set_value(comparisons::TypeErasedComparison(ProbeComparison{value}));
    return promise.get_future().share();
}

inline Node node(std::u16string display)
{
    return Node{"test_Node", std::move(display), {}};
}

template <std::size_t N>
std::vector<int> codes(boost::container::static_vector<Side, N> const& sides)
{
    std::vector<int> result;
    for (Side const side : sides)
        result.push_back(side.code());
    return result;
}

template <class Graph>
std::vector<comparisons::VertexOf<Graph>> vertexList(Graph const& graph)
{
    auto const range = boost::make_iterator_range(boost::vertices(graph));
    return {range.begin(), range.end()};
}

// The edges of a node graph in edge-list order, as (source display on the
// first side that has a node, target display likewise, side codes).
template <std::size_t N>
std::vector<std::tuple<std::u16string, std::u16string, std::vector<int>>>
edgeList(comparisons::NodeEditGraph<N> const& graph)
{
    auto const display = [&](auto vertex) {
        for (auto const& side : graph[vertex].edit.sides)
            if (side)
                return side->display;
        return std::u16string(u"?");
    };
    std::vector<std::tuple<std::u16string, std::u16string, std::vector<int>>> result;
    for (auto const edge : boost::make_iterator_range(boost::edges(graph)))
        result.emplace_back(display(boost::source(edge, graph)), display(boost::target(edge, graph)),
                            codes(graph[edge].sides));
    return result;
}

} // namespace graph_test
