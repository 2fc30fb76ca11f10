#pragma once

#include "comparisons/core/edit_traits.hpp"
#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/detail/copy_list_graph.hpp"
#include "comparisons/graph/edit_graph.hpp"
#include "comparisons/graph/modified_helper.hpp"

#include <utility>

namespace comparisons {

// Converts a typed edit graph into its node form. The shape, vertex order, edge
// order, top-level flags, positions and parameter comparisons (shared) are
// kept; every present element becomes makeNode(element), and the `modified`
// flags are computed afresh from the elements with equal (ModifiedHelper),
// whatever state the typed edits hold.
template <class E, class Eq, class MakeNode>
NodeEditGraph<num_sides<E>()> to_type_erased_graph(EditGraph<E> const& typed, Eq equal, MakeNode makeNode)
{
    constexpr std::size_t N = num_sides<E>();
    using Typed = EditGraph<E>;
    using Nodes = NodeEditGraph<N>;

    Nodes nodes;
    ModifiedHelper<Eq> const modified(std::move(equal));
    auto nodeProperty = [&](VertexOf<Typed> from) {
        auto const& source = typed[from];
        typename Nodes::vertex_property_type target;
        target.topLevel = source.topLevel;
        target.position = source.position;
        target.parameters = source.parameters;
        auto const& elements = perSideValues(source.edit);
        target.edit.modified = modified(elements);
        for (Side const side : allSides<N>) {
            if (auto const& element = side(elements))
                side(target.edit.sides) = makeNode(*element);
        }
        return target;
    };
    auto edgeProperty = [&](EdgeOf<Typed> const& from) { return typed[from]; };
    graph_detail::appendListGraph(typed, nodes, nodeProperty, edgeProperty);
    return nodes;
}

} // namespace comparisons
