#include "edit_differences.hpp"
#include "edit_tree.hpp"
#include "edit_tree_layout.hpp"

#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/relate.hpp"

#include <kb/i18n.hpp>

#include <gtest/gtest.h>

#include <string>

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

    // Prints the layout, after checking how its lines hang together: a root
    // has depth 0 and no parent; any other line stands one level below an
    // earlier line that is no cross-reference, whose vertex has an edge to
    // its own. Printing tells a difference where hasDifferences does.
    std::string print() const
    {
        auto const lines = vorda_diff::layOutEditTree<N>(graph);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            auto const& line = lines[index];
            if (line.parent == vorda_diff::TreeLine<N>::noParent) {
                EXPECT_EQ(line.depth, 0u) << "line " << index;
                EXPECT_FALSE(line.crossReference) << "line " << index;
                continue;
            }
            EXPECT_LT(line.parent, index) << "line " << index;
            if (line.parent >= index)
                continue;
            auto const& parent = lines[line.parent];
            EXPECT_EQ(line.depth, parent.depth + 1) << "line " << index;
            EXPECT_FALSE(parent.crossReference) << "line " << index;
            EXPECT_TRUE(boost::edge(parent.vertex, line.vertex, graph).second) << "line " << index;
        }
        vorda_diff::TextOutput out;
        EXPECT_EQ(vorda_diff::printEditTree<N>(out, graph, lines), vorda_diff::hasDifferences<N>(graph));
        return out.text();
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

TEST(EditTree, ThreeWayMarksTellAConflictFromTheSameChange)
{
    // Flags of the pairs (1, 0), (0, 2), (1, 2): mine/base, base/theirs, mine/theirs.
    struct Case {
        std::array<char const*, 3> displays;
        std::array<bool, 3> modified;
        char const* marks;
    };
    for (Case const& c : std::vector<Case>{
             {{"A", "A", "A"}, {false, false, false}, "[P P P]"},
             {{"A", "A", "A"}, {true, false, true}, "[P M P]"},     // mine changed it
             {{"A", "A", "A"}, {false, true, true}, "[P P M]"},     // theirs changed it
             {{"A", "A", "A"}, {true, true, false}, "[P M M]"},     // the same change on both
             {{"A", "A", "A"}, {true, true, true}, "[P C C]"},      // two different changes
             {{nullptr, "A", "A"}, {false, false, false}, "[- P P]"},  // the same addition
             {{nullptr, "A", "A"}, {false, false, true}, "[- C C]"},   // two different additions
             {{"A", "A", nullptr}, {true, false, false}, "[P M -]"},   // changed here, removed there
             {{"A", nullptr, "A"}, {false, true, false}, "[P - M]"},
         }) {
        GraphBuilder<3> g;
        g.add(c.displays, c.modified);
        EXPECT_EQ(g.print(), std::string(c.marks) + " A\n") << c.marks;
    }
}

TEST(EditTree, ThreeWayChildrenFollowTheFirstSideHoldingThem)
{
    GraphBuilder<3> g;
    auto const r = g.add({"R", "R", "R"});
    auto const a = g.add({"A", "A", "A"}, {true, false, true});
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
                         "  [- C C] D\n"
                         "  [P P -] T\n");
}

TEST(EditTree, PlacementAndTiesFollowTheGraphsOwnOrder)
{
    GraphBuilder<2> g;
    // Q is made before P, but the edge from P to C is added first: C goes
    // under P, and Q shows a cross-reference.
    auto const q = g.add({"Q", "Q"});
    auto const p = g.add({"P", "P"});
    auto const c = g.add({"C", "C"});
    g.relate(p, c, 0, 0);
    g.relate(q, c, 0, 0);
    // Siblings at one position, their edges added in reverse: vertex order.
    auto const x = g.add({"X", "X"});
    auto const y = g.add({"Y", "Y"});
    g.relate(q, y, 0, 1);
    g.relate(q, x, 0, 1);
    // An edge that records no side shows its child last, as a reference.
    auto const z = g.add({"Z", "Z"});
    boost::add_edge(q, z, g.graph);

    EXPECT_EQ(g.print(), "[P P] Q\n"
                         "  [P -] ^ C\n"
                         "  [P P] X\n"
                         "  [P P] Y\n"
                         "  [- -] ^ Z\n"
                         "[P P] P\n"
                         "  [P P] C\n"
                         "[P P] Z\n");
}

TEST(EditTree, ADeepChainIsLaidOutWithoutDeepRecursion)
{
    constexpr std::size_t depth = 10000;
    GraphBuilder<2> g;
    auto parent = g.add({"0", "0"});
    for (std::size_t level = 1; level < depth; ++level) {
        auto const child = g.add({"x", "x"});
        g.relate(parent, child, 0, 0);
        g.relate(parent, child, 1, 0);
        parent = child;
    }
    auto const lines = vorda_diff::layOutEditTree<2>(g.graph);
    ASSERT_EQ(lines.size(), depth);
    EXPECT_EQ(lines.back().depth, depth - 1);
    EXPECT_EQ(lines.back().parent, depth - 2);

    std::string const text = g.print();
    // Line i holds 2 i spaces of indent and 8 more characters.
    EXPECT_EQ(text.size(), depth * 8 + depth * (depth - 1));
    EXPECT_EQ(text.substr(text.size() - 10), "  [P P] x\n");
}

TEST(EditTree, ACycleOfParentsStillShowsEveryVertex)
{
    GraphBuilder<2> g;
    auto const a = g.add({"A", "A"});
    auto const b = g.add({"B", "B"});
    g.relate(a, b, 0, 0);
    g.relate(b, a, 0, 0);
    EXPECT_EQ(g.print(), "[P P] A\n"
                         "  [P P] B\n");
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
