#include "command_line.hpp"

namespace vorda_diff {

CommandLine parseCommandLine(std::vector<std::string> const& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (std::string const& argument : arguments) {
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            line.packages.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--params") {
            line.withParameters = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
            return line;
        } else {
            throw UsageError("unknown option '" + argument + "'");
        }
    }
    if (line.packages.size() != 2 && line.packages.size() != 3)
        throw UsageError("expected 2 or 3 packages, got " + std::to_string(line.packages.size()));
    return line;
}

char const* usageText()
{
    return "usage: vorda-diff [--params] [--] BASE MINE [THEIRS]\n"
           "       vorda-diff --help\n"
           "Compares two or three requirement-set (.vordax) or link-set (.kelvx) packages and\n"
           "prints the edit graph, one vertex a line, indented by depth:\n"
           "  [marks] display      one mark per side:\n"
           "                         P  present\n"
           "                         -  absent\n"
           "                         M  modified: differs from the first side holding it\n"
           "                         C  conflict (three-way, on mine and theirs): both\n"
           "                            changed it from the base (or both added it), and\n"
           "                            their versions differ; the same change on both\n"
           "                            sides shows M on both\n"
           "                       \"a -> b\": the display text changes between sides\n"
           "  [marks] ^ display    a vertex shown under its parent of another side;\n"
           "                       the marks tell on which sides this parent holds it\n"
           "Options:\n"
           "  --params     then, for every changed vertex in tree order, its place (the\n"
           "               display texts of its ancestors and its own, joined by \" / \"),\n"
           "               its node type and its parameter-table rows:\n"
           "                 <property>: <value per side, - where absent>  <edit type per side pair>\n"
           "  -h, --help   print this text and exit\n"
           "  --           end of the options: every later argument is a package\n"
           "Exit status: 0 no difference, 1 differences, 2 trouble.\n";
}

} // namespace vorda_diff
