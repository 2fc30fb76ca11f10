#include "edit_tree.hpp"

#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/relate.hpp"

#include <kb/i18n.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using comparisons::NodeEditGraph;
using comparisons::VertexOf;

// Builds node graphs by hand: a vertex from one display text per side
// (nullptr where absent), edges with the child's position on a side.
template <std::size_t N>
struct GraphBuilder {
    using Vertex = VertexOf<NodeEditGraph<N>>;

    Vertex add(std::array<char const*, N> displays, comparisons::ModifiedState<N> modified = {})
    {
        Vertex const vertex = boost::add_vertex(graph);
        for (std::size_t side = 0; side < N; ++side)
            if (displays[side] != nullptr)
                graph[vertex].edit.sides[side] = comparisons::Node{"test_Node", kb::i18n::to_ustring(displays[side]), {}};
        graph[vertex].edit.modified = modified;
        return vertex;
    }

    void relate(Vertex parent, Vertex child, std::size_t side, int position)
    {
        comparisons::relateOnSide(graph, parent, child, comparisons::allSides<N>[side]);
        graph[child].position[side] = position;
    }

    std::string print() const
    {
        std::ostringstream out;
        vorda_diff::printEditTree<N>(out, graph);
        return out.str();
    }

    NodeEditGraph<N> graph;
};

TEST(EditTree, TwoWayMarksMovesInsertionsAndChangedTexts)
{
    // base: R { A, B, C }; mine: R { A { C }, X, B2 }
    GraphBuilder<2> g;
    auto const r = g.add({"R", "R"});
    auto const a = g.add({"A", "A"}, true);
    auto const b = g.add({"B", "B2"});
    auto const c = g.add({"C", "C"});
    auto const x = g.add({nullptr, "X"});
    g.relate(r, a, 0, 0);
    g.relate(r, b, 0, 1);
    g.relate(r, c, 0, 2);
    g.relate(r, a, 1, 0);
    g.relate(r, x, 1, 1);
    g.relate(r, b, 1, 2);
    g.relate(a, c, 1, 0);

    EXPECT_EQ(g.print(), "[P P] R\n"
                         "  [P M] A\n"
                         "    [- P] ^ C\n"
                         "  [- P] X\n"
                         "  [P P] B -> B2\n"
                         "  [P P] C\n");
    EXPECT_TRUE(vorda_diff::hasDifferences<2>(g.graph));
}

TEST(EditTree, ThreeWayMarksCompareWithTheFirstSideHoldingTheElement)
{
    GraphBuilder<3> g;
    auto const r = g.add({"R", "R", "R"});
    // pairs (1, 0), (0, 2), (1, 2): mine differs from base, theirs does not.
    auto const a = g.add({"A", "A", "A"}, {true, false, true});
    // added on mine and theirs, differently: theirs is compared with mine.
    auto const d = g.add({nullptr, "D", "D"}, {false, false, true});
    auto const t = g.add({"T", "T", nullptr});
    for (std::size_t side = 0; side < 3; ++side)
        g.relate(r, a, side, side == 2 ? 1 : 0);
    g.relate(r, t, 0, 1);
    g.relate(r, d, 1, 1);
    g.relate(r, t, 1, 2);
    g.relate(r, d, 2, 0);

    EXPECT_EQ(g.print(), "[P P P] R\n"
                         "  [P M P] A\n"
                         "  [- P M] D\n"
                         "  [P P -] T\n");
}

TEST(EditTree, DifferencesAreAbsenceOrAModifiedFlag)
{
    GraphBuilder<3> same;
    same.add({"R", "R", "R"});
    EXPECT_FALSE(vorda_diff::hasDifferences<3>(same.graph));

    GraphBuilder<3> absent;
    absent.add({"R", "R", nullptr});
    EXPECT_TRUE(vorda_diff::hasDifferences<3>(absent.graph));

    GraphBuilder<3> modified;
    modified.add({"R", "R", "R"}, {false, true, false});
    EXPECT_TRUE(vorda_diff::hasDifferences<3>(modified.graph));

    GraphBuilder<2> empty;
    EXPECT_FALSE(vorda_diff::hasDifferences<2>(empty.graph));
    EXPECT_EQ(empty.print(), "");
}

} // namespace
