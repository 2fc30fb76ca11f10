#pragma once
// Shared by the foundation, requirements and links tests (included as
// "foundation/set_fixtures.hpp" through the tests folder): sets parsed from
// data-part XML, and readable summaries of node graphs.

#include "support/data_part_builder.hpp"

#include "comparisons/core/side_pairs.hpp"
#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/edit_graph.hpp"

#include <kz/core/io/xml_parser.hpp>
#include <kz/core/model.hpp>
#include <vorda/datamodel/link_set.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <boost/graph/adjacency_list.hpp>
#include <boost/optional.hpp>
#include <boost/optional/optional_io.hpp>
#include <boost/range/iterator_range.hpp>
#include <boost/uuid/nil_generator.hpp>

#include <array>
#include <cstddef>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace set_fixtures {

// A set read from its data part, with the model that owns it.
template <class Set>
struct ParsedSet {
    kz::core::Model model;
    Set set;
};

template <class Set>
ParsedSet<Set> parseSet(std::string const& xml)
{
    ParsedSet<Set> parsed;
    parsed.model = kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation(),
                                           kz::core::DefaultWorkQueueFactory());
    kz::core::io::XmlParser parser;
    parser.setModel(parsed.model);
    parser.parseString(xml);
    if (parser.getTopLevelElements().size() != 1)
        throw std::logic_error("a fixture holds one set");
    parsed.set = Set(parser.getTopLevelElements().front());
    if (!parsed.set)
        throw std::logic_error("the fixture's set is of another kind");
    return parsed;
}

inline ParsedSet<vorda::datamodel::RequirementSet> parse(vorda::testing::RequirementSetSpec const& spec)
{
    return parseSet<vorda::datamodel::RequirementSet>(vorda::testing::toXml(spec));
}

inline ParsedSet<vorda::datamodel::LinkSet> parse(vorda::testing::LinkSetSpec const& spec)
{
    return parseSet<vorda::datamodel::LinkSet>(vorda::testing::toXml(spec));
}

// The specs of every side parsed, in side order.
template <class Spec, std::size_t N>
auto parseAll(std::array<Spec, N> const& specs)
{
    std::array<decltype(parse(specs[0])), N> parsed;
    for (std::size_t side = 0; side < N; ++side)
        parsed[side] = parse(specs[side]);
    return parsed;
}

// The sets of parsed sides, in side order.
template <class Set, std::size_t N>
std::array<Set, N> setsOf(std::array<ParsedSet<Set>, N> const& parsed)
{
    std::array<Set, N> sets;
    for (std::size_t side = 0; side < N; ++side)
        sets[side] = parsed[side].set;
    return sets;
}

// A vertex's label: the display of its node on the first side that has one.
template <std::size_t N>
std::u16string labelOf(comparisons::NodeEditGraph<N> const& graph, comparisons::VertexOf<comparisons::NodeEditGraph<N>> v)
{
    for (auto const& node : graph[v].edit.sides)
        if (node)
            return node->display;
    return u"?";
}

// What a test reads of one vertex.
template <std::size_t N>
struct VertexSummary {
    std::array<bool, N> present{};
    std::array<bool, N> topLevel{};
    std::array<boost::optional<int>, N> position{};
    comparisons::ModifiedState<N> modified{};

    bool operator==(VertexSummary const& other) const
    {
        return present == other.present && topLevel == other.topLevel && position == other.position &&
               modified == other.modified;
    }
};

template <std::size_t N>
std::ostream& operator<<(std::ostream& out, VertexSummary<N> const& summary)
{
    auto const optional = [](boost::optional<int> const& value) { return value ? std::to_string(*value) : "-"; };
    out << "present/topLevel/position:";
    for (std::size_t i = 0; i < N; ++i)
        out << ' ' << summary.present[i] << '/' << summary.topLevel[i] << '/' << optional(summary.position[i]);
    out << " modified:";
    if constexpr (N == 2)
        out << ' ' << summary.modified;
    else
        for (bool const flag : summary.modified)
            out << ' ' << flag;
    return out;
}

// Every vertex by label; a label that two vertices share fails the test
// that asks for it (see labelCount).
template <std::size_t N>
std::map<std::u16string, VertexSummary<N>> summaries(comparisons::NodeEditGraph<N> const& graph)
{
    std::map<std::u16string, VertexSummary<N>> result;
    for (auto const v : boost::make_iterator_range(boost::vertices(graph))) {
        auto const& properties = graph[v];
        VertexSummary<N> summary;
        for (std::size_t i = 0; i < N; ++i)
            summary.present[i] = properties.edit.sides[i].has_value();
        summary.topLevel = properties.topLevel;
        summary.position = properties.position;
        summary.modified = properties.edit.modified;
        result[labelOf(graph, v)] = summary;
    }
    return result;
}

template <std::size_t N>
std::size_t labelCount(comparisons::NodeEditGraph<N> const& graph, std::u16string const& label)
{
    std::size_t count = 0;
    for (auto const v : boost::make_iterator_range(boost::vertices(graph)))
        count += labelOf(graph, v) == label;
    return count;
}

// Every edge as parent label -> child label with its side codes.
using EdgeSummary = std::map<std::pair<std::u16string, std::u16string>, std::vector<int>>;

template <std::size_t N>
EdgeSummary edges(comparisons::NodeEditGraph<N> const& graph)
{
    EdgeSummary result;
    for (auto const e : boost::make_iterator_range(boost::edges(graph))) {
        std::vector<int> codes;
        for (comparisons::Side const side : graph[e].sides)
            codes.push_back(side.code());
        result[{labelOf(graph, boost::source(e, graph)), labelOf(graph, boost::target(e, graph))}] = codes;
    }
    return result;
}

} // namespace set_fixtures
