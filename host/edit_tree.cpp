#include "edit_tree.hpp"

#include "comparisons/core/side_pairs.hpp"

#include <kb/i18n.hpp>

#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <limits>
#include <list>
#include <ostream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vorda_diff {

namespace {

using comparisons::NodeEdit;
using comparisons::NodeEditGraph;
using comparisons::SidePairs;

template <std::size_t N>
bool pairDiffers(comparisons::ModifiedState<N> const& flags, std::size_t first, std::size_t second)
{
    for (std::size_t pair = 0; pair < SidePairs<N>::pairs.size(); ++pair) {
        auto const [a, b] = SidePairs<N>::pairs[pair];
        if ((a == first && b == second) || (a == second && b == first))
            return SidePairs<N>::flag(flags, pair);
    }
    return false;
}

template <std::size_t N>
class TreePrinter {
    using Graph = NodeEditGraph<N>;
    using Vertex = comparisons::VertexOf<Graph>;
    using Edge = comparisons::EdgeOf<Graph>;

public:
    TreePrinter(std::ostream& out, Graph const& graph) : out_(out), graph_(graph) {}

    void print()
    {
        for (Vertex const vertex : boost::make_iterator_range(boost::vertices(graph_)))
            if (!placementParent(vertex))
                printVertex(vertex, 0);
        // Only a cycle of parents leaves a vertex unreached; it then starts a tree of its own.
        for (Vertex const vertex : boost::make_iterator_range(boost::vertices(graph_)))
            if (printed_.count(vertex) == 0)
                printVertex(vertex, 0);
    }

private:
    NodeEdit<N> const& edit(Vertex vertex) const { return graph_[vertex].edit; }

    static bool onSide(Edge const& edge, Graph const& graph, std::size_t side)
    {
        auto const& sides = graph[edge].sides;
        return std::any_of(sides.begin(), sides.end(), [&](comparisons::Side s) {
            return s == comparisons::allSides<N>[side];
        });
    }

    // The first side holding the vertex's element, or N.
    std::size_t firstSide(Vertex vertex) const
    {
        std::size_t side = 0;
        while (side < N && !edit(vertex).sides[side])
            ++side;
        return side;
    }

    // The parent on the first side holding the vertex; none for a root.
    boost::optional<Vertex> placementParent(Vertex vertex) const
    {
        std::size_t const side = firstSide(vertex);
        if (side == N)
            return boost::none;
        for (Edge const& edge : boost::make_iterator_range(boost::in_edges(vertex, graph_)))
            if (onSide(edge, graph_, side))
                return boost::source(edge, graph_);
        return boost::none;
    }

    char mark(Vertex vertex, std::size_t side) const
    {
        NodeEdit<N> const& e = edit(vertex);
        if (!e.sides[side])
            return '-';
        std::size_t const first = firstSide(vertex);
        return first < side && pairDiffers<N>(e.modified, first, side) ? 'M' : 'P';
    }

    std::string display(Vertex vertex) const
    {
        std::string text;
        std::u16string const* shown = nullptr;
        for (auto const& node : edit(vertex).sides) {
            if (!node)
                continue;
            if (shown == nullptr)
                text = kb::i18n::to_string(node->display);
            else if (node->display != *shown)
                text += " -> " + kb::i18n::to_string(node->display);
            shown = &node->display;
        }
        return text;
    }

    void printVertex(Vertex vertex, std::size_t depth)
    {
        if (!printed_.insert(vertex).second)
            return;
        std::string marks;
        for (std::size_t side = 0; side < N; ++side)
            marks += mark(vertex, side);
        out_ << std::string(2 * depth, ' ') << '[' << spaced(marks) << "] " << display(vertex) << '\n';

        for (Edge const& edge : orderedChildEdges(vertex)) {
            Vertex const child = boost::target(edge, graph_);
            if (placementParent(child) == vertex) {
                printVertex(child, depth + 1);
                continue;
            }
            std::string relation;
            for (std::size_t side = 0; side < N; ++side)
                relation += onSide(edge, graph_, side) ? 'P' : '-';
            out_ << std::string(2 * (depth + 1), ' ') << '[' << spaced(relation) << "] ^ " << display(child) << '\n';
        }
    }

    static std::string spaced(std::string const& marks)
    {
        std::string text;
        for (char const mark : marks) {
            if (!text.empty())
                text += ' ';
            text += mark;
        }
        return text;
    }

    // The out-edges of parent, in the order of the first side holding each
    // child, a child the earlier sides lack following its predecessor there.
    std::vector<Edge> orderedChildEdges(Vertex parent) const
    {
        std::list<Edge> order;
        std::unordered_map<Vertex, typename std::list<Edge>::iterator> placed;
        for (std::size_t side = 0; side < N; ++side) {
            std::vector<Edge> sideEdges;
            for (Edge const& edge : boost::make_iterator_range(boost::out_edges(parent, graph_)))
                if (onSide(edge, graph_, side))
                    sideEdges.push_back(edge);
            auto const position = [&](Edge const& edge) {
                auto const& value = graph_[boost::target(edge, graph_)].position[side];
                return value ? *value : std::numeric_limits<int>::max();
            };
            std::stable_sort(sideEdges.begin(), sideEdges.end(),
                             [&](Edge const& a, Edge const& b) { return position(a) < position(b); });

            auto insertAt = order.begin();
            for (Edge const& edge : sideEdges) {
                Vertex const child = boost::target(edge, graph_);
                auto const found = placed.find(child);
                if (found != placed.end()) {
                    insertAt = std::next(found->second);
                    continue;
                }
                auto const inserted = order.insert(insertAt, edge);
                placed.emplace(child, inserted);
                insertAt = std::next(inserted);
            }
        }
        // Edges that record no side at all still show their child, last.
        for (Edge const& edge : boost::make_iterator_range(boost::out_edges(parent, graph_)))
            if (placed.count(boost::target(edge, graph_)) == 0)
                order.push_back(edge);
        return {order.begin(), order.end()};
    }

    std::ostream& out_;
    Graph const& graph_;
    std::unordered_set<Vertex> printed_;
};

} // namespace

template <std::size_t N>
void printEditTree(std::ostream& out, comparisons::NodeEditGraph<N> const& graph)
{
    TreePrinter<N>(out, graph).print();
}

template <std::size_t N>
bool editDiffers(NodeEdit<N> const& edit)
{
    for (auto const& node : edit.sides)
        if (!node)
            return true;
    for (std::size_t pair = 0; pair < SidePairs<N>::pairs.size(); ++pair)
        if (SidePairs<N>::flag(edit.modified, pair))
            return true;
    return false;
}

template <std::size_t N>
bool hasDifferences(comparisons::NodeEditGraph<N> const& graph)
{
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph)))
        if (editDiffers<N>(graph[vertex].edit))
            return true;
    return false;
}

template void printEditTree<2>(std::ostream&, comparisons::NodeEditGraph<2> const&);
template void printEditTree<3>(std::ostream&, comparisons::NodeEditGraph<3> const&);
template bool editDiffers<2>(NodeEdit<2> const&);
template bool editDiffers<3>(NodeEdit<3> const&);
template bool hasDifferences<2>(comparisons::NodeEditGraph<2> const&);
template bool hasDifferences<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
