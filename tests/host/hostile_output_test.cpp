// What a package holds cannot break vorda-diff's output: texts cannot forge
// lines or steer the terminal, cycles through proxies print below the set,
// and deep or long chains print in proportion to their size.
#include "vorda_diff_process.hpp"

#include "support/data_part_builder.hpp"
#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vorda::testing;
using testing::HasSubstr;
using testing::Not;

using vorda_diff_test::Outcome;

RequirementItemSpec named(std::int32_t number, std::string text, std::string changeText = "as written")
{
    RequirementItemSpec spec = item(number, "REQ-" + std::to_string(number));
    spec.id = testUuid(std::uint64_t(number));
    spec.displayText = std::move(text);
    spec.changeStamp = 1;
    spec.changeText = std::move(changeText);
    return spec;
}

class HostileOutput : public testing::Test {
protected:
    Outcome run(std::vector<std::string> const& arguments) { return vorda_diff_test::runVordaDiff(dir, arguments); }

    std::string package(std::string const& name, RequirementSetSpec const& set)
    {
        std::string const path = dir.file(name);
        writeDataPackage(path, toXml(set));
        return path;
    }

    TempDir dir;
};

std::vector<std::string> linesOf(std::string const& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(HostileOutput, PackageTextsAreEscaped)
{
    auto const write = [&](std::string const& name, std::string const& value) {
        RequirementItemSpec brake = named(1, "Brake\n[P P] 99 : forged line");
        brake.comments = {comment("2021-03-05T08:00:00", "anna", "\xC2\x9B" "31mred")};
        brake.attributeItems = {stringAttribute("ASIL\xE2\x80\xA8", value)};
        RequirementSetSpec set;
        set.displayText = "Brakes\xE2\x80\xAE";
        set.rootItems = {brake};
        return package(name, set);
    };
    std::string const base = write("base.vordax", "D");
    std::string const mine = write("mine.vordax", "C\xE2\x81\xA6");

    Outcome const outcome = run({"--params", base, mine});
    EXPECT_EQ(outcome.status, 1) << outcome.err;
    for (std::string const escaped : {"[P P] Brakes\\xE2\\x80\\xAE\n", "  [P P] 1 : Brake\\x0A[P P] 99 : forged line\n",
                                       "      [P P] \\xC2\\x9B31mred\n", "      [P M] ASIL\\xE2\\x80\\xA8\n",
                                       "    value: \"D\" | \"C\\xE2\\x81\\xA6\"  changed\n"})
        EXPECT_THAT(outcome.out, HasSubstr(escaped));
    for (std::string const raw : {"\xC2\x9B", "\xE2\x80\xAE", "\xE2\x80\xA8", "\xE2\x81\xA6"})
        EXPECT_THAT(outcome.out, Not(HasSubstr(raw)));
    EXPECT_TRUE(std::none_of(outcome.out.begin(), outcome.out.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; }));
    for (std::string const& line : linesOf(outcome.out))
        EXPECT_THAT(line, Not(testing::StartsWith("[P P] 99")));
}

TEST_F(HostileOutput, CyclesThroughProxiesPrintBelowTheSet)
{
    // A { B { ^A, ^B } }: B lists its parent and itself. A proxy's element
    // takes the position of the list read last, so that A and B both stand
    // first below B and come in the order the library made them.
    RequirementItemSpec b = named(2, "B");
    b.children = {itemProxy("#" + testUuid(1)), itemProxy("#" + testUuid(2))};
    RequirementItemSpec a = named(1, "A");
    a.children = {b};
    RequirementSetSpec set;
    set.displayText = "Brakes";
    set.rootItems = {a};
    std::string const path = package("cycle.vordax", set);

    Outcome const outcome = run({path, path});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "[P P] Brakes\n"
                           "  [P P] 1 : A\n"
                           "    [P P] 2 : B\n"
                           "      [P P] ^ 2 : B\n"
                           "      [P P] ^ 1 : A\n");
}

TEST_F(HostileOutput, AChainPrintsInProportionToItsLength)
{
    // 3,000 top-level items, each listing the next through a proxy: the walk
    // from the set places each below the set, and the chain gives one
    // cross-reference per item. Nested instead, the chain would cost
    // 2 spaces a level on each of its lines: 18 MB.
    constexpr std::int32_t length = 3000;
    auto const write = [&](std::string const& name, std::string const& lastText) {
        RequirementSetSpec set;
        set.displayText = "Chain";
        for (std::int32_t number = 1; number <= length; ++number) {
            RequirementItemSpec link = named(number, "x", number == length ? lastText : "as written");
            if (number < length)
                link.children = {itemProxy("#" + testUuid(std::uint64_t(number + 1)))};
            set.rootItems.push_back(link);
        }
        return package(name, set);
    };
    std::string const base = write("base.vordax", "as written");
    std::string const mine = write("mine.vordax", "rewritten");
    for (std::vector<std::string> const& arguments :
         std::vector<std::vector<std::string>>{{base, mine}, {"--params", base, mine}}) {
        Outcome const outcome = run(arguments);
        EXPECT_EQ(outcome.status, 1) << outcome.err;
        EXPECT_THAT(outcome.out, HasSubstr("  [P M] 3000 : x\n"));
        EXPECT_THAT(outcome.out, HasSubstr("    [P P] ^ 3000 : x\n"));
        // About 40 bytes for an item and its cross-reference.
        EXPECT_LT(outcome.out.size(), std::size_t(length) * 50) << arguments.size();
    }
}

TEST_F(HostileOutput, ADeepTreeKeepsItsIndentAndPlacesShort)
{
    // Items nested 60 deep; the deepest changes.
    constexpr std::int32_t depth = 60;
    auto const write = [&](std::string const& name, std::string const& deepestText) {
        RequirementItemSpec nested = named(depth, "L" + std::to_string(depth), deepestText);
        for (std::int32_t number = depth - 1; number >= 1; --number) {
            RequirementItemSpec parent = named(number, "L" + std::to_string(number));
            parent.children = {nested};
            nested = parent;
        }
        RequirementSetSpec set;
        set.displayText = "Deep";
        set.rootItems = {nested};
        return package(name, set);
    };
    Outcome const outcome = run({"--params", write("base.vordax", "as written"), write("mine.vordax", "rewritten")});
    EXPECT_EQ(outcome.status, 1) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("\n" + std::string(64, ' ') + "[P P] 32 : L32\n"));
    EXPECT_THAT(outcome.out, HasSubstr("\n" + std::string(64, ' ') + "(33) [P P] 33 : L33\n"));
    EXPECT_THAT(outcome.out, HasSubstr("\n" + std::string(64, ' ') + "(60) [P M] 60 : L60\n"));
    EXPECT_THAT(outcome.out, HasSubstr("\n  1 : L1 / ... / 55 : L55 / 56 : L56 / 57 : L57 / 58 : L58 / 59 : L59 / 60 : L60 "
                                       "(kzc_RequirementItem_Node)\n"));
    for (std::string const& line : linesOf(outcome.out))
        EXPECT_LT(line.size(), 120u) << line;
}

} // namespace
