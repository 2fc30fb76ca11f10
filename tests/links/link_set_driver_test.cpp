/*
 * Builds small link sets from specs, parses them, compares two or three at a time and checks the
 * resulting edit graph: which sides hold a vertex, its position on each, whether it counts as
 * modified and what its parameter rows say. In the usual path a link spec goes into a set spec, an
 * array of those is parsed and compared, and the graph is then searched by vertex label. The label
 * helper therefore has to produce exactly the text that the link helper's field values lead to.
 * Tests that care whether sides share one object skip the array helper and hand parsed sets to the
 * comparator or to compareKelvx.
 */
#include "foundation/set_fixtures.hpp"

#include "links/kelvx_opc_comparator.hpp"
#include "links/link_matching.hpp"

#include "vorda/comparisons/compare.hpp"

#include "foundation/parameter_comparison.hpp"

#include <kb/i18n.hpp>
#include <kz/core/meta/property_serializer.hpp>
#include <vorda/datamodel/link.hpp>

#include <boost/type_erasure/any_cast.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vt = vorda::testing;
using set_fixtures::EdgeSummary;
using set_fixtures::parse;
using set_fixtures::ParsedSet;
using set_fixtures::VertexSummary;
using vorda::comparisons::links::kelvxOPCComparator;
using vorda::datamodel::LinkSet;

namespace {

using Sides2 = VertexSummary<2>;
using Sides3 = VertexSummary<3>;
auto const none = boost::none;

// A link shown as "<number> : src :  : dst:key", keyed by its number.
vt::LinkSpec link(int mapKey, int number, std::string changeText = {})
{
    // The map key gives a link its place in the set, while the number and the key text "k" take
    // part in matching. Keeping them apart lets a test give two links the same number, or give one
    // link different map keys on two sides.
    vt::LinkSpec spec = vt::link(mapKey, number, "k");
    spec.source.displayText = "src";
    spec.dest.targetSet = "dst";
    spec.dest.targetKey = "key";
    // Without a change text the field stays as vt::link left it.
    if (!changeText.empty())
        spec.changeText = std::move(changeText);
    return spec;
}

std::u16string label(int number)
{
    // The gap between the two middle colons is the place of the type name, which these links lack.
    // Tests that set a type name on side 1 still look up label(10), so they rely on the vertex
    // taking its label from side 0.
    std::string const text = std::to_string(number) + " : src :  : dst:key";
    // Widening char by char is correct here because the text is plain ASCII.
    return std::u16string(text.begin(), text.end());
}

// Tells links from the root and the link ends by a leading digit. A negative number such as -4
// would not be recognised, so graphs filtered with this need non-negative numbers.
bool isLinkLabel(std::u16string const& text)
{
    return text.size() > 1 && text[0] >= u'0' && text[0] <= u'9';
}

vt::LinkSetSpec setOf(std::vector<vt::LinkSpec> links)
{
    vt::LinkSetSpec spec;
    // This text becomes the label of the root vertex, which the tests look up as u"Links".
    spec.displayText = "Links";
    spec.links = std::move(links);
    return spec;
}

// N cannot be deduced from a braced list, so callers write compare<2>({...}) or compare<3>({...}).
template <std::size_t N>
comparisons::NodeEditGraph<N> compare(std::array<vt::LinkSetSpec, N> const& specs)
{
    // Held in a local so that the parsed sets live through the whole comparison.
    auto const parsed = set_fixtures::parseAll(specs);
    return kelvxOPCComparator<N>().compareLinkSets(set_fixtures::setsOf(parsed));
}

} // namespace

TEST(LinkSetDriver, LinksHangUnderTheRootInKeyOrderOfEachSide)
{
    // Written out of key order; link 30 is preceded by another link on side 1.
    auto const graph = compare<2>({
        setOf({link(3, 30, "a"), link(1, 10)}),
        setOf({link(5, 30, "b"), link(2, 20), link(1, 10)}),
    });
    auto const vertices = set_fixtures::summaries(graph);
    EXPECT_EQ(vertices.at(label(10)), (Sides2{{true, true}, {false, false}, {0, 0}, false}));
    EXPECT_EQ(vertices.at(label(20)), (Sides2{{false, true}, {false, false}, {none, 1}, false}));
    // Positions count links in map key order, not in the order written: side 0 has keys 1 and 3,
    // which puts link 30 at 1, and side 1 has keys 1, 2 and 5, which puts it at 2. Its map keys 3
    // and 5 differ and it is matched all the same; the texts "a" and "b" make it modified.
    EXPECT_EQ(vertices.at(label(30)), (Sides2{{true, true}, {false, false}, {1, 2}, true}));
    // Links hang under the set's root only (the link ends hang under the links).
    EdgeSummary intoLinks;
    // Keeps the edges that lead into a link, whatever they start from, so a link wrongly hung
    // under another link would show up as an extra entry.
    for (auto const& [edge, sides] : set_fixtures::edges(graph))
        if (vertices.count(edge.second) && isLinkLabel(edge.second))
            intoLinks[edge] = sides;
    // An edge lists just the sides on which it exists, hence {1} for link 20, which side 0 lacks.
    EXPECT_EQ(intoLinks, (EdgeSummary{{{u"Links", label(10)}, {0, 1}},
                                      {{u"Links", label(20)}, {1}},
                                      {{u"Links", label(30)}, {0, 1}}}));
    EXPECT_EQ(vertices.at(u"Links"), (Sides2{{true, true}, {true, true}, {0, 0}, false}));
}

TEST(LinkSetDriver, ThreeWayLinkMissingInTheMiddle)
{
    // Sides 0 and 2 have to find each other although side 1 offers nothing to match through; the
    // link must end up as one vertex, not two.
    auto const graph = compare<3>({setOf({link(1, 10, "a")}), setOf({}), setOf({link(1, 10, "b")})});
    EXPECT_EQ(set_fixtures::summaries(graph).at(label(10)),
              (Sides3{{true, false, true}, {false, false, false}, {0, none, 0}, {false, true, false}}));
    EXPECT_EQ(set_fixtures::edges(graph).at({u"Links", label(10)}), (std::vector<int>{2, 4}));
}

TEST(LinkSetDriver, LinksOfOneSideSharingAKeyAllKeepAVertex)
{
    // Two links with one match key under different map keys: the later one
    // in key order is matched with side 1, the earlier one stands alone.
    auto const graph = compare<2>({setOf({link(1, 10, "first"), link(2, 10, "second")}), setOf({link(7, 10, "second")})});
    using Shape = std::pair<std::array<bool, 2>, std::array<boost::optional<int>, 2>>;
    // Two vertices carry the same label here and a lookup by label could return just one of them,
    // so the graph is walked directly.
    std::vector<Shape> shapes;
    bool anyModified = false;
    for (auto const v : boost::make_iterator_range(boost::vertices(graph))) {
        if (set_fixtures::labelOf(graph, v) != label(10))
            continue;
        shapes.emplace_back(std::array<bool, 2>{graph[v].edit.sides[0].has_value(), graph[v].edit.sides[1].has_value()},
                            graph[v].position);
        anyModified = anyModified || graph[v].edit.modified;
    }
    // On side 0 the links with map keys 1 and 2 stand at positions 0 and 1. The second is paired
    // with side 1's single link at position 0, giving {1, 0}; the first is left with {0, none}.
    EXPECT_THAT(shapes, testing::UnorderedElementsAre(Shape{{true, true}, {1, 0}}, Shape{{true, false}, {0, none}}));
    // The pair has the text "second" on both sides. Had "first" been paired instead, the texts
    // would differ and this would fail. It also shows that standing alone does not count as
    // modified.
    EXPECT_FALSE(anyModified);
}

TEST(LinkSetDriver, ModifiedExactlyWhenChangeStampOrChangeTextDiffer)
{
    struct Case {
        char const* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(vt::LinkSpec&);
        bool modified;
    };
    Case const cases[] = {
        {"nothing", [](vt::LinkSpec&) {}, false},
        {"changeStamp alone", [](vt::LinkSpec& spec) { spec.changeStamp = 8; }, true},
        {"changeText alone", [](vt::LinkSpec& spec) { spec.changeText = "other"; }, true},
        {"typeName, which only the rows show", [](vt::LinkSpec& spec) { spec.typeName = "other"; }, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        vt::LinkSpec base = link(1, 10, "text");
        // Set on both sides, so the stamp case compares 7 with 8 and the other cases compare equal
        // stamps.
        base.changeStamp = 7;
        vt::LinkSpec other = base;
        c.change(other);
        auto const graph = compare<2>({setOf({base}), setOf({other})});
        EXPECT_EQ(set_fixtures::summaries(graph).at(label(10)).modified, c.modified);
    }
}

namespace {

// Per row: the property's name, its value on each side as text ("-" where
// the side has no element) and whether the sides differ.
std::vector<std::string> rowTexts(comparisons::NodeEditGraph<2> const& graph, std::u16string const& vertexLabel)
{
    std::vector<std::string> texts;
    for (auto const v : boost::make_iterator_range(boost::vertices(graph))) {
        if (set_fixtures::labelOf(graph, v) != vertexLabel)
            continue;
        // The parameters are type-erased, and the cast throws unless they hold exactly the
        // two-sided comparison. Casting to a reference avoids a copy.
        auto const& rows = boost::type_erasure::any_cast<vorda::comparisons::VordaParameterComparison<2> const&>(
                               graph[v].parameters.get())
                               .items;
        for (auto const& row : rows) {
            std::string text;
            for (auto const& side : row.sides) {
                if (!side) {
                    text += " | -";
                    continue;
                }
                if (text.empty())
                    text = kb::i18n::to_string(side->first->getName());
                auto const& serializer = kz::core::meta::PropertySerializerRegistry::getInstance().getPropertySerializer(
                    side->second.getType(), "");
                // A property without a value is written as "(none)" and never reaches the
                // serializer. That keeps it apart from an empty text: below, linkType shows
                // "(none)" while typeName shows nothing.
                text += " | " + kb::i18n::to_string(side->second.getKindCode() == kz::core::Value::NoValue
                                                        ? u"(none)"
                                                        : serializer.serialize(side->second));
            }
            texts.push_back(text + (row.differs ? " | differs" : ""));
        }
    }
    return texts;
}

} // namespace

TEST(LinkSetDriver, ParameterRowsOfALinkAndOfTheSet)
{
    vt::LinkSpec base = link(1, 10, "old");
    base.id = vt::testUuid(1);
    base.changeStamp = 3;
    // The key time is part of the match key, so it must be equal on both sides; otherwise the
    // links would not share a vertex and there would be no two-sided rows.
    base.keyTime = "2021-03-04T10:22:33";
    base.source.id = vt::testUuid(2);
    base.dest.id = vt::testUuid(3);
    base.keywords = {"a", "b"};
    vt::LinkSpec mine = base;
    mine.changeStamp = 4;
    mine.changeText = "new";
    mine.typeName = "derives";
    mine.dest.id = vt::testUuid(4);
    vt::LinkSetSpec baseSet = setOf({base});
    vt::LinkSetSpec mineSet = setOf({mine});
    mineSet.displayText = "Links 2";

    auto const graph = compare<2>({baseSet, mineSet});
    std::string const u1 = vt::testUuid(1);
    // The vector comparison fixes the order of the rows as well as their content. The typeName row
    // is flagged as differing even though a type name alone does not make the link modified.
    EXPECT_EQ(rowTexts(graph, label(10)), (std::vector<std::string>{
                                              "number | 10 | 10",
                                              "keyText | k | k",
                                              "keyTime | 2021-03-04T10:22:33 | 2021-03-04T10:22:33",
                                              "changeStamp | 3 | 4 | differs",
                                              "changeText | old | new | differs",
                                              "typeName |  | derives | differs",
                                              "linkType | (none) | (none)",
                                              "source | " + vt::testUuid(2) + " | " + vt::testUuid(2),
                                              "dest | " + vt::testUuid(3) + " | " + vt::testUuid(4) + " | differs",
                                              "comments |  | ",
                                              "keywords | a, b | a, b",
                                              "attributeItems |  | ",
                                          }));
    // The links row lists ids, so it shows no difference here although the link behind the id has
    // changed.
    EXPECT_EQ(rowTexts(graph, u"Links"), (std::vector<std::string>{
                                             "displayText | Links | Links 2 | differs",
                                             "links | " + u1 + " | " + u1,
                                             "linkTypes |  | ",
                                             "attributeRegistry |  | ",
                                         }));
}

TEST(LinkSetDriver, SetWithTwinsComparedWithItselfShowsNoDifference)
{
    ParsedSet<LinkSet> const one = parse(set_fixtures::linkSetWithTwins());
    ParsedSet<LinkSet> const other = parse(set_fixtures::linkSetWithTwins());
    // Generic because two-way and three-way graphs are different types. The expected count is 19
    // for both, since matched elements share one vertex however many sides there are.
    auto const expectNoDifference = [](auto const& graph) {
        EXPECT_THAT(set_fixtures::differencesFromItself(graph), testing::IsEmpty());
        // Every element keeps a vertex: the set, 3 links with a source and a
        // destination each, and 2 comments, 2 attribute items and 2
        // registries, each pair with its grouping root.
        EXPECT_EQ(boost::num_vertices(graph), 1u + 3u * 3u + 3u + 3u + 3u);
    };
    {
        SCOPED_TRACE("in memory, one handle on both sides");
        expectNoDifference(kelvxOPCComparator<2>().compareLinkSets({one.set, one.set}));
    }
    {
        SCOPED_TRACE("in memory, one handle on every side");
        expectNoDifference(kelvxOPCComparator<3>().compareLinkSets({one.set, one.set, one.set}));
    }
    {
        SCOPED_TRACE("two parses");
        // Two parses give equal content in separate objects, so matching cannot lean on object
        // identity as it could with a shared handle.
        expectNoDifference(kelvxOPCComparator<2>().compareLinkSets({one.set, other.set}));
    }
    {
        SCOPED_TRACE("three-way, one parse given twice");
        expectNoDifference(kelvxOPCComparator<3>().compareLinkSets({other.set, one.set, other.set}));
    }
}

TEST(LinkSetDriver, InMemoryComparisonTakesTheSetsAsTheyAre)
{
    // The link names its link type but has no type name of its own; in
    // memory nothing fills it in.
    vt::LinkSetSpec spec = setOf({link(1, 10)});
    spec.linkTypes.push_back(vt::linkType(vt::testUuid(1), "Implement"));
    spec.links[0].linkType = vt::testUuid(1);
    ParsedSet<LinkSet> const base = parse(spec);
    ParsedSet<LinkSet> const mine = parse(spec);
    ParsedSet<LinkSet> const theirs = parse(setOf({}));
    // Makes sure the reference to the link type was resolved; otherwise a missing type name would
    // prove nothing.
    ASSERT_TRUE((*base.set->getLinks().begin())->getLinktype());

    auto const result = vorda::comparisons::links::compareKelvx(base.set, mine.set, theirs.set);
    // The pointer form of any_cast yields null when the stored type is not exactly this array,
    // which the next assertion turns into a clear failure.
    auto const* kept = boost::any_cast<std::array<LinkSet, 3>>(&result.keepAlive);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, (std::array<LinkSet, 3>{base.set, mine.set, theirs.set}));
    // The lookup itself is the check that no name was filled in: with "Implement" in the label,
    // label(10) would not be found and at() would throw.
    EXPECT_EQ(set_fixtures::summaries(result.graph).at(label(10)).present, (std::array<bool, 3>{true, true, false}));
}

TEST(LinkKey, UsesNumberKeyTextAndKeyTime)
{
    vt::LinkSpec spec = link(1, -4);
    spec.keyText = "a::b";
    auto const parsed = parse(setOf({spec}));
    // The parts are joined with "::" and not escaped, so the separator inside the key text "a::b"
    // stays as it is. An unset key time is written as "not-a-date-time", and the map key 1 does
    // not appear.
    EXPECT_EQ(vorda::comparisons::links::linkKey(*parsed.set->getLinks().begin()), "-4::a::b::not-a-date-time");
}
