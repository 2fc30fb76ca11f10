// Which vertices each element family applies to, and what a node that lies
// about its element does.

#include "element_fixtures.hpp"

#include "elements/attribute_item_comparator.hpp"
#include "elements/attribute_registry_comparator.hpp"
#include "elements/comment_comparator.hpp"
#include "elements/keyword_comparator.hpp"
#include "elements/linkable_item_comparator.hpp"
#include "elements/reference_comparator.hpp"
#include "elements/subgraph_comparator_factories.hpp"

#include "vorda/comparison/datamodel/node_types.hpp"

#include <boost/any.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace element_fixtures;
namespace vc = vorda::comparisons;

namespace {

// Holds one element for each of the comment, keyword and attribute item families. The comment text
// c is also the label by which the tests look for its vertex.
vt::RequirementItemSpec annotatedItem()
{
    vt::RequirementItemSpec item = vt::item(1, "k");
    item.comments.push_back(vt::comment("2021-03-05T08:00:00", "anna", "c"));
    item.keywords = {"w"};
    item.attributeItems.push_back(vt::stringAttribute("A", "1"));
    return item;
}

// Carries the same annotations as annotatedItem, so in the table below the two owners differ in
// just the answers of the two link end families.
vt::LinkSpec annotatedLink()
{
    vt::LinkSpec link = vt::link(1, 1, "k");
    link.comments.push_back(vt::comment("2021-03-05T08:00:00", "anna", "c"));
    link.keywords = {"w"};
    link.attributeItems.push_back(vt::stringAttribute("A", "1"));
    return link;
}

// The two-way edit with node on side 1 only.
comparisons::NodeEdit<2> onSecondSide(boost::optional<comparisons::Node> node)
{
    // Side 0 stays empty, so a comparator that looked at the first side alone would find no owner.
    // Taking an optional lets callers pass a plain node as well as a side copied from another
    // edit.
    comparisons::NodeEdit<2> edit;
    edit.sides[1] = std::move(node);
    return edit;
}

// The order here must match the columns of applies in the cases below, since the answers are
// compared by position.
std::vector<std::unique_ptr<comparisons::SubgraphComparator<2>>> allFamilies()
{
    std::vector<std::unique_ptr<comparisons::SubgraphComparator<2>>> families;
    families.push_back(std::make_unique<vc::LinkableItemComparator<2>>());
    families.push_back(std::make_unique<vc::ReferenceComparator<2>>());
    families.push_back(std::make_unique<vc::CommentComparator<2>>());
    families.push_back(std::make_unique<vc::KeywordComparator<2>>());
    families.push_back(std::make_unique<vc::AttributeItemComparator<2>>());
    families.push_back(std::make_unique<vc::AttributeRegistryComparator<2>>());
    return families;
}

} // namespace

TEST(ElementFamilies, ApplyToOwnersWithElementsOfTheFamily)
{
    // The owners stay in named variables because each holds the parsed set behind its node as well
    // as the edit; the cases copy the edit alone.
    auto const item = itemOwners<2>({std::nullopt, annotatedItem()});
    auto const bareItem = itemOwners<2>({std::nullopt, vt::item(1, "k")});
    auto const link = linkOwners<2>({std::nullopt, annotatedLink()});
    auto const bareLink = linkOwners<2>({std::nullopt, vt::link(1, 1, "k")});
    vt::RequirementSetSpec registrySet;
    registrySet.attributeRegistry.push_back(vt::registry("R", 1));
    // The array type is spelled out because setOwners deduces the kind of set from it, which a
    // bare braced list would not allow.
    auto const set = setOwners<2>(std::array<std::optional<vt::RequirementSetSpec>, 2>{std::nullopt, registrySet});
    vt::LinkSetSpec registryLinkSet;
    registryLinkSet.attributeRegistry.push_back(vt::registry("R", 1));
    auto const linkSet =
        setOwners<2>(std::array<std::optional<vt::LinkSetSpec>, 2>{std::nullopt, registryLinkSet});
    auto const bareSet =
        setOwners<2>(std::array<std::optional<vt::RequirementSetSpec>, 2>{std::nullopt, vt::RequirementSetSpec{}});
    // A comment node, and the nodes of a subgraph that carry no element.
    auto const comment = vc::CommentComparator<2>().compare(item.edit).graph;
    // A genuine comment node, taken from the result of a comparison. It lies on side 1, as the
    // item it came from had no counterpart on side 0.
    auto const commentNode = comment[vertexLabelled(comment, u"c")].edit.sides[1];
    comparisons::Node const root{"kzc_Comments_Root_Node", u"Comments", {}};
    comparisons::Node const keyword{"kzc_Keyword_Node", u"w", {}};

    // The two answers differ in strength. ownerType depends on the kind of node, so it can be true
    // while all entries of applies are false: it tells that asking the families is worthwhile, not
    // that elements exist.
    struct Case {
        char const* owner;
        comparisons::NodeEdit<2> edit;
        std::vector<bool> applies; // source, destination, comments, keywords, attribute items, registries
        bool ownerType;            // what the drivers' quick test answers
    };
    // Bare owners are listed next to annotated ones so that the owner's kind stays the same while
    // its elements go away. The bare link still answers true for source and destination, whereas
    // the bare item answers false throughout.
    std::vector<Case> const cases = {
        {"annotated item", item.edit, {false, false, true, true, true, false}, true},
        {"bare item", bareItem.edit, {false, false, false, false, false, false}, true},
        {"annotated link", link.edit, {true, true, true, true, true, false}, true},
        {"bare link", bareLink.edit, {true, true, false, false, false, false}, true},
        {"requirement set", set.edit, {false, false, false, false, false, true}, true},
        {"link set", linkSet.edit, {false, false, false, false, false, true}, true},
        {"set without registries", bareSet.edit, {false, false, false, false, false, false}, true},
        {"comment", onSecondSide(commentNode), {false, false, false, false, false, false}, false},
        {"grouping root", onSecondSide(root), {false, false, false, false, false, false}, false},
        {"keyword", onSecondSide(keyword), {false, false, false, false, false, false}, false},
        {"nothing", comparisons::NodeEdit<2>{}, {false, false, false, false, false, false}, false},
    };
    auto const families = allFamilies();
    for (Case const& test : cases) {
        std::vector<bool> applies;
        for (auto const& family : families)
            applies.push_back(family->isApplicable(test.edit));
        // The whole row is compared at once, and the owner's name is printed to tell which case
        // failed.
        EXPECT_EQ(applies, test.applies) << test.owner;
        EXPECT_EQ(vc::mayOwnFamilyElements<2>(test.edit), test.ownerType) << test.owner;
    }
}

TEST(ElementFamilies, ANodeWhoseEntryIsNoModelElementFailsClearly)
{
    comparisons::Node item{"kzc_RequirementItem_Node", u"1 : ", {}};
    // The entry sits under the key where the comparators look for the model element, but holds a
    // string. The lookup thus succeeds and the cast fails, which must surface as an exception and
    // not pass for an owner without elements.
    item.properties.emplace(vorda::comparison::datamodel::ModelElementPointer(), std::string("not an element"));
    comparisons::Node link = item;
    link.type = "kzc_LinkItem_Node";

    // Whether there are comments can only be learned from the element itself, so this family
    // already throws when asked if it applies.
    EXPECT_THROW(vc::CommentComparator<2>().isApplicable(onSecondSide(item)), boost::bad_any_cast);
    EXPECT_THROW(vc::CommentComparator<2>().compare(onSecondSide(item)), boost::bad_any_cast);
    EXPECT_THROW(vc::KeywordComparator<2>().compare(onSecondSide(link)), boost::bad_any_cast);
    // The link ends qualify by the node's kind alone, and fail when they read the link.
    EXPECT_TRUE(vc::LinkableItemComparator<2>().isApplicable(onSecondSide(link)));
    EXPECT_THROW(vc::LinkableItemComparator<2>().compare(onSecondSide(link)), boost::bad_any_cast);
}

// A node of an owner's type that carries an element of another kind yields
// no elements, rather than reading the element as the owner it is not.
TEST(ElementFamilies, ANodeOfTheWrongElementKindHasNoChildren)
{
    // Here the entry is a real model element, unlike in the test before, so the cast succeeds. The
    // mismatch lies between the node's type, which says item, and its element, which is a link
    // with a comment.
    auto const link = linkOwners<2>({std::nullopt, annotatedLink()});
    comparisons::Node posing = *link.edit.sides[1];
    posing.type = "kzc_RequirementItem_Node";
    EXPECT_FALSE(vc::CommentComparator<2>().isApplicable(onSecondSide(posing)));
    auto const graph = vc::CommentComparator<2>().compare(onSecondSide(posing)).graph;
    // The graph is not required to be empty; what counts is that the link's comment c did not get
    // into it.
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph)))
        EXPECT_NE(set_fixtures::labelOf(graph, vertex), u"c");

    auto const itemOwner = itemOwners<2>({std::nullopt, annotatedItem()});
    comparisons::Node item = *itemOwner.edit.sides[1];
    item.type = "kzc_LinkItem_Node";
    // The reverse mix-up: an item's element under a link's node type. It has no source to offer,
    // and the link end family makes no vertex at all.
    EXPECT_EQ(boost::num_vertices(vc::LinkableItemComparator<2>().compare(onSecondSide(item)).graph), 0u);
}
