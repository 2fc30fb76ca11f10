// vorda-diff [--params] BASE MINE [THEIRS]: compares two or three
// requirement-set or link-set packages the way the host does, through the
// library's exported functions only, and prints the edit graph as an
// indented tree.
//
// Exit status: 0 no difference, 1 differences, 2 trouble (message on stderr).

#include "command_line.hpp"
#include "difference_analysis.hpp"
#include "edit_tree.hpp"
#include "edit_tree_layout.hpp"
#include "failure_messages.hpp"
#include "packages.hpp"
#include "parameter_tables.hpp"
#include "parameter_view.hpp"
#include "text_output.hpp"

#include <vorda/comparisons/compare.hpp>

#include <array>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using vorda_diff::Package;
using vorda_diff::PackageKind;

constexpr int kNoDifference = 0;
constexpr int kDifferences = 1;
constexpr int kTrouble = 2;

void printError(std::string const& message) { std::cerr << "vorda-diff: " << message << '\n' << std::flush; }

template <std::size_t N>
comparisons::ComparisonGraph<N> compareByPath(PackageKind kind, std::vector<Package> const& packages)
{
    std::array<std::u16string, N> paths;
    for (std::size_t side = 0; side < N; ++side)
        paths[side] = packages[side].path;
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

// Prints the comparison; whether it differs.
template <std::size_t N>
bool printComparison(comparisons::NodeEditGraph<N> const& graph, bool withParameters)
{
    vorda_diff::ParameterViews<N> const views;
    auto const lines = vorda_diff::layOutEditTree<N>(graph);
    auto const differences = vorda_diff::analyseDifferences<N>(graph, lines, views);
    vorda_diff::TextOutput out(stdout);
    vorda_diff::printEditTree<N>(out, graph, lines, differences);
    if (withParameters)
        vorda_diff::printParameterTables<N>(out, graph, lines, differences, views);
    out.flush();
    return differences.any;
}

template <std::size_t N>
int run(std::vector<Package> const& packages, bool withParameters)
{
    PackageKind const kind = vorda_diff::commonKind(packages);
    std::unique_ptr<comparisons::ComparisonGraph<N>> result;
    try {
        // Made in place from the returned value: moving a graph copies it.
        result.reset(new comparisons::ComparisonGraph<N>(compareByPath<N>(kind, packages)));
    } catch (...) {
        printError(vorda_diff::failureMessage(std::current_exception(), packages, kind));
        return kTrouble;
    }
    bool const differs = printComparison<N>(result->graph, withParameters);
    releaseAtExit<N>(result);
    return differs ? kDifferences : kNoDifference;
}

int runCommand(std::vector<std::string> const& arguments)
{
    vorda_diff::CommandLine const line = vorda_diff::parseCommandLine(arguments);
    if (line.help) {
        vorda_diff::TextOutput out(stdout);
        out.put(vorda_diff::usageText());
        out.flush();
        return kNoDifference;
    }
    std::vector<Package> const packages = vorda_diff::packagesOf(line.packages);
    vorda_diff::checkReadable(packages);
    return packages.size() == 2 ? run<2>(packages, line.withParameters) : run<3>(packages, line.withParameters);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return runCommand(std::vector<std::string>(argv + 1, argv + argc));
    } catch (vorda_diff::UsageError const& error) {
        printError(error.what());
        std::cerr << "vorda-diff: " << vorda_diff::usageHint();
    } catch (std::exception const& error) {
        printError(error.what());
    } catch (...) {
        printError("unknown error");
    }
    return kTrouble;
}
