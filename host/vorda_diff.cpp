// vorda-diff [--params] BASE MINE [THEIRS]: compares two or three
// requirement-set or link-set packages the way the host does, through the
// library's exported functions only, and prints the edit graph as an
// indented tree.
//
// Exit status: 0 no difference, 1 differences, 2 trouble (message on stderr).

#include "command_line.hpp"
#include "edit_tree.hpp"
#include "edit_tree_layout.hpp"
#include "package_kind.hpp"
#include "parameter_tables.hpp"
#include "text_output.hpp"

#include <vorda/comparisons/compare.hpp>

#include <kb/i18n.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using vorda_diff::PackageKind;

constexpr int kNoDifference = 0;
constexpr int kDifferences = 1;
constexpr int kTrouble = 2;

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

// The comparison result lives until the process ends: freeing its million
// small objects one by one only costs time the operating system saves. Builds
// that look for leaks (VORDA_DIFF_FREE_RESULT) free it.
template <std::size_t N>
void releaseAtExit(std::unique_ptr<comparisons::ComparisonGraph<N>>& result)
{
#ifndef VORDA_DIFF_FREE_RESULT
    static_cast<void>(result.release());
#else
    result.reset();
#endif
}

template <std::size_t N>
int run(std::vector<std::u16string> const& arguments, bool withParameters)
{
    std::array<std::u16string, N> paths;
    std::copy(arguments.begin(), arguments.end(), paths.begin());
    std::unique_ptr<comparisons::ComparisonGraph<N>> result(
        new comparisons::ComparisonGraph<N>(compareByPath<N>(vorda_diff::packageKind(arguments), paths)));
    auto const& graph = result->graph;

    bool differs = false;
    {
        auto const lines = vorda_diff::layOutEditTree<N>(graph);
        vorda_diff::TextOutput out(stdout);
        differs = vorda_diff::printEditTree<N>(out, graph, lines);
        // A property can differ where no vertex is marked modified (a text
        // other than the change text, an attribute value): that is a
        // difference too. Where no vertex differs, the tables printed are
        // exactly those that show a change.
        if (withParameters) {
            bool const tablePrinted = vorda_diff::printParameterTables<N>(out, graph, lines);
            differs = differs || tablePrinted;
        }
        out.flush();
    }
    if (!differs && !withParameters)
        differs = vorda_diff::hasParameterDifferences<N>(graph);
    releaseAtExit<N>(result);
    return differs ? kDifferences : kNoDifference;
}

// The package paths as UTF-16; a path that is not UTF-8 text is named.
std::vector<std::u16string> packagePaths(std::vector<std::string> const& packages)
{
    std::vector<std::u16string> paths;
    for (std::string const& package : packages) {
        try {
            paths.push_back(kb::i18n::to_ustring(package));
        } catch (kb::i18n::ConversionError const& error) {
            throw std::runtime_error("the package path \"" + package + "\" is not UTF-8 text (" + error.what() + ")");
        }
    }
    return paths;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        vorda_diff::CommandLine const line = vorda_diff::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (line.help) {
            std::cout << vorda_diff::usageText() << std::flush;
            return std::cout ? kNoDifference : kTrouble;
        }
        std::vector<std::u16string> const paths = packagePaths(line.packages);
        return paths.size() == 2 ? run<2>(paths, line.withParameters) : run<3>(paths, line.withParameters);
    } catch (vorda_diff::UsageError const& error) {
        std::cerr << "vorda-diff: " << error.what() << '\n' << vorda_diff::usageText();
    } catch (std::exception const& error) {
        std::cerr << "vorda-diff: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "vorda-diff: unknown error\n";
    }
    return kTrouble;
}
