#include "edit_tree_layout.hpp"

#include "prefetch.hpp"

#include "comparisons/core/utilities/side.hpp"

#include <boost/range/iterator_range.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vorda_diff {

namespace {

using comparisons::NodeEditGraph;

// The walk reads what it needs from the graph as it goes, so that the common
// case (one parent per vertex and side, distinct positions, no cycle) costs
// no lookup table. Edge-list ranks and vertex-order indexes, needed only to
// settle the rarer cases, are built the first time one occurs.
template <std::size_t N>
class TreeLayout {
    using Graph = NodeEditGraph<N>;
    using Vertex = comparisons::VertexOf<Graph>;
    using Edge = comparisons::EdgeOf<Graph>;
    using Line = TreeLine<N>;

public:
    explicit TreeLayout(Graph const& graph) : graph_(graph) {}

    std::vector<Line> lines()
    {
        std::size_t const vertexCount = boost::num_vertices(graph_);
        // Every vertex gives one line at most and every edge one more, so
        // this reserve never moves the lines; what stays unused is address
        // space the walk never touches.
        std::size_t const mostLines = vertexCount + boost::num_edges(graph_);
        if (mostLines > maxLines)
            throw std::length_error("the edit graph is too large to lay out");
        lines_.reserve(mostLines);
        // Every vertex has one placement parent or none, so each is laid out
        // once at most; once all are, none of the vertices not yet looked at
        // is a root. Roots are looked for from the last vertex backwards, as
        // a graph's root usually comes last: its tree is then laid out after
        // a look at a few vertices instead of all of them. Trees so found
        // stand in reverse vertex order of their roots until put right.
        std::vector<std::size_t> treeStarts;
        auto const vertices = boost::vertices(graph_);
        for (auto vertex = vertices.second; vertex != vertices.first && laidOutCount() < vertexCount;) {
            --vertex;
            if (!hasPlacementParent(*vertex)) {
                treeStarts.push_back(lines_.size());
                walkFrom(*vertex, nullptr);
            }
        }
        putTreesInRootOrder(treeStarts);
        // Only a cycle of parents leaves vertices unreached. Each of those
        // starts a tree of its own, and the walk now skips what it has laid
        // out.
        if (laidOutCount() < vertexCount) {
            boost::unordered_flat_set<Vertex> laidOut;
            for (Line const& line : lines_)
                if (!line.crossReference)
                    laidOut.insert(line.vertex);
            for (Vertex const vertex : boost::make_iterator_range(boost::vertices(graph_)))
                if (laidOut.count(vertex) == 0)
                    walkFrom(vertex, &laidOut);
        }
        return std::move(lines_);
    }

private:
    static constexpr std::size_t noNode = std::numeric_limits<std::size_t>::max();
    // Line indexes and depths stay below 2^31 (see TreeLine).
    static constexpr std::size_t maxLines = std::size_t(1) << 31;

    std::size_t laidOutCount() const { return lines_.size() - crossReferences_; }

    // Reverses the order of the trees starting at treeStarts (ascending, the
    // last one ending at the last line), keeping each tree's own order and
    // its lines' parent indexes right.
    void putTreesInRootOrder(std::vector<std::size_t> const& treeStarts)
    {
        if (treeStarts.size() < 2)
            return;
        std::size_t const end = lines_.size();
        // Reversing all lines, then each tree, reverses the trees.
        std::reverse(lines_.begin(), lines_.end());
        std::size_t newStart = 0;
        for (std::size_t tree = treeStarts.size(); tree-- > 0;) {
            std::size_t const oldStart = treeStarts[tree];
            std::size_t const oldEnd = tree + 1 < treeStarts.size() ? treeStarts[tree + 1] : end;
            auto const first = lines_.begin() + static_cast<std::ptrdiff_t>(newStart);
            auto const last = first + static_cast<std::ptrdiff_t>(oldEnd - oldStart);
            std::reverse(first, last);
            for (auto line = first; line != last; ++line)
                if (line->parent != Line::noParent)
                    line->parent = static_cast<std::uint32_t>(line->parent - oldStart + newStart);
            newStart += oldEnd - oldStart;
        }
    }

    // A child edge with the sides it records, the child's positions and,
    // while the sides are merged, the child's node in the order.
    struct ChildRecord {
        Edge edge;
        std::array<bool, N> onSide;
        std::array<int, N> position;  // INT_MAX where the child has none
        std::size_t node;
    };
    // A node of the linked order of children: a record index and the next node.
    struct Link {
        std::size_t record;
        std::size_t next;
    };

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

    bool hasPlacementParent(Vertex vertex) const
    {
        std::size_t const first = firstSide(vertex);
        if (first == N)
            return false;
        for (Edge const& edge : boost::make_iterator_range(boost::in_edges(vertex, graph_)))
            if (onSide(edge, first))
                return true;
        return false;
    }

    // Whether edge places its target: of the target's in-edges that record
    // the first side holding it, the first in edge-list order.
    bool placesTarget(Edge const& edge)
    {
        Vertex const child = boost::target(edge, graph_);
        std::size_t const first = firstSide(child);
        if (first == N || !onSide(edge, first))
            return false;
        // The in-edge set knows its size: a sole in-edge needs no walk.
        if (boost::in_degree(child, graph_) == 1)
            return true;
        std::size_t candidates = 0;
        for (Edge const& other : boost::make_iterator_range(boost::in_edges(child, graph_)))
            candidates += onSide(other, first) ? 1 : 0;
        if (candidates == 1)
            return true;
        std::size_t const rank = edgeRank(edge);
        for (Edge const& other : boost::make_iterator_range(boost::in_edges(child, graph_)))
            if (onSide(other, first) && edgeRank(other) < rank)
                return false;
        return true;
    }

    std::size_t edgeRank(Edge const& edge)
    {
        if (edgeRanks_.empty()) {
            edgeRanks_.reserve(boost::num_edges(graph_));
            for (Edge const& each : boost::make_iterator_range(boost::edges(graph_)))
                edgeRanks_.emplace(&graph_[each], edgeRanks_.size());
        }
        return edgeRanks_.find(&graph_[edge])->second;
    }

    std::size_t vertexIndex(Vertex vertex)
    {
        if (vertexIndexes_.empty()) {
            vertexIndexes_.reserve(boost::num_vertices(graph_));
            for (Vertex const each : boost::make_iterator_range(boost::vertices(graph_)))
                vertexIndexes_.emplace(each, vertexIndexes_.size());
        }
        return vertexIndexes_.find(vertex)->second;
    }

    // Orders [begin, end) by the vertex order of the vertex vertexOf gives for each.
    template <class Iterator, class VertexOf>
    void sortByVertexOrder(Iterator begin, Iterator end, VertexOf const& vertexOf)
    {
        if (end - begin < 2)
            return;
        std::sort(begin, end, [&](auto const& a, auto const& b) { return vertexIndex(vertexOf(a)) < vertexIndex(vertexOf(b)); });
    }

    // The first and last out-edges of vertex, which its own walk soon reads
    // (for up to two edges, all of them); its edge set has been asked for.
    void prefetchFirstOutEdges(Vertex vertex) const
    {
        auto const& edges = graph_.out_edge_list(vertex);
        if (edges.empty())
            return;
        prefetch(&*edges.begin());
        prefetch(&*edges.rbegin());
    }

    // Depth first from root, parents before children, with an explicit stack.
    // With laidOut, skips and records the vertices laid out.
    void walkFrom(Vertex root, boost::unordered_flat_set<Vertex>* laidOut)
    {
        pending_.push_back(Line{root, Line::noParent, 0, false});
        while (!pending_.empty()) {
            Line const line = pending_.back();
            pending_.pop_back();
            if (laidOut != nullptr && !line.crossReference && !laidOut->insert(line.vertex).second)
                continue;
            lines_.push_back(line);
            if (line.crossReference) {
                ++crossReferences_;
                continue;
            }

            auto const self = static_cast<std::uint32_t>(lines_.size() - 1);
            std::uint32_t const depth = line.depth + 1;
            std::vector<Edge> const& children = orderedChildEdges(line.vertex);
            for (auto edge = children.rbegin(); edge != children.rend(); ++edge) {
                Vertex const child = boost::target(*edge, graph_);
                prefetchFirstOutEdges(child);
                pending_.push_back(Line{child, self, depth, !placesTarget(*edge)});
            }
        }
    }

    // The out-edges of parent, in the order of the first side holding each
    // child, a child the earlier sides lack following its predecessor there.
    // The order is kept as a list linked through indexes into links_. The
    // answer stays valid until the next call.
    std::vector<Edge> const& orderedChildEdges(Vertex parent)
    {
        // The edges, their sides and their children lie scattered over the
        // heap: a first pass collects the edges and asks for what the second
        // pass and placesTarget read, and for each child's edge set, which
        // its own walk reads, so those reads overlap.
        records_.clear();
        for (Edge const& edge : boost::make_iterator_range(boost::out_edges(parent, graph_))) {
            Vertex const child = boost::target(edge, graph_);
            prefetch(&graph_[edge]);
            prefetch(&graph_.out_edge_list(child));
            prefetch(&graph_[child].position);
            prefetch(&graph_[child].edit);
            records_.push_back(ChildRecord{edge, {}, {}, noNode});
        }
        for (ChildRecord& record : records_) {
            auto const& positions = graph_[boost::target(record.edge, graph_)].position;
            for (std::size_t side = 0; side < N; ++side) {
                record.onSide[side] = onSide(record.edge, side);
                record.position[side] = positions[side] ? *positions[side] : std::numeric_limits<int>::max();
            }
        }

        links_.clear();
        std::size_t head = noNode;
        for (std::size_t side = 0; side < N; ++side) {
            sideRecords_.clear();
            for (std::size_t record = 0; record < records_.size(); ++record)
                if (records_[record].onSide[side])
                    sideRecords_.push_back(record);
            auto const position = [&](std::size_t record) { return records_[record].position[side]; };
            std::sort(sideRecords_.begin(), sideRecords_.end(),
                      [&](std::size_t a, std::size_t b) { return position(a) < position(b); });
            // Equal positions keep vertex order.
            for (auto run = sideRecords_.begin(); run != sideRecords_.end();) {
                auto const runEnd = std::find_if(run, sideRecords_.end(),
                                                 [&](std::size_t record) { return position(record) != position(*run); });
                sortByVertexOrder(run, runEnd,
                                  [&](std::size_t record) { return boost::target(records_[record].edge, graph_); });
                run = runEnd;
            }

            std::size_t after = noNode;  // insert after this node; noNode: at the head
            for (std::size_t const record : sideRecords_) {
                if (records_[record].node != noNode) {
                    after = records_[record].node;
                    continue;
                }
                std::size_t const next = after == noNode ? head : links_[after].next;
                links_.push_back(Link{record, next});
                std::size_t const inserted = links_.size() - 1;
                if (after == noNode)
                    head = inserted;
                else
                    links_[after].next = inserted;
                records_[record].node = inserted;
                after = inserted;
            }
        }

        children_.clear();
        for (std::size_t node = head; node != noNode; node = links_[node].next)
            children_.push_back(records_[links_[node].record].edge);

        // Edges that record no side at all still show their child, last, in vertex order.
        std::size_t const recorded = children_.size();
        for (ChildRecord const& record : records_)
            if (record.node == noNode)
                children_.push_back(record.edge);
        sortByVertexOrder(children_.begin() + recorded, children_.end(),
                          [&](Edge const& edge) { return boost::target(edge, graph_); });
        return children_;
    }

    Graph const& graph_;
    std::vector<Line> lines_;
    std::size_t crossReferences_ = 0;
    boost::unordered_flat_map<void const*, std::size_t> edgeRanks_;  // by edge property
    boost::unordered_flat_map<Vertex, std::size_t> vertexIndexes_;

    // Working space of walkFrom and orderedChildEdges, kept between calls.
    std::vector<Line> pending_;
    std::vector<ChildRecord> records_;
    std::vector<std::size_t> sideRecords_;
    std::vector<Link> links_;
    std::vector<Edge> children_;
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
