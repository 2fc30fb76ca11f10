/*
 * Turns the arguments after the program name into a CommandLine in one pass from left to right,
 * and holds the fixed texts for help and for the line after a usage error. The order of the tests
 * in the loop decides what an argument is; whether "--" has been seen also counts. Bad input
 * leaves as a UsageError, so a returned CommandLine either has help set or holds two or three
 * packages.
 */
#include "command_line.hpp"

#include <kb/printable.hpp>

namespace vorda_diff {

CommandLine parseCommandLine(std::vector<std::string> const& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (std::string const& argument : arguments) {
        // Tested before optionsEnded, so a lone "-" is refused even after "--". The suggested
        // "./-" starts with a dot and passes as a package.
        if (argument == "-") {
            throw UsageError("cannot read a package from standard input ('-'): packages are read from files "
                             "(write ./- for a file named '-')");
        } else if (optionsEnded || argument.empty() || argument[0] != '-') {
            // An empty argument lands here too and counts as a package. After "--", so does text
            // that looks like an option: "-- --params b" gives the packages "--params" and "b".
            line.packages.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--params") {
            line.withParameters = true;
        } else if (argument == "--help" || argument == "-h") {
            // Returns at once, so later arguments are not read and the package count is not
            // checked: "--help --bogus" gives help, while "--bogus --help" throws on its first
            // argument.
            line.help = true;
            return line;
        } else {
            throw UsageError("unknown option '" + kb::printable(argument) + "'");
        }
    }
    // Counted only after the loop, since options may stand between or after the packages.
    if (line.packages.size() != 2 && line.packages.size() != 3)
        throw UsageError("expected 2 or 3 packages, got " + std::to_string(line.packages.size()));
    return line;
}

char const* usageText()
{
    // The meaning of M and C restates the rules that analyseDifferences applies, so a change there
    // needs one here.
    return "usage: vorda-diff [--params] [--] BASE MINE [THEIRS]\n"
           "       vorda-diff --help\n"
           "Compares two or three requirement-set (.vordax) or link-set (.kelvx) packages\n"
           "and prints the edit graph as a tree, one element a line, two spaces a level:\n"
           "  [marks] display     an element under its parent\n"
           "  [marks] ^ display   a cross-reference: this parent holds the element on some\n"
           "                      side, but it is shown under another parent; its marks\n"
           "                      are P where this parent holds it, - elsewhere\n"
           "  (depth) [marks] ... a line deeper than 32 levels keeps the indent of level 32\n"
           "                      and gives its depth\n"
           "  a -> b              the display text is a on the first side holding the\n"
           "                      element and b on a later side\n"
           "Marks, one per side (BASE MINE [THEIRS]), each against the first side that\n"
           "holds the element:\n"
           "  P   present, the same\n"
           "  -   absent\n"
           "  M   modified: its content differs (a Comments, Keywords, Attribute Items or\n"
           "      Attribute Registries line: something below it differs)\n"
           "  C   conflict, three-way, on MINE and THEIRS: both changed the element from\n"
           "      BASE (or both added it) and their versions differ, or one removed it\n"
           "      (shown -) and the other changed it; the same change on both shows M M\n"
           "A place sign may follow a mark:\n"
           "  >   moved: on that side the element stands under another parent, where a\n"
           "      ^ line shows it\n"
           "  ~   reordered: on that side it has the same parent, but another order among\n"
           "      its siblings\n"
           "Options:\n"
           "  --params     then, for every changed element in tree order, its place (the\n"
           "               display texts of its ancestors and its own, joined by \" / \";\n"
           "               \"...\" stands for ancestors left out of a deep place), its\n"
           "               node type and its parameter-table rows:\n"
           "                 <property>: <value per side, - where absent>  <edit types>\n"
           "  -h, --help   print this text and exit\n"
           "  --           end of the options: every later argument is a package\n"
           "Text from a package is printed with control and bidirectional characters\n"
           "escaped as \\xHH.\n"
           "Exit status: 0 no difference, 1 differences, 2 trouble.\n";
}

char const* usageHint() { return "Try 'vorda-diff --help' for more information.\n"; }

} // namespace vorda_diff
