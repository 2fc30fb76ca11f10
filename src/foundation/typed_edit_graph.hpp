#pragma once
// The typed edit graph shared by the set drivers and the element
// sub-comparators: elements of the sides are matched by a key into tuples,
// one vertex per tuple, then each side's top-level elements and each
// element's children give the vertices their top-level flags, positions and
// parent-to-child edges.

#include "foundation/optional_element_hash.hpp"

#include "vorda/comparisons/repeated_child_error.hpp"

#include "comparisons/core/edit_traits.hpp"
#include "comparisons/core/stateful_edit.hpp"
#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/edit_graph.hpp"
#include "comparisons/graph/relate.hpp"

#include <boost/container/static_vector.hpp>
#include <boost/graph/adjacency_list.hpp>
#include <boost/optional.hpp>
#include <boost/range/distance.hpp>
#include <boost/range/iterator_range.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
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

// What two elements of one side with one key are.
enum class ElementIdentity {
    // Objects (model elements): same-key elements of one side are twins, each
    // an element of its own, and an element object takes one place on its side.
    Object,
    // Values that stand for themselves (keyword texts): equal elements of one
    // side are one element, at the place of its last occurrence.
    Value,
};

namespace typed_graph_detail {

template <class T, std::size_t... Index>
std::array<std::pmr::vector<T>, sizeof...(Index)> makeListsOf(std::pmr::memory_resource& arena,
                                                             std::index_sequence<Index...>)
{
    return {((void)Index, std::pmr::vector<T>(&arena))...};
}

template <class List, std::size_t N>
std::size_t longestList(std::array<List, N> const& lists)
{
    std::size_t longest = 0;
    for (List const& list : lists)
        longest = std::max(longest, list.size());
    return longest;
}

// The match table's key type for what a key function returns: a text that
// the element holds (an lvalue string) is viewed rather than copied. Its
// standard hash is the string's, so the table's order stays that of a table
// of strings.
template <class KeyResult>
struct MatchTableKey {
    using type = std::decay_t<KeyResult>;
};

template <class Char, class Traits, class Allocator>
struct MatchTableKey<std::basic_string<Char, Traits, Allocator> const&> {
    using type = std::basic_string_view<Char, Traits>;
};

template <class Char, class Traits, class Allocator>
struct MatchTableKey<std::basic_string<Char, Traits, Allocator>&> {
    using type = std::basic_string_view<Char, Traits>;
};

// N empty lists whose items come from arena.
template <class T, std::size_t N>
std::array<std::pmr::vector<T>, N> makeLists(std::pmr::memory_resource& arena)
{
    return makeListsOf<T>(arena, std::make_index_sequence<N>());
}

} // namespace typed_graph_detail

// Matches the elements of the sides (sides[i]: a range of side i's elements)
// by keyOf(element): one tuple per distinct key, in the iteration order of
// the match table, a std::unordered_map with the key type's standard hash.
// Sides are read in side order, each in its range's order; a later element
// of one side with the same key takes the earlier one's slot in the tuple.
// For ElementIdentity::Object the earlier ones (twins) are kept: the k-th
// earlier twin of each side forms a tuple with the k-th earlier twin of the
// other sides under that key, a twin without partners a tuple of its own.
// These tuples follow the ordinary ones, by key in the table's iteration
// order, then by k; without twins the result is the ordinary tuples alone.
// For ElementIdentity::Value the earlier ones are dropped. A key that keyOf
// returns by reference (a text the element holds) is viewed, not copied, so
// it must stay in place while the matching runs.
template <std::size_t N, class Range, class KeyOf>
auto matchByKey(std::array<Range, N> const& sides, KeyOf const& keyOf, MatchTableReservation reservation,
                ElementIdentity identity = ElementIdentity::Object)
{
    using T = std::decay_t<decltype(*std::begin(sides[0]))>;
    using Key = typename typed_graph_detail::MatchTableKey<std::invoke_result_t<KeyOf const&, T const&>>::type;

    // The table's nodes, and the twins' lists, come from an arena that lives
    // as long as the matching: a few blocks instead of a node each. Its
    // iteration order is that of any std::unordered_map with the key type's
    // standard hash filled in the same order.
    std::array<std::byte, 2048> initialBlock;
    std::pmr::monotonic_buffer_resource arena(initialBlock.data(), initialBlock.size());
    using Entry = std::pair<Key const, ElementTuple<T, N>>;
    std::unordered_map<Key, ElementTuple<T, N>, std::hash<Key>, std::equal_to<Key>,
                       std::pmr::polymorphic_allocator<Entry>>
        table(&arena);
    table.max_load_factor(1.0f);
    if (reservation == MatchTableReservation::TotalElementCount) {
        std::size_t total = 0;
        for (Range const& side : sides)
            total += static_cast<std::size_t>(boost::distance(side));
        table.reserve(total);
    }
    // Per key that has twins, each side's earlier twins in their order. It is
    // keyed by the table's own key object, which stays in place while the
    // table grows.
    using TwinLists = std::array<std::pmr::vector<T>, N>;
    std::pmr::unordered_map<Key const*, TwinLists> earlierTwins(&arena);
    for (std::size_t index = 0; index < N; ++index) {
        ::comparisons::Side const side = ::comparisons::allSides<N>[index];
        for (T const& element : sides[index]) {
            auto const entry = table.try_emplace(keyOf(element)).first;
            boost::optional<T>& slot = side(entry->second);
            if (slot && identity == ElementIdentity::Object) {
                auto const twins = earlierTwins.try_emplace(&entry->first, typed_graph_detail::makeLists<T, N>(arena)).first;
                twins->second[index].push_back(std::move(*slot));
            }
            slot = element;
        }
    }

    std::size_t twinTuples = 0;
    for (auto const& twins : earlierTwins)
        twinTuples += typed_graph_detail::longestList(twins.second);
    std::vector<ElementTuple<T, N>> tuples;
    tuples.reserve(table.size() + twinTuples);
    for (auto& entry : table)
        tuples.push_back(std::move(entry.second));
    if (!earlierTwins.empty()) {
        for (auto const& entry : table) {
            auto const twins = earlierTwins.find(&entry.first);
            if (twins == earlierTwins.end())
                continue;
            TwinLists const& lists = twins->second;
            for (std::size_t k = 0; k < typed_graph_detail::longestList(lists); ++k) {
                ElementTuple<T, N> tuple;
                for (std::size_t index = 0; index < N; ++index) {
                    if (k < lists[index].size())
                        tuple[index] = lists[index][k];
                }
                tuples.push_back(std::move(tuple));
            }
        }
    }
    return tuples;
}

// How a RepeatedChildError from buildTypedEditGraph names what it was given:
// an element by displayOf(element), the display text of its comparison node;
// and the top-level lists either as a set's top-level elements (ownersList
// empty) or as one owner's list of a family's elements per side, ownersList
// being the list's name in lower case ("comments") and owners[i] the display
// text of side i's owner. The texts are made only when the builder throws.
template <class T, std::size_t N>
struct ElementNaming {
    std::u16string (*displayOf)(T const&) = nullptr;
    std::string_view ownersList = {};
    std::array<std::u16string_view, N> owners = {};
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

// The vertex that holds each element of one side. The few elements of a
// sub-element family are searched one by one in a buffer of the object's
// own; beyond that they go into an open-addressing table (one block rather
// than a node per element). An element entered twice keeps its first vertex.
template <class T, class Vertex, class Hash, class Equal>
class SideVertexIndex {
public:
    void reserve(std::size_t count)
    {
        if (count > kFewElements)
            table_.reserve(count);
    }

    void emplace(boost::optional<T> const& element, Vertex vertex)
    {
        if (!table_.empty() || few_.size() == kFewElements) {
            if (table_.empty())
                table_.insert(few_.begin(), few_.end());
            table_.emplace(element, vertex);
            return;
        }
        if (!find(element))
            few_.emplace_back(element, vertex);
    }

    Vertex const* find(boost::optional<T> const& element) const
    {
        if (!table_.empty()) {
            auto const found = table_.find(element);
            return found != table_.end() ? &found->second : nullptr;
        }
        for (auto const& [held, vertex] : few_)
            if (Equal()(held, element))
                return &vertex;
        return nullptr;
    }

private:
    static constexpr std::size_t kFewElements = 8;

    boost::container::static_vector<std::pair<boost::optional<T>, Vertex>, kFewElements> few_;
    boost::unordered_flat_map<boost::optional<T>, Vertex, Hash, Equal> table_;
};

// The refusal of element, listed twice among the top-level elements of side.
template <class T, std::size_t N>
RepeatedChildError repeatedAtTopLevel(ElementNaming<T, N> const& naming, std::size_t side, T const& element)
{
    std::u16string const text = naming.displayOf(element);
    if (naming.ownersList.empty())
        return RepeatedChildError::amongTopLevel(side, text);
    return RepeatedChildError::inOwnersList(side, text, naming.ownersList, naming.owners[side]);
}

template <class Graph, class Vertex>
bool recordsSide(Graph const& graph, Vertex parent, Vertex child, ::comparisons::Side side)
{
    auto const existing = boost::edge(parent, child, graph);
    if (!existing.second)
        return false;
    auto const& sides = graph[existing.first].sides;
    return std::find(sides.begin(), sides.end(), side) != sides.end();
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
// Elements are found again through one element-to-vertex map per side, with
// Hash and Equal (by default the optional-element hash and handle identity),
// so a vertex found on a side always holds the element there, also when the
// sides share element objects. An element the walks meet that no tuple holds
// on that side (one the matching never saw) gets a vertex of its own, holding
// it on that side only, appended when the walk first meets it; so no element
// is lost and its children are walked as well.
// Throws RepeatedChildError when one list of a side holds an element twice:
// always under one parent; for ElementIdentity::Object also among the
// top-level elements (for ElementIdentity::Value a repeated top-level element
// takes its last place). Its message names the element, the list and the
// side as naming tells. An element listed in two different lists of one
// side (under two parents, or at the top level and under a parent, through a
// proxy) keeps one vertex, related to each parent, with the position of the
// list walked last.
template <class Edit,
          class Hash = std::hash<boost::optional<EditElement<Edit>>>,
          class Equal = std::equal_to<boost::optional<EditElement<Edit>>>,
          class Range,
          class ChildrenOf>
::comparisons::EditGraph<Edit>
buildTypedEditGraph(std::vector<ElementTuple<EditElement<Edit>, ::comparisons::num_sides<Edit>()>> const& tuples,
                    std::array<Range, ::comparisons::num_sides<Edit>()> const& topLevel,
                    ChildrenOf const& childrenOf,
                    ElementNaming<EditElement<Edit>, ::comparisons::num_sides<Edit>()> const& naming,
                    ElementIdentity identity = ElementIdentity::Object)
{
    constexpr std::size_t N = ::comparisons::num_sides<Edit>();
    using T = EditElement<Edit>;
    using Graph = ::comparisons::EditGraph<Edit>;
    using Vertex = ::comparisons::VertexOf<Graph>;
    using ::comparisons::Side;

    Graph graph;
    std::array<typed_graph_detail::SideVertexIndex<T, Vertex, Hash, Equal>, N> vertexOnSide;
    for (auto& vertexOfElement : vertexOnSide)
        vertexOfElement.reserve(tuples.size());

    for (ElementTuple<T, N> const& tuple : tuples) {
        Vertex const vertex = boost::add_vertex(graph);
        typed_graph_detail::setEditSides(graph[vertex].edit, tuple);
        for (std::size_t index = 0; index < N; ++index) {
            if (tuple[index])
                vertexOnSide[index].emplace(tuple[index], vertex);
        }
    }

    auto const vertexOf = [&](T const& element, std::size_t index) {
        auto& vertexOfElement = vertexOnSide[index];
        if (Vertex const* const found = vertexOfElement.find(element))
            return *found;
        Vertex const vertex = boost::add_vertex(graph);
        ::comparisons::allSides<N>[index](graph[vertex].edit) = element; // a default edit: every other side empty
        vertexOfElement.emplace(element, vertex);
        return vertex;
    };

    for (std::size_t index = 0; index < N; ++index) {
        Side const side = ::comparisons::allSides<N>[index];
        int place = 0;
        for (T const& element : topLevel[index]) {
            auto& properties = graph[vertexOf(element, index)];
            if (side(properties.position) && identity == ElementIdentity::Object)
                throw typed_graph_detail::repeatedAtTopLevel(naming, index, element);
            side(properties.topLevel) = true;
            side(properties.position) = place++;
        }
    }

    // The vertex list is walked to its end, so vertices appended on the way
    // are walked too.
    auto const [first, last] = boost::vertices(graph);
    for (auto parentIt = first; parentIt != last; ++parentIt) {
        Vertex const parent = *parentIt;
        for (std::size_t index = 0; index < N; ++index) {
            Side const side = ::comparisons::allSides<N>[index];
            boost::optional<T> const element = side(::comparisons::perSideValues(graph[parent].edit));
            if (!element)
                continue;
            int place = 0;
            for (T const& child : childrenOf(*element)) {
                Vertex const childVertex = vertexOf(child, index);
                boost::optional<int>& position = side(graph[childVertex].position);
                if (position && typed_graph_detail::recordsSide(graph, parent, childVertex, side))
                    throw RepeatedChildError::underOneParent(index, naming.displayOf(child),
                                                             naming.displayOf(*element));
                position = place++;
                ::comparisons::relateOnSide(graph, parent, childVertex, side);
            }
        }
    }
    return graph;
}

} // namespace vorda::comparisons
