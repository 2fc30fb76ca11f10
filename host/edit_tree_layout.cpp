#include "edit_tree_layout.hpp"

#include "prefetch.hpp"

#include <boost/range/iterator_range.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vorda_diff {

namespace {

using comparisons::NodeEditGraph;

template <std::size_t N>
class TreeLayout {
    using Graph = NodeEditGraph<N>;
    using Vertex = comparisons::VertexOf<Graph>;
    using Line = TreeLine<N>;
    // Vertices are numbered in vertex order; the walks work on the numbers.
    using Index = std::uint32_t;

public:
    explicit TreeLayout(Graph const& graph) : graph_(graph) {}

    std::vector<Line> lines()
    {
        std::size_t const vertexCount = boost::num_vertices(graph_);
        std::size_t const mostLines = vertexCount + boost::num_edges(graph_);
        if (mostLines > maxLines)
            throw std::length_error("the edit graph is too large to lay out");
        numberVertices();
        // Every vertex's children are put in order once, up front; the same
        // pass tells which vertices have a parent on their first side.
        children_.reserve(boost::num_edges(graph_));
        for (Index vertex = 0; vertex < vertexCount; ++vertex)
            scanChildren(vertex);

        std::vector<Index> treeRoots;
        for (Index vertex = 0; vertex < vertexCount; ++vertex)
            if (!hasParentOnFirstSide_[vertex])
                treeRoots.push_back(vertex);
        placeFrom(treeRoots);
        for (Index vertex = 0; vertex < vertexCount && placedCount_ < vertexCount; ++vertex) {
            if (placedBy_[vertex] == unplaced) {
                treeRoots.push_back(vertex);
                placeFrom({vertex});
            }
        }

        lines_.reserve(mostLines);
        for (Index const root : treeRoots)
            emitTree(root);
        return std::move(lines_);
    }

private:
    static constexpr std::size_t maxLines = std::size_t(1) << 31;
    static constexpr Index unplaced = std::numeric_limits<Index>::max();
    static constexpr Index placedAsRoot = unplaced - 1;

    // A child edge of a scanned vertex, in the order of its parent's children.
    struct Child {
        Index vertex;
        SideSet sides;
        PairSet reordered;
    };

    // A child edge while its parent's children are put in order.
    struct ChildRecord {
        Index vertex;
        SideSet sides;
        std::array<int, N> position; // INT_MAX where the child has none
        std::size_t node;            // its node in the linked order, or noNode
    };
    // A node of the linked order of children: a record index and the next node.
    struct Link {
        std::size_t record;
        std::size_t next;
    };
    static constexpr std::size_t noNode = std::numeric_limits<std::size_t>::max();

    void numberVertices()
    {
        std::size_t const count = boost::num_vertices(graph_);
        vertices_.reserve(count);
        indexOf_.reserve(count);
        firstSide_.reserve(count);
        for (Vertex const vertex : boost::make_iterator_range(boost::vertices(graph_))) {
            indexOf_.emplace(vertex, static_cast<Index>(vertices_.size()));
            vertices_.push_back(vertex);
            firstSide_.push_back(static_cast<std::uint8_t>(firstSideOf<N>(presentSides<N>(graph_[vertex].edit))));
        }
        placedBy_.assign(count, unplaced);
        childBegin_.assign(count, 0);
        childEnd_.assign(count, 0);
        hasParentOnFirstSide_.assign(count, false);
    }

    // The sides on which some other vertex is the parent of vertex.
    SideSet sidesWithParent(Index vertex) const
    {
        SideSet sides = 0;
        for (auto const& edge : boost::make_iterator_range(boost::in_edges(vertices_[vertex], graph_)))
            if (boost::source(edge, graph_) != vertices_[vertex])
                sides |= recordedSides<N>(graph_[edge]);
        return sides;
    }

    void place(Index vertex, Index by)
    {
        placedBy_[vertex] = by;
        ++placedCount_;
    }

    // Breadth first from starts (unplaced so far), placing what they reach.
    // Edges that record their child's first side place it as soon as the walk
    // meets them; others wait until those are used up, and each that still
    // finds its child unplaced places it and lets the walk go on from there.
    void placeFrom(std::vector<Index> const& starts)
    {
        queue_.clear();
        deferred_.clear();
        for (Index const start : starts) {
            place(start, placedAsRoot);
            queue_.push_back(start);
        }
        std::size_t next = 0;
        std::size_t nextDeferred = 0;
        while (true) {
            while (next < queue_.size()) {
                Index const parent = queue_[next++];
                for (Index entry = childBegin_[parent]; entry != childEnd_[parent]; ++entry) {
                    Child const& child = children_[entry];
                    if (placedBy_[child.vertex] != unplaced || child.sides == 0)
                        continue;
                    if (hasSide(child.sides, firstSide_[child.vertex])) {
                        place(child.vertex, entry);
                        queue_.push_back(child.vertex);
                    } else {
                        deferred_.push_back(entry);
                    }
                }
            }
            while (nextDeferred < deferred_.size() && placedBy_[children_[deferred_[nextDeferred]].vertex] != unplaced)
                ++nextDeferred;
            if (nextDeferred == deferred_.size())
                return;
            Index const entry = deferred_[nextDeferred++];
            place(children_[entry].vertex, entry);
            queue_.push_back(children_[entry].vertex);
        }
    }

    // Depth first from root along the placement, parents before children.
    void emitTree(Index root)
    {
        SideSet const present = presentSides<N>(graph_[vertices_[root]].edit);
        pending_.push_back({Line{vertices_[root], Line::noParent, 0, false, SideSet(present & ~sidesWithParent(root)), 0},
                            root});
        while (!pending_.empty()) {
            auto const [line, vertex] = pending_.back();
            pending_.pop_back();
            lines_.push_back(line);
            if (line.crossReference)
                continue;

            auto const self = static_cast<std::uint32_t>(lines_.size() - 1);
            if (line.depth == Line::maxDepth)
                throw std::length_error("the edit graph nests too deep to lay out");
            std::uint32_t const depth = line.depth + 1;
            for (Index entry = childEnd_[vertex]; entry-- != childBegin_[vertex];) {
                Child const& child = children_[entry];
                bool const placedHere = placedBy_[child.vertex] == entry;
                pending_.push_back({Line{vertices_[child.vertex], self, depth, !placedHere, child.sides,
                                         placedHere ? child.reordered : PairSet(0)},
                                    child.vertex});
            }
        }
    }

    // Puts the out-edges of parent in the order of its children (see the
    // header) into children_, and marks the children it is the parent of on
    // their first side.
    void scanChildren(Index parent)
    {
        // The edges, their sides and their children lie scattered over the
        // heap: a first pass collects the edges and asks for what the second
        // pass reads, so those reads overlap.
        Vertex const parentVertex = vertices_[parent];
        parentBeingScanned_ = parent;
        records_.clear();
        for (auto const& edge : boost::make_iterator_range(boost::out_edges(parentVertex, graph_))) {
            Vertex const child = boost::target(edge, graph_);
            prefetch(&graph_[edge]);
            prefetch(&graph_[child].position);
            records_.push_back(ChildRecord{indexOf_.find(child)->second, 0, {}, noNode});
        }
        std::size_t record = 0;
        for (auto const& edge : boost::make_iterator_range(boost::out_edges(parentVertex, graph_))) {
            ChildRecord& child = records_[record++];
            child.sides = recordedSides<N>(graph_[edge]);
            auto const& positions = graph_[vertices_[child.vertex]].position;
            for (std::size_t side = 0; side < N; ++side)
                child.position[side] = positions[side] ? *positions[side] : std::numeric_limits<int>::max();
        }

        std::size_t const head = linkInSideOrder();
        childBegin_[parent] = static_cast<Index>(children_.size());
        for (std::size_t node = head; node != noNode; node = links_[node].next)
            appendChild(links_[node].record);
        // Edges that record no side still show their child, last, in vertex order.
        unrecorded_.clear();
        for (std::size_t each = 0; each < records_.size(); ++each)
            if (records_[each].node == noNode)
                unrecorded_.push_back(each);
        std::sort(unrecorded_.begin(), unrecorded_.end(),
                  [&](std::size_t a, std::size_t b) { return records_[a].vertex < records_[b].vertex; });
        for (std::size_t const each : unrecorded_)
            appendChild(each);
        childEnd_[parent] = static_cast<Index>(children_.size());
    }

    void appendChild(std::size_t record)
    {
        ChildRecord const& child = records_[record];
        children_.push_back(Child{child.vertex, child.sides, reordered_[record]});
        if (child.vertex != parentBeingScanned_ && hasSide(child.sides, firstSide_[child.vertex]))
            hasParentOnFirstSide_[child.vertex] = true;
    }

    // Sorts each side's records by position (equal positions in vertex order)
    // into sideRecords_, and links the records into one order: the first
    // side's order, each later side's newcomers after their predecessor on
    // that side. Returns the head node.
    std::size_t linkInSideOrder()
    {
        links_.clear();
        std::size_t head = noNode;
        for (std::size_t side = 0; side < N; ++side) {
            auto& onSide = sideRecords_[side];
            onSide.clear();
            for (std::size_t record = 0; record < records_.size(); ++record)
                if (hasSide(records_[record].sides, side))
                    onSide.push_back(record);
            std::sort(onSide.begin(), onSide.end(), [&](std::size_t a, std::size_t b) {
                return std::make_pair(records_[a].position[side], records_[a].vertex) <
                       std::make_pair(records_[b].position[side], records_[b].vertex);
            });

            std::size_t after = noNode; // insert after this node; noNode: at the head
            for (std::size_t const record : onSide) {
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
        markReorders();
        return head;
    }

    // For every pair of sides, the records on both whose order differs: all
    // but a longest run that keeps the first side's order on the second.
    void markReorders()
    {
        reordered_.assign(records_.size(), 0);
        auto const& pairs = comparisons::SidePairs<N>::pairs;
        for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
            std::size_t const a = std::min(pairs[pair].first, pairs[pair].second);
            std::size_t const b = std::max(pairs[pair].first, pairs[pair].second);
            common_.clear();
            for (std::size_t const record : sideRecords_[a])
                if (hasSide(records_[record].sides, b))
                    common_.push_back(record);
            auto const key = [&](std::size_t record) {
                return std::make_pair(records_[record].position[b], records_[record].vertex);
            };
            auto const inOrder = [&](std::size_t x, std::size_t y) { return key(x) < key(y); };
            if (std::is_sorted(common_.begin(), common_.end(), inOrder))
                continue;
            markOutsideLongestRun(inOrder, PairSet(1u << pair));
        }
    }

    // Marks with pairBit the records of common_ outside one longest run that
    // is increasing under less (patience sorting, O(n log n)).
    template <class Less>
    void markOutsideLongestRun(Less const& less, PairSet pairBit)
    {
        constexpr std::size_t noPredecessor = std::numeric_limits<std::size_t>::max();
        tails_.clear();
        predecessor_.assign(common_.size(), noPredecessor);
        for (std::size_t at = 0; at < common_.size(); ++at) {
            auto const tail = std::lower_bound(tails_.begin(), tails_.end(), at, [&](std::size_t held, std::size_t probe) {
                return less(common_[held], common_[probe]);
            });
            if (tail != tails_.begin())
                predecessor_[at] = *(tail - 1);
            if (tail == tails_.end())
                tails_.push_back(at);
            else
                *tail = at;
        }
        inRun_.assign(common_.size(), false);
        for (std::size_t at = tails_.back(); at != noPredecessor; at = predecessor_[at])
            inRun_[at] = true;
        for (std::size_t at = 0; at < common_.size(); ++at)
            if (!inRun_[at])
                reordered_[common_[at]] |= pairBit;
    }

    Graph const& graph_;
    std::vector<Vertex> vertices_;
    boost::unordered_flat_map<Vertex, Index> indexOf_;
    std::vector<std::uint8_t> firstSide_;
    // Per vertex: what placed it (the entry of children_ whose edge does, or
    // placedAsRoot), or unplaced.
    std::vector<Index> placedBy_;
    std::size_t placedCount_ = 0;
    // Per vertex: its children are children_[begin, end).
    std::vector<Index> childBegin_;
    std::vector<Index> childEnd_;
    std::vector<Child> children_;
    // Per vertex: whether another vertex is its parent on its first side
    // (an element present nowhere has none).
    std::vector<bool> hasParentOnFirstSide_;
    Index parentBeingScanned_ = 0;
    std::vector<Line> lines_;

    // Working space, kept between calls.
    std::vector<Index> queue_;
    std::vector<Index> deferred_;
    std::vector<std::pair<Line, Index>> pending_;
    std::vector<ChildRecord> records_;
    std::array<std::vector<std::size_t>, N> sideRecords_;
    std::vector<Link> links_;
    std::vector<std::size_t> unrecorded_;
    std::vector<PairSet> reordered_;
    std::vector<std::size_t> common_;
    std::vector<std::size_t> tails_;
    std::vector<std::size_t> predecessor_;
    std::vector<bool> inRun_;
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
