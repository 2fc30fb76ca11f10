/*
 * Checks the nodes that makeNode builds from data model elements: the type string, the display
 * text and the one property that carries the element itself. Sets are parsed from specs, or a link
 * is made in memory, and expectNode compares each resulting node with the expected strings. The
 * last test checks the type and display strings directly, including those of kinds for which no
 * node is built here.
 */
#include "foundation/set_fixtures.hpp"

#include "foundation/node_factories.hpp"

#include "vorda/comparison/datamodel/node_types.hpp"

#include <vorda/datamodel/link.hpp>
#include <vorda/datamodel/link_set.hpp>
#include <vorda/datamodel/requirement_item.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <kz/core/model.hpp>

#include <boost/any.hpp>
#include <boost/uuid/nil_generator.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt = vorda::testing;
using comparisons::Node;
using vorda::comparisons::datamodel::makeNode;
namespace model = vorda::datamodel;

namespace {

// The element a node embeds.
kz::core::ModelElement embedded(Node const& node)
{
    // The element must be the node's sole property. A missing key makes at() throw, and a value
    // stored under another static type, such as a typed wrapper, makes any_cast throw.
    EXPECT_EQ(node.properties.size(), 1u);
    return boost::any_cast<kz::core::ModelElement>(node.properties.at("kzc_ModelElement_Property_Pointer"));
}

// Lets a call give both expected strings in one braced list, type first.
struct Expected {
    std::string type;
    std::u16string display;
};

// T is deduced from the argument, so the static type of the element passed in selects the factory;
// a base type handle would ask for another one.
template <class T>
void expectNode(T const& element, Expected const& expected)
{
    Node const node = makeNode<T>(element);
    EXPECT_EQ(node.type, expected.type);
    EXPECT_EQ(node.display, expected.display);
    // Compares the untyped element from the node with the typed one it was made from.
    EXPECT_EQ(embedded(node), element);
}

} // namespace

TEST(NodeFactories, RequirementSetKindsShowTheirTexts)
{
    vt::RequirementItemSpec item = vt::item(12, "REQ-12");
    item.displayText = "Brake";
    item.comments.push_back(vt::comment("2021-03-05T08:00:00", "anna", "Needs a figure"));
    item.attributeItems.push_back(vt::stringAttribute("ASIL", "D"));
    // No display text is set, so the number is followed by a separator with nothing after it: "5 :
    // ".
    vt::RequirementItemSpec unnamed = vt::item(5, "k5");
    vt::RequirementItemSpec negative = vt::item(-3, "k-3");
    negative.displayText = "t";
    vt::RequirementSetSpec spec;
    spec.displayText = "Brakes";
    spec.rootItems = {item, unnamed, negative};
    spec.attributeRegistry.push_back(vt::registry("ASIL", 4));

    // Must stay alive while the nodes are checked: it holds the model that owns the set.
    auto const parsed = set_fixtures::parse(spec);
    model::RequirementSet const& set = parsed.set;
    std::vector<model::RequirementItem> const items(set->getRootItems().begin(), set->getRootItems().end());
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(items.size(), 3u);

    expectNode(set, {"kzc_RequirementSet_Node", u"Brakes"});
    expectNode(items[0], {"kzc_RequirementItem_Node", u"12 : Brake"});
    expectNode(items[1], {"kzc_RequirementItem_Node", u"5 : "});
    expectNode(items[2], {"kzc_RequirementItem_Node", u"-3 : t"});
    // A comment shows its text alone, without author or time. In the same way, the attribute item
    // below shows its name "ASIL" and not its value "D".
    expectNode(*items[0]->getComments().begin(), {"kzc_Comment_Node", u"Needs a figure"});
    expectNode(*items[0]->getAttributeItems().begin(), {"kzc_AttributeItem_Node", u"ASIL"});
    expectNode(*set->getAttributeRegistry().begin(), {"kzc_AttributeRegistry_Node", u"ASIL"});
}

TEST(NodeFactories, LinkSetKindsShowTheirTexts)
{
    // Gives the source and the three destination fields distinct letters, so the expected text
    // shows which field lands where.
    auto linkTo = [](int key, int number, std::string typeName) {
        vt::LinkSpec link = vt::link(key, number, "k");
        link.typeName = std::move(typeName);
        link.source.displayText = "a";
        link.dest.targetSet = "x";
        link.dest.targetKey = "y";
        link.dest.targetText = "z";
        return link;
    };
    vt::LinkSetSpec spec;
    spec.displayText = "Trace";
    spec.links = {linkTo(1, 7, "Implement"), linkTo(2, 8, "")};

    auto const parsed = set_fixtures::parse(spec);
    model::LinkSet const& set = parsed.set;
    std::vector<model::Link> const links(set->getLinks().begin(), set->getLinks().end());
    ASSERT_EQ(links.size(), 2u);

    expectNode(set, {"kzc_LinkSet_Node", u"Trace"});
    // The parts are number, source text, type name and destination, joined by " : ". The
    // destination is one part made of target set and target key with a bare colon, "x:y"; the
    // target text "z" is left out.
    expectNode(links[0], {"kzc_LinkItem_Node", u"7 : a : Implement : x:y"});
    // An empty type name still counts as a part.
    expectNode(links[1], {"kzc_LinkItem_Node", u"8 : a :  : x:y"});
    expectNode(links[0]->getSource(), {"kzc_Source_Node", u"Source : a"});
    // As a node of its own, the destination does show the target text, ahead of set and key, and
    // all parts use the spaced separator.
    expectNode(links[0]->getDest(), {"kzc_Destination_Node", u"Destination : z : x : y"});
}

TEST(NodeFactories, LinkWithoutEndsShowsEmptyParts)
{
    // A link made in memory without source and destination.
    kz::core::Model const memory = kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation(),
                                                           kz::core::DefaultWorkQueueFactory());
    model::Link const link = model::Link::create(memory, boost::uuids::nil_uuid());
    link->setNumber(4);
    // Both ends are missing and the type name is empty, yet every separator stays: "4", " : ",
    // nothing, " : ", nothing, " : ", and the bare colon of the empty destination.
    expectNode(link, {"kzc_LinkItem_Node", u"4 :  :  : :"});
}

TEST(NodeTypes, NameTheKindsForTheHost)
{
    using namespace vorda::comparison::datamodel;
    // These functions live in vorda::comparison, singular, while makeNode lives in
    // vorda::comparisons. Note the pairs whose names differ: LinkableItem gives the source node,
    // Reference the destination node and Link the "LinkItem" node.
    std::vector<std::pair<std::string, std::string>> const types = {
        {NodeType<model::RequirementSet>(), "kzc_RequirementSet_Node"},
        {NodeType<model::RequirementItem>(), "kzc_RequirementItem_Node"},
        {NodeType<model::LinkSet>(), "kzc_LinkSet_Node"},
        {NodeType<model::Link>(), "kzc_LinkItem_Node"},
        {NodeType<model::LinkType>(), "kzc_LinkType_Node"},
        {NodeType<model::LinkableItem>(), "kzc_Source_Node"},
        {NodeType<model::Reference>(), "kzc_Destination_Node"},
        {NodeType<model::Comment>(), "kzc_Comment_Node"},
        {NodeType<model::AttributeItem>(), "kzc_AttributeItem_Node"},
        {NodeType<model::AttributeRegistry>(), "kzc_AttributeRegistry_Node"},
        {NodeType<dummy::keyword_type>(), "kzc_Keyword_Node"},
        {RootNodeType<model::AttributeItem>(), "kzc_AttributeItems_Root_Node"},
        {RootNodeType<model::AttributeRegistry>(), "kzc_AttributeRegistries_Root_Node"},
        {RootNodeType<model::Comment>(), "kzc_Comments_Root_Node"},
        {RootNodeType<dummy::keyword_type>(), "kzc_Keywords_Root_Node"},
        {ModelElementPointer(), "kzc_ModelElement_Property_Pointer"},
    };
    for (auto const& [actual, expected] : types)
        EXPECT_EQ(actual, expected);
    // "Source" and "Destination" are also the leading words of the display texts expected for link
    // ends above.
    std::vector<std::pair<std::u16string, std::u16string>> const displays = {
        {NodeDisplay<model::LinkableItem>(), u"Source"},
        {NodeDisplay<model::Reference>(), u"Destination"},
        {NodeDisplay<model::LinkType>(), u"Link Type"},
        {RootNodeDisplay<model::AttributeItem>(), u"Attribute Items"},
        {RootNodeDisplay<model::AttributeRegistry>(), u"Attribute Registries"},
        {RootNodeDisplay<model::Comment>(), u"Comments"},
        {RootNodeDisplay<dummy::keyword_type>(), u"Keywords"},
    };
    for (auto const& [actual, expected] : displays)
        EXPECT_EQ(actual, expected);
}
