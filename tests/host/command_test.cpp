// The vorda-diff command run as a process, as a user runs it.
#include "vorda_diff_process.hpp"

#include "support/data_part_builder.hpp"
#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vorda::testing;
using testing::HasSubstr;

using vorda_diff_test::Outcome;

class VordaDiffCommand : public testing::Test {
protected:
    Outcome run(std::vector<std::string> const& arguments) { return vorda_diff_test::runVordaDiff(dir, arguments); }

    std::string requirementPackage(std::string const& name, std::string const& changeText,
                                   std::string const& displayText = "Brake")
    {
        RequirementSetSpec set;
        set.displayText = "Brakes";
        RequirementItemSpec brake = item(1, "REQ-1");
        brake.displayText = displayText;
        brake.changeText = changeText;
        set.rootItems = {brake};
        std::string const path = dir.file(name);
        writeDataPackage(path, toXml(set));
        return path;
    }

    std::string linkPackage(std::string const& name)
    {
        LinkSetSpec set;
        set.displayText = "Trace";
        set.links = {link(1, 1, "L-1")};
        std::string const path = dir.file(name);
        writeDataPackage(path, toXml(set));
        return path;
    }

    TempDir dir;
};

TEST_F(VordaDiffCommand, ExitStatusTellsWhetherThePackagesDiffer)
{
    std::string const base = requirementPackage("base.vordax", "stops");
    std::string const mine = requirementPackage("mine.vordax", "stops faster");

    Outcome const same = run({base, base});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "[P P] Brakes\n  [P P] 1 : Brake\n");

    Outcome const twoWay = run({base, mine});
    EXPECT_EQ(twoWay.status, 1) << twoWay.err;
    EXPECT_THAT(twoWay.out, HasSubstr("  [P M] 1 : Brake\n"));

    // Same change stamp and text, another display text: not modified, but a
    // property differs, so the packages differ.
    std::string const renamed = requirementPackage("renamed.vordax", "stops", "Service brake");
    Outcome const valueOnly = run({base, renamed});
    EXPECT_EQ(valueOnly.status, 1) << valueOnly.err;
    EXPECT_THAT(valueOnly.out, HasSubstr("  [P P] 1 : Brake -> 1 : Service brake\n"));

    Outcome const threeWay = run({base, mine, base});
    EXPECT_EQ(threeWay.status, 1) << threeWay.err;
    EXPECT_THAT(threeWay.out, HasSubstr("  [P M P] 1 : Brake\n"));
    EXPECT_THAT(run({base, mine, mine}).out, HasSubstr("  [P M M] 1 : Brake\n"));
    std::string const other = requirementPackage("other.vordax", "stops sooner");
    EXPECT_THAT(run({base, mine, other}).out, HasSubstr("  [P C C] 1 : Brake\n"));

    // Printing the parameter tables leaves the status as it is, whether a
    // flag or a property value alone tells the difference, or nothing does.
    struct Case {
        std::vector<std::string> packages;
        int status;
    };
    for (Case const& c : std::vector<Case>{
             {{base, base}, 0},
             {{base, mine}, 1},
             {{base, renamed}, 1},
             {{base, base, base}, 0},
             {{base, base, renamed}, 1},
         }) {
        std::vector<std::string> withTables = c.packages;
        withTables.insert(withTables.begin(), "--params");
        EXPECT_EQ(run(c.packages).status, c.status) << c.packages.size() << " packages";
        EXPECT_EQ(run(withTables).status, c.status) << c.packages.size() << " packages, --params";
    }

    std::string const links = linkPackage("trace.kelvx");
    Outcome const linkSets = run({links, links});
    EXPECT_EQ(linkSets.status, 0) << linkSets.err;
    EXPECT_THAT(linkSets.out, HasSubstr("[P P] Trace\n"));
}

TEST_F(VordaDiffCommand, TroubleIsStatusTwoWithTheMessageOnStandardError)
{
    std::string const base = requirementPackage("base.vordax", "stops");
    std::string const links = linkPackage("trace.kelvx");
    std::string const missing = dir.file("missing.vordax");
    std::string const text = dir.file("text.vordax");
    std::ofstream(text) << "not a package";

    struct Case {
        std::vector<std::string> arguments;
        std::string message;
        bool withUsage;
    };
    for (Case const& c : std::vector<Case>{
             {{base}, "vorda-diff: expected 2 or 3 packages, got 1\n", true},
             {{base, base, base, base}, "vorda-diff: expected 2 or 3 packages, got 4\n", true},
             {{"--params"}, "vorda-diff: expected 2 or 3 packages, got 0\n", true},
             {{base, "--parms", base}, "vorda-diff: unknown option '--parms'\n", true},
             {{"-", base}, "vorda-diff: unknown option '-'\n", true},
             {{base, base, "-x", "--help"}, "vorda-diff: unknown option '-x'\n", true},
             {{base, missing}, "vorda-diff: cannot open the package of side 1 (\"" + missing + "\")", false},
             {{base, links}, "vorda-diff: Input should be a requirement set kzc object", false},
             {{text, missing},
              "vorda-diff: cannot tell the package kind: \"" + text +
                  "\" is not a readable requirement-set or link-set package; \"" + missing + "\" does not exist\n",
              false},
             {{dir.path().string(), missing, missing},
              "vorda-diff: cannot tell the package kind: \"" + dir.path().string() +
                  "\" is not a readable requirement-set or link-set package; \"" + missing + "\" does not exist; \"" +
                  missing + "\" does not exist\n",
              false},
             {{base, "\xff.vordax"}, "vorda-diff: the package path \"\xff.vordax\" is not UTF-8 text", false},
         }) {
        Outcome const outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.message;
        EXPECT_THAT(outcome.err, testing::StartsWith(c.message));
        EXPECT_EQ(outcome.err.find("usage: vorda-diff ") != std::string::npos, c.withUsage) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST_F(VordaDiffCommand, HelpAndTheEndOfOptions)
{
    for (std::string const option : {"--help", "-h"}) {
        Outcome const help = run({option});
        EXPECT_EQ(help.status, 0) << help.err;
        EXPECT_THAT(help.out, testing::StartsWith("usage: vorda-diff "));
        EXPECT_THAT(help.out, HasSubstr("C  conflict"));
        EXPECT_EQ(help.err, "");
    }

    // After "--", a name starting with "-" is a package, and so is "--params".
    requirementPackage("-dashed.vordax", "stops");
    auto const inDir = [&](std::vector<std::string> const& arguments) {
        return vorda_diff_test::runVordaDiff(dir, arguments, dir.path().string());
    };
    Outcome const ended = inDir({"--params", "--", "-dashed.vordax", "-dashed.vordax"});
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(ended.out, "[P P] Brakes\n  [P P] 1 : Brake\n");
    Outcome const literal = inDir({"--", "-dashed.vordax", "--params"});
    EXPECT_EQ(literal.status, 2);
    EXPECT_THAT(literal.err, HasSubstr("(\"--params\")"));
}

} // namespace
