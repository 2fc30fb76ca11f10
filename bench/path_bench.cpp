// Two-way and three-way comparison by path of generated requirement-set and
// link-set packages, about 5 % of the items changed, moved, added or removed
// per derived side; beside it two floors for every side: reading the package
// into a model as a comparison by path does, and the least any reading can do,
// inflating the data part with libzip and parsing it with pugixml.
// time_per_item is the time divided by the base version's count.
// VORDA_BENCH_LARGE=1 adds 1,000,000 items.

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

#include <pugixml.hpp>
#include <zip.h>

#include <array>
#include <cstddef>
#include <ios>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using vorda::bench::SetKind;
using vorda::bench::measurePerItem;
using vorda::bench::setSizesAndLargeOnRequest;

constexpr double kChangeShare = 0.05;
constexpr char const* kDataPartEntry = "vordastore/data.xml";

// The path of one side's package, for the plug-in and for libzip.
struct PackagePath {
    std::u16string utf16;
    std::string utf8;
};

// The packages of one kind, size and side count, written once per run.
template <std::size_t N>
std::array<PackagePath, N> const& packages(SetKind kind, std::size_t count)
{
    static vorda::testing::TempDir const directory;
    static std::map<std::pair<SetKind, std::size_t>, std::array<PackagePath, N>> written;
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
        std::array<PackagePath, N> sides;
        for (std::size_t side = 0; side < N; ++side)
            sides[side] = {kb::i18n::to_ustring(paths[side]), paths[side]};
        found = written.emplace(key, sides).first;
    }
    return found->second;
}

template <std::size_t N>
auto compareByPath(SetKind kind, std::array<PackagePath, N> const& paths)
{
    return std::apply(
        [kind](auto const&... path) {
            return kind == SetKind::RequirementSet ? vorda::comparisons::requirements::compareVordax(path.utf16...)
                                                   : vorda::comparisons::links::compareKelvx(path.utf16...);
        },
        paths);
}

// What every comparison by path does before comparing: open the package,
// inflate the data part and parse it into a fresh model.
kz::core::Model readSideIntoModel(std::u16string const& path)
{
    opc::model::Package package(opc::zippackage::ZipPhysicalPackage(path, true));
    package.open(opc::model::OpenMode::Read);
    opc::model::Part const& part = package.getPart(opc::model::PartName(u"/vordastore/data.xml"));
    boost::iostreams::stream<opc::InputStreamSource> in(part.getInputStream());
    in.exceptions(std::ios::badbit);
    // Read in blocks into one buffer, which the reader then parses in place.
    std::string text;
    std::array<char, 1 << 16> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0)
        text.append(block.data(), static_cast<std::size_t>(in.gcount()));

    kz::core::Model model = kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation(),
                                                    kz::core::DefaultWorkQueueFactory());
    kz::core::io::XmlParser parser;
    parser.setModel(model);
    parser.parseString(std::move(text));
    return model;
}

// The least any reading of a package does: inflate the data part into one
// buffer and parse that in place, building no model and checking nothing but
// the XML itself.
void inflateAndParseSide(std::string const& path)
{
    int error = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> const archive(zip_open(path.c_str(), ZIP_RDONLY, &error),
                                                                 zip_discard);
    if (!archive)
        throw std::runtime_error("cannot open " + path + " (libzip error " + std::to_string(error) + ")");
    zip_stat_t stat;
    if (zip_stat(archive.get(), kDataPartEntry, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw std::runtime_error(path + " has no data part");
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> const file(zip_fopen(archive.get(), kDataPartEntry, 0),
                                                                  zip_fclose);
    if (!file)
        throw std::runtime_error("cannot open the data part of " + path);
    auto const size = static_cast<std::size_t>(stat.size);
    std::unique_ptr<char[]> const text(new char[size]);
    if (zip_fread(file.get(), text.get(), size) != static_cast<zip_int64_t>(size))
        throw std::runtime_error("cannot inflate the data part of " + path);

    pugi::xml_document document;
    if (!document.load_buffer_inplace(text.get(), size))
        throw std::runtime_error("cannot parse the data part of " + path);
    benchmark::DoNotOptimize(document);
}

template <SetKind Kind, std::size_t N>
void comparePackages(benchmark::State& state)
{
    std::size_t const count = static_cast<std::size_t>(state.range(0));
    std::array<PackagePath, N> const& paths = packages<N>(Kind, count);
    measurePerItem(state, count, [&] {
        auto result = compareByPath<N>(Kind, paths);
        benchmark::DoNotOptimize(result);
    });
}

template <SetKind Kind, std::size_t N>
void readIntoModel(benchmark::State& state)
{
    std::size_t const count = static_cast<std::size_t>(state.range(0));
    std::array<PackagePath, N> const& paths = packages<N>(Kind, count);
    measurePerItem(state, count, [&] {
        for (PackagePath const& path : paths)
            benchmark::DoNotOptimize(readSideIntoModel(path.utf16));
    });
}

template <SetKind Kind, std::size_t N>
void inflateAndParseWithPugixml(benchmark::State& state)
{
    std::size_t const count = static_cast<std::size_t>(state.range(0));
    std::array<PackagePath, N> const& paths = packages<N>(Kind, count);
    measurePerItem(state, count, [&] {
        for (PackagePath const& path : paths)
            inflateAndParseSide(path.utf8);
    });
}

// Each comparison followed by its floors, all on the same packages.
BENCHMARK(comparePackages<SetKind::RequirementSet, 2>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(readIntoModel<SetKind::RequirementSet, 2>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(inflateAndParseWithPugixml<SetKind::RequirementSet, 2>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(comparePackages<SetKind::RequirementSet, 3>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(readIntoModel<SetKind::RequirementSet, 3>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(inflateAndParseWithPugixml<SetKind::RequirementSet, 3>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(comparePackages<SetKind::LinkSet, 2>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(readIntoModel<SetKind::LinkSet, 2>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(inflateAndParseWithPugixml<SetKind::LinkSet, 2>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(comparePackages<SetKind::LinkSet, 3>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(readIntoModel<SetKind::LinkSet, 3>)->Apply(setSizesAndLargeOnRequest);
BENCHMARK(inflateAndParseWithPugixml<SetKind::LinkSet, 3>)->Apply(setSizesAndLargeOnRequest);

} // namespace

BENCHMARK_MAIN();
