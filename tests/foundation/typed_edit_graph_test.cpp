// The typed-graph construction on its own: texts as values (as the keyword
// comparison has them), and text objects (pointers to texts, found again by
// identity, matched by the text) standing in for model elements.

#include "foundation/optional_element_hash.hpp"
#include "foundation/typed_edit_graph.hpp"

#include <boost/optional/optional_io.hpp>
#include <boost/range/any_range.hpp>
#include <boost/range/iterator_range.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using vorda::comparisons::buildTypedEditGraph;
using vorda::comparisons::ElementIdentity;
using vorda::comparisons::ElementNaming;
using vorda::comparisons::matchByKey;
using vorda::comparisons::MatchTableReservation;
using vorda::comparisons::OptionalHash;
using vorda::comparisons::RepeatedChildError;
using Repetition = RepeatedChildError::Repetition;

namespace {

using Text = std::u16string;
using Texts = std::vector<Text>;
using TextRange = boost::any_range<Text const, boost::forward_traversal_tag>;
using TextEdit = std::array<boost::optional<Text>, 2>;
using TextGraph = comparisons::EditGraph<TextEdit>;
using TextHash = OptionalHash<Text, std::hash<Text>>;

auto const noChildren = [](Text const&) { return TextRange(); };
ElementNaming<Text, 2> const textNaming{[](Text const& text) { return text; }};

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

// Text objects: an element is the address of a text, its key the text.
using Element = Text const*;
using ElementRange = boost::any_range<Element const, boost::forward_traversal_tag>;
using ElementHash = OptionalHash<Element, std::hash<Element>>;
template <std::size_t N>
using ElementEdit = std::array<boost::optional<Element>, N>;
using Elements = std::vector<Element>;

Text keyOf(Element element)
{
    return *element;
}

boost::optional<int> placeIn(Elements const& elements, Element element)
{
    return static_cast<int>(std::find(elements.begin(), elements.end(), element) - elements.begin());
}

// An element is shown as its text.
template <std::size_t N>
ElementNaming<Element, N> namedByText()
{
    return {[](Element const& element) { return *element; }};
}

// The children of each element; none for an element not listed.
struct Hierarchy {
    std::map<Element, Elements> children;
    ElementRange operator()(Element element) const
    {
        auto const found = children.find(element);
        return found == children.end() ? ElementRange() : ElementRange(found->second);
    }
};

// The elements below the roots, each once, depth first: what the matching
// of a set sees.
Elements reachable(Elements const& roots, Hierarchy const& hierarchy)
{
    Elements found;
    std::function<void(Element)> visit = [&](Element element) {
        if (std::find(found.begin(), found.end(), element) != found.end())
            return;
        found.push_back(element);
        for (Element const child : hierarchy(element))
            visit(child);
    };
    for (Element const root : roots)
        visit(root);
    return found;
}

template <std::size_t N>
comparisons::EditGraph<ElementEdit<N>> buildObjects(std::array<Elements, N> const& topLevel,
                                                    Hierarchy const& hierarchy,
                                                    ElementNaming<Element, N> const& naming = namedByText<N>())
{
    std::array<Elements, N> all;
    std::array<ElementRange, N> matched;
    std::array<ElementRange, N> roots;
    for (std::size_t side = 0; side < N; ++side) {
        all[side] = reachable(topLevel[side], hierarchy);
        matched[side] = ElementRange(all[side]);
        roots[side] = ElementRange(topLevel[side]);
    }
    return buildTypedEditGraph<ElementEdit<N>, ElementHash>(
        matchByKey(matched, &keyOf, MatchTableReservation::None), roots, std::cref(hierarchy), naming);
}

// What a RepeatedChildError tells: its repetition, side and message.
using Refusal = std::tuple<Repetition, std::size_t, std::string>;

Refusal refusalOf(std::function<void()> const& build)
{
    try {
        build();
    } catch (RepeatedChildError const& error) {
        return {error.repetition(), error.side(), error.what()};
    }
    ADD_FAILURE() << "no RepeatedChildError";
    return {};
}

} // namespace

TEST(TypedEditGraph, MatchesTextsByContentAndPlacesEachOccurrence)
{
    Texts const side0{u"a", u"b", u"a"};
    Texts const side1{u"b", u"c"};
    std::array<TextRange, 2> const sides{TextRange(side0), TextRange(side1)};

    auto const tuples = matchByKey(sides, [](Text const& text) { return text; },
                                   MatchTableReservation::TotalElementCount, ElementIdentity::Value);
    ASSERT_EQ(tuples.size(), 3u);

    TextGraph const graph =
        buildTypedEditGraph<TextEdit, TextHash>(tuples, sides, noChildren, textNaming, ElementIdentity::Value);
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

TEST(TypedEditGraph, TwinsPairAcrossTheSidesInTheirOrderAfterTheOrdinaryTuples)
{
    // Side 0 holds a three times, side 1 twice, side 2 once.
    Texts const texts{u"a", u"b", u"a", u"a", u"c", u"a", u"a", u"a", u"b"};
    Elements const side0{&texts[0], &texts[1], &texts[2], &texts[3]};
    Elements const side1{&texts[4], &texts[5], &texts[6]};
    Elements const side2{&texts[7], &texts[8]};
    std::array<ElementRange, 3> const ranges{ElementRange(side0), ElementRange(side1), ElementRange(side2)};

    auto const tuples = matchByKey(ranges, &keyOf, MatchTableReservation::TotalElementCount);
    // Without twins (values) the same ordinary tuples, in the same order.
    auto const ordinary =
        matchByKey(ranges, &keyOf, MatchTableReservation::TotalElementCount, ElementIdentity::Value);
    ASSERT_EQ(ordinary.size(), 3u);
    ASSERT_EQ(tuples.size(), 5u);
    EXPECT_TRUE(std::equal(ordinary.begin(), ordinary.end(), tuples.begin()));
    // The later a of each side takes the key's tuple.
    EXPECT_THAT(ordinary, testing::Contains(ElementEdit<3>{&texts[3], &texts[6], &texts[7]}));
    // The k-th earlier a of each side, in the sides' order.
    EXPECT_EQ(tuples[3], (ElementEdit<3>{&texts[0], &texts[5], boost::none}));
    EXPECT_EQ(tuples[4], (ElementEdit<3>{&texts[2], boost::none, boost::none}));

    // Each a keeps its place on its side.
    auto const graph = buildTypedEditGraph<ElementEdit<3>, ElementHash>(tuples, ranges, Hierarchy(), namedByText<3>());
    std::map<Element, std::pair<std::size_t, boost::optional<int>>> placeOf; // side index, position
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph)))
        for (std::size_t side = 0; side < 3; ++side)
            if (graph[vertex].edit[side]) {
                EXPECT_TRUE(graph[vertex].topLevel[side]);
                placeOf[*graph[vertex].edit[side]] = {side, graph[vertex].position[side]};
            }
    EXPECT_EQ(placeOf.size(), texts.size());
    for (auto const& [side, elements] : {std::pair{0u, side0}, std::pair{1u, side1}, std::pair{2u, side2}})
        for (std::size_t place = 0; place < elements.size(); ++place)
            EXPECT_EQ(placeOf.at(elements[place]), std::make_pair(std::size_t(side), boost::optional<int>(static_cast<int>(place))));
}

TEST(TypedEditGraph, SidesSharingTheirObjectsGiveEveryVertexEverySide)
{
    // One hierarchy on every side, twins among the roots and among the children.
    Texts const texts{u"r", u"r", u"x", u"x", u"y"};
    Elements const roots{&texts[0], &texts[1]};
    Hierarchy hierarchy;
    hierarchy.children[&texts[0]] = {&texts[2], &texts[3]};
    hierarchy.children[&texts[1]] = {&texts[4]};

    auto const graph = buildObjects<3>({roots, roots, roots}, hierarchy);
    EXPECT_EQ(boost::num_vertices(graph), 5u);
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph))) {
        auto const& edit = graph[vertex].edit;
        EXPECT_TRUE(edit[0] && edit[0] == edit[1] && edit[1] == edit[2]);
        EXPECT_EQ(graph[vertex].position[0], graph[vertex].position[1]);
        EXPECT_EQ(graph[vertex].position[0], graph[vertex].position[2]);
    }
    for (auto const edge : boost::make_iterator_range(boost::edges(graph)))
        EXPECT_EQ(graph[edge].sides.size(), 3u);
    EXPECT_EQ(boost::num_edges(graph), 3u);

    // The same twins in the other order on side 1: each side's element of a
    // vertex is found again on that side, at its own place.
    Elements const reversed{&texts[1], &texts[0]};
    auto const crossed = buildObjects<2>({roots, reversed}, Hierarchy());
    for (auto const vertex : boost::make_iterator_range(boost::vertices(crossed))) {
        auto const& edit = crossed[vertex].edit;
        ASSERT_TRUE(edit[0] && edit[1]);
        EXPECT_NE(*edit[0], *edit[1]);
        EXPECT_EQ(crossed[vertex].position[0], placeIn(roots, *edit[0]));
        EXPECT_EQ(crossed[vertex].position[1], placeIn(reversed, *edit[1]));
    }
}

TEST(TypedEditGraph, AnElementTakesOnePlacePerSide)
{
    Texts const texts{u"p", u"q", u"c"};
    Element const p = &texts[0];
    Element const q = &texts[1];
    Element const c = &texts[2];
    Hierarchy twiceUnderP;
    twiceUnderP.children[p] = {c, c};
    Hierarchy underPAndQ;
    underPAndQ.children[p] = {c};
    underPAndQ.children[q] = {c};
    Hierarchy underP;
    underP.children[p] = {c};
    Hierarchy cycle; // p below c below p
    cycle.children[p] = {c};
    cycle.children[c] = {p};

    // Refused with the side, the element and the list: twice under one
    // parent whatever the other sides hold, twice among the top-level
    // elements, twice in the owners' lists of a family's elements.
    Texts const oddTexts{u"line\nbreak"};
    Element const odd = &oddTexts[0];
    Hierarchy oddUnderP;
    oddUnderP.children[p] = {odd, odd};
    std::string const cTwiceUnderP = "the element \"c\" is listed more than once among the children of \"p\" on side ";
    ElementNaming<Element, 2> ownersLists = namedByText<2>();
    ownersLists.ownersList = "comments";
    ownersLists.owners = {u"owner 0", u"owner 1"};
    struct Case {
        char const* name;
        std::function<void()> build;
        Refusal refusal;
    };
    Case const cases[] = {
        {"under a parent of side 0", [&] { buildObjects<2>({Elements{p}, Elements{}}, twiceUnderP); },
         {Repetition::UnderOneParent, 0, cTwiceUnderP + "0"}},
        {"under a parent of both sides", [&] { buildObjects<2>({Elements{p}, Elements{p}}, twiceUnderP); },
         {Repetition::UnderOneParent, 0, cTwiceUnderP + "0"}},
        {"under a parent of side 1", [&] { buildObjects<2>({Elements{}, Elements{p}}, twiceUnderP); },
         {Repetition::UnderOneParent, 1, cTwiceUnderP + "1"}},
        {"three-way, under a parent of side 2",
         [&] { buildObjects<3>({Elements{}, Elements{}, Elements{p}}, twiceUnderP); },
         {Repetition::UnderOneParent, 2, cTwiceUnderP + "2"}},
        {"three-way, under a parent of sides 0 and 2",
         [&] { buildObjects<3>({Elements{p}, Elements{}, Elements{p}}, twiceUnderP); },
         {Repetition::UnderOneParent, 0, cTwiceUnderP + "0"}},
        {"among the top-level elements of side 0", [&] { buildObjects<2>({Elements{p, p}, Elements{p}}, Hierarchy()); },
         {Repetition::AmongTopLevel, 0,
          "the element \"p\" is listed more than once among the top-level elements on side 0"}},
        {"among the top-level elements of side 1",
         [&] { buildObjects<2>({Elements{q}, Elements{q, p, p}}, Hierarchy()); },
         {Repetition::AmongTopLevel, 1,
          "the element \"p\" is listed more than once among the top-level elements on side 1"}},
        {"in the owner's list of side 1",
         [&] { buildObjects<2>({Elements{p}, Elements{q, p, p}}, Hierarchy(), ownersLists); },
         {Repetition::InOwnersList, 1,
          "the element \"p\" is listed more than once among the comments of \"owner 1\" on side 1"}},
        {"a text with a line break, escaped", [&] { buildObjects<2>({Elements{p}, Elements{}}, oddUnderP); },
         {Repetition::UnderOneParent, 0,
          "the element \"line\\x0Abreak\" is listed more than once among the children of \"p\" on side 0"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusalOf(c.build), c.refusal);
    }

    // In two different lists of one side (under two parents, at the top
    // level and under a parent, round a cycle) an element keeps one vertex,
    // related to each parent.
    auto const twoParents = buildObjects<2>({Elements{p, q}, Elements{}}, underPAndQ);
    EXPECT_EQ(boost::num_vertices(twoParents), 3u);
    EXPECT_EQ(boost::num_edges(twoParents), 2u);
    EXPECT_NO_THROW(buildObjects<2>({Elements{}, Elements{p, c}}, underP));
    EXPECT_NO_THROW(buildObjects<2>({Elements{p}, Elements{}}, cycle));

    // Once under its parent on each side is fine.
    auto const graph = buildObjects<2>({Elements{p}, Elements{p}}, underP);
    EXPECT_EQ(boost::num_edges(graph), 1u);
    EXPECT_EQ(graph[*boost::edges(graph).first].sides.size(), 2u);

    // The refusal stays a std::bad_alloc, with its message.
    EXPECT_THAT([&] { buildObjects<2>({Elements{p}, Elements{}}, twiceUnderP); },
                testing::ThrowsMessage<std::bad_alloc>(testing::StrEq(cTwiceUnderP + "0")));
}

// Elements are found again on their side however many there are: one by one
// for a few, through a table for more (the two ways meet at a handful).
TEST(TypedEditGraph, EveryElementIsFoundAgainWhateverTheirNumber)
{
    for (std::size_t const count : {1u, 7u, 8u, 9u, 40u}) {
        Texts texts;
        for (std::size_t i = 0; i < count; ++i)
            texts.push_back(u"e" + Text(i, u'x'));
        Elements forward;
        for (Text const& text : texts)
            forward.push_back(&text);
        Elements const backward(forward.rbegin(), forward.rend());
        Hierarchy hierarchy;
        hierarchy.children[forward[0]] = Elements(forward.begin() + 1, forward.end());
        Elements const withoutChildren{forward[0]};

        auto const flat = buildObjects<2>({forward, backward}, Hierarchy());
        ASSERT_EQ(boost::num_vertices(flat), count) << count;
        for (auto const vertex : boost::make_iterator_range(boost::vertices(flat))) {
            auto const& properties = flat[vertex];
            ASSERT_TRUE(properties.edit[0] && properties.edit[1]) << count;
            EXPECT_EQ(properties.position[0], placeIn(forward, *properties.edit[0])) << count;
            EXPECT_EQ(properties.position[1], placeIn(backward, *properties.edit[1])) << count;
        }
        auto const deep = buildObjects<2>({withoutChildren, withoutChildren}, hierarchy);
        EXPECT_EQ(boost::num_vertices(deep), count) << count;
        EXPECT_EQ(boost::num_edges(deep), count - 1) << count;
    }
}
