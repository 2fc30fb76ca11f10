/*
 * Works out, for each layout line that is not a cross-reference, on which pairs of sides its
 * vertex differs and whether it is in conflict. Results are bit sets with one bit per pair, so
 * partial answers combine with | and &. A forward pass judges each vertex by presence, content and
 * place, a backward pass carries differences and conflicts up to the parents, and grouping roots
 * then take over what was gathered below them.
 */
#include "difference_analysis.hpp"

#include <vorda/comparison/datamodel/node_types.hpp>

#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace vorda_diff {

namespace {

using comparisons::NodeEdit;
using comparisons::NodeEditGraph;
using comparisons::SidePairs;
using comparisons::VertexOf;

// Three pairs give (1 << 3) - 1 = 7. Masking with this is needed after ~, which also sets bits
// that stand for no pair.
template <std::size_t N>
constexpr PairSet allPairs = PairSet((1u << SidePairs<N>::pairs.size()) - 1);

// The node types of the grouping roots, as the library names them.
class GroupingRootTypes {
public:
    GroupingRootTypes()
    {
        using namespace vorda::comparison::datamodel;
        types_ = {RootNodeType<vorda::datamodel::AttributeItem>(), RootNodeType<vorda::datamodel::AttributeRegistry>(),
                  RootNodeType<vorda::datamodel::Comment>(), RootNodeType<dummy::keyword_type>()};
    }

    template <std::size_t N>
    bool holds(NodeEdit<N> const& edit) const
    {
        comparisons::Node const* const node = firstNode<N>(edit);
        return node != nullptr && std::find(types_.begin(), types_.end(), node->type) != types_.end();
    }

private:
    std::array<std::string, 4> types_;
};

// Side n becomes bit n: {true, false, true} gives 1 + 4 = 5.
template <std::size_t N>
SideSet topLevelSides(std::array<bool, N> const& topLevel)
{
    SideSet sides = 0;
    for (std::size_t side = 0; side < N; ++side)
        if (topLevel[side])
            sides |= SideSet(1u << side);
    return sides;
}

// The pairs (of sides both holding the vertex) on which its parents differ,
// and on which its position among the siblings of a parent both share differs.
template <std::size_t N>
PairSet placeDifferences(NodeEditGraph<N> const& graph, VertexOf<NodeEditGraph<N>> vertex, PairSet bothHold)
{
    auto const& properties = graph[vertex];
    SideSet const top = topLevelSides<N>(properties.topLevel);
    // The top level is treated like one more parent: a vertex at the top on one side of a pair
    // only already has differing parents there. The stray bits that ~ sets are cleared by the
    // final & bothHold.
    PairSet parentsDiffer = PairSet(~pairsAgreeingOn<N>(top));
    PairSet shareAParent = pairsWithin<N>(top);
    for (auto const& edge : boost::make_iterator_range(boost::in_edges(vertex, graph))) {
        SideSet const recorded = recordedSides<N>(graph[edge]);
        // Each in-edge stands for one parent. A parent recorded on just one side of a pair makes
        // the pair differ, even if the two sides share another parent.
        parentsDiffer |= PairSet(~pairsAgreeingOn<N>(recorded));
        shareAParent |= pairsWithin<N>(recorded);
    }
    PairSet positionsDiffer = 0;
    auto const& pairs = SidePairs<N>::pairs;
    // Positions are compared only where the two sides share a parent, since places under different
    // parents say nothing about reordering.
    for (std::size_t pair = 0; pair < pairs.size(); ++pair)
        if (hasPair(shareAParent, pair) && properties.position[pairs[pair].first] != properties.position[pairs[pair].second])
            positionsDiffer |= PairSet(1u << pair);
    return PairSet((parentsDiffer | positionsDiffer) & bothHold);
}

// The pairs (of sides both holding the vertex) on which its content differs.
// The parameter table is asked only for pairs that no modified flag or
// display text settles.
template <std::size_t N>
PairSet contentDifferences(NodeEditGraph<N> const& graph, VertexOf<NodeEditGraph<N>> vertex, PairSet bothHold,
                           ParameterViews<N> const& views)
{
    auto const& edit = graph[vertex].edit;
    PairSet changed = PairSet(modifiedPairs<N>(edit.modified) & bothHold);
    auto const& pairs = SidePairs<N>::pairs;
    // The bothHold test has to come first: it keeps a side that lacks the element from being
    // dereferenced.
    for (std::size_t pair = 0; pair < pairs.size(); ++pair)
        if (hasPair(bothHold, pair) && edit.sides[pairs[pair].first]->display != edit.sides[pairs[pair].second]->display)
            changed |= PairSet(1u << pair);
    // With bothHold 7 and changed 1, two pairs are still open and the table is asked; with changed
    // 7 it is not.
    if ((bothHold & ~changed) != 0 && graph[vertex].parameters.valid())
        changed |= PairSet(views.of(graph, vertex).changedPairs() & bothHold);
    return changed;
}

// Only content counts, so differing moves alone are no conflict. A pair is in changed only if both
// its sides hold the vertex; an element added by both therefore never has mineChanged or
// theirsChanged set, and !base lets it through.
template <std::size_t N>
bool isConflict(SideSet present, PairSet changed)
{
    if constexpr (N != 3) {
        static_cast<void>(present);
        static_cast<void>(changed);
        return false;
    } else {
        bool const base = hasSide(present, 0);
        bool const mine = hasSide(present, 1);
        bool const theirs = hasSide(present, 2);
        bool const mineChanged = hasPair(changed, pairOf<3>(1, 0));
        bool const theirsChanged = hasPair(changed, pairOf<3>(0, 2));
        if (mine && theirs)
            return hasPair(changed, pairOf<3>(1, 2)) && (!base || (mineChanged && theirsChanged));
        // One removed it, the other changed it.
        return base && ((mine && mineChanged) || (theirs && theirsChanged));
    }
}

} // namespace

template <std::size_t N>
Differences analyseDifferences(NodeEditGraph<N> const& graph, std::vector<TreeLine<N>> const& lines,
                               ParameterViews<N> const& views)
{
    GroupingRootTypes const groupingRoots;
    Differences result;
    result.lines.resize(lines.size());
    // The lines of grouping roots, with the pairs of sides that hold them.
    std::vector<std::pair<std::size_t, PairSet>> groupingRootLines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        TreeLine<N> const& line = lines[index];
        // The entry keeps its zero defaults; the backward pass skips it as well.
        if (line.crossReference)
            continue;
        auto const& edit = graph[line.vertex].edit;
        SideSet const present = presentSides<N>(edit);
        PairSet const bothHold = pairsWithin<N>(present);
        LineDifference& difference = result.lines[index];
        difference.changed = contentDifferences<N>(graph, line.vertex, bothHold, views);
        // Presence is added separately because the other two terms cover only pairs in bothHold.
        // An element held by the base alone has bothHold 0, yet differs on both pairs that include
        // the base.
        difference.differs = PairSet(((~pairsAgreeingOn<N>(present)) & allPairs<N>) | difference.changed |
                                     placeDifferences<N>(graph, line.vertex, bothHold));
        difference.conflict = isConflict<N>(present, difference.changed);
        result.any = result.any || difference.differs != 0;
        if (groupingRoots.holds<N>(edit))
            groupingRootLines.emplace_back(index, bothHold);
    }

    // Children come after their parents, so one backward pass gathers what
    // lies below each line; a grouping root then shows that.
    std::vector<LineDifference> below(lines.size());
    for (std::size_t index = lines.size(); index-- > 0;) {
        TreeLine<N> const& line = lines[index];
        if (line.crossReference || line.parent == TreeLine<N>::noParent)
            continue;
        LineDifference const& own = result.lines[index];
        LineDifference& parent = below[line.parent];
        parent.differs |= PairSet(own.differs | below[index].differs);
        parent.conflict = parent.conflict || own.conflict || below[index].conflict;
    }
    for (auto const& [index, bothHold] : groupingRootLines) {
        // Replaces the root's own content result, so this must follow the complete backward pass.
        // The mask leaves out pairs where a side lacks the root itself; differs already records
        // those.
        result.lines[index].changed = PairSet(below[index].differs & bothHold);
        result.lines[index].conflict = below[index].conflict;
    }
    return result;
}

// The template body is visible only here, so these two instantiations are what callers link
// against.
template Differences analyseDifferences<2>(NodeEditGraph<2> const&, std::vector<TreeLine<2>> const&,
                                           ParameterViews<2> const&);
template Differences analyseDifferences<3>(NodeEditGraph<3> const&, std::vector<TreeLine<3>> const&,
                                           ParameterViews<3> const&);

} // namespace vorda_diff
