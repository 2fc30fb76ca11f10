#pragma once
// The typed edit graph shared by the set drivers and the element
// sub-comparators: elements of the sides are matched by a key into tuples,
// one vertex per tuple, then each side's top-level elements and each
// element's children give the vertices their top-level flags, positions and
// parent-to-child edges.

#include "foundation/optional_element_hash.hpp"

#include "comparisons/core/edit_traits.hpp"
#include "comparisons/core/stateful_edit.hpp"
#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/edit_graph.hpp"
#include "comparisons/graph/relate.hpp"

#include <boost/graph/adjacency_list.hpp>
#include <boost/optional.hpp>
#include <boost/range/distance.hpp>
#include <boost/range/iterator_range.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vorda::comparisons {

// The elements that share one key, one slot per side.
template <class T, std::size_t N>
using ElementTuple = std::array<boost::optional<T>, N>;

// The element type T of an edit over boost::optional<T> per side.
template <class Edit>
using EditElement = typename std::decay_t<decltype(::comparisons::perSideValues(std::declval<Edit const&>()))>::
    value_type::value_type;

enum class MatchTableReservation {
    None,              // the table grows as keys come in
    TotalElementCount, // reserved for the elements of all sides (each range is walked once more)
};

// Matches the elements of the sides (sides[i]: a range of side i's elements)
// by keyOf(element): one tuple per distinct key, in the iteration order of
// the match table, a std::unordered_map with the key type's standard hash.
// Sides are read in side order, each in its range's order; a later element
// of one side with the same key replaces the earlier one in the tuple.
template <std::size_t N, class Range, class KeyOf>
auto matchByKey(std::array<Range, N> const& sides, KeyOf const& keyOf, MatchTableReservation reservation)
{
    using T = std::decay_t<decltype(*std::begin(sides[0]))>;
    using Key = std::decay_t<std::invoke_result_t<KeyOf const&, T const&>>;

    std::unordered_map<Key, ElementTuple<T, N>> table;
    table.max_load_factor(1.0f);
    if (reservation == MatchTableReservation::TotalElementCount) {
        std::size_t total = 0;
        for (Range const& side : sides)
            total += static_cast<std::size_t>(boost::distance(side));
        table.reserve(total);
    }
    for (std::size_t index = 0; index < N; ++index) {
        ::comparisons::Side const side = ::comparisons::allSides<N>[index];
        for (T const& element : sides[index])
            side(table[keyOf(element)]) = element;
    }

    std::vector<ElementTuple<T, N>> tuples;
    tuples.reserve(table.size());
    for (auto& entry : table)
        tuples.push_back(std::move(entry.second));
    return tuples;
}

// Thrown by buildTypedEditGraph when an element lists one child so often
// that the edge to it would record more sides than the comparison has. It is
// the std::bad_alloc that the full side list would throw, with a message that
// names the cause in the input rather than the memory.
class RepeatedChildError : public std::bad_alloc {
public:
    char const* what() const noexcept override
    {
        return "an element lists the same child more than once among its children";
    }
};

namespace typed_graph_detail {

template <class T, std::size_t N>
void setEditSides(::comparisons::StatefulEdit<T, N>& edit, std::array<T, N> const& sides)
{
    edit.sides = sides;
    edit.modified = {};
}

template <class T, std::size_t N>
void setEditSides(std::array<T, N>& edit, std::array<T, N> const& sides)
{
    edit = sides;
}

} // namespace typed_graph_detail

// Builds the typed edit graph of the tuples:
//  - one vertex per tuple, in tuple order, its edit holding the tuple and no
//    modified flag;
//  - per side, the elements of topLevel[i] in range order become top-level
//    there, at their place in the range;
//  - per vertex in vertex order and per side on which it holds an element,
//    that element's children (childrenOf(element), a range) are related to it
//    on that side and get their place among the children as position.
// Elements are found again through an element-to-vertex map with Hash and
// Equal (by default the optional-element hash and handle identity). An
// element the walks meet that no tuple holds (the earlier of two elements of
// one side with one key, or one the matching never saw) gets a vertex of its
// own, holding it on that side only, appended when the walk first meets it;
// so no element is lost and its children are walked as well. Throws
// RepeatedChildError when an edge would record more than N sides.
template <class Edit,
          class Hash = std::hash<boost::optional<EditElement<Edit>>>,
          class Equal = std::equal_to<boost::optional<EditElement<Edit>>>,
          class Range,
          class ChildrenOf>
::comparisons::EditGraph<Edit>
buildTypedEditGraph(std::vector<ElementTuple<EditElement<Edit>, ::comparisons::num_sides<Edit>()>> const& tuples,
                    std::array<Range, ::comparisons::num_sides<Edit>()> const& topLevel,
                    ChildrenOf const& childrenOf)
{
    constexpr std::size_t N = ::comparisons::num_sides<Edit>();
    using T = EditElement<Edit>;
    using Graph = ::comparisons::EditGraph<Edit>;
    using Vertex = ::comparisons::VertexOf<Graph>;
    using ::comparisons::Side;

    Graph graph;
    std::unordered_map<boost::optional<T>, Vertex, Hash, Equal> vertexOfElement;
    vertexOfElement.max_load_factor(1.0f);
    vertexOfElement.reserve(N * tuples.size());

    for (ElementTuple<T, N> const& tuple : tuples) {
        Vertex const vertex = boost::add_vertex(graph);
        typed_graph_detail::setEditSides(graph[vertex].edit, tuple);
        for (Side const side : ::comparisons::allSides<N>) {
            if (side(tuple))
                vertexOfElement.emplace(side(tuple), vertex);
        }
    }

    auto const vertexOf = [&](T const& element, Side side) {
        auto const found = vertexOfElement.find(element);
        if (found != vertexOfElement.end())
            return found->second;
        Vertex const vertex = boost::add_vertex(graph);
        side(graph[vertex].edit) = element; // a default edit: every other side empty, no flag
        vertexOfElement.emplace(element, vertex);
        return vertex;
    };

    for (std::size_t index = 0; index < N; ++index) {
        Side const side = ::comparisons::allSides<N>[index];
        int place = 0;
        for (T const& element : topLevel[index]) {
            auto& properties = graph[vertexOf(element, side)];
            side(properties.topLevel) = true;
            side(properties.position) = place++;
        }
    }

    // The vertex list is walked to its end, so vertices appended on the way
    // are walked too.
    auto const [first, last] = boost::vertices(graph);
    for (auto parentIt = first; parentIt != last; ++parentIt) {
        Vertex const parent = *parentIt;
        for (Side const side : ::comparisons::allSides<N>) {
            boost::optional<T> const element = side(::comparisons::perSideValues(graph[parent].edit));
            if (!element)
                continue;
            int place = 0;
            for (T const& child : childrenOf(*element)) {
                Vertex const childVertex = vertexOf(child, side);
                side(graph[childVertex].position) = place++;
                auto const existing = boost::edge(parent, childVertex, graph);
                if (existing.second && graph[existing.first].sides.size() == N)
                    throw RepeatedChildError();
                ::comparisons::relateOnSide(graph, parent, childVertex, side);
            }
        }
    }
    return graph;
}

} // namespace vorda::comparisons
