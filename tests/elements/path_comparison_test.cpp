// Every element family on the whole road of a comparison by path.

#include "element_fixtures.hpp"

#include "vorda/comparisons/compare.hpp"

#include "support/data_package_test.hpp"
#include "support/opc_package_writer.hpp"


#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace element_fixtures;

namespace {

// Per child of the vertex labelled parent: its node type and its positions.
template <std::size_t N>
using Children = std::map<std::u16string, std::tuple<std::string, std::array<boost::optional<int>, N>>>;

// Finds the parent by its label and follows its out-edges, so the result holds direct children
// only; grandchildren need a call of their own. Keying by label lets a test compare the whole map
// at once, which also catches an unexpected extra child. Siblings with the same label would
// collapse into one entry, so the sets built here give siblings distinct labels.
template <std::size_t N>
Children<N> childrenOf(comparisons::NodeEditGraph<N> const& graph, std::u16string const& parent)
{
    Children<N> children;
    for (auto const edge : boost::make_iterator_range(boost::out_edges(vertexLabelled(graph, parent), graph))) {
        auto const child = boost::target(edge, graph);
        std::string type;
        // A side where the child is absent holds no node, hence the check. The last side present
        // supplies the type, so a child that exists on one side only still reports one.
        for (auto const& node : graph[child].edit.sides)
            if (node)
                type = node->type;
        children[set_fixtures::labelOf(graph, child)] = {type, graph[child].position};
    }
    return children;
}

// The text goes into the comment and the attribute value, while the keyword and the attribute name
// stay fixed. Two versions with different texts therefore differ in two families and agree in the
// third.
template <class T>
void annotate(T& owner, std::string const& text)
{
    owner.comments.push_back(vt::comment("2021-03-05T08:00:00", "anna", text));
    owner.keywords = {"keyword"};
    owner.attributeItems.push_back(vt::stringAttribute("ASIL", text));
}

class ElementsByPath : public vorda::testing::DataPackageTest {};

} // namespace

TEST_F(ElementsByPath, RequirementSetCarriesEveryFamilyOfItsItemsAndItself)
{
    // The text varies the annotations of item 1 and the field varies the registry, so the two
    // packages differ below the item and below the set at once. Child item k2 stays the same and
    // unannotated.
    auto const version = [](std::string const& text, int field) {
        vt::RequirementItemSpec item = vt::item(1, "k1", {vt::item(2, "k2")});
        annotate(item, text);
        vt::RequirementSetSpec set;
        set.displayText = "Set";
        set.rootItems = {item};
        set.attributeRegistry = {vt::registry("R", field)};
        return vt::toXml(set);
    };
    auto const result = vorda::comparisons::requirements::compareVordax(package("a.vordax", version("old", 1)),
                                                                         package("b.vordax", version("new", 2)));
    auto const& graph = result.graph;
    using P = std::array<boost::optional<int>, 2>;

    // The registries take position 0, which moves the first root item to 1 on both sides.
    EXPECT_EQ(childrenOf(graph, u"Set"),
              (Children<2>{{u"Attribute Registries", {"kzc_AttributeRegistries_Root_Node", P{0, 0}}},
                           {u"1 : ", {"kzc_RequirementItem_Node", P{1, 1}}}}));
    // The one child item takes position 0, so the three annotation families follow at 1, 2 and 3.
    EXPECT_EQ(childrenOf(graph, u"1 : "),
              (Children<2>{{u"2 : ", {"kzc_RequirementItem_Node", P{0, 0}}},
                           {u"Comments", {"kzc_Comments_Root_Node", P{1, 1}}},
                           {u"Keywords", {"kzc_Keywords_Root_Node", P{2, 2}}},
                           {u"Attribute Items", {"kzc_AttributeItems_Root_Node", P{3, 3}}}}));
    // The comments "old" and "new" are paired into one vertex, which carries the label of the
    // first side and has a position on both.
    EXPECT_EQ(childrenOf(graph, u"Comments"), (Children<2>{{u"old", {"kzc_Comment_Node", P{0, 0}}}}));
    EXPECT_EQ(childrenOf(graph, u"Keywords"), (Children<2>{{u"keyword", {"kzc_Keyword_Node", P{0, 0}}}}));
    EXPECT_EQ(childrenOf(graph, u"Attribute Items"), (Children<2>{{u"ASIL", {"kzc_AttributeItem_Node", P{0, 0}}}}));
    EXPECT_EQ(childrenOf(graph, u"Attribute Registries"),
              (Children<2>{{u"R", {"kzc_AttributeRegistry_Node", P{0, 0}}}}));

    auto const vertices = set_fixtures::summaries(graph);
    // The registry's field, 1 against 2, marks its vertex as modified. A changed comment text does
    // not mark the comment; it shows up as a differing row instead.
    EXPECT_TRUE(vertices.at(u"R").modified);
    EXPECT_FALSE(vertices.at(u"old").modified);
    EXPECT_EQ(differingRows(rowsOf(graph, u"old")), (std::vector<std::u16string>{u"displayText"}));
    EXPECT_EQ(differingRows(rowsOf(graph, u"ASIL")), (std::vector<std::u16string>{u"value"}));
}

TEST_F(ElementsByPath, LinkSetCarriesEveryFamilyOfItsLinksAndItselfThreeWay)
{
    // The source's display text is the one thing that varies, so a difference found anywhere else
    // would be an error.
    auto const version = [](std::string const& source) {
        vt::LinkSpec link = vt::link(1, 7, "k");
        link.source.displayText = source;
        link.dest.targetSet = "x";
        annotate(link, "text");
        vt::LinkSetSpec set;
        set.displayText = "Links";
        set.links = {link};
        set.attributeRegistry = {vt::registry("R", 1)};
        return vt::toXml(set);
    };
    auto const result = vorda::comparisons::links::compareKelvx(
        package("a.kelvx", version("a")), package("b.kelvx", version("a")), package("c.kelvx", version("b")));
    auto const& graph = result.graph;
    using P = std::array<boost::optional<int>, 3>;

    // The link's label contains the source text "a". The third side has "b" there, yet shares the
    // vertex at position 1, so the changed label does not split the link.
    EXPECT_EQ(childrenOf(graph, u"Links"),
              (Children<3>{{u"Attribute Registries", {"kzc_AttributeRegistries_Root_Node", P{0, 0, 0}}},
                           {u"7 : a :  : x:", {"kzc_LinkItem_Node", P{1, 1, 1}}}}));
    // Source and destination take positions 0 and 1, which puts the annotation families at 2 to 4.
    EXPECT_EQ(childrenOf(graph, u"7 : a :  : x:"),
              (Children<3>{{u"Source : a", {"kzc_Source_Node", P{0, 0, 0}}},
                           {u"Destination :  : x : ", {"kzc_Destination_Node", P{1, 1, 1}}},
                           {u"Comments", {"kzc_Comments_Root_Node", P{2, 2, 2}}},
                           {u"Keywords", {"kzc_Keywords_Root_Node", P{3, 3, 3}}},
                           {u"Attribute Items", {"kzc_AttributeItems_Root_Node", P{4, 4, 4}}}}));
    // The source changed on the third side: one vertex, not modified, a differing row.
    EXPECT_EQ(set_fixtures::summaries(graph).at(u"Source : a").modified, (comparisons::ModifiedState<3>{}));
    EXPECT_EQ(differingRows(rowsOf(graph, u"Source : a")), (std::vector<std::u16string>{u"displayText"}));
}
