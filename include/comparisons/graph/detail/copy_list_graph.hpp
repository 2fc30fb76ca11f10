#pragma once

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/graph_traits.hpp>
#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace comparisons::graph_detail {

// Which destination vertex is the copy of which source vertex. Vertices of
// list graphs carry no index, so the pairs are kept in one vector, ordered by
// source descriptor, and found by binary search: no allocation per vertex.
// Vertices allocated one after another mostly come in address order already,
// and then nothing is sorted at all.
template <class SourceVertex, class DestinationVertex>
class VertexCopies {
public:
    using Pair = std::pair<SourceVertex, DestinationVertex>;

    explicit VertexCopies(std::size_t count) { inOrder_.reserve(count); }

    void add(SourceVertex from, DestinationVertex to) { inOrder_.emplace_back(from, to); }

    // Makes the pairs searchable; called once, after the last add.
    void seal()
    {
        if (std::is_sorted(inOrder_.begin(), inOrder_.end(), bySource))
            return;
        sorted_ = inOrder_;
        std::sort(sorted_.begin(), sorted_.end(), bySource);
    }

    DestinationVertex operator[](SourceVertex from) const
    {
        std::vector<Pair> const& pairs = sorted_.empty() ? inOrder_ : sorted_;
        auto const found =
            std::lower_bound(pairs.begin(), pairs.end(), from, [](Pair const& pair, SourceVertex vertex) {
                return std::less<SourceVertex>()(pair.first, vertex);
            });
        assert(found != pairs.end() && found->first == from);
        return found->second;
    }

    // (source vertex, its copy) in the source's vertex-list order.
    std::vector<Pair> const& inVertexOrder() const { return inOrder_; }

private:
    static bool bySource(Pair const& a, Pair const& b) { return std::less<SourceVertex>()(a.first, b.first); }

    std::vector<Pair> inOrder_;
    std::vector<Pair> sorted_; // empty while inOrder_ is sorted by source
};

template <class Source, class Destination>
using VertexCopiesOf = VertexCopies<typename boost::graph_traits<std::remove_const_t<Source>>::vertex_descriptor,
                                    typename boost::graph_traits<Destination>::vertex_descriptor>;

// Appends to destination one vertex per vertex of source, in vertex-list
// order, with the property vertexProperty(sourceVertex), then one edge per
// edge of source, in edge-list order, with the property
// edgeProperty(sourceEdge). A vertex property is moved into its new vertex,
// so a property function may move out of a source that is not const. Returns
// which new vertex belongs to which source vertex.
template <class Source, class Destination, class VertexProperty, class EdgeProperty>
VertexCopiesOf<Source, Destination> appendListGraph(Source& source, Destination& destination,
                                                    VertexProperty const& vertexProperty,
                                                    EdgeProperty const& edgeProperty)
{
    VertexCopiesOf<Source, Destination> copies(boost::num_vertices(source));
    for (auto const vertex : boost::make_iterator_range(boost::vertices(source))) {
        // add_vertex(property, graph) would copy the property.
        auto const copy = boost::add_vertex(destination);
        destination[copy] = vertexProperty(vertex);
        copies.add(vertex, copy);
    }
    copies.seal();
    for (auto const edge : boost::make_iterator_range(boost::edges(source)))
        boost::add_edge(copies[boost::source(edge, source)], copies[boost::target(edge, source)],
                        edgeProperty(edge), destination);
    return copies;
}

} // namespace comparisons::graph_detail
