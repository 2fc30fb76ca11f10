// Link-set packages compared by path: the road from the package files to the
// edit graph, the link type names filled in on loading, and the errors.
#include "vorda/comparisons/compare.hpp"

#include "foundation/path_compare_support.hpp"

#include "support/data_part_builder.hpp"
#include "support/data_package_test.hpp"
#include "support/opc_package_writer.hpp"

#include <vorda/datamodel/datamodel.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace vorda::testing;
using path_compare::errorOf;
using path_compare::presence;
using vorda::comparisons::links::compareKelvx;
using vorda::datamodel::LinkSet;
using Presence = std::map<std::string, std::string>;

// Shared by the links that refer to the type and the set that defines it; loading can find the
// name "derives" only while both use the same id.
std::string const kDerivesId = testUuid(1);

// A link shown as "<number> : src : <type name> : dst:key"; without a type
// name of its own it refers to the link type "derives".
LinkSpec traceLink(int number, std::string const& changeText, std::optional<std::string> typeName = {})
{
    // Number, map key and key text all follow from one argument, so links made with equal numbers
    // match across packages, and a higher number comes later in the set.
    LinkSpec spec = link(number, number, "L-" + std::to_string(number));
    spec.source.displayText = "src";
    spec.dest.targetSet = "dst";
    spec.dest.targetKey = "key";
    spec.changeText = changeText;
    spec.typeName = typeName;
    // Set even when the link has its own type name, which lets a test check that the own name wins
    // over the referenced one.
    spec.linkType = kDerivesId;
    return spec;
}

LinkSetSpec traceSpec(std::string const& display, std::vector<LinkSpec> links)
{
    LinkSetSpec set;
    set.displayText = display;
    // Every set defines the type its links refer to, including sets whose links all bring their
    // own names.
    set.linkTypes = {linkType(kDerivesId, "derives")};
    set.links = std::move(links);
    return set;
}

std::string trace(std::string const& display, std::vector<LinkSpec> links)
{
    return toXml(traceSpec(display, std::move(links)));
}

// The presence of the set's root and of the links; the link ends below each
// link are the link-end comparators' own.
template <std::size_t N>
Presence setAndLinks(comparisons::NodeEditGraph<N> const& graph)
{
    Presence rows = presence(graph);
    // The loop header has no increment because erase already returns the following row; advancing
    // again would skip one. Calling rfind with position 0 tests for a prefix.
    for (auto row = rows.begin(); row != rows.end();)
        row = row->first.rfind("Source : ", 0) == 0 || row->first.rfind("Destination : ", 0) == 0 ? rows.erase(row)
                                                                                                  : std::next(row);
    return rows;
}

class LinkPathCompare : public vorda::testing::DataPackageTest {};

TEST_F(LinkPathCompare, TwoWayAndThreeWayRoads)
{
    // Link 1 changes its text from "a" to "a2" in mine and is missing from theirs, link 2 is
    // missing from mine, and link 3 exists in mine alone.
    std::u16string const base = package("base.kelvx", trace("Trace", {traceLink(1, "a"), traceLink(2, "b")}));
    std::u16string const mine = package("mine.kelvx", trace("Trace", {traceLink(1, "a2"), traceLink(3, "c")}));
    std::u16string const theirs = package("theirs.kelvx", trace("Trace", {traceLink(2, "b")}));

    comparisons::ComparisonGraph<2> const twoWay = compareKelvx(base, mine);
    // Each letter stands for one side in argument order: P where the element is present, a dash
    // where it is not.
    EXPECT_EQ(setAndLinks(twoWay.graph), (Presence{{"Trace", "PP"},
                                                {"1 : src : derives : dst:key", "PP modified"},
                                                {"2 : src : derives : dst:key", "P-"},
                                                {"3 : src : derives : dst:key", "-P"}}));
    path_compare::expectNodesOfLoadedModels<LinkSet>(twoWay);

    comparisons::ComparisonGraph<3> const threeWay = compareKelvx(base, mine, theirs);
    // Link 1 is modified through base and mine alone, as theirs has no such link. Link 2 has the
    // text "b" in both packages that hold it, so it is unmodified.
    EXPECT_EQ(setAndLinks(threeWay.graph), (Presence{{"Trace", "PPP"},
                                                  {"1 : src : derives : dst:key", "PP- modified"},
                                                  {"2 : src : derives : dst:key", "P-P"},
                                                  {"3 : src : derives : dst:key", "-P-"}}));
    auto const& loaded = path_compare::loadedSides<LinkSet>(threeWay);
    std::vector<std::size_t> linkCounts;
    for (auto const& side : loaded)
        linkCounts.push_back(std::get<LinkSet>(side)->getLinks().size());
    // The counts follow the argument order base, mine, theirs, so swapped sides would put the 1 in
    // the wrong place.
    EXPECT_EQ(linkCounts, (std::vector<std::size_t>{2, 2, 1}));
}

TEST_F(LinkPathCompare, TypeNamesAreFilledByPathButNotInMemory)
{
    // Both links refer to "derives", but the second has a name of its own, "refines", which has to
    // survive loading.
    LinkSetSpec const spec = traceSpec("Trace", {traceLink(1, "a"), traceLink(2, "b", "refines")});

    std::u16string const path = package("trace.kelvx", toXml(spec));
    comparisons::ComparisonGraph<2> const byPath = compareKelvx(path, path);
    EXPECT_EQ(setAndLinks(byPath.graph), (Presence{{"Trace", "PP"},
                                                {"1 : src : derives : dst:key", "PP"},
                                                {"2 : src : refines : dst:key", "PP"}}));
    LinkSet const loaded = std::get<LinkSet>(path_compare::loadedSides<LinkSet>(byPath)[0]);
    // Reads the name from the loaded model and not from a label, so it shows that the link itself
    // was filled in. Link 1 comes first because its map key is lowest.
    EXPECT_EQ(loaded->getLinks().begin()->get()->getTypeName(), u"derives");

    // The same spec without the trip through a package: the type name of link 1 stays blank in its
    // label.
    auto const parsed = set_fixtures::parse(spec);
    comparisons::ComparisonGraph<2> const inMemory = compareKelvx(parsed.set, parsed.set);
    EXPECT_EQ(setAndLinks(inMemory.graph), (Presence{{"Trace", "PP"},
                                                  {"1 : src :  : dst:key", "PP"},
                                                  {"2 : src : refines : dst:key", "PP"}}));
}

TEST_F(LinkPathCompare, APackageWithTwinsComparedWithItselfShowsNoDifference)
{
    std::u16string const path = package("twins.kelvx", toXml(set_fixtures::linkSetWithTwins()));
    // Giving one path several times puts equal content on all sides, so any difference reported
    // would come from pairing a twin with the wrong partner.
    EXPECT_THAT(set_fixtures::differencesFromItself(compareKelvx(path, path).graph), testing::IsEmpty());
    EXPECT_THAT(set_fixtures::differencesFromItself(compareKelvx(path, path, path).graph), testing::IsEmpty());
}

TEST_F(LinkPathCompare, ModelFaultsAreTheirMessagesFromTheHighestSide)
{
    std::u16string const good = package("good.kelvx", trace("Trace", {traceLink(1, "a")}));
    // A well-formed package whose model is of another kind, so it fails on the type of its content
    // and not on reading.
    std::u16string const requirements = package("brakes.vordax", toXml(RequirementSetSpec{}));
    std::u16string const empty = package("empty.kelvx", "");
    // A model wrapper with nothing inside, unlike the empty package, whose data has no text at
    // all.
    std::u16string const none = package("none.kelvx", wrapInModel(""));

    EXPECT_EQ(errorOf([&] { compareKelvx(requirements, good); }), "Input should be a link set kzc object");
    EXPECT_EQ(errorOf([&] { compareKelvx(good, requirements); }), "Input should be a link set kzc object");
    // Both sides are faulty and the message is that of side 1, the higher one. In the three-way
    // calls below, side 2 decides in the same way: its lack of a model element hides two other
    // faults, and then its wrong kind of model does.
    EXPECT_EQ(errorOf([&] { compareKelvx(requirements, empty); }), "data.xml from VORDA OPC package can not be empty");
    EXPECT_EQ(errorOf([&] { compareKelvx(empty, requirements, none); }), "There should be one model element");
    EXPECT_EQ(errorOf([&] { compareKelvx(none, empty, requirements); }), "Input should be a link set kzc object");
}

} // namespace
