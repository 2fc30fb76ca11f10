#include "edit_tree_layout.hpp"

#include "comparisons/core/utilities/side.hpp"

#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace vorda_diff {

namespace {

using comparisons::NodeEditGraph;

template <std::size_t N>
class TreeLayout {
    using Graph = NodeEditGraph<N>;
    using Vertex = comparisons::VertexOf<Graph>;
    using Edge = comparisons::EdgeOf<Graph>;
    using Line = TreeLine<N>;

public:
    explicit TreeLayout(Graph const& graph) : graph_(graph)
    {
        for (Vertex const vertex : boost::make_iterator_range(boost::vertices(graph_))) {
            index_.emplace(vertex, vertices_.size());
            vertices_.push_back(vertex);
        }
        placementParent_.resize(vertices_.size());
        laidOut_.assign(vertices_.size(), false);
        placedUnder_.assign(vertices_.size(), noNode);
        choosePlacementParents();
    }

    std::vector<Line> lines()
    {
        for (Vertex const vertex : vertices_)
            if (!placementParent_[indexOf(vertex)])
                walkFrom(vertex);
        for (Vertex const vertex : vertices_)
            if (!laidOut_[indexOf(vertex)])
                walkFrom(vertex);
        return std::move(lines_);
    }

private:
    static constexpr std::size_t noNode = std::numeric_limits<std::size_t>::max();

    std::size_t indexOf(Vertex vertex) const { return index_.at(vertex); }

    bool onSide(Edge const& edge, std::size_t side) const
    {
        auto const& sides = graph_[edge].sides;
        return std::find(sides.begin(), sides.end(), comparisons::allSides<N>[side]) != sides.end();
    }

    // The first side holding the vertex's element, or N.
    std::size_t firstSide(Vertex vertex) const
    {
        auto const& sides = graph_[vertex].edit.sides;
        std::size_t side = 0;
        while (side < N && !sides[side])
            ++side;
        return side;
    }

    // Every vertex goes under the source of its first edge, in edge-list
    // order, that records the first side holding it.
    void choosePlacementParents()
    {
        std::vector<std::size_t> first(vertices_.size());
        for (std::size_t i = 0; i < vertices_.size(); ++i)
            first[i] = firstSide(vertices_[i]);
        for (Edge const& edge : boost::make_iterator_range(boost::edges(graph_))) {
            std::size_t const child = indexOf(boost::target(edge, graph_));
            if (!placementParent_[child] && first[child] < N && onSide(edge, first[child]))
                placementParent_[child] = boost::source(edge, graph_);
        }
    }

    // Depth first from root, parents before children, with an explicit stack.
    void walkFrom(Vertex root)
    {
        std::vector<Line> pending{Line{root, boost::none, 0, Line::noParent}};
        while (!pending.empty()) {
            Line line = pending.back();
            pending.pop_back();
            if (!line.crossReference) {
                std::size_t const index = indexOf(line.vertex);
                if (laidOut_[index])
                    continue;
                laidOut_[index] = true;
            }
            lines_.push_back(line);
            if (line.crossReference)
                continue;

            std::size_t const self = lines_.size() - 1;
            std::vector<Edge> const children = orderedChildEdges(line.vertex);
            for (auto edge = children.rbegin(); edge != children.rend(); ++edge) {
                Vertex const child = boost::target(*edge, graph_);
                bool const placedHere = placementParent_[indexOf(child)] == line.vertex;
                pending.push_back(Line{child, placedHere ? boost::none : boost::make_optional(*edge),
                                       line.depth + 1, self});
            }
        }
    }

    // The out-edges of parent, in the order of the first side holding each
    // child, a child the earlier sides lack following its predecessor there.
    // The order is kept as a list linked through indexes into `order`.
    std::vector<Edge> orderedChildEdges(Vertex parent)
    {
        struct Link {
            Edge edge;
            std::size_t next;
        };
        std::vector<Link> order;
        std::size_t head = noNode;
        std::vector<std::size_t> touched;

        std::vector<std::tuple<int, std::size_t, Edge>> sideEdges;
        for (std::size_t side = 0; side < N; ++side) {
            sideEdges.clear();
            for (Edge const& edge : boost::make_iterator_range(boost::out_edges(parent, graph_))) {
                if (!onSide(edge, side))
                    continue;
                Vertex const child = boost::target(edge, graph_);
                auto const& position = graph_[child].position[side];
                sideEdges.emplace_back(position ? *position : std::numeric_limits<int>::max(), indexOf(child), edge);
            }
            std::sort(sideEdges.begin(), sideEdges.end(), [](auto const& a, auto const& b) {
                return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
            });

            std::size_t after = noNode;  // insert after this node; noNode: at the head
            for (auto const& entry : sideEdges) {
                std::size_t const child = std::get<1>(entry);
                Edge const& edge = std::get<2>(entry);
                if (placedUnder_[child] != noNode) {
                    after = placedUnder_[child];
                    continue;
                }
                std::size_t const next = after == noNode ? head : order[after].next;
                order.push_back(Link{edge, next});
                std::size_t const inserted = order.size() - 1;
                if (after == noNode)
                    head = inserted;
                else
                    order[after].next = inserted;
                placedUnder_[child] = inserted;
                touched.push_back(child);
                after = inserted;
            }
        }

        std::vector<Edge> edges;
        edges.reserve(order.size());
        for (std::size_t node = head; node != noNode; node = order[node].next)
            edges.push_back(order[node].edge);

        // Edges that record no side at all still show their child, last.
        std::vector<std::pair<std::size_t, Edge>> unrecorded;
        for (Edge const& edge : boost::make_iterator_range(boost::out_edges(parent, graph_))) {
            std::size_t const child = indexOf(boost::target(edge, graph_));
            if (placedUnder_[child] == noNode)
                unrecorded.emplace_back(child, edge);
        }
        std::sort(unrecorded.begin(), unrecorded.end(),
                  [](auto const& a, auto const& b) { return a.first < b.first; });
        for (auto const& entry : unrecorded)
            edges.push_back(entry.second);

        for (std::size_t const child : touched)
            placedUnder_[child] = noNode;
        return edges;
    }

    Graph const& graph_;
    std::vector<Vertex> vertices_;
    std::unordered_map<Vertex, std::size_t> index_;
    std::vector<boost::optional<Vertex>> placementParent_;
    std::vector<bool> laidOut_;
    // While one parent's children are ordered: the order node of each child placed so far.
    std::vector<std::size_t> placedUnder_;
    std::vector<Line> lines_;
};

} // namespace

template <std::size_t N>
std::vector<TreeLine<N>> layOutEditTree(comparisons::NodeEditGraph<N> const& graph)
{
    return TreeLayout<N>(graph).lines();
}

template std::vector<TreeLine<2>> layOutEditTree<2>(comparisons::NodeEditGraph<2> const&);
template std::vector<TreeLine<3>> layOutEditTree<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
