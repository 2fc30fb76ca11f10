// Each element family's key, modified rule and grouping root, through its
// sub-comparator on the vertex of one owner.

#include "element_fixtures.hpp"

#include "elements/attribute_item_comparator.hpp"
#include "elements/attribute_registry_comparator.hpp"
#include "elements/comment_comparator.hpp"
#include "elements/keyword_comparator.hpp"
#include "elements/linkable_item_comparator.hpp"
#include "elements/reference_comparator.hpp"

#include <kz/core/model.hpp>
#include <vorda/datamodel/attribute_item.hpp>

#include <boost/uuid/nil_generator.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace element_fixtures;
using set_fixtures::EdgeSummary;
using set_fixtures::VertexSummary;

namespace {

using Sides2 = VertexSummary<2>;
using Sides3 = VertexSummary<3>;
using Summaries2 = std::map<std::u16string, Sides2>;
// Marks a side without a place in the expected summaries; std::nullopt is used for inputs that are
// left out.
auto const none = boost::none;
using Names = std::vector<std::u16string>;

// The summaries of the element vertices of a two-way subgraph, every
// grouping root left out.
Summaries2 elementsOf(comparisons::NodeEditGraph<2> const& graph, std::u16string const& root)
{
    // The map has one entry per label, so vertices that share a label cannot be told apart here;
    // such a test has to walk the graph itself. Erasing a root that is absent does nothing, so
    // this does not check that the root exists.
    Summaries2 all = set_fixtures::summaries(graph);
    all.erase(root);
    return all;
}

// This helper and the next two start from the same number and key text, so the owners on all sides
// are alike except for the elements under test.
vt::RequirementItemSpec itemWithComments(std::vector<vt::CommentEntry> comments)
{
    vt::RequirementItemSpec item = vt::item(1, "k");
    item.comments = std::move(comments);
    return item;
}

vt::RequirementItemSpec itemWithKeywords(std::vector<std::string> keywords)
{
    vt::RequirementItemSpec item = vt::item(1, "k");
    item.keywords = std::move(keywords);
    return item;
}

vt::RequirementItemSpec itemWithAttributes(std::vector<vt::AttributeItemSpec> attributes)
{
    vt::RequirementItemSpec item = vt::item(1, "k");
    item.attributeItems = std::move(attributes);
    return item;
}

// An empty list gives a set without registries, which is not the same as a side without a set: the
// owner is still there.
vt::RequirementSetSpec setWithRegistries(std::vector<vt::AttributeRegistrySpec> registries)
{
    vt::RequirementSetSpec set;
    set.displayText = "Set";
    set.attributeRegistry = std::move(registries);
    return set;
}

// The first text goes into the source and the second into the destination, so a test can vary one
// end and leave the other at its default.
vt::LinkSpec linkFrom(std::string sourceText, std::string destinationText = "d")
{
    vt::LinkSpec link = vt::link(1, 7, "k");
    link.source.displayText = std::move(sourceText);
    link.dest.targetSet = std::move(destinationText);
    return link;
}

// A common time for the comments, so that a test can let the author alone decide whether two of
// them pair.
constexpr char const* kTime = "2021-03-05T08:00:00";

} // namespace

// Comments pair by their time and author; the text takes no part in the key
// or in the modified state, and shows only in the parameter rows.
TEST(CommentFamily, KeyIsTimeAndAuthor)
{
    // A summary lists, in this order, the sides where the vertex is present, the sides where it
    // hangs directly below the owner, its place on each side, and whether it is modified.
    struct Case {
        vt::CommentSpec first;
        vt::CommentSpec second;
        Summaries2 expected;
        Names differing; // rows of the first label's vertex that differ
    };
    // In the first case time and author agree, so old and new become one vertex, labelled from the
    // first side and not modified, with the changed text visible in the displayText row. In the
    // second the author differs, in the third the time by one second, and either is enough to give
    // two vertices with one side each.
    std::vector<Case> const cases = {
        {vt::comment(kTime, "anna", "old"), vt::comment(kTime, "anna", "new"),
         {{u"old", {{true, true}, {false, false}, {0, 0}, false}}}, {u"displayText"}},
        {vt::comment(kTime, "anna", "old"), vt::comment(kTime, "annb", "new"),
         {{u"old", {{true, false}, {false, false}, {0, none}, false}},
          {u"new", {{false, true}, {false, false}, {none, 0}, false}}},
         {}},
        {vt::comment(kTime, "anna", "old"), vt::comment("2021-03-05T08:00:01", "anna", "new"),
         {{u"old", {{true, false}, {false, false}, {0, none}, false}},
          {u"new", {{false, true}, {false, false}, {none, 0}, false}}},
         {}},
    };
    for (Case const& test : cases) {
        auto const owners = itemOwners<2>({itemWithComments({test.first}), itemWithComments({test.second})});
        auto const graph = vorda::comparisons::CommentComparator<2>().compare(owners.edit).graph;
        EXPECT_EQ(elementsOf(graph, u"Comments"), test.expected);
        // The label old exists in each case because it comes from side 0. Where its vertex has no
        // partner there is nothing to differ from, hence the empty lists.
        EXPECT_EQ(differingRows(rowsOf(graph, u"old")), test.differing);
        EXPECT_EQ(rowNames(rowsOf(graph, u"old")), (Names{u"keyTime", u"keyText", u"displayText"}));
    }
}

TEST(CommentFamily, RootStandsOnTheSidesWithCommentsAndCopiesTheOwnersFlags)
{
    // Both sides have an owner but only side 1 has comments, so the root must follow the comments
    // and not the owner.
    auto owners = itemOwners<2>({vt::item(1, "k"), itemWithComments({vt::comment(kTime, "a", "c0"),
                                                                       vt::comment(kTime, "b", "c1"),
                                                                       vt::comment(kTime, "c", "c2")})});
    // Set by hand, as the fixture leaves the flag unset. The root must take it over, while the
    // three comments below stay unmodified.
    owners.edit.modified = true;
    auto const graph = vorda::comparisons::CommentComparator<2>().compare(owners.edit).graph;

    auto const vertices = set_fixtures::summaries(graph);
    EXPECT_EQ(vertices.at(u"Comments"), (Sides2{{false, true}, {false, true}, {none, 0}, true}));
    // The place of a comment is its index in the owner's list: c0 at 0, c1 at 1, c2 at 2.
    for (int place = 0; place < 3; ++place)
        EXPECT_EQ(vertices.at(u16("c" + std::to_string(place))),
                  (Sides2{{false, true}, {false, false}, {none, place}, false}));
    // Each edge leads from the root to one comment and is listed for side 1 only, the side where
    // both of its ends exist.
    EXPECT_EQ(set_fixtures::edges(graph), (EdgeSummary{{{u"Comments", u"c0"}, {1}},
                                                       {{u"Comments", u"c1"}, {1}},
                                                       {{u"Comments", u"c2"}, {1}}}));
    auto const root = vertexLabelled(graph, u"Comments");
    EXPECT_EQ(graph[root].edit.sides[1]->type, "kzc_Comments_Root_Node");
    EXPECT_TRUE(graph[root].edit.sides[1]->properties.empty());
    // The root stands for no model element, so it has neither properties nor rows to compare.
    EXPECT_FALSE(graph[root].parameters.valid());
}

// Two children of one side under one key: the later one pairs with the other
// sides, the earlier keeps a vertex of its own, and every child keeps its
// place in its side's order.
TEST(ElementFamilies, ChildrenOfOneSideSharingAKeyAllKeepAVertex)
{
    // All three comments share time and author. On side 0, x2 comes after x1 and so pairs with y,
    // giving the places 1 and 0; x1 remains at place 0 with no partner.
    auto const comments = itemOwners<2>({itemWithComments({vt::comment(kTime, "anna", "x1"),
                                                           vt::comment(kTime, "anna", "x2")}),
                                         itemWithComments({vt::comment(kTime, "anna", "y")})});
    EXPECT_EQ(elementsOf(vorda::comparisons::CommentComparator<2>().compare(comments.edit).graph, u"Comments"),
              (Summaries2{{u"x1", {{true, false}, {false, false}, {0, none}, false}},
                          {u"x2", {{true, true}, {false, false}, {1, 0}, false}}}));

    // Attribute items of one map under different map keys with one key text.
    vt::AttributeItemSpec first = vt::stringAttribute("a", "1");
    vt::AttributeItemSpec second = vt::stringAttribute("b", "2");
    // The different map keys a and b let both items live in one map, and the common key text K
    // makes them collide in the comparison.
    first.keyText = second.keyText = "K";
    auto const items = itemOwners<2>({itemWithAttributes({first, second}), itemWithAttributes({})});
    auto const graph = vorda::comparisons::AttributeItemComparator<2>().compare(items.edit).graph;
    // Both vertices carry the label K, so a map by label would not show the two of them. Their
    // places are collected from the graph instead.
    std::vector<boost::optional<int>> places;
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph)))
        if (set_fixtures::labelOf(graph, vertex) == u"K")
            places.push_back(graph[vertex].position[0]);
    // The order in which the vertices come out is not part of the rule, only that places 0 and 1
    // both survive.
    EXPECT_THAT(places, testing::UnorderedElementsAre(0, 1));
}

// A proxy in a comment sequence is resolved when the comparison reads it, and
// the sequence keeps the resolved comment; a proxy that resolves to nothing
// stays and is compared as a comment of its own.
TEST(CommentFamily, ProxiesAreResolvedOrLeftInPlace)
{
    vt::CommentSpec elsewhere = vt::comment(kTime, "anna", "kept elsewhere");
    // A fixed id lets the proxy below name this comment by a hash sign followed by the id. The
    // comment belongs to the first root item, the proxies to the second.
    elsewhere.id = vt::testUuid(42);
    vt::RequirementSetSpec set;
    set.rootItems.push_back(itemWithComments({elsewhere}));
    // The second reference matches no id in the document, so that proxy has nothing to resolve to.
    set.rootItems.push_back(itemWithComments({vt::commentProxy("#" + vt::testUuid(42)), vt::commentProxy("#nowhere")}));
    auto const parsed = set_fixtures::parse(set);
    // The second root item, the one that holds the two proxies.
    auto const withProxies = *std::next(parsed.set->getRootItems().begin());

    comparisons::NodeEdit<2> edit;
    edit.sides[0] = vorda::comparisons::datamodel::makeNode(withProxies);
    auto const graph = vorda::comparisons::CommentComparator<2>().compare(edit).graph;

    auto const vertices = set_fixtures::summaries(graph);
    // The resolved comment shows its own text at the proxy's place 0. The unresolved one has an
    // empty label and still takes up place 1, so it is neither dropped nor merged with its
    // neighbour.
    EXPECT_EQ(vertices.at(u"kept elsewhere"), (Sides2{{true, false}, {false, false}, {0, none}, false}));
    EXPECT_EQ(vertices.at(u""), (Sides2{{true, false}, {false, false}, {1, none}, false}));

    // Read after the comparison on purpose, since it is the comparison that puts the resolved
    // comment into the sequence.
    auto const stored = withProxies->getPropertyValue(
        withProxies->getClass()->findProperty(u"comments"),
        kz::core::ModelElementImpl::ReflectionPrivateTag::PRIVATE_ACCESS);
    ASSERT_EQ(stored.getItems().size(), 2u);
    auto const first = std::get<kz::core::ModelElement>(stored.getItems()[0]);
    EXPECT_FALSE(first->isProxy());
    // The sequence now holds the same element that the first root item contains, not a copy of it.
    EXPECT_EQ(first, kz::core::ModelElement(*(*parsed.set->getRootItems().begin())->getComments().begin()));
    EXPECT_TRUE(std::get<kz::core::ModelElement>(stored.getItems()[1])->isProxy());
}

// Keywords pair by their exact text; a text repeated on one side is one
// vertex there, at its last place.
TEST(KeywordFamily, KeyIsTheExactText)
{
    // No list of differing rows is needed here, because keyword vertices have no rows.
    struct Case {
        std::vector<std::string> first;
        std::vector<std::string> second;
        Summaries2 expected;
    };
    // The second case shows that letter case and a trailing blank count: a, A and the a followed
    // by a blank stay three vertices. In the third, a stands at places 0 and 2 of the first side
    // and becomes one vertex at place 2, paired with place 0 of the other side. This is unlike
    // comments, where a repeated key keeps a vertex for each child.
    std::vector<Case> const cases = {
        {{"a", "b"}, {"b", "c"},
         {{u"a", {{true, false}, {false, false}, {0, none}, false}},
          {u"b", {{true, true}, {false, false}, {1, 0}, false}},
          {u"c", {{false, true}, {false, false}, {none, 1}, false}}}},
        {{"a"}, {"A", "a "},
         {{u"a", {{true, false}, {false, false}, {0, none}, false}},
          {u"A", {{false, true}, {false, false}, {none, 0}, false}},
          {u"a ", {{false, true}, {false, false}, {none, 1}, false}}}},
        {{"a", "b", "a"}, {"a"},
         {{u"a", {{true, true}, {false, false}, {2, 0}, false}},
          {u"b", {{true, false}, {false, false}, {1, none}, false}}}},
    };
    for (Case const& test : cases) {
        auto owners = itemOwners<2>({itemWithKeywords(test.first), itemWithKeywords(test.second)});
        // With the owner flagged as modified, the root is expected to be modified and the keywords
        // are not, so a flag that leaked down to the elements would be noticed.
        owners.edit.modified = true;
        auto const graph = vorda::comparisons::KeywordComparator<2>().compare(owners.edit).graph;
        EXPECT_EQ(elementsOf(graph, u"Keywords"), test.expected);
        EXPECT_EQ(set_fixtures::summaries(graph).at(u"Keywords"),
                  (Sides2{{true, true}, {true, true}, {0, 0}, true}));
        for (auto const vertex : boost::make_iterator_range(boost::vertices(graph))) {
            // Holds for the root and the keywords alike: a keyword is a plain string, so its label
            // is all that its node carries.
            EXPECT_FALSE(graph[vertex].parameters.valid());
            for (auto const& node : graph[vertex].edit.sides) {
                if (node) {
                    EXPECT_TRUE(node->properties.empty());
                }
            }
        }
    }
}

// Attribute items pair by key text and are never modified; their rows cover
// the item's own class first, then its superclasses.
TEST(AttributeItemFamily, KeyIsTheKeyTextAndValuesShowInTheRows)
{
    // ASIL is on both sides with the values C and D, to separate pairing from a change of value.
    // The pair x and X has equal values, so nothing but letter case keeps the two apart.
    auto const first = itemWithAttributes({vt::stringAttribute("ASIL", "C"), vt::stringAttribute("x", "1")});
    auto const second = itemWithAttributes({vt::stringAttribute("ASIL", "D"), vt::stringAttribute("X", "1")});
    auto const owners = itemOwners<2>({first, second});
    auto const graph = vorda::comparisons::AttributeItemComparator<2>().compare(owners.edit).graph;

    EXPECT_EQ(elementsOf(graph, u"Attribute Items"),
              (Summaries2{{u"ASIL", {{true, true}, {false, false}, {0, 0}, false}},
                          {u"X", {{false, true}, {false, false}, {none, 1}, false}},
                          {u"x", {{true, false}, {false, false}, {1, none}, false}}}));
    EXPECT_EQ(rowNames(rowsOf(graph, u"ASIL")), (Names{u"value", u"keyText", u"owner", u"modifiedAt"}));
    // The change from C to D appears in this row only; the vertex above is still expected to be
    // unmodified.
    EXPECT_EQ(differingRows(rowsOf(graph, u"ASIL")), (Names{u"value"}));
}

TEST(AttributeItemFamily, ThreeWayRowsFollowTheClassOfTheFirstPresentSide)
{
    // K is an integer item on side 1 and a string item on side 2, while the item on side 0 has no
    // attributes. The rows therefore need one class to follow, and the first side cannot provide
    // it.
    auto const owners = itemOwners<3>({itemWithAttributes({}), itemWithAttributes({vt::integerAttribute("K", 5)}),
                                       itemWithAttributes({vt::stringAttribute("K", "5")})});
    auto const graph = vorda::comparisons::AttributeItemComparator<3>().compare(owners.edit).graph;

    EXPECT_EQ(set_fixtures::summaries(graph).at(u"Attribute Items").present, (std::array<bool, 3>{false, true, true}));
    auto const& rows = rowsOf(graph, u"K");
    // The checks below index the first row, so an empty list must end the test.
    ASSERT_FALSE(rows.empty());
    EXPECT_FALSE(rows[0].sides[0]);
    // Side 1 is the first side with the item, so its integer class supplies the value property.
    // Side 2 is listed under that same property although its own item is of the string class.
    EXPECT_EQ(rows[0].sides[2]->first, rows[0].sides[1]->first);
    EXPECT_EQ(rows[0].sides[1]->first->getOwningClass(), vorda::datamodel::AttributeItem::integerItemClass());
}

// Registries pair by key text and are modified when their integer field differs.
TEST(AttributeRegistryFamily, ModifiedByTheIntegerField)
{
    // The three modified flags compare base with mine, base with theirs, and mine with theirs, in
    // that order.
    struct Case {
        std::optional<int> base, mine, theirs; // integer fields; none: the set has no such registry
        comparisons::ModifiedState<3> modified;
    };
    // With 5, 5 and 7 the base and mine agree, so the first flag is false and both comparisons
    // with theirs are true. With mine absent, the two comparisons that involve it are false and
    // only base against theirs, 5 against 7, remains. With the base absent, only mine against
    // theirs, 1 against 2, can be true.
    std::vector<Case> const cases = {
        {5, 5, 5, {false, false, false}},
        {5, 5, 7, {false, true, true}},
        {5, std::nullopt, 7, {false, true, false}},
        {std::nullopt, 1, 2, {false, false, true}},
    };
    for (Case const& test : cases) {
        // A missing field gives a set without the registry, so the owner is present on all three
        // sides and only the registry comes and goes.
        auto const set = [](std::optional<int> field) {
            return field ? setWithRegistries({vt::registry("R", *field, "same")}) : setWithRegistries({});
        };
        auto const owners = setOwners<3>(std::array<std::optional<vt::RequirementSetSpec>, 3>{
            set(test.base), set(test.mine), set(test.theirs)});
        auto const graph = vorda::comparisons::AttributeRegistryComparator<3>().compare(owners.edit).graph;
        auto const vertices = set_fixtures::summaries(graph);
        EXPECT_EQ(vertices.at(u"R").modified, test.modified);
        EXPECT_EQ(vertices.at(u"R").present,
                  (std::array<bool, 3>{bool(test.base), bool(test.mine), bool(test.theirs)}));
        // The root appears on just the sides that have a registry, and it stays unmodified even
        // when the registry below it is modified, since the owner's own flags are unset.
        EXPECT_EQ(vertices.at(u"Attribute Registries").present, vertices.at(u"R").present);
        EXPECT_EQ(vertices.at(u"Attribute Registries").modified, (comparisons::ModifiedState<3>{}));
    }

    // Another property only shows in the rows.
    auto const owners = setOwners<2>(std::array<std::optional<vt::RequirementSetSpec>, 2>{
        setWithRegistries({vt::registry("R", 1, "old")}), setWithRegistries({vt::registry("R", 1, "new")})});
    // The integer field is 1 on both sides and only the description changes, so the vertex stays
    // unmodified while its row reports the difference.
    auto const graph = vorda::comparisons::AttributeRegistryComparator<2>().compare(owners.edit).graph;
    EXPECT_FALSE(set_fixtures::summaries(graph).at(u"R").modified);
    EXPECT_EQ(differingRows(rowsOf(graph, u"R")), (Names{u"description"}));
}

// The ends of a link pair by their role: one vertex, never modified, directly
// below the link on the sides where it exists.
TEST(LinkEndFamilies, EndsPairByRole)
{
    struct Case {
        std::optional<vt::LinkSpec> first, second;
        Sides2 expected;
        Names differing;
    };
    // In the second case the source text changes from a to b. The role is still the same, so there
    // is one unmodified vertex and the change shows in the displayText row. In the third there is
    // no link on side 0, and the source exists on side 1 alone.
    std::vector<Case> const cases = {
        {linkFrom("a"), linkFrom("a"), {{true, true}, {true, true}, {0, 0}, false}, {}},
        {linkFrom("a"), linkFrom("b"), {{true, true}, {true, true}, {0, 0}, false}, {u"displayText"}},
        {std::nullopt, linkFrom("a"), {{false, true}, {false, true}, {none, 0}, false}, {}},
    };
    for (Case const& test : cases) {
        auto const owners = linkOwners<2>({test.first, test.second});
        auto const graph = vorda::comparisons::LinkableItemComparator<2>().compare(owners.edit).graph;
        // A second vertex would mean that the ends were paired by their content. There is no
        // grouping root either, which is why no edges are expected.
        ASSERT_EQ(boost::num_vertices(graph), 1u);
        EXPECT_EQ(boost::num_edges(graph), 0u);
        auto const vertex = *boost::vertices(graph).first;
        // The label of an end depends on its text, so the single entry is taken by position and
        // not looked up by name.
        EXPECT_EQ(set_fixtures::summaries(graph).begin()->second, test.expected);
        EXPECT_EQ(differingRows(rowsOf(graph, set_fixtures::labelOf(graph, vertex))), test.differing);
        for (auto const& node : graph[vertex].edit.sides) {
            if (node) {
                EXPECT_EQ(node->type, "kzc_Source_Node");
            }
        }
    }

    // The sources are equal and the destinations differ, x against y, with no link in the middle.
    // The destination must keep the places of sides 0 and 2 and leave side 1 empty.
    auto const owners = linkOwners<3>({linkFrom("a", "x"), std::nullopt, linkFrom("a", "y")});
    auto const graph = vorda::comparisons::ReferenceComparator<3>().compare(owners.edit).graph;
    ASSERT_EQ(boost::num_vertices(graph), 1u);
    auto const vertex = *boost::vertices(graph).first;
    // All three modified flags stay false although the targetSet of the two destinations differs.
    EXPECT_EQ(set_fixtures::summaries(graph).begin()->second,
              (Sides3{{true, false, true}, {true, false, true}, {0, none, 0}, {false, false, false}}));
    EXPECT_EQ(graph[vertex].edit.sides[0]->type, "kzc_Destination_Node");
    EXPECT_EQ(differingRows(rowsOf(graph, set_fixtures::labelOf(graph, vertex))), (Names{u"targetSet"}));
}

// A link made in memory without its ends has no end to pair: its side stays
// empty, and a vertex holding nothing is never made.
TEST(LinkEndFamilies, LinkBuiltWithoutEndsHasNoEndOnItsSide)
{
    kz::core::Model const memory = kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation(),
                                                           kz::core::DefaultWorkQueueFactory());
    // Created directly in a model with neither setSource nor setDest called, so the link itself
    // exists but has no ends.
    auto const withoutEnds = vorda::datamodel::Link::create(memory, boost::uuids::nil_uuid());
    auto const bare = vorda::comparisons::datamodel::makeNode(withoutEnds);
    auto owners = linkOwners<2>({std::nullopt, linkFrom("a")});
    // Puts the link without ends beside a parsed one, so both sides have an owner and only side 1
    // has a source.
    owners.edit.sides[0] = bare;

    auto const graph = vorda::comparisons::LinkableItemComparator<2>().compare(owners.edit).graph;
    ASSERT_EQ(boost::num_vertices(graph), 1u);
    // The presence of the link on side 0 is not enough: the vertex must be marked present on side
    // 1 only, where there is an end.
    EXPECT_EQ(set_fixtures::summaries(graph).at(u"Source : a"),
              (Sides2{{false, true}, {false, true}, {none, 0}, false}));

    // Now neither side has an end to offer, so the result must be an empty graph and not a vertex
    // with two empty sides. The destination family is used this time, to cover the other role.
    owners.edit.sides[1] = bare;
    EXPECT_EQ(boost::num_vertices(vorda::comparisons::ReferenceComparator<2>().compare(owners.edit).graph), 0u);
}
