// The typed-graph construction over plain texts, as the keyword comparison
// uses it: a per-side array edit, texts matched and found again by content.

#include "foundation/optional_element_hash.hpp"
#include "foundation/typed_edit_graph.hpp"

#include <boost/range/any_range.hpp>
#include <boost/range/iterator_range.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using vorda::comparisons::buildTypedEditGraph;
using vorda::comparisons::matchByKey;
using vorda::comparisons::MatchTableReservation;
using vorda::comparisons::OptionalHash;

namespace {

using Text = std::u16string;
using Texts = std::vector<Text>;
using TextRange = boost::any_range<Text const, boost::forward_traversal_tag>;
using TextEdit = std::array<boost::optional<Text>, 2>;
using TextGraph = comparisons::EditGraph<TextEdit>;
using TextHash = OptionalHash<Text, std::hash<Text>>;

auto const noChildren = [](Text const&) { return TextRange(); };

// Per vertex: the text it holds, its flags and positions on both sides.
struct VertexState {
    Text text;
    std::array<bool, 2> topLevel;
    std::array<boost::optional<int>, 2> position;
    bool operator==(VertexState const& other) const
    {
        return text == other.text && topLevel == other.topLevel && position == other.position;
    }
};

std::map<Text, VertexState> statesByText(TextGraph const& graph)
{
    std::map<Text, VertexState> states;
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph))) {
        auto const& properties = graph[vertex];
        Text const text = properties.edit[0] ? *properties.edit[0] : *properties.edit[1];
        EXPECT_EQ(states.count(text), 0u) << "two vertices hold one text";
        states[text] = {text, properties.topLevel, properties.position};
    }
    return states;
}

} // namespace

TEST(TypedEditGraph, MatchesTextsByContentAndPlacesEachOccurrence)
{
    Texts const side0{u"a", u"b", u"a"};
    Texts const side1{u"b", u"c"};
    std::array<TextRange, 2> const sides{TextRange(side0), TextRange(side1)};

    auto const tuples = matchByKey(sides, [](Text const& text) { return text; },
                                   MatchTableReservation::TotalElementCount);
    ASSERT_EQ(tuples.size(), 3u);

    TextGraph const graph = buildTypedEditGraph<TextEdit, TextHash>(tuples, sides, noChildren);
    EXPECT_EQ(boost::num_edges(graph), 0u);
    auto const states = statesByText(graph);
    ASSERT_EQ(states.size(), 3u);
    // A text repeated on one side is one vertex, at the place of its last occurrence.
    EXPECT_EQ(states.at(u"a"), (VertexState{u"a", {true, false}, {2, boost::none}}));
    EXPECT_EQ(states.at(u"b"), (VertexState{u"b", {true, true}, {1, 0}}));
    EXPECT_EQ(states.at(u"c"), (VertexState{u"c", {false, true}, {boost::none, 1}}));
}

TEST(TypedEditGraph, EmptyOptionalsHashApartFromPresentValues)
{
    TextHash const hash;
    EXPECT_EQ(hash(boost::none), 0x12345678u);
    EXPECT_EQ(hash(Text(u"a")), std::hash<Text>()(u"a"));
}
