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

#include <algorithm>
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

namespace detail {

// The set read from the first of the document's top-level elements, and how
// many top-level elements the document holds.
template <class Set>
std::pair<ParsedSet<Set>, std::size_t> parseFirstSet(std::string const& xml)
{
    ParsedSet<Set> parsed;
    parsed.model = kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation(),
                                           kz::core::DefaultWorkQueueFactory());
    kz::core::io::XmlParser parser;
    parser.setModel(parsed.model);
    parser.parseString(xml);
    if (parser.getTopLevelElements().empty())
        throw std::logic_error("the fixture holds no set");
    parsed.set = Set(parser.getTopLevelElements().front());
    if (!parsed.set)
        throw std::logic_error("the fixture's set is of another kind");
    return {parsed, parser.getTopLevelElements().size()};
}

} // namespace detail

template <class Set>
ParsedSet<Set> parseSet(std::string const& xml)
{
    auto const [parsed, topLevelCount] = detail::parseFirstSet<Set>(xml);
    if (topLevelCount != 1)
        throw std::logic_error("a fixture holds one set");
    return parsed;
}

// The first top-level element as the set; the further ones stay in the
// model beside it (elements kept outside the set, for proxies to resolve to).
template <class Set>
ParsedSet<Set> parseSetAmongOthers(std::string const& xml)
{
    return detail::parseFirstSet<Set>(xml).first;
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

// Twins (elements of one side with one key) of every kind below a set, each
// twin with content of its own, so that twins paired wrongly across the sides
// show as modified or absent: for requirement sets items at the top level
// and among children, comments, attribute items and registries; for link
// sets links, comments, attribute items and registries. Keywords are texts
// that stand for themselves and have no twins.
inline void addAnnotationTwins(vorda::testing::KeyedElementSpec& element)
{
    element.comments = {vorda::testing::comment("2021-03-05T08:00:00", "anna", "one"),
                        vorda::testing::comment("2021-03-05T08:00:00", "anna", "two")};
    vorda::testing::AttributeItemSpec x = vorda::testing::stringAttribute("x", "1");
    vorda::testing::AttributeItemSpec y = vorda::testing::stringAttribute("y", "2");
    x.keyText = y.keyText = "K";
    element.attributeItems = {x, y};
}

inline std::vector<vorda::testing::AttributeRegistrySpec> registryTwins()
{
    vorda::testing::AttributeRegistrySpec r = vorda::testing::registry("r", 1);
    vorda::testing::AttributeRegistrySpec s = vorda::testing::registry("s", 2);
    r.keyText = s.keyText = "R";
    return {r, s};
}

inline vorda::testing::RequirementSetSpec requirementSetWithTwins()
{
    namespace vt = vorda::testing;
    auto const changed = [](vt::RequirementItemSpec spec, std::string changeText) {
        spec.changeText = std::move(changeText);
        return spec;
    };
    vt::RequirementItemSpec first = changed(vt::item(1, "k", {changed(vt::item(3, "k"), "a")}), "first");
    addAnnotationTwins(first);
    vt::RequirementSetSpec set;
    set.displayText = "Set";
    set.rootItems = {first,
                     changed(vt::item(1, "k", {changed(vt::item(3, "k"), "b"), changed(vt::item(3, "k"), "c")}),
                             "second"),
                     vt::item(2, "k")};
    set.attributeRegistry = registryTwins();
    return set;
}

inline vorda::testing::LinkSetSpec linkSetWithTwins()
{
    namespace vt = vorda::testing;
    vt::LinkSpec first = vt::link(1, 10, "k");
    first.changeText = "first";
    addAnnotationTwins(first);
    vt::LinkSpec second = vt::link(2, 10, "k");
    second.changeText = "second";
    vt::LinkSetSpec set;
    set.displayText = "Links";
    set.links = {first, second, vt::link(3, 20, "k")};
    set.attributeRegistry = registryTwins();
    return set;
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

namespace detail {

inline std::string ascii(std::u16string const& text)
{
    return std::string(text.begin(), text.end());
}

template <std::size_t N>
std::string edgeName(comparisons::NodeEditGraph<N> const& graph, comparisons::EdgeOf<comparisons::NodeEditGraph<N>> e)
{
    return ascii(labelOf(graph, boost::source(e, graph))) + " -> " + ascii(labelOf(graph, boost::target(e, graph)));
}

// Whether the positions are 0, 1, 2, ... in some order.
inline bool numberedFromZero(std::vector<boost::optional<int>> positions)
{
    std::sort(positions.begin(), positions.end());
    for (std::size_t place = 0; place < positions.size(); ++place)
        if (positions[place] != static_cast<int>(place))
            return false;
    return true;
}

} // namespace detail

// The faults of a result's placement, one line each: an edge that records a
// side twice or a side on which one of its ends holds no node; a position on
// a side without a node; on some side, a parent whose children (or the
// top-level vertices) are not numbered 0, 1, 2, ...
template <std::size_t N>
std::vector<std::string> placementFaults(comparisons::NodeEditGraph<N> const& graph)
{
    std::vector<std::string> faults;
    for (auto const e : boost::make_iterator_range(boost::edges(graph))) {
        auto const& sides = graph[e].sides;
        for (std::size_t index = 0; index < N; ++index) {
            comparisons::Side const side = comparisons::allSides<N>[index];
            auto const count = std::count(sides.begin(), sides.end(), side);
            if (count > 1)
                faults.push_back(detail::edgeName(graph, e) + ": side " + std::to_string(side.code()) + " twice");
            if (count > 0 && !(graph[boost::source(e, graph)].edit.sides[index] &&
                               graph[boost::target(e, graph)].edit.sides[index]))
                faults.push_back(detail::edgeName(graph, e) + ": side " + std::to_string(side.code()) +
                                 " without both nodes");
        }
    }
    for (std::size_t index = 0; index < N; ++index) {
        comparisons::Side const side = comparisons::allSides<N>[index];
        std::vector<boost::optional<int>> topLevel;
        for (auto const v : boost::make_iterator_range(boost::vertices(graph))) {
            std::string const name = detail::ascii(labelOf(graph, v)) + " on side " + std::to_string(side.code());
            if (graph[v].position[index] && !graph[v].edit.sides[index])
                faults.push_back(name + ": a position without a node");
            if (graph[v].topLevel[index])
                topLevel.push_back(graph[v].position[index]);
            std::vector<boost::optional<int>> children;
            for (auto const e : boost::make_iterator_range(boost::out_edges(v, graph))) {
                auto const& sides = graph[e].sides;
                if (std::find(sides.begin(), sides.end(), side) != sides.end())
                    children.push_back(graph[boost::target(e, graph)].position[index]);
            }
            if (!detail::numberedFromZero(children))
                faults.push_back(name + ": children not numbered 0, 1, 2, ...");
        }
        if (!detail::numberedFromZero(topLevel))
            faults.push_back("top level on side " + std::to_string(side.code()) + " not numbered 0, 1, 2, ...");
    }
    return faults;
}

// What tells a result from that of a set compared with itself, one line
// each: a vertex absent on a side or modified on a pair, an edge that does
// not record every side in side order, and every placement fault.
template <std::size_t N>
std::vector<std::string> differencesFromItself(comparisons::NodeEditGraph<N> const& graph)
{
    std::vector<std::string> faults = placementFaults(graph);
    for (auto const v : boost::make_iterator_range(boost::vertices(graph))) {
        std::string const name = detail::ascii(labelOf(graph, v));
        for (std::size_t index = 0; index < N; ++index)
            if (!graph[v].edit.sides[index])
                faults.push_back(name + ": absent on side " + std::to_string(comparisons::allSides<N>[index].code()));
        for (std::size_t pair = 0; pair < comparisons::SidePairs<N>::pairs.size(); ++pair)
            if (comparisons::SidePairs<N>::flag(graph[v].edit.modified, pair))
                faults.push_back(name + ": modified on pair " + std::to_string(pair));
    }
    std::vector<comparisons::Side> const everySide(comparisons::allSides<N>.begin(), comparisons::allSides<N>.end());
    for (auto const e : boost::make_iterator_range(boost::edges(graph))) {
        auto const& sides = graph[e].sides;
        if (!std::equal(sides.begin(), sides.end(), everySide.begin(), everySide.end()))
            faults.push_back(detail::edgeName(graph, e) + ": not on every side");
    }
    return faults;
}

} // namespace set_fixtures
