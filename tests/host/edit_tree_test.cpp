// The tree layout, the difference analysis and the tree printing of
// vorda-diff, on node graphs built by hand.
#include "difference_analysis.hpp"
#include "edit_tree.hpp"
#include "edit_tree_layout.hpp"
#include "parameter_view.hpp"

#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/relate.hpp"

#include <vorda/comparison/datamodel/node_types.hpp>

#include <kb/i18n.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using comparisons::NodeEditGraph;
using comparisons::VertexOf;

struct Printed {
    std::string text;
    bool differs;
};

// Builds node graphs by hand: a vertex from one display text per side
// (nullptr where absent), edges with the child's position on a side.
template <std::size_t N>
struct GraphBuilder {
    using Vertex = VertexOf<NodeEditGraph<N>>;

    Vertex add(std::array<char const*, N> displays, comparisons::ModifiedState<N> modified = {},
               std::string const& type = "test_Node")
    {
        Vertex const vertex = boost::add_vertex(graph);
        for (std::size_t side = 0; side < N; ++side)
            if (displays[side] != nullptr)
                graph[vertex].edit.sides[side] = comparisons::Node{type, kb::i18n::to_ustring(displays[side]), {}};
        graph[vertex].edit.modified = modified;
        return vertex;
    }

    void relate(Vertex parent, Vertex child, std::size_t side, int position)
    {
        comparisons::relateOnSide(graph, parent, child, comparisons::allSides<N>[side]);
        graph[child].position[side] = position;
    }

    // Children in order on one side.
    void children(Vertex parent, std::size_t side, std::vector<Vertex> const& children)
    {
        for (std::size_t position = 0; position < children.size(); ++position)
            relate(parent, children[position], side, static_cast<int>(position));
    }

    void top(Vertex vertex, std::size_t side, int position)
    {
        graph[vertex].topLevel[side] = true;
        graph[vertex].position[side] = position;
    }

    // Prints the layout, after checking how its lines hang together: a root
    // has depth 0 and no parent; any other line stands one level below an
    // earlier line that is no cross-reference, whose vertex has an edge to
    // its own; every vertex has one line that is no cross-reference, and
    // every edge one line.
    Printed print() const
    {
        auto const lines = vorda_diff::layOutEditTree<N>(graph);
        std::size_t roots = 0;
        std::size_t vertexLines = 0;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            auto const& line = lines[index];
            vertexLines += line.crossReference ? 0 : 1;
            if (line.parent == vorda_diff::TreeLine<N>::noParent) {
                ++roots;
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
        EXPECT_EQ(vertexLines, boost::num_vertices(graph));
        EXPECT_EQ(lines.size() - roots, boost::num_edges(graph));

        vorda_diff::ParameterViews<N> const views;
        auto const differences = vorda_diff::analyseDifferences<N>(graph, lines, views);
        vorda_diff::TextOutput out;
        vorda_diff::printEditTree<N>(out, graph, lines, differences);
        return {out.text(), differences.any};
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
    g.children(r, 0, {a, b, c});
    g.children(r, 1, {a, x, b});
    g.relate(a, c, 1, 0);

    Printed const printed = g.print();
    EXPECT_EQ(printed.text, "[P P] R\n"
                            "  [P M] A\n"
                            "    [- P] ^ C\n"
                            "  [- P] X\n"
                            "  [P M] B -> B2\n"
                            "  [P P>] C\n");
    EXPECT_TRUE(printed.differs);
}

TEST(EditTree, AReorderMarksTheFewestChildrenThatMoved)
{
    struct Case {
        std::vector<int> base;
        std::vector<int> mine;
        char const* text;
    };
    // Children 0 to 3 are A to D; 4 is X, on mine only.
    for (Case const& c : std::vector<Case>{
             {{0, 1, 2, 3}, {3, 0, 1, 2}, "  [P P] A\n  [P P] B\n  [P P] C\n  [P P~] D\n"},
             {{0, 1}, {1, 0}, "  [P P~] A\n  [P P] B\n"},
             {{0, 1}, {4, 0, 1}, "  [- P] X\n  [P P] A\n  [P P] B\n"},
             {{0, 1, 2}, {2, 4, 1, 0}, "  [P P~] A\n  [P P~] B\n  [P P] C\n  [- P] X\n"},
             {{0, 1, 2}, {0, 2}, "  [P P] A\n  [P -] B\n  [P P] C\n"},
         }) {
        GraphBuilder<2> g;
        auto const r = g.add({"R", "R"});
        std::vector<VertexOf<NodeEditGraph<2>>> children{g.add({"A", "A"}), g.add({"B", "B"}), g.add({"C", "C"}),
                                                         g.add({"D", "D"}), g.add({nullptr, "X"})};
        for (std::size_t side = 0; side < 2; ++side) {
            std::vector<VertexOf<NodeEditGraph<2>>> order;
            for (int const child : side == 0 ? c.base : c.mine)
                order.push_back(children[std::size_t(child)]);
            g.children(r, side, order);
        }
        // A child stands on the sides whose order lists it.
        for (auto const child : children) {
            for (std::size_t side = 0; side < 2; ++side)
                if (!g.graph[child].position[side])
                    g.graph[child].edit.sides[side] = boost::none;
            if (boost::in_degree(child, g.graph) == 0)
                boost::remove_vertex(child, g.graph);
        }
        Printed const printed = g.print();
        EXPECT_EQ(printed.text, "[P P] R\n" + std::string(c.text));
        // Every case differs: a child moved, came or went, which also moves
        // the positions of its siblings.
        EXPECT_TRUE(printed.differs) << c.text;
    }

    // Three-way, each side against the base.
    GraphBuilder<3> g;
    auto const r = g.add({"R", "R", "R"});
    auto const a = g.add({"A", "A", "A"});
    auto const b = g.add({"B", "B", "B"});
    g.children(r, 0, {a, b});
    g.children(r, 1, {a, b});
    g.children(r, 2, {b, a});
    EXPECT_EQ(g.print().text, "[P P P] R\n  [P P P~] A\n  [P P P] B\n");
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
             {{"A", "A", "A"}, {true, false, true}, "[P M P]"},        // mine changed it
             {{"A", "A", "A"}, {false, true, true}, "[P P M]"},        // theirs changed it
             {{"A", "A", "A"}, {true, true, false}, "[P M M]"},        // the same change on both
             {{"A", "A", "A"}, {true, true, true}, "[P C C]"},         // two different changes
             {{nullptr, "A", "A"}, {false, false, false}, "[- P P]"},  // the same addition
             {{nullptr, "A", "A"}, {false, false, true}, "[- C C]"},   // two different additions
             {{"A", "A", nullptr}, {true, false, false}, "[P C -]"},   // changed here, removed there
             {{"A", nullptr, "A"}, {false, true, false}, "[P - C]"},
             {{"A", nullptr, "A"}, {false, false, false}, "[P - P]"},  // removed, not changed
             {{"A", nullptr, nullptr}, {false, false, false}, "[P - -]"},
         }) {
        GraphBuilder<3> g;
        g.add(c.displays, c.modified);
        EXPECT_EQ(g.print().text, std::string(c.marks) + " A\n") << c.marks;
    }
}

TEST(EditTree, AGroupingRootShowsWhatDiffersBelowIt)
{
    std::string const keywords = vorda::comparison::datamodel::RootNodeType<vorda::comparison::datamodel::dummy::keyword_type>();
    struct Case {
        std::array<char const*, 3> second;  // keyword y on each side
        std::array<bool, 3> secondModified;
        char const* text;
    };
    for (Case const& c : std::vector<Case>{
             // The group has its owner's flags, set here: they do not count.
             {{"y", "y", "y"}, {}, "[P P P] Keywords\n  [P P P] x\n  [P P P] y\n"},
             {{"y", nullptr, "y"}, {}, "[P M P] Keywords\n  [P P P] x\n  [P - P] y\n"},
             {{"y", "y", "y"}, {true, true, true}, "[P C C] Keywords\n  [P P P] x\n  [P C C] y\n"},
         }) {
        GraphBuilder<3> g;
        auto const group = g.add({"Keywords", "Keywords", "Keywords"}, {true, true, true}, keywords);
        auto const x = g.add({"x", "x", "x"});
        auto const y = g.add(c.second, c.secondModified);
        for (std::size_t side = 0; side < 3; ++side) {
            g.top(group, side, 0);
            g.relate(group, x, side, 0);
            if (c.second[side] != nullptr)
                g.relate(group, y, side, 1);
        }
        EXPECT_EQ(g.print().text, c.text);
    }
}

TEST(EditTree, EveryVertexTheRootReachesStandsBelowIt)
{
    // R { A { B { ^A, ^B } } }, B's children being a cycle back to A and a
    // self-loop; C and D only reach each other.
    GraphBuilder<2> g;
    auto const c = g.add({"C", "C"});
    auto const d = g.add({"D", "D"});
    auto const a = g.add({"A", "A"});
    auto const b = g.add({"B", "B"});
    auto const r = g.add({"R", "R"});
    for (std::size_t side = 0; side < 2; ++side) {
        g.top(r, side, 0);
        g.relate(b, a, side, 0);
        g.relate(b, b, side, 1);
        g.relate(a, b, side, 0);
        g.relate(r, a, side, 0);
        g.relate(c, d, side, 0);
        g.relate(d, c, side, 0);
    }
    EXPECT_EQ(g.print().text, "[P P] R\n"
                              "  [P P] A\n"
                              "    [P P] B\n"
                              "      [P P] ^ A\n"
                              "      [P P] ^ B\n"
                              "[P> P>] C\n"
                              "  [P P] D\n"
                              "    [P P] ^ C\n");
}

TEST(EditTree, PlacementAndTiesFollowTheWalkFromTheRoots)
{
    GraphBuilder<2> g;
    auto const q = g.add({"Q", "Q"});
    auto const p = g.add({"P", "P"});
    auto const c = g.add({"C", "C"});
    auto const x = g.add({"X", "X"});
    auto const y = g.add({"Y", "Y"});
    auto const z = g.add({"Z", "Z"});
    auto const m = g.add({"M", "M"});
    for (std::size_t side = 0; side < 2; ++side) {
        // C has the parents P and Q: the walk meets it below Q first, and P
        // shows a cross-reference.
        g.relate(p, c, side, 0);
        g.relate(q, c, side, 0);
        // Siblings at one position, their edges added in reverse: vertex order.
        g.relate(q, y, side, 1);
        g.relate(q, x, side, 1);
    }
    // M is on the base below Q and on mine below C: it stands below Q, moved
    // on mine, and C shows where.
    g.relate(q, m, 0, 2);
    g.relate(c, m, 1, 0);
    // An edge that records no side shows its child last, as a reference.
    boost::add_edge(q, z, g.graph);

    EXPECT_EQ(g.print().text, "[P P] Q\n"
                              "  [P P] C\n"
                              "    [- P] ^ M\n"
                              "  [P P] X\n"
                              "  [P P] Y\n"
                              "  [P P>] M\n"
                              "  [- -] ^ Z\n"
                              "[P P] P\n"
                              "  [P P] ^ C\n"
                              "[P P] Z\n");
}

TEST(EditTree, ADeepChainIsLaidOutWithoutDeepRecursionAndItsIndentIsCapped)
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

    std::string const text = g.print().text;
    // Line d holds 2 d spaces of indent up to the cap, then the cap's and
    // "(d) ", and 8 more characters.
    std::size_t expected = 0;
    for (std::size_t level = 0; level < depth; ++level)
        expected += 8 + (level <= vorda_diff::maxIndentLevels
                             ? 2 * level
                             : 2 * vorda_diff::maxIndentLevels + std::to_string(level).size() + 3);
    EXPECT_EQ(text.size(), expected);
    std::string const deepest = std::string(2 * vorda_diff::maxIndentLevels, ' ') + "(9999) [P P] x\n";
    EXPECT_EQ(text.substr(text.size() - deepest.size()), deepest);
    EXPECT_NE(text.find("\n" + std::string(64, ' ') + "[P P] x\n"), std::string::npos);
}

TEST(EditTree, AnyRecordedDifferenceCounts)
{
    using Builder = GraphBuilder<2>;
    struct Case {
        char const* what;
        void (*build)(Builder&);
        bool differs;
    };
    for (Case const& c : std::vector<Case>{
             {"nothing", [](Builder& g) { g.add({"R", "R"}); }, false},
             {"an absent side", [](Builder& g) { g.add({"R", nullptr}); }, true},
             {"a modified flag", [](Builder& g) { g.add({"R", "R"}, true); }, true},
             {"a display text", [](Builder& g) { g.add({"R", "S"}); }, true},
             {"another parent",
              [](Builder& g) {
                  auto const r = g.add({"R", "R"});
                  auto const a = g.add({"A", "A"});
                  auto const b = g.add({"B", "B"});
                  g.children(r, 0, {a, b});
                  g.children(r, 1, {a});
                  g.relate(a, b, 1, 0);
              },
              true},
             {"out of the top level",
              [](Builder& g) {
                  auto const r = g.add({"R", "R"});
                  auto const a = g.add({"A", "A"});
                  g.top(r, 0, 0);
                  g.top(r, 1, 0);
                  g.top(a, 0, 1);
                  g.relate(r, a, 1, 0);
              },
              true},
             {"a position alone",
              [](Builder& g) {
                  auto const r = g.add({"R", "R"});
                  auto const a = g.add({"A", "A"});
                  g.relate(r, a, 0, 0);
                  g.relate(r, a, 1, 5);
              },
              true},
             {"two parents on every side",
              [](Builder& g) {
                  auto const r = g.add({"R", "R"});
                  auto const a = g.add({"A", "A"});
                  auto const b = g.add({"B", "B"});
                  for (std::size_t side = 0; side < 2; ++side) {
                      g.children(r, side, {a, b});
                      g.relate(a, b, side, 1);
                  }
              },
              false},
             {"an empty graph", [](Builder&) {}, false},
         }) {
        Builder g;
        c.build(g);
        EXPECT_EQ(g.print().differs, c.differs) << c.what;
    }
}

} // namespace
