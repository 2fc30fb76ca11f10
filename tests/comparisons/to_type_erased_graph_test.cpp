/*
 * Checks the conversion of typed edit graphs into node graphs, along with the helper that works
 * out the modified flags. The tests build small graphs of optional integers, hand the converter an
 * equality test and a function that makes a node from a value, and then compare the result with
 * the input vertex by vertex. Recording and counting callables show which values were asked about
 * and how often. Vertices are matched by their place in the vertex list, so the checks depend on
 * the conversion keeping that order.
 */
#include "graph_test_helpers.hpp"

#include "comparisons/graph/modified_helper.hpp"
#include "comparisons/graph/relate.hpp"
#include "comparisons/graph/to_type_erased_graph.hpp"

#include <gtest/gtest.h>

#include <boost/hana/functional/always.hpp>

#include <stdexcept>
#include <utility>

using comparisons::EditGraph;
using comparisons::ModifiedHelper;
using comparisons::Side;
using comparisons::StatefulEdit;
using graph_test::codes;
using graph_test::vertexList;

namespace {

using Opt = boost::optional<int>;
using Calls = std::vector<std::pair<int, int>>;

// An equality test that records its arguments and calls every pair different.
struct RecordingDiffers {
    // A pointer lets copies of the functor record into the same vector, which must outlive them.
    // It also allows the const call operator to append, since constness covers the pointer and not
    // the vector.
    Calls* calls;
    bool operator()(int const& a, int const& b) const
    {
        calls->emplace_back(a, b);
        return false;
    }
};

comparisons::Node numberNode(int const& value)
{
    // Gives a one-character display and works for 0 to 9 only: 6 becomes "6", while 10 would run
    // past the digits.
    return graph_test::node(std::u16string(1, static_cast<char16_t>(u'0' + value)));
}

template <std::size_t N>
using IntGraph = EditGraph<StatefulEdit<Opt, N>>;

template <std::size_t N>
comparisons::VertexOf<IntGraph<N>> addIntVertex(IntGraph<N>& graph, std::array<Opt, N> sides)
{
    // Fills in the sides alone. The modified state, topLevel, position and parameters keep their
    // defaults until a test sets them.
    auto const vertex = boost::add_vertex(graph);
    graph[vertex].edit.sides = sides;
    return vertex;
}

} // namespace

TEST(ModifiedHelper, AsksOnlyPairsWithBothSidesInPairOrder)
{
    // Values 10, 11, 12 on sides 0, 1, 2 tell which sides each call received.
    struct Case {
        std::array<Opt, 3> sides;
        Calls calls;
        std::array<bool, 3> flags;
    };
    // Flags stand for the side pairs 0-1, 0-2 and 1-2, in that order. The first pair is asked with
    // side 1 as the first argument, hence {11, 10}. In the second row side 1 is empty, so just 0-2
    // is asked, as (10, 12), and the flags become {false, true, false}. A pair with a missing side
    // is never asked and counts as unmodified.
    std::vector<Case> const cases{
        {{10, 11, 12}, {{11, 10}, {10, 12}, {11, 12}}, {true, true, true}},
        {{10, boost::none, 12}, {{10, 12}}, {false, true, false}},
        {{10, 11, boost::none}, {{11, 10}}, {true, false, false}},
        {{boost::none, 11, 12}, {{11, 12}}, {false, false, true}},
        {{boost::none, 11, boost::none}, {}, {false, false, false}},
    };
    for (auto const& c : cases) {
        Calls calls;
        EXPECT_EQ(ModifiedHelper<RecordingDiffers>({&calls})(c.sides), c.flags);
        EXPECT_EQ(calls, c.calls);
    }

    Calls calls;
    // With two sides the result is a single bool rather than an array, and side 0 is the first
    // argument, unlike the 0-1 pair of the three-sided form.
    EXPECT_TRUE(ModifiedHelper<RecordingDiffers>({&calls})(std::array<Opt, 2>{10, 11}));
    EXPECT_EQ(calls, (Calls{{10, 11}}));
    calls.clear();
    EXPECT_FALSE(ModifiedHelper<RecordingDiffers>({&calls})(std::array<Opt, 2>{10, boost::none}));
    EXPECT_TRUE(calls.empty());
}

TEST(ModifiedHelper, FlagsFollowTheTestsAnswer)
{
    // Only the pair holding 10 and 12 differs.
    auto const differsOn10And12 = [](int const& a, int const& b) { return a + b != 22; };
    // The pair sums are 21, 22 and 23, so the test answers "different" for 22 alone and just the
    // middle flag is set. A sum is the same in either argument order, so this case does not depend
    // on that order.
    EXPECT_EQ(ModifiedHelper(differsOn10And12)(std::array<Opt, 3>{10, 11, 12}), (std::array<bool, 3>{false, true, false}));
}

TEST(ToTypeErasedGraph, EmptyGraphConvertsToEmptyGraph)
{
    IntGraph<2> typed;
    auto const nodes = comparisons::to_type_erased_graph(typed, std::equal_to<int>(), numberNode);
    EXPECT_EQ(boost::num_vertices(nodes), 0u);
    EXPECT_EQ(boost::num_edges(nodes), 0u);
}

TEST(ToTypeErasedGraph, ModifiedComesFromTheTestAloneNeverFromTheStoredState)
{
    IntGraph<3> typed;
    auto const everywhere = addIntVertex<3>(typed, {1, 1, 1});
    addIntVertex<3>(typed, {1, boost::none, 2});
    // The stored flags are all true although the three values are equal, so a converter that
    // copied them would fail the always(true) and equal_to rows.
    typed[everywhere].edit.modified = {true, true, true};

    struct Case {
        char const* test;
        // std::function gives the three unrelated callable types one type, so they fit in the same
        // table.
        std::function<bool(int const&, int const&)> equal;
        std::vector<std::array<bool, 3>> flags;
    };
    // The second vertex holds 1, nothing and 2. Even always(false) sets just its middle flag,
    // since both other pairs need the empty side 1.
    std::vector<Case> const cases{
        {"always(true)", boost::hana::always(true), {{false, false, false}, {false, false, false}}},
        {"always(false)", boost::hana::always(false), {{true, true, true}, {false, true, false}}},
        {"equal_to", std::equal_to<int>(), {{false, false, false}, {false, true, false}}},
    };
    for (auto const& c : cases) {
        auto const nodes = comparisons::to_type_erased_graph(typed, c.equal, numberNode);
        std::vector<std::array<bool, 3>> flags;
        for (auto const vertex : vertexList(nodes))
            flags.push_back(nodes[vertex].edit.modified);
        EXPECT_EQ(flags, c.flags) << c.test;
    }
    // The conversion must leave its input as it was.
    EXPECT_EQ(typed[everywhere].edit.modified, (std::array<bool, 3>{true, true, true}));
}

TEST(ToTypeErasedGraph, KeepsShapeOrderAndParameterStates)
{
    IntGraph<2> typed;
    auto const parent = addIntVertex<2>(typed, {1, 2});
    typed[parent].topLevel = {true, true};
    typed[parent].position = {0, 0};
    typed[parent].parameters = graph_test::readyComparison(5);
    // A child on side 0 that is top-level on side 1.
    auto const child = addIntVertex<2>(typed, {3, 4});
    typed[child].topLevel = {false, true};
    typed[child].position = {0, 1};
    comparisons::relateOnSide(typed, parent, child, Side(0));
    auto const lone = addIntVertex<2>(typed, {boost::none, 6});
    typed[lone].topLevel = {false, true};
    typed[lone].position = {boost::none, 2};

    int made = 0;
    auto const nodes = comparisons::to_type_erased_graph(typed, std::equal_to<int>(), [&](int const& value) {
        ++made;
        return numberNode(value);
    });

    // Two vertices with both sides and one with a single side make 2 + 2 + 1 = 5 calls: one for
    // each value present and none for the empty side.
    EXPECT_EQ(made, 5);
    auto const converted = vertexList(nodes);
    auto const originals = vertexList(typed);
    ASSERT_EQ(converted.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        auto const& w = nodes[converted[i]];
        auto const& v = typed[originals[i]];
        EXPECT_EQ(w.topLevel, v.topLevel) << i;
        EXPECT_EQ(w.position, v.position) << i;
        for (std::size_t s = 0; s < 2; ++s) {
            // Has to be an assertion that stops the test, because the typed side is dereferenced
            // below once the converted one is known to be filled.
            ASSERT_EQ(bool(w.edit.sides[s]), bool(v.edit.sides[s])) << i << " side " << s;
            if (w.edit.sides[s]) {
                EXPECT_EQ(w.edit.sides[s]->display, numberNode(*v.edit.sides[s]).display);
            }
        }
    }
    // The parent holds 1 and 2, which differ. The lone vertex has no value on side 0, so there is
    // no pair to compare and it stays unmodified.
    EXPECT_TRUE(nodes[converted[0]].edit.modified);
    EXPECT_FALSE(nodes[converted[2]].edit.modified);

    ASSERT_EQ(boost::num_edges(nodes), 1u);
    auto const edge = *boost::edges(nodes).first;
    EXPECT_EQ(boost::source(edge, nodes), converted[0]);
    EXPECT_EQ(boost::target(edge, nodes), converted[1]);
    EXPECT_EQ(codes(nodes[edge].sides), (std::vector<int>{0}));

    ASSERT_TRUE(nodes[converted[0]].parameters.valid());
    // Equal addresses mean that both futures share one state, so the comparison was passed on and
    // not computed or copied again. The child never received a future, so its converted one must
    // be invalid too.
    EXPECT_EQ(&nodes[converted[0]].parameters.get(), &typed[parent].parameters.get());
    EXPECT_FALSE(nodes[converted[1]].parameters.valid());
}

TEST(ToTypeErasedGraph, ConvertsPlainPerSideArrayEdits)
{
    using KeywordEdit = std::array<boost::optional<std::u16string>, 3>;
    EditGraph<KeywordEdit> typed;
    auto const vertex = boost::add_vertex(typed);
    // The edit here is the bare array, with no sides member and no stored modified state. The
    // converter must therefore accept both forms and still produce a full node edit.
    typed[vertex].edit = {std::u16string(u"brake"), boost::none, std::u16string(u"brake")};
    typed[vertex].topLevel = {true, false, true};

    auto const nodes = comparisons::to_type_erased_graph(typed, boost::hana::always(true), [](std::u16string const& text) {
        return graph_test::node(text);
    });

    auto const& converted = nodes[*boost::vertices(nodes).first];
    EXPECT_EQ(converted.edit.sides[0]->display, u"brake");
    EXPECT_FALSE(converted.edit.sides[1]);
    EXPECT_EQ(converted.edit.sides[2]->display, u"brake");
    EXPECT_EQ(converted.edit.modified, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(converted.topLevel, (std::array<bool, 3>{true, false, true}));
}

TEST(ToTypeErasedGraph, NodeMakerFailurePassesThrough)
{
    IntGraph<2> typed;
    addIntVertex<2>(typed, {1, 2});
    addIntVertex<2>(typed, {3, 4});
    typed[*boost::vertices(typed).first].parameters = graph_test::readyComparison(1);
    auto const failOnThree = [](int const& value) {
        // Values 1 and 2 convert normally, so the failure belongs to the second vertex, while the
        // first one also carries a parameter future. The exception must reach the caller as a
        // std::runtime_error.
        if (value == 3)
            throw std::runtime_error("no node for 3");
        return numberNode(value);
    };
    EXPECT_THROW(comparisons::to_type_erased_graph(typed, std::equal_to<int>(), failOnThree), std::runtime_error);
}
