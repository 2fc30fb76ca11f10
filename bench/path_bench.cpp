// Two-way and three-way comparison by path of generated requirement-set and
// link-set packages, about 5 % of the items changed, moved, added or removed
// per derived side; beside it the floor: unzipping and parsing the same data
// parts alone. time_per_item is the time divided by the base version's count.

#include "counters.hpp"
#include "generator.hpp"

#include "vorda/comparisons/compare.hpp"

#include "support/temp_dir.hpp"

#include <kb/i18n.hpp>
#include <kz/core/io/xml_parser.hpp>
#include <kz/core/model.hpp>
#include <opc/InputStreamSource.hpp>
#include <opc/model/Package.hpp>
#include <opc/zippackage/ZipPhysicalPackage.hpp>

#include <benchmark/benchmark.h>

#include <boost/iostreams/stream.hpp>
#include <boost/uuid/nil_generator.hpp>

#include <array>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using vorda::bench::SetKind;
using vorda::bench::measurePerItem;
using vorda::bench::setSizes;

constexpr double kChangeShare = 0.05;

// The packages of one kind, size and side count, written once per run.
template <std::size_t N>
std::array<std::u16string, N> const& packages(SetKind kind, std::size_t count)
{
    static vorda::testing::TempDir const directory;
    static std::map<std::pair<SetKind, std::size_t>, std::array<std::u16string, N>> written;
    auto const key = std::make_pair(kind, count);
    auto found = written.find(key);
    if (found == written.end()) {
        vorda::bench::GeneratorOptions options;
        options.count = count;
        options.sides = static_cast<int>(N);
        options.changeShare = kChangeShare;
        std::string const stem = std::to_string(count) + "-" + std::to_string(N);
        std::vector<std::string> const paths =
            vorda::bench::writePackages(kind, options, directory.path().string(), stem);
        std::array<std::u16string, N> texts;
        for (std::size_t side = 0; side < N; ++side)
            texts[side] = kb::i18n::to_ustring(paths[side]);
        found = written.emplace(key, texts).first;
    }
    return found->second;
}

template <std::size_t N>
auto compareByPath(SetKind kind, std::array<std::u16string, N> const& paths)
{
    return std::apply(
        [kind](auto const&... path) {
            return kind == SetKind::RequirementSet ? vorda::comparisons::requirements::compareVordax(path...)
                                                   : vorda::comparisons::links::compareKelvx(path...);
        },
        paths);
}

// What every comparison by path does before comparing: open the package,
// inflate the data part and parse it into a fresh model.
kz::core::Model unzipAndParse(std::u16string const& path)
{
    opc::model::Package package(opc::zippackage::ZipPhysicalPackage(path, true));
    package.open(opc::model::OpenMode::Read);
    opc::model::Part const& part = package.getPart(opc::model::PartName(u"/vordastore/data.xml"));
    boost::iostreams::stream<opc::InputStreamSource> in(part.getInputStream());
    std::string const text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    kz::core::Model model = kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation(),
                                                    kz::core::DefaultWorkQueueFactory());
    kz::core::io::XmlParser parser;
    parser.setModel(model);
    parser.parseString(text);
    return model;
}


template <SetKind Kind, std::size_t N>
void comparePackages(benchmark::State& state)
{
    std::size_t const count = static_cast<std::size_t>(state.range(0));
    std::array<std::u16string, N> const& paths = packages<N>(Kind, count);
    measurePerItem(state, count, [&] {
        auto result = compareByPath<N>(Kind, paths);
        benchmark::DoNotOptimize(result);
    });
}

template <SetKind Kind, std::size_t N>
void unzipAndParseSides(benchmark::State& state)
{
    std::size_t const count = static_cast<std::size_t>(state.range(0));
    std::array<std::u16string, N> const& paths = packages<N>(Kind, count);
    measurePerItem(state, count, [&] {
        for (std::u16string const& path : paths)
            benchmark::DoNotOptimize(unzipAndParse(path));
    });
}

BENCHMARK(comparePackages<SetKind::RequirementSet, 2>)->Apply(setSizes);
BENCHMARK(unzipAndParseSides<SetKind::RequirementSet, 2>)->Apply(setSizes);
BENCHMARK(comparePackages<SetKind::RequirementSet, 3>)->Apply(setSizes);
BENCHMARK(unzipAndParseSides<SetKind::RequirementSet, 3>)->Apply(setSizes);
BENCHMARK(comparePackages<SetKind::LinkSet, 2>)->Apply(setSizes);
BENCHMARK(unzipAndParseSides<SetKind::LinkSet, 2>)->Apply(setSizes);
BENCHMARK(comparePackages<SetKind::LinkSet, 3>)->Apply(setSizes);
BENCHMARK(unzipAndParseSides<SetKind::LinkSet, 3>)->Apply(setSizes);

} // namespace

BENCHMARK_MAIN();
