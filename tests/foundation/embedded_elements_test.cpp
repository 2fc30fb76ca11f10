// The model element a comparison node carries: the exported functions and
// the node tests of the element sub-comparators.

#include "foundation/set_fixtures.hpp"

#include "foundation/embedded_elements.hpp"
#include "foundation/node_factories.hpp"

#include "vorda/comparisons/embedded.hpp"

#include <vorda/datamodel/link.hpp>
#include <vorda/datamodel/link_set.hpp>
#include <vorda/datamodel/requirement_item.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <boost/any.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

namespace vt = vorda::testing;
namespace dm = vorda::datamodel;
using comparisons::Node;
using vorda::comparisons::datamodel::attachEmbeddedModelElement;
using vorda::comparisons::datamodel::fetchEmbeddedElement;
using vorda::comparisons::datamodel::fetchEmbeddedModelElement;
using vorda::comparisons::datamodel::hasEmbeddedModelElement;
using vorda::comparisons::datamodel::isNodeOfType;
using vorda::comparisons::datamodel::makeNode;

namespace {

using Kinds = std::tuple<dm::Link, dm::LinkSet, dm::RequirementItem, dm::RequirementSet>;

// Per kind of Kinds: whether the node passes isNodeOfType, and whether
// fetchEmbeddedElement yields the given element.
template <class... Kind>
std::string recognisedAs(boost::optional<Node> const& node, kz::core::ModelElement const& element, std::tuple<Kind...>*)
{
    // Collects the matches in the order of Kinds, each followed by a space, so an expected text
    // must end in a space too. A proper link node gives "node:kzc_LinkItem_Node
    // element:kzc_LinkItem_Node "; a node of no kind gives an empty string.
    std::string kinds;
    // The argument is a default-constructed handle that serves only to pass the type. The comma
    // fold below calls this from left to right, which keeps the order of the text fixed.
    auto const test = [&](auto kind) {
        using T = decltype(kind);
        if (isNodeOfType<T>(node))
            kinds += "node:" + vorda::comparison::datamodel::NodeType<T>() + " ";
        // An empty result is tested first, so it is not dereferenced when the node carries another
        // kind.
        if (auto const fetched = fetchEmbeddedElement<T>(node); fetched && kz::core::ModelElement(*fetched) == element)
            kinds += "element:" + vorda::comparison::datamodel::NodeType<T>() + " ";
    };
    (test(Kind{}), ...);
    return kinds;
}

// The null pointer lets the kinds be deduced from the tuple type; it is never dereferenced.
std::string recognisedAs(boost::optional<Node> const& node, kz::core::ModelElement const& element)
{
    return recognisedAs(node, element, static_cast<Kinds*>(nullptr));
}

} // namespace

TEST(EmbeddedElements, NodesOfEachKindGiveTheirElementBack)
{
    vt::RequirementSetSpec requirements;
    requirements.rootItems.push_back(vt::item(1, "k"));
    vt::LinkSetSpec links;
    links.links.push_back(vt::link(1, 1, "k"));
    auto const requirementSet = set_fixtures::parse(requirements);
    auto const linkSet = set_fixtures::parse(links);
    // The expected handles are taken from the parsed sets, so the checks compare against the very
    // elements the nodes were made from.
    dm::RequirementItem const item = *requirementSet.set->getRootItems().begin();
    dm::Link const link = *linkSet.set->getLinks().begin();

    struct Case {
        kz::core::ModelElement element;
        boost::optional<Node> node;
        std::string expected;
    };
    Case const cases[] = {
        {link, makeNode(link), "node:kzc_LinkItem_Node element:kzc_LinkItem_Node "},
        {linkSet.set, makeNode(linkSet.set), "node:kzc_LinkSet_Node element:kzc_LinkSet_Node "},
        {item, makeNode(item), "node:kzc_RequirementItem_Node element:kzc_RequirementItem_Node "},
        {requirementSet.set, makeNode(requirementSet.set),
         "node:kzc_RequirementSet_Node element:kzc_RequirementSet_Node "},
        // Sub-elements are none of the four kinds.
        {link->getSource(), makeNode(link->getSource()), ""},
    };
    // The source's node matches none of the four kinds, yet it must still report an element and
    // give it back. Carrying an element and being of a known kind are separate questions.
    for (Case const& test : cases) {
        EXPECT_EQ(recognisedAs(test.node, test.element), test.expected);
        EXPECT_TRUE(hasEmbeddedModelElement(test.node));
        EXPECT_EQ(fetchEmbeddedModelElement(test.node), test.element);
    }

    // The node's type is not what fetchEmbeddedElement goes by.
    boost::optional<Node> relabelled = makeNode(item);
    // Only the type text changes; the carried element stays a requirement item. isNodeOfType
    // follows the text and fetchEmbeddedElement the element, so the two answers now disagree.
    relabelled->type = "kzc_LinkItem_Node";
    EXPECT_EQ(recognisedAs(relabelled, item), "node:kzc_LinkItem_Node element:kzc_RequirementItem_Node ");
}

TEST(EmbeddedElements, NodesWithoutAnElement)
{
    // These cover an absent node, two kinds of node that have no model element, and a node whose
    // type alone promises one.
    boost::optional<Node> const cases[] = {
        boost::none,
        Node{"kzc_Comments_Root_Node", u"Comments", {}},
        Node{"kzc_Keyword_Node", u"safety", {}},
        Node{"kzc_LinkItem_Node", u"1 : ", {}}, // a link's type without the element
    };
    for (auto const& node : cases) {
        EXPECT_FALSE(hasEmbeddedModelElement(node));
        // The last case shows that a matching type text is not enough for isNodeOfType: the node
        // must also have an element entry. The typed fetch returns empty here, whereas the untyped
        // fetch below throws.
        EXPECT_EQ(recognisedAs(node, kz::core::ModelElement()), "");
        // The expected text is what libstdc++ puts into the exception of a failed unordered_map
        // lookup, so this check is tied to that standard library.
        EXPECT_THAT([&] { fetchEmbeddedModelElement(node); },
                    testing::ThrowsMessage<std::out_of_range>(testing::StrEq("_Map_base::at")));
    }
}

TEST(EmbeddedElements, AnEntryOfAnotherTypeIsThereButCannotBeFetched)
{
    boost::optional<Node> node = Node{"kzc_RequirementItem_Node", u"1 : ", {}};
    // Stores a string under the key meant for the element. The presence and type checks do not
    // look at the stored value's type, so they pass; both fetches cast it and throw.
    node->properties.emplace(vorda::comparison::datamodel::ModelElementPointer(), std::u16string(u"text"));
    EXPECT_TRUE(hasEmbeddedModelElement(node));
    EXPECT_TRUE(isNodeOfType<dm::RequirementItem>(node));
    EXPECT_THROW(fetchEmbeddedModelElement(node), boost::bad_any_cast);
    EXPECT_THROW(fetchEmbeddedElement<dm::RequirementItem>(node), boost::bad_any_cast);
}

TEST(EmbeddedElements, AnEmptyElementHandleIsCarriedButIsOfNoKind)
{
    boost::optional<Node> node = Node{"kzc_RequirementSet_Node", u"", {}};
    // An empty handle still creates the entry. That is why the untyped fetch returns an empty
    // handle here instead of throwing as it does for a missing entry.
    attachEmbeddedModelElement(node, kz::core::ModelElement());
    EXPECT_TRUE(hasEmbeddedModelElement(node));
    EXPECT_TRUE(isNodeOfType<dm::RequirementSet>(node));
    EXPECT_FALSE(fetchEmbeddedModelElement(node));
    EXPECT_FALSE(fetchEmbeddedElement<dm::Link>(node));
    EXPECT_FALSE(fetchEmbeddedElement<dm::LinkSet>(node));
    EXPECT_FALSE(fetchEmbeddedElement<dm::RequirementItem>(node));
    // Even the kind that matches the node's type text gives nothing, because the empty handle has
    // no class to go by.
    EXPECT_FALSE(fetchEmbeddedElement<dm::RequirementSet>(node));
}

TEST(EmbeddedElements, AttachingKeepsTheFirstElement)
{
    vt::RequirementSetSpec spec;
    spec.rootItems = {vt::item(1, "a"), vt::item(2, "b")};
    auto const parsed = set_fixtures::parse(spec);
    dm::RequirementItem const first = *parsed.set->getRootItems().begin();
    dm::RequirementItem const second = *std::next(parsed.set->getRootItems().begin());

    boost::optional<Node> node = Node{"kzc_RequirementItem_Node", u"", {}};
    attachEmbeddedModelElement(node, first);
    // The second attach neither replaces the first element nor throws, so a caller that wants
    // another element in place cannot get it by attaching again. The size of 1 shows that no
    // second entry is added.
    attachEmbeddedModelElement(node, second);
    EXPECT_EQ(fetchEmbeddedModelElement(node), first);
    EXPECT_EQ(node->properties.size(), 1u);

    // Attaching to an absent node is an error and must not create a node as a side effect.
    boost::optional<Node> absent;
    EXPECT_THROW(attachEmbeddedModelElement(absent, first), std::invalid_argument);
    EXPECT_FALSE(absent);
}
