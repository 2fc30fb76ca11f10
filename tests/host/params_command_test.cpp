// vorda-diff --params: the parameter tables of the changed vertices, as the
// view-model factories fill them.
#include "vorda_diff_process.hpp"

#include "support/data_part_builder.hpp"
#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vorda::testing;
using testing::HasSubstr;
using testing::Not;

// Each test writes its packages into the fixture's directory, runs the command there and looks
// only at the text on standard output. The exit status and the error text are dropped, so a run
// that fails shows up here as missing text, and a bare check that some text is absent needs a
// positive check beside it.
class ParamsOption : public testing::Test {
protected:
    // What the command prints on standard output.
    std::string output(std::vector<std::string> const& arguments) const
    {
        // Every run writes to the same out.txt in dir, so its text is read back before the next
        // run replaces it.
        return vorda_diff_test::runVordaDiff(dir, arguments).out;
    }

    // A set whose first item has the change text; a second item, "Lamp", is
    // the same everywhere unless `withThird` adds a third item.
    std::string package(std::string const& name, std::string const& changeText, bool withThird = false)
    {
        RequirementItemSpec brake = item(1, "REQ-1");
        brake.displayText = "Brake";
        brake.changeText = changeText;
        RequirementItemSpec lamp = item(2, "REQ-2");
        lamp.displayText = "Lamp";
        RequirementSetSpec set;
        set.displayText = "Brakes";
        set.rootItems = {brake, lamp};
        // The extra item goes last, so the first two keep their positions in every package.
        if (withThird) set.rootItems.push_back(item(3, "REQ-3"));
        std::string const path = dir.file(name);
        writeDataPackage(path, toXml(set));
        return path;
    }

    TempDir dir;
};

TEST_F(ParamsOption, PrintsTheRowsOfChangedVerticesOnly)
{
    std::string const base = package("base.vordax", "stops");
    std::string const mine = package("mine.vordax", "halts");

    std::string const text = output({"--params", base, mine});
    EXPECT_THAT(text, HasSubstr("Parameters:\n  1 : Brake (kzc_RequirementItem_Node)\n"));
    EXPECT_THAT(text, HasSubstr("    changeText: \"stops\" | \"halts\"  changed\n"));
    // Tables are chosen by vertex, not by row: the key text is equal on both sides but is still
    // listed, because the item's change text differs.
    EXPECT_THAT(text, HasSubstr("    keyText: \"REQ-1\" | \"REQ-1\"  unchanged\n"));
    // The opening parenthesis ties the pattern to a table heading, where the vertex type follows
    // the name.
    EXPECT_THAT(text, Not(HasSubstr("  2 : Lamp (")));
    EXPECT_THAT(output({base, mine}), Not(HasSubstr("Parameters:")));
}

TEST_F(ParamsOption, NamesTheSidePairsThreeWay)
{
    std::string const base = package("base.vordax", "stops");
    std::string const mine = package("mine.vordax", "stops");
    std::string const theirs = package("theirs.vordax", "stops", true);

    // Only the third package has item 3, so the columns for base and mine show a dash. Those two
    // agree in lacking it, hence unchanged, while second-only refers to the latter side named in
    // the pair. The option stands after the paths here and before them in the other tests.
    EXPECT_THAT(output({base, mine, theirs, "--params"}),
                HasSubstr("    keyText: - | - | \"REQ-3\"  mine/base: unchanged, mine/theirs: second-only, "
                          "base/theirs: second-only\n"));
}

TEST_F(ParamsOption, TablesComeInTreeOrderNamedByTheirPlace)
{
    // Two chapters, each with a changed item that has a changed attribute:
    // the graph lists both items before their attributes, the tree does not.
    auto const write = [&](std::string const& name, std::string const& changeText, std::string const& asil) {
        // A chapter takes two numbers, its own and the next for its child, so chapters 1 and 3
        // yield items 1 to 4 without overlap.
        auto chapter = [&](std::int32_t number, std::string title) {
            RequirementItemSpec child = item(number + 1, "REQ-" + std::to_string(number + 1));
            child.displayText = "Pedal";
            child.changeText = changeText;
            child.attributeItems = {stringAttribute("ASIL", asil)};
            RequirementItemSpec parent = item(number, "REQ-" + std::to_string(number), {child});
            parent.displayText = std::move(title);
            return parent;
        };
        RequirementSetSpec set;
        set.displayText = "Brakes";
        set.rootItems = {chapter(1, "Service brake"), chapter(3, "Parking brake")};
        std::string const path = dir.file(name);
        writeDataPackage(path, toXml(set));
        return path;
    };
    std::string const base = write("base.vordax", "stops", "B");
    std::string const mine = write("mine.vordax", "halts", "C");

    std::string heads;
    std::istringstream lines(output({"--params", base, mine}));
    // Keeps lines indented by at least two but fewer than four spaces and free of brackets. "  1 :
    // Service brake / 2 : Pedal (...)" stays, while a row such as "    changeText: ..." and a
    // listing line such as "  [P P] 1 : ..." drop out.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  ", 0) == 0 && line.rfind("    ", 0) != 0 && line.find('[') == std::string::npos)
            heads += line + "\n";
    // Comparing the whole string checks the order and also that the unchanged chapters get no
    // table of their own.
    EXPECT_EQ(heads, "  1 : Service brake / 2 : Pedal (kzc_RequirementItem_Node)\n"
                     "  1 : Service brake / 2 : Pedal / Attribute Items / ASIL (kzc_AttributeItem_Node)\n"
                     "  3 : Parking brake / 4 : Pedal (kzc_RequirementItem_Node)\n"
                     "  3 : Parking brake / 4 : Pedal / Attribute Items / ASIL (kzc_AttributeItem_Node)\n");
}

} // namespace
