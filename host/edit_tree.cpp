#include "edit_tree.hpp"

#include "vertex_label.hpp"

#include "comparisons/core/utilities/side.hpp"

#include <algorithm>

namespace vorda_diff {

namespace {

template <std::size_t N>
void putMarks(TextOutput& out, std::array<char, N> const& marks)
{
    out.put('[');
    for (std::size_t side = 0; side < N; ++side) {
        if (side > 0)
            out.put(' ');
        out.put(marks[side]);
    }
    out.put("] ");
}

// P on the sides the edge records, - elsewhere.
template <std::size_t N>
std::array<char, N> relationMarks(comparisons::NodeEditGraph<N> const& graph,
                                  comparisons::EdgeOf<comparisons::NodeEditGraph<N>> const& edge)
{
    auto const& sides = graph[edge].sides;
    std::array<char, N> marks{};
    for (std::size_t side = 0; side < N; ++side)
        marks[side] = std::find(sides.begin(), sides.end(), comparisons::allSides<N>[side]) != sides.end() ? 'P' : '-';
    return marks;
}

} // namespace

template <std::size_t N>
void printEditTree(TextOutput& out, comparisons::NodeEditGraph<N> const& graph, std::vector<TreeLine<N>> const& lines)
{
    for (TreeLine<N> const& line : lines) {
        auto const& edit = graph[line.vertex].edit;
        out.putSpaces(2 * line.depth);
        if (line.crossReference) {
            auto const edge = boost::edge(lines[line.parent].vertex, line.vertex, graph).first;
            putMarks<N>(out, relationMarks<N>(graph, edge));
            out.put("^ ");
        } else {
            putMarks<N>(out, sideMarks<N>(edit));
        }
        putDisplayText<N>(out, edit);
        out.endLine();
    }
}

template void printEditTree<2>(TextOutput&, comparisons::NodeEditGraph<2> const&, std::vector<TreeLine<2>> const&);
template void printEditTree<3>(TextOutput&, comparisons::NodeEditGraph<3> const&, std::vector<TreeLine<3>> const&);

} // namespace vorda_diff
