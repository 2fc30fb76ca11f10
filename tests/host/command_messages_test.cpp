// What vorda-diff says when it cannot compare: one line that names the
// package at fault by its role and path, around the library's own text, and
// status 2.
#include "vorda_diff_process.hpp"

#include "support/data_part_builder.hpp"
#include "support/faulty_packages.hpp"
#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vorda::testing;
using testing::HasSubstr;
using testing::StartsWith;

using vorda_diff_test::Outcome;

// Writes packages into a temporary directory and runs the command on them. The helpers return the
// full path of what they wrote, as the tests need it twice: as an argument and inside the expected
// message.
class CommandMessages : public testing::Test {
protected:
    Outcome run(std::vector<std::string> const& arguments) { return vorda_diff_test::runVordaDiff(dir, arguments); }

    RequirementSetSpec brakes() const
    {
        RequirementSetSpec set;
        set.displayText = "Brakes";
        RequirementItemSpec brake = item(1, "REQ-1");
        // Together with the number 1 this gives the "1 : Brake" that the message about a repeated
        // element quotes.
        brake.displayText = "Brake";
        set.rootItems = {brake};
        return set;
    }

    std::string requirementPackage(std::string const& name)
    {
        std::string const path = dir.file(name);
        writeDataPackage(path, toXml(brakes()));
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

    // Takes the data part as it stands instead of building it from a spec, so that a package can
    // be a sound archive around XML that is no valid model.
    std::string rawPackage(std::string const& name, std::string const& xml)
    {
        std::string const path = dir.file(name);
        writeDataPackage(path, xml);
        return path;
    }

    TempDir dir;
};

// Counts matches that do not overlap, as the search goes on behind each hit: "aa" occurs twice in
// "aaaa". The part must not be empty, since the search would then stay at one place forever.
std::size_t occurrences(std::string const& text, std::string const& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(CommandMessages, AUsageErrorIsOneLineAndAHint)
{
    std::string const base = requirementPackage("base.vordax");
    std::string const hint = "vorda-diff: Try 'vorda-diff --help' for more information.\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The option "--params" does not count as a package, hence "got 0". An unknown option is
    // reported even when "--help" follows it. A lone "-" is refused after "--" as well, where it
    // is no longer an option but still stands for standard input.
    for (Case const& c : std::vector<Case>{
             {{base}, "expected 2 or 3 packages, got 1"},
             {{base, base, base, base}, "expected 2 or 3 packages, got 4"},
             {{"--params"}, "expected 2 or 3 packages, got 0"},
             {{base, "--parms", base}, "unknown option '--parms'"},
             {{base, base, "-x", "--help"}, "unknown option '-x'"},
             {{"-", base},
              "cannot read a package from standard input ('-'): packages are read from files (write ./- for a "
              "file named '-')"},
             {{base, "--", "-"},
              "cannot read a package from standard input ('-'): packages are read from files (write ./- for a "
              "file named '-')"},
         }) {
        Outcome const outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.message;
        // Compares the whole error output, so nothing may stand before the message, between it and
        // the hint, or after the hint.
        EXPECT_EQ(outcome.err, "vorda-diff: " + c.message + "\n" + hint);
        EXPECT_EQ(outcome.out, "");
    }
}

TEST_F(CommandMessages, AFailureNamesThePackageOnceByRoleAndPath)
{
    std::string const base = requirementPackage("base.vordax");
    std::string const links = linkPackage("trace.kelvx");
    // Just a path: no file is written there.
    std::string const missing = dir.file("missing.vordax");
    std::string const text = dir.file("text.vordax");
    std::ofstream(text) << "not a package";
    std::string const hello = rawPackage("hello.vordax", "<?xml version=\"1.0\"?>\n<hello/>\n");
    // Well-formed XML with two requirement sets in one model, where one is expected.
    std::string const two = rawPackage("two.vordax", wrapInModel(toElementXml(brakes()) + toElementXml(brakes())));
    std::string const noData = dir.file("no-data.vordax");
    // A proper OPC archive whose single part is not the data part.
    writeOpcPackage(noData, {{"other/part.xml", "<x/>"}});
    std::string const repeated = dir.file("repeated.vordax");
    {
        RequirementSetSpec set = brakes();
        // The item gets a known id so that the proxy pushed next can point at it. The set then
        // lists the same item twice at its top level, once directly and once by reference.
        std::get<RequirementItemSpec>(set.rootItems[0]).id = testUuid(1);
        set.rootItems.push_back(itemProxy("#" + testUuid(1)));
        writeDataPackage(repeated, toXml(set));
    }
    // The byte 0xFF cannot occur in UTF-8. No file is written under this name, so the path itself
    // has to be rejected before a missing file is reported, and the message shows the byte as the
    // four characters \xFF.
    std::string const notUtf8 = dir.file("\xff.vordax");
    // A named pipe without a writer: opening it to read would wait forever.
    std::string const fifo = dir.file("pipe.vordax");
    // Without the pipe, its case below would report a missing file instead of one that is not
    // regular.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The role follows from the position: the first package is BASE, the second MINE, the third
    // THEIRS. When the kinds differ, the message opens with MINE and then names the others, so
    // swapping the two arguments swaps the paths and kinds but not the roles. "Side 1" in the
    // message about the repeated element is MINE, counted from 0.
    for (Case const& c : std::vector<Case>{
             {{base, missing}, "MINE \"" + missing + "\": No such file or directory"},
             {{missing, base}, "BASE \"" + missing + "\": No such file or directory"},
             {{base, dir.path().string()}, "MINE \"" + dir.path().string() + "\": Is a directory"},
             {{fifo, base}, "BASE \"" + fifo + "\": not a regular file"},
             {{base, text}, "MINE \"" + text + "\": the package is not a readable zip archive (Not a zip archive)"},
             {{text, base, base},
              "BASE \"" + text + "\": the package is not a readable zip archive (Not a zip archive)"},
             {{base, hello},
              "MINE \"" + hello + "\": line 2, column 2: the document element is 'hello', not kz:model in namespace "
                                  "urn:kz:core:xml:1"},
             {{hello, base, base},
              "BASE \"" + hello + "\": line 2, column 2: the document element is 'hello', not kz:model in namespace "
                                  "urn:kz:core:xml:1"},
             {{base, two}, "MINE \"" + two + "\": There should be one model element"},
             {{base, base, noData}, "THEIRS \"" + noData + "\": VORDA OPC package must contain only one data.xml file"},
             {{base, links}, "MINE \"" + links + "\" is a link set, but BASE \"" + base + "\" is a requirement set"},
             {{links, base}, "MINE \"" + base + "\" is a requirement set, but BASE \"" + links + "\" is a link set"},
             {{base, links, base},
              "MINE \"" + links + "\" is a link set, but BASE \"" + base + "\" and THEIRS \"" + base +
                  "\" are requirement sets"},
             {{base, repeated},
              "MINE \"" + repeated + "\": the element \"1 : Brake\" is listed more than once among the top-level "
                                     "elements on side 1"},
             {{base, notUtf8},
              "MINE \"" + dir.file("\\xFF.vordax") + "\": the path is not UTF-8 text"},
         }) {
        Outcome const outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.message;
        EXPECT_THAT(outcome.err, StartsWith("vorda-diff: " + c.message)) << c.message;
        // A single line break means that the usage hint does not follow here.
        EXPECT_EQ(occurrences(outcome.err, "\n"), 1u) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST_F(CommandMessages, EveryPackageFaultNamesItsPackageOnce)
{
    std::string const good = requirementPackage("good.vordax");
    std::string const xml = toXml(brakes());
    for (PackageFault const fault : allPackageFaults()) {
        // The number of the fault keeps the file names apart within the one directory.
        std::string const bad = dir.file(std::string("bad-") + std::to_string(int(fault)) + ".vordax");
        writeFaultyPackage(bad, fault, xml);
        struct Placement {
            std::vector<std::string> arguments;
            std::string role;
        };
        // The highest side at fault is the one named, as the library loads
        // the sides from the last to the first.
        for (Placement const& placement : std::vector<Placement>{
                 {{good, bad}, "MINE"}, {{bad, good}, "BASE"}, {{bad, good, bad}, "THEIRS"}}) {
            Outcome const outcome = run(placement.arguments);
            EXPECT_EQ(outcome.status, 2) << describe(fault);
            EXPECT_THAT(outcome.err, StartsWith("vorda-diff: " + placement.role + " \"" + bad + "\": "))
                << describe(fault);
            // With {bad, good, bad} the path is passed twice, but the message may hold it just
            // once, for THEIRS.
            EXPECT_EQ(occurrences(outcome.err, bad), 1u) << outcome.err;
            EXPECT_EQ(occurrences(outcome.err, "\n"), 1u) << outcome.err;
        }
    }
}

TEST_F(CommandMessages, AWriteErrorGivesItsReason)
{
    std::string const base = requirementPackage("base.vordax");
    for (std::vector<std::string> const& arguments :
         std::vector<std::vector<std::string>>{{"--help"}, {base, base}, {"--params", base, base}}) {
        // Opening /dev/full works, but every write to it fails for lack of space. The help and the
        // comparison of equal packages would otherwise end with status 0; the lost output has to
        // turn that into 2.
        Outcome const outcome = vorda_diff_test::runVordaDiff(dir, arguments, {{}, "/dev/full"});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, "vorda-diff: cannot write to standard output: No space left on device\n");
    }
}

} // namespace
