// The parameter view model of every vertex of a two-way and a three-way
// comparison of generated requirement-set packages (about 5 % of the items
// changed per derived side), made through the exported factory lists and
// dropped again, as a host showing each vertex in turn does. time_per_item and
// allocations_per_item are per view model; view_models is how many one run
// makes.

#include "counters.hpp"
#include "generator.hpp"

#include "vorda/comparisons/compare.hpp"
#include "vorda/comparisons/viewmodel.hpp"

#include "support/temp_dir.hpp"

#include <kb/i18n.hpp>

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/range/iterator_range_core.hpp>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using vorda::bench::SetKind;
using vorda::bench::measurePerItem;

constexpr double kChangeShare = 0.05;

// A comparison by path of generated packages, and the parameter comparisons
// of its vertices that the factories handle.
template <std::size_t N>
struct ComparedPackages {
    ::comparisons::ComparisonGraph<N> result;
    std::vector<::comparisons::TypeErasedComparison const*> parameters;
};

template <std::size_t N>
::comparisons::ComparisonGraph<N> compareGenerated(std::size_t count)
{
    vorda::testing::TempDir const directory;
    vorda::bench::GeneratorOptions options;
    options.count = count;
    options.sides = static_cast<int>(N);
    options.changeShare = kChangeShare;
    std::vector<std::u16string> paths;
    for (std::string const& path :
         vorda::bench::writePackages(SetKind::RequirementSet, options, directory.path().string(), "viewmodels"))
        paths.push_back(kb::i18n::to_ustring(path));
    if constexpr (N == 2)
        return vorda::comparisons::requirements::compareVordax(paths[0], paths[1]);
    else
        return vorda::comparisons::requirements::compareVordax(paths[0], paths[1], paths[2]);
}

template <std::size_t N>
auto factories()
{
    if constexpr (N == 2)
        return vorda::comparisons::viewmodel::getViewModelFactoriesTwoWay();
    else
        return vorda::comparisons::viewmodel::getViewModelFactoriesThreeWay();
}

// The compared packages of a size, made on first use. Google Benchmark calls
// a benchmark function several times while it settles the iteration count;
// writing and comparing the packages once per size keeps that setup (package
// writing, deflating, the comparison) out of a profile of the program.
template <std::size_t N, class Factory>
ComparedPackages<N> const& comparedPackages(std::size_t count, Factory& factory)
{
    // Held by pointer, so that the result is made in place (its graph is not
    // moved or copied).
    static std::map<std::size_t, std::unique_ptr<ComparedPackages<N>>> made;
    std::unique_ptr<ComparedPackages<N>>& compared = made[count];
    if (compared) return *compared;
    compared.reset(new ComparedPackages<N>{compareGenerated<N>(count), {}});
    for (auto const vertex : boost::make_iterator_range(boost::vertices(compared->result.graph))) {
        auto const& parameters = compared->result.graph[vertex].parameters;
        if (parameters.valid() && factory.canHandle(parameters.get())) compared->parameters.push_back(&parameters.get());
    }
    return *compared;
}

template <std::size_t N>
void createViewModels(benchmark::State& state)
{
    auto const listed = factories<N>();
    auto& factory = *listed.front();
    ComparedPackages<N> const& compared = comparedPackages<N>(static_cast<std::size_t>(state.range(0)), factory);
    measurePerItem(state, compared.parameters.size(), [&] {
        for (::comparisons::TypeErasedComparison const* parameters : compared.parameters) {
            auto viewModel = factory.create(*parameters);
            benchmark::DoNotOptimize(viewModel.get());
        }
    });
    state.counters["view_models"] = static_cast<double>(compared.parameters.size());
}

BENCHMARK(createViewModels<2>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(createViewModels<3>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
