// The vorda-diff command run as a process, as a user runs it: what it marks
// and whether it says the packages differ.
#include "vorda_diff_process.hpp"

#include "support/data_part_builder.hpp"
#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vorda::testing;
using testing::HasSubstr;

using vorda_diff_test::Outcome;

// Derives key and id from the number, so an item has the same identity in every package built from
// it: number 3 becomes "REQ-3" with testUuid(3), which a proxy can refer to. The stamp and change
// text are fixed, so a difference in them comes from the test's own change.
RequirementItemSpec named(std::int32_t number, std::string text, std::vector<ItemEntry> children = {})
{
    RequirementItemSpec spec = item(number, "REQ-" + std::to_string(number), std::move(children));
    spec.id = testUuid(std::uint64_t(number));
    spec.displayText = std::move(text);
    spec.changeStamp = 1;
    spec.changeText = "as written";
    return spec;
}

// Brakes
//   1 : Service brake { 2 : Pedal (comments, keywords, an attribute), 3 : Light }
//   4 : Parking brake { 5 : Apply }
RequirementSetSpec brakes()
{
    RequirementItemSpec pedal = named(2, "Pedal");
    pedal.comments = {comment("2021-03-05T08:00:00", "anna", "Needs a figure"),
                      comment("2021-03-06T08:00:00", "ben", "Figure added")};
    pedal.keywords = {"safety", "hydraulics"};
    pedal.attributeItems = {stringAttribute("ASIL", "D")};
    RequirementSetSpec set;
    set.displayText = "Brakes";
    set.rootItems = {named(1, "Service brake", {pedal, named(3, "Light")}), named(4, "Parking brake", {named(5, "Apply")})};
    return set;
}

// Both indexes count from 0: child(set, 0, 0) is Pedal and child(set, 0, 1) is Light. The entry
// must be an item and not a proxy, or std::get throws. The result refers into the set, so changes
// through it reach the package.
RequirementItemSpec& child(RequirementSetSpec& set, std::size_t chapter, std::size_t index)
{
    return std::get<RequirementItemSpec>(std::get<RequirementItemSpec>(set.rootItems[chapter]).children[index]);
}

std::vector<ItemEntry>& children(RequirementSetSpec& set, std::size_t chapter)
{
    return std::get<RequirementItemSpec>(set.rootItems[chapter]).children;
}

using Change = std::function<void(RequirementSetSpec&)>;

void moveLightToParking(RequirementSetSpec& set)
{
    // A copy, because pop_back destroys the original. Light is the last child of its chapter,
    // which is why pop_back removes the right one; afterwards item 4 holds 5 and 3.
    ItemEntry const light = children(set, 0)[1];
    children(set, 0).pop_back();
    children(set, 1).push_back(light);
}

class VordaDiffCommand : public testing::Test {
protected:
    Outcome run(std::vector<std::string> const& arguments) { return vorda_diff_test::runVordaDiff(dir, arguments); }

    // Starts from a fresh brakes() on each call, so changes do not add up between packages. An
    // empty change writes the set as it is.
    std::string package(std::string const& name, Change const& change = {})
    {
        RequirementSetSpec set = brakes();
        // Calling an empty std::function would throw.
        if (change)
            change(set);
        std::string const path = dir.file(name);
        writeDataPackage(path, toXml(set));
        return path;
    }

    TempDir dir;
};

TEST_F(VordaDiffCommand, EveryDifferenceCountsAndIsMarkedOnItsLine)
{
    struct Case {
        char const* what;
        Change mine;
        std::optional<Change> theirs; // three-way when given
        std::vector<char const*> lines;
    };
    // The marks stand for base, mine and theirs, in that order. A moved item has two lines: Light
    // keeps its old place as "[P P>]", with the arrow on the side that moved it, and the new
    // parent shows "[- P] ^ 3 : Light", present there on mine but not on the base. Of two swapped
    // items one gets "~". Changes inside comments, keywords or attributes also turn the group's
    // heading to M.
    for (Case const& c : std::vector<Case>{
             {"a move to another parent", moveLightToParking, {}, {"    [P P>] 3 : Light\n", "    [- P] ^ 3 : Light\n"}},
             {"a move on theirs only", {}, moveLightToParking, {"    [P P P>] 3 : Light\n", "    [- - P] ^ 3 : Light\n"}},
             {"a move to the top level",
              [](RequirementSetSpec& set) {
                  // children() is called again after this line, since push_back may move the root
                  // items and leave an earlier reference dangling.
                  set.rootItems.push_back(children(set, 0)[1]);
                  children(set, 0).pop_back();
              },
              {},
              {"    [P P>] 3 : Light\n", "  [- P] ^ 3 : Light\n"}},
             {"two items swapped",
              [](RequirementSetSpec& set) { std::swap(children(set, 0)[0], children(set, 0)[1]); },
              {},
              {"    [P P~] 2 : Pedal\n", "    [P P] 3 : Light\n"}},
             {"two comments swapped",
              [](RequirementSetSpec& set) { std::swap(child(set, 0, 0).comments[0], child(set, 0, 0).comments[1]); },
              {},
              {"      [P M] Comments\n", "        [P P~] Needs a figure\n"}},
             {"two keywords swapped",
              [](RequirementSetSpec& set) { std::swap(child(set, 0, 0).keywords[0], child(set, 0, 0).keywords[1]); },
              {},
              {"      [P M] Keywords\n", "        [P P~] safety\n"}},
             {"an attribute value",
              [](RequirementSetSpec& set) { child(set, 0, 0).attributeItems[0].value = "C"; },
              {},
              {"      [P M] Attribute Items\n", "        [P M] ASIL\n"}},
             {"a change stamp: the groups below are the same",
              [](RequirementSetSpec& set) { child(set, 0, 0).changeStamp = 2; },
              {},
              {"    [P M] 2 : Pedal\n", "      [P P] Comments\n", "      [P P] Keywords\n"}},
             {"removed on mine, changed on theirs",
              [](RequirementSetSpec& set) { children(set, 0).pop_back(); },
              [](RequirementSetSpec& set) { child(set, 0, 1).changeText = "rewritten"; },
              {"    [P - C] 3 : Light\n"}},
         }) {
        // A missing change for theirs makes the run two-way, while an empty one for mine makes
        // that package equal to the base.
        std::vector<std::string> packages{package("base.vordax"), package("mine.vordax", c.mine)};
        if (c.theirs)
            packages.push_back(package("theirs.vordax", *c.theirs));
        Outcome const outcome = run(packages);
        EXPECT_EQ(outcome.status, 1) << c.what << "\n" << outcome.err;
        for (char const* line : c.lines)
            EXPECT_THAT(outcome.out, HasSubstr(line)) << c.what;
        // The same packages once more with the option in front: the differences must count there
        // too, whatever is printed.
        packages.insert(packages.begin(), "--params");
        EXPECT_EQ(run(packages).status, 1) << c.what << ", --params";
    }
}

TEST_F(VordaDiffCommand, APackageComparedWithItselfHasNoDifference)
{
    // Twins (two items with one key) and an item that a proxy also lists
    // under another parent.
    std::string const path = package("twins.vordax", [](RequirementSetSpec& set) {
        RequirementItemSpec first = named(6, "Twin");
        RequirementItemSpec second = named(6, "Twin");
        // named() gave both twins the id of number 6. Separate ids make them two elements that
        // share a number and key, so they can be told apart by id alone.
        first.id = testUuid(61);
        second.id = testUuid(62);
        second.displayText = "Other twin";
        children(set, 1).push_back(first);
        children(set, 1).push_back(second);
        // Light stays below item 1 and is listed below item 4 by reference, which prints as the
        // "^" line checked at the end.
        children(set, 1).push_back(itemProxy("#" + testUuid(3)));
    });
    for (std::vector<std::string> const& arguments : std::vector<std::vector<std::string>>{
             {path, path}, {path, path, path}, {"--params", path, path}, {"--params", path, path, path}}) {
        Outcome const outcome = run(arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        // Looks for the letter anywhere in the output, so this holds just as long as no text in
        // brakes() or the twins contains a capital M.
        EXPECT_EQ(outcome.out.find('M'), std::string::npos) << outcome.out;
        EXPECT_EQ(outcome.out.find("Parameters:"), std::string::npos);
        // Counts the paths and skips "--params": three of them mean a three-way run with three
        // marks.
        std::string const marks = std::count(arguments.begin(), arguments.end(), path) == 3 ? "[P P P]" : "[P P]";
        EXPECT_THAT(outcome.out, HasSubstr("    " + marks + " 6 : Twin\n    " + marks + " 6 : Other twin\n"));
        EXPECT_THAT(outcome.out, HasSubstr("    " + marks + " ^ 3 : Light\n"));
    }
}

TEST_F(VordaDiffCommand, LinkSetsAreComparedToo)
{
    // The change text is the one thing that varies between two packages written here, so the
    // status 1 below comes from it alone.
    auto const write = [&](std::string const& name, std::string const& changeText) {
        LinkSetSpec set;
        set.displayText = "Trace";
        set.links = {link(1, 1, "L-1")};
        set.links[0].changeText = changeText;
        std::string const path = dir.file(name);
        writeDataPackage(path, toXml(set));
        return path;
    };
    std::string const base = write("base.kelvx", "verifies");
    Outcome const same = run({base, base});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_THAT(same.out, testing::StartsWith("[P P] Trace\n"));
    EXPECT_EQ(run({base, write("mine.kelvx", "refines")}).status, 1);
}

TEST_F(VordaDiffCommand, HelpExplainsTheNotationAndTheEndOfOptions)
{
    for (std::string const option : {"--help", "-h"}) {
        Outcome const help = run({option});
        EXPECT_EQ(help.status, 0) << help.err;
        EXPECT_THAT(help.out, testing::StartsWith("usage: vorda-diff "));
        for (char const* notation : {"^ display", "a -> b", "(depth)", "  P ", "  - ", "  M ", "  C ", "  > ", "  ~ "})
            EXPECT_THAT(help.out, HasSubstr(notation));
        EXPECT_EQ(help.err, "");
    }

    // After "--", a name starting with "-" is a package, and so is "--params".
    package("-dashed.vordax");
    // Runs inside the temporary directory, so that the file can be given by its bare name. A path
    // from dir.file() would not start with the dash that this is about.
    auto const inDir = [&](std::vector<std::string> const& arguments) {
        return vorda_diff_test::runVordaDiff(dir, arguments, {dir.path().string()});
    };
    // Before "--" the option still works; behind it both dashed names are packages, and as they
    // are the same file the status is 0.
    Outcome const ended = inDir({"--params", "--", "-dashed.vordax", "-dashed.vordax"});
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_THAT(ended.out, testing::StartsWith("[P P] Brakes\n  [P P] 1 : Service brake\n"));
    // Here "--params" stands behind "--" and so is the second package, MINE. The error about a
    // missing file shows that it was taken as a path.
    Outcome const literal = inDir({"--", "-dashed.vordax", "--params"});
    EXPECT_EQ(literal.status, 2);
    EXPECT_EQ(literal.err, "vorda-diff: MINE \"--params\": No such file or directory\n");
}

} // namespace
