// Two-way and three-way in-memory comparison of generated requirement sets
// and link sets, about 5 % of the items changed, moved, added or removed per
// derived side; beside it two floors for every side: parsing the data part
// into a model as every comparison's loading does, and parsing it with
// pugixml alone. time_per_item is the time divided by the base version's count.

#include "counters.hpp"
#include "generator.hpp"

#include "vorda/comparisons/compare.hpp"

#include <kz/core/io/xml_parser.hpp>
#include <kz/core/model.hpp>
#include <vorda/datamodel/link_set.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <boost/uuid/nil_generator.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using vorda::bench::SetKind;
using vorda::bench::measurePerItem;
using vorda::bench::setSizes;

// Each derived side gets this share of the base count as changes. For 1000 items the generator
// rounds 0.05 * 1000 to 50 and makes 50 changes to the items or links themselves, then 50 to their
// annotations.
constexpr double kChangeShare = 0.05;

// The caller owns the model, so it outlasts the parser, which is destroyed on return. load() keeps
// model and element for the whole benchmark; parseIntoModel() drops both after each text.
kz::core::ModelElement parseRoot(std::string const& text, kz::core::Model& model)
{
    model = kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation(),
                                    kz::core::DefaultWorkQueueFactory());
    kz::core::io::XmlParser parser;
    parser.setModel(model);
    parser.parseString(text);
    // This must come before front(), which has no defined result on an empty container.
    if (parser.getTopLevelElements().size() != 1)
        throw std::runtime_error("a generated data part holds one set");
    return parser.getTopLevelElements().front();
}

// The seed keeps its default, so benchmarks of the same kind, size and side count work on the same
// texts. Any side count but 2 or 3 makes the generator throw.
std::vector<std::string> dataParts(SetKind kind, std::size_t count, int sides)
{
    vorda::bench::GeneratorOptions options;
    options.count = count;
    options.sides = sides;
    options.changeShare = kChangeShare;
    return vorda::bench::generateDataParts(kind, options);
}

// The loaded sides of one comparison, kept for the whole benchmark.
template <class Set, std::size_t N>
struct LoadedSides {
    // Members are destroyed in reverse order, so the sets go before the models they were read
    // from.
    std::array<kz::core::Model, N> models;
    std::array<Set, N> sets;
};

template <class Set, std::size_t N>
LoadedSides<Set, N> load(SetKind kind, std::size_t count)
{
    std::vector<std::string> const parts = dataParts(kind, count, static_cast<int>(N));
    LoadedSides<Set, N> loaded;
    for (std::size_t side = 0; side < N; ++side) {
        loaded.sets[side] = Set(parseRoot(parts[side], loaded.models[side]));
        if (!loaded.sets[side])
            throw std::runtime_error("a generated data part holds a set of the wanted kind");
    }
    return loaded;
}

// N stands first so that a caller can name it and leave Set to be deduced.
template <std::size_t N, class Set>
auto compareInMemory(std::array<Set, N> const& sets)
{
    // The branches must be chosen at compile time: the comparisons may return different types, and
    // auto allows one per instantiation. Any Set other than RequirementSet takes the link branch.
    if constexpr (std::is_same_v<Set, vorda::datamodel::RequirementSet>) {
        if constexpr (N == 2)
            return vorda::comparisons::requirements::compareVordax(sets[0], sets[1]);
        else
            return vorda::comparisons::requirements::compareVordax(sets[0], sets[1], sets[2]);
    } else {
        if constexpr (N == 2)
            return vorda::comparisons::links::compareKelvx(sets[0], sets[1]);
        else
            return vorda::comparisons::links::compareKelvx(sets[0], sets[1], sets[2]);
    }
}


template <class Set, SetKind Kind, std::size_t N>
void compareSets(benchmark::State& state)
{
    std::size_t const count = static_cast<std::size_t>(state.range(0));
    // Loading happens before measurePerItem(), so neither its time nor its allocations count.
    LoadedSides<Set, N> const loaded = load<Set, N>(Kind, count);
    measurePerItem(state, count, [&] {
        // The result dies inside the measured run, so the time includes destroying it as well as
        // building it.
        auto result = compareInMemory<N>(loaded.sets);
        benchmark::DoNotOptimize(result);
    });
}

template <SetKind Kind, std::size_t N>
void parseIntoModel(benchmark::State& state)
{
    std::size_t const count = static_cast<std::size_t>(state.range(0));
    std::vector<std::string> const parts = dataParts(Kind, count, static_cast<int>(N));
    measurePerItem(state, count, [&] {
        // One run parses all N texts, yet the time is divided by the base count alone: at 1000
        // items and three sides, time_per_item covers about three parsed items.
        for (std::string const& part : parts) {
            // A fresh model for each text; its destruction at the end of the loop body is measured
            // too.
            kz::core::Model model;
            benchmark::DoNotOptimize(parseRoot(part, model));
        }
    });
}

// Parsing in place takes the text apart, so each run parses fresh copies,
// made untimed.
template <SetKind Kind, std::size_t N>
void parseWithPugixml(benchmark::State& state)
{
    std::size_t const count = static_cast<std::size_t>(state.range(0));
    std::vector<std::string> const parts = dataParts(Kind, count, static_cast<int>(N));
    // The strings live across runs, so copying into them can reuse their storage.
    std::vector<std::string> copies(parts.size());
    auto const copy = [&] { std::copy(parts.begin(), parts.end(), copies.begin()); };
    measurePerItem(state, count, copy, [&] {
        for (std::string& text : copies) {
            pugi::xml_document document;
            // The parsed document points into text, which therefore has to outlive it and stay
            // unmodified meanwhile.
            if (!document.load_buffer_inplace(text.data(), text.size()))
                throw std::runtime_error("a generated data part is well-formed XML");
            benchmark::DoNotOptimize(document);
        }
    });
}

using vorda::datamodel::LinkSet;
using vorda::datamodel::RequirementSet;

BENCHMARK(compareSets<RequirementSet, SetKind::RequirementSet, 2>)->Apply(setSizes);
BENCHMARK(compareSets<RequirementSet, SetKind::RequirementSet, 3>)->Apply(setSizes);
BENCHMARK(compareSets<LinkSet, SetKind::LinkSet, 2>)->Apply(setSizes);
BENCHMARK(compareSets<LinkSet, SetKind::LinkSet, 3>)->Apply(setSizes);
BENCHMARK(parseIntoModel<SetKind::RequirementSet, 2>)->Apply(setSizes);
BENCHMARK(parseWithPugixml<SetKind::RequirementSet, 2>)->Apply(setSizes);
BENCHMARK(parseIntoModel<SetKind::RequirementSet, 3>)->Apply(setSizes);
BENCHMARK(parseWithPugixml<SetKind::RequirementSet, 3>)->Apply(setSizes);
BENCHMARK(parseIntoModel<SetKind::LinkSet, 2>)->Apply(setSizes);
BENCHMARK(parseWithPugixml<SetKind::LinkSet, 2>)->Apply(setSizes);
BENCHMARK(parseIntoModel<SetKind::LinkSet, 3>)->Apply(setSizes);
BENCHMARK(parseWithPugixml<SetKind::LinkSet, 3>)->Apply(setSizes);

} // namespace

// This expands to main() and so has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
