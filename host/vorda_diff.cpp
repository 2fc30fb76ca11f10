// vorda-diff BASE MINE [THEIRS]: compares two or three requirement-set or
// link-set packages the way the host does, through the library's exported
// functions only, and prints the edit graph as an indented tree.
//
// Exit status: 0 no difference, 1 differences, 2 trouble (message on stderr).

#include "edit_tree.hpp"
#include "parameter_tables.hpp"

#include <vorda/comparisons/compare.hpp>
#include <vorda/comparisons/file.hpp>

#include <kb/filesystem.hpp>
#include <kb/i18n.hpp>

#include <array>
#include <cstddef>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kNoDifference = 0;
constexpr int kDifferences = 1;
constexpr int kTrouble = 2;

char const* const kUsage =
    "usage: vorda-diff [--params] BASE MINE [THEIRS]\n"
    "Compares two or three requirement-set (.vordax) or link-set (.kelvx) packages and\n"
    "prints the edit graph, one vertex a line, indented by depth:\n"
    "  [marks] display      one mark per side: P present, - absent, M modified\n"
    "                       (differs from the first side holding it);\n"
    "                       \"a -> b\": the display text changes between sides\n"
    "  [marks] ^ display    a vertex shown under its parent of another side;\n"
    "                       the marks tell on which sides this parent holds it\n"
    "--params: then, for every changed vertex, its parameter-table rows:\n"
    "  <property>: <value per side, - where absent>  <edit type per side pair>\n"
    "Exit status: 0 no difference, 1 differences, 2 trouble.\n";

enum class PackageKind { RequirementSet, LinkSet };

// The kind of the first package that is of either kind; the comparison then
// reports any package that does not fit it.
PackageKind kindOf(std::vector<std::u16string> const& paths)
{
    for (std::u16string const& text : paths) {
        kb::filesystem::path const path(text);
        if (vorda::comparisons::file::isRequirementSetFile(path))
            return PackageKind::RequirementSet;
        if (vorda::comparisons::file::isLinkSetFile(path))
            return PackageKind::LinkSet;
    }
    throw std::runtime_error("none of the files is a readable requirement-set or link-set package");
}

template <std::size_t N>
comparisons::ComparisonGraph<N> compareByPath(PackageKind kind, std::array<std::u16string, N> const& paths)
{
    return std::apply(
        [kind](auto const&... path) {
            return kind == PackageKind::RequirementSet ? vorda::comparisons::requirements::compareVordax(path...)
                                                       : vorda::comparisons::links::compareKelvx(path...);
        },
        paths);
}

template <std::size_t N>
int run(std::vector<std::u16string> const& arguments, bool withParameters)
{
    std::array<std::u16string, N> paths;
    std::copy(arguments.begin(), arguments.end(), paths.begin());
    comparisons::ComparisonGraph<N> const result = compareByPath<N>(kindOf(arguments), paths);

    vorda_diff::printEditTree<N>(std::cout, result.graph);
    if (withParameters)
        vorda_diff::printParameterTables<N>(std::cout, result.graph);
    std::cout.flush();
    if (!std::cout)
        throw std::runtime_error("cannot write the edit graph to standard output");
    // A property can differ where no vertex is marked modified (a text other
    // than the change text, an attribute value): that is a difference too.
    bool const differs =
        vorda_diff::hasDifferences<N>(result.graph) || vorda_diff::hasParameterDifferences<N>(result.graph);
    return differs ? kDifferences : kNoDifference;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        std::vector<std::u16string> paths;
        bool withParameters = false;
        for (int i = 1; i < argc; ++i) {
            if (std::string(argv[i]) == "--params")
                withParameters = true;
            else
                paths.push_back(kb::i18n::to_ustring(argv[i]));
        }
        if (paths.size() == 2)
            return run<2>(paths, withParameters);
        if (paths.size() == 3)
            return run<3>(paths, withParameters);
        std::cerr << kUsage;
        return kTrouble;
    } catch (std::exception const& error) {
        std::cerr << "vorda-diff: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "vorda-diff: unknown error\n";
    }
    return kTrouble;
}
