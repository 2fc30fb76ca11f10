#pragma once

#include <boost/graph/copy.hpp>
#include <boost/graph/graph_traits.hpp>
#include <boost/property_map/property_map.hpp>
#include <boost/range/iterator_range.hpp>

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace comparisons::graph_detail {

// boost::copy_graph for graphs whose vertices live in a list and so carry no
// vertex index: appends a copy of every vertex of source to destination in
// vertex-list order, then one edge per source edge in edge-list order, and
// lets copyVertex(sourceVertex, newVertex) and copyEdge(sourceEdge, newEdge)
// fill the new properties.
template <class Source, class Destination, class CopyVertex, class CopyEdge>
void copyListGraph(Source const& source, Destination& destination, CopyVertex copyVertex, CopyEdge copyEdge)
{
    using SourceVertex = typename boost::graph_traits<Source>::vertex_descriptor;
    using DestinationVertex = typename boost::graph_traits<Destination>::vertex_descriptor;

    std::unordered_map<SourceVertex, std::size_t> indexes;
    indexes.reserve(boost::num_vertices(source));
    for (SourceVertex const vertex : boost::make_iterator_range(boost::vertices(source)))
        indexes.emplace(vertex, indexes.size());
    auto const index = boost::make_assoc_property_map(indexes);

    std::vector<DestinationVertex> copies(indexes.size());
    boost::copy_graph(source, destination,
                      boost::vertex_index_map(index)
                          .orig_to_copy(boost::make_iterator_property_map(copies.begin(), index))
                          .vertex_copy(std::move(copyVertex))
                          .edge_copy(std::move(copyEdge)));
}

} // namespace comparisons::graph_detail
