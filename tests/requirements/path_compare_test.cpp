// Requirement-set packages compared by path: the whole road from the package
// files to the edit graph, and every way a package can fail on it.
#include "vorda/comparisons/compare.hpp"

#include "foundation/path_compare_support.hpp"

#include "support/data_part_builder.hpp"
#include "support/faulty_packages.hpp"
#include "support/data_package_test.hpp"
#include "support/opc_package_writer.hpp"

#include <kb/i18n.hpp>
#include <kz/core/model.hpp>
#include <vorda/datamodel/datamodel.hpp>

#include <boost/range/iterator_range.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace vorda::testing;
using vorda::comparisons::requirements::compareVordax;
using ::testing::HasSubstr;

using path_compare::errorOf;
using path_compare::presence;
using RequirementSet = vorda::datamodel::RequirementSet;

// Fixes the model class to RequirementSet and leaves N to be deduced, so a test passes just the
// result. It hands on a reference, and the tests keep the result in a local for as long as they
// read the sides.
template <std::size_t N>
auto const& loadedSides(comparisons::ComparisonGraph<N> const& result)
{
    return path_compare::loadedSides<RequirementSet>(result);
}

// The display text becomes the label of the root vertex, so a set built with "Brakes" is looked up
// under "Brakes" in the presence map.
RequirementSetSpec brakes(std::string const& display, std::vector<ItemEntry> items)
{
    RequirementSetSpec set;
    set.displayText = display;
    set.rootItems = std::move(items);
    return set;
}

// The number alone settles the key text and the display text, so two packages that use the same
// number describe the same item, and changeText can differ without breaking the match. For number
// 1 the key text is "REQ-1" and the vertex label is "1 : Item1".
RequirementItemSpec brakeItem(int number, std::string const& changeText)
{
    RequirementItemSpec spec = item(number, "REQ-" + std::to_string(number));
    spec.displayText = "Item" + std::to_string(number);
    spec.changeText = changeText;
    return spec;
}

class RequirementPathCompare : public vorda::testing::DataPackageTest {};

TEST_F(RequirementPathCompare, TwoWayRoad)
{
    std::u16string const base =
        package("base.vordax", toXml(brakes("Brakes", {brakeItem(1, "stops"), brakeItem(2, "holds")})));
    std::u16string const mine =
        package("mine.vordax", toXml(brakes("Brakes", {brakeItem(1, "stops faster"), brakeItem(3, "new")})));

    comparisons::ComparisonGraph<2> const result = compareVordax(base, mine);

    // One character per side in argument order: P where the element is there, - where it is not.
    // Item 1 has the same key but another change text, hence "PP modified"; item 2 is in base
    // alone and item 3 in mine alone.
    EXPECT_EQ(presence(result.graph), (std::map<std::string, std::string>{{"Brakes", "PP"},
                                                                           {"1 : Item1", "PP modified"},
                                                                           {"2 : Item2", "P-"},
                                                                           {"3 : Item3", "-P"}}));
    auto const& loaded = loadedSides(result);
    EXPECT_EQ(std::get<RequirementSet>(loaded[0])->getRootItems().size(), 2u);
    // This text occurs in mine alone, which ties index 1 to the second argument.
    EXPECT_EQ(std::get<RequirementSet>(loaded[1])->getRootItems().begin()->get()->getChangeText(), u"stops faster");
    path_compare::expectNodesOfLoadedModels<RequirementSet>(result);
}

TEST_F(RequirementPathCompare, ThreeWayRoadKeepsSideOrder)
{
    std::u16string const base = package("base.vordax", toXml(brakes("Base", {brakeItem(1, "stops")})));
    std::u16string const mine = package("mine.vordax", toXml(brakes("Mine", {brakeItem(1, "stops faster")})));
    std::u16string const theirs = package("theirs.vordax", toXml(brakes("Theirs", {brakeItem(2, "added")})));

    comparisons::ComparisonGraph<3> const result = compareVordax(base, mine, theirs);

    // The root sets are paired although their display texts differ: the label is that of side 0,
    // and the root is not marked modified. Item 1 is missing from theirs, so its third place is -.
    EXPECT_EQ(presence(result.graph),
              (std::map<std::string, std::string>{{"Base", "PPP"}, {"1 : Item1", "PP- modified"}, {"2 : Item2", "--P"}}));
    auto const& loaded = loadedSides(result);
    // The graph shows just the name "Base" for the root, so the order of the sides is read from
    // the loaded sets, whose three names all differ.
    std::vector<std::u16string> setNames;
    for (auto const& side : loaded)
        setNames.push_back(std::get<RequirementSet>(side)->getDisplayText());
    EXPECT_EQ(setNames, (std::vector<std::u16string>{u"Base", u"Mine", u"Theirs"}));
    path_compare::expectNodesOfLoadedModels<RequirementSet>(result);
}

TEST_F(RequirementPathCompare, OnePackageOnBothSidesIsLoadedTwice)
{
    std::u16string const path = package("same.vordax", toXml(brakes("Brakes", {brakeItem(1, "stops")})));
    comparisons::ComparisonGraph<2> const result = compareVordax(path, path);
    EXPECT_EQ(presence(result.graph),
              (std::map<std::string, std::string>{{"Brakes", "PP"}, {"1 : Item1", "PP"}}));
    auto const& loaded = loadedSides(result);
    // Each loaded side carries its model beside its set. The inequality is on the model handles,
    // so a single load shared by both sides would fail here even though the graph above would look
    // the same.
    EXPECT_NE(std::get<kz::core::Model>(loaded[0]), std::get<kz::core::Model>(loaded[1]));
}

TEST_F(RequirementPathCompare, APackageWithTwinsComparedWithItselfShowsNoDifference)
{
    std::u16string const path = package("twins.vordax", toXml(set_fixtures::requirementSetWithTwins()));
    // With one path given for each side the contents cannot differ, so a difference reported here
    // could come from the pairing of elements alone.
    EXPECT_THAT(set_fixtures::differencesFromItself(compareVordax(path, path).graph), testing::IsEmpty());
    EXPECT_THAT(set_fixtures::differencesFromItself(compareVordax(path, path, path).graph), testing::IsEmpty());
}

// The faulty package is side 0 and the other side is good, so the error has to come from the fault
// under test.
TEST_F(RequirementPathCompare, EachFaultOfAPackageIsItsClearError)
{
    std::string const valid = toXml(brakes("Brakes", {brakeItem(1, "stops")}));
    std::u16string const good = package("good.vordax", valid);
    std::string const bad = dir.file("bad.vordax");
    // The expected texts are fragments of the error. Two of them contain the path, which is why
    // the path is settled before the map is built and then reused for each fault. For malformed
    // XML the test asks just that a line is mentioned.
    std::map<PackageFault, std::string> const messages{
        {PackageFault::MissingFile, "cannot open the package of side 0 (\"" + bad +
                                        "\"): cannot open the package file (No such file or directory)"},
        {PackageFault::NotAZip, "cannot open the package of side 0 (\"" + bad +
                                    "\"): the package is not a readable zip archive"},
        {PackageFault::TruncatedZip, "the package is not a readable zip archive"},
        {PackageFault::NoContentTypes, "package has no [Content_Types].xml item"},
        {PackageFault::NoDataPart, "VORDA OPC package must contain only one data.xml file"},
        {PackageFault::EmptyDataPart, "data.xml from VORDA OPC package can not be empty"},
        {PackageFault::MalformedXml, "line "},
        {PackageFault::CrcMismatch, "CRC mismatch in part: \"/vordastore/data.xml\""},
        {PackageFault::ZipBomb, "100 times its compressed bytes: \"/vordastore/data.xml\""},
    };
    for (PackageFault const fault : allPackageFaults()) {
        SCOPED_TRACE(describe(fault));
        writeFaultyPackage(bad, fault, valid);
        // A fault without an entry makes at() throw, so a fault added to allPackageFaults() needs
        // its message in the map as well.
        EXPECT_THAT(errorOf([&] { compareVordax(kb::i18n::to_ustring(bad), good); }), HasSubstr(messages.at(fault)));
    }
}

// These packages can be opened and read; it is the model inside that is refused. The whole message
// is compared, not a fragment.
TEST_F(RequirementPathCompare, EachModelFaultIsItsMessage)
{
    std::u16string const good = package("good.vordax", toXml(brakes("Brakes", {brakeItem(1, "stops")})));
    struct Case {
        char const* label;
        std::string xml;
        std::string message;
    };
    // Two rules are covered, each from two directions. A model with zero or two top-level elements
    // breaks the rule of exactly one, and a single element that is a link set or a bare item
    // breaks the rule on its class.
    for (Case const& c : std::vector<Case>{
             {"link set", toXml(LinkSetSpec{}), "Input should be a requirement set kzc object"},
             {"no top-level element", wrapInModel(""), "There should be one model element"},
             {"two top-level elements", wrapInModel(toElementXml(RequirementSetSpec{}) + toElementXml(RequirementSetSpec{})),
              "There should be one model element"},
             {"a root of another class", wrapInModel("<vorda.datamodel.RequirementItem number=\"1\"/>"),
              "Input should be a requirement set kzc object"},
         }) {
        SCOPED_TRACE(c.label);
        std::u16string const bad = package("bad.vordax", c.xml);
        EXPECT_EQ(errorOf([&] { compareVordax(bad, good); }), c.message);
        // The bad package is now side 2 of three and the text stays the same, so this message
        // carries no side number, unlike the one for a package that cannot be opened.
        EXPECT_EQ(errorOf([&] { compareVordax(good, good, bad); }), c.message);
    }
}

// The three files fail with three different messages, so the message tells which side was
// reported. The position decides and not the kind of fault: swapping the link set and the empty
// package swaps the message.
TEST_F(RequirementPathCompare, TheHighestFaultySideIsReported)
{
    std::u16string const linkSet = package("links.kelvx", toXml(LinkSetSpec{}));
    std::u16string const empty = package("empty.vordax", "");
    std::u16string const two = package(
        "two.vordax", wrapInModel(toElementXml(RequirementSetSpec{}) + toElementXml(RequirementSetSpec{})));
    EXPECT_EQ(errorOf([&] { compareVordax(linkSet, empty); }), "data.xml from VORDA OPC package can not be empty");
    EXPECT_EQ(errorOf([&] { compareVordax(empty, linkSet); }), "Input should be a requirement set kzc object");
    // All three sides are faulty here. Side 2 holds the two-element model, so its message wins
    // over those of sides 0 and 1.
    EXPECT_EQ(errorOf([&] { compareVordax(linkSet, empty, two); }), "There should be one model element");
    EXPECT_EQ(errorOf([&] { compareVordax(two, linkSet, empty); }), "data.xml from VORDA OPC package can not be empty");
}

} // namespace
