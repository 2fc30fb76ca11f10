#pragma once
// Runs the element sub-comparators below the vertices of a set driver's
// result graph and grafts what they return: below every item or link vertex
// after its children, below the set's root before its children.

#include "comparisons/graph/add_root_vertex.hpp"
#include "comparisons/graph/edit_graph.hpp"
#include "comparisons/subgraph_comparator.hpp"
#include "sets/subgraph_merge.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace vorda::comparisons::common {

// One sub-comparator of every element family, in the order of the factory
// list, for the whole of one comparison.
template <std::size_t N>
class SubcomparatorRuns {
public:
    // Creates the sub-comparators through the factory list; the factories
    // are gone before this returns.
    SubcomparatorRuns();
    // Destroys the sub-comparators in list order.
    ~SubcomparatorRuns();

    SubcomparatorRuns(SubcomparatorRuns const&) = delete;
    SubcomparatorRuns& operator=(SubcomparatorRuns const&) = delete;

    // Offers every vertex of graph, from the first to the end of the vertex
    // list (so the vertices grafted on the way too), to each sub-comparator
    // in turn, and merges each result below the vertex. Returns the vertices
    // top-level on each side afterwards, in vertex order: a vertex's flags
    // are final once the walk has passed it, as merges change only the
    // vertices they append.
    ::comparisons::TopLevelVertices<N> graftUnderVertices(::comparisons::NodeEditGraph<N>& graph);

    // Offers root to each sub-comparator in turn and merges each result below
    // it, before its existing children.
    void graftUnderRoot(::comparisons::NodeEditGraph<N>& graph, NodeVertex<N> root);

private:
    std::vector<std::unique_ptr<::comparisons::SubgraphComparator<N>>> comparators_;
};

extern template class SubcomparatorRuns<2>;
extern template class SubcomparatorRuns<3>;

} // namespace vorda::comparisons::common
