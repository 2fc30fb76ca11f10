#include "edit_tree.hpp"

#include "edit_differences.hpp"
#include "prefetch.hpp"
#include "vertex_label.hpp"

#include "comparisons/core/utilities/side.hpp"

#include <algorithm>

namespace vorda_diff {

namespace {

using comparisons::NodeEdit;

// The display texts of the sides holding the element; the edit is read.
template <std::size_t N>
void prefetchDisplayTexts(NodeEdit<N> const& edit)
{
    for (auto const& node : edit.sides)
        if (node)
            prefetch(node->display.data());
}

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
bool printEditTree(TextOutput& out, comparisons::NodeEditGraph<N> const& graph, std::vector<TreeLine<N>> const& lines)
{
    // A line reads its vertex's edit, then the display texts the edit points
    // to, all scattered over the heap: both are asked for some lines ahead,
    // the texts once the edit that points to them has arrived.
    constexpr std::size_t editsAhead = 16;
    constexpr std::size_t textsAhead = 8;
    auto const edit = [&](std::size_t index) -> NodeEdit<N> const& { return graph[lines[index].vertex].edit; };
    for (std::size_t index = 0; index < std::min(editsAhead, lines.size()); ++index)
        prefetchObject(edit(index));
    for (std::size_t index = 0; index < std::min(textsAhead, lines.size()); ++index)
        prefetchDisplayTexts<N>(edit(index));

    bool differs = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index + editsAhead < lines.size())
            prefetchObject(edit(index + editsAhead));
        if (index + textsAhead < lines.size())
            prefetchDisplayTexts<N>(edit(index + textsAhead));

        TreeLine<N> const& line = lines[index];
        NodeEdit<N> const& shown = edit(index);
        out.putSpaces(2 * std::size_t(line.depth));
        if (line.crossReference) {
            auto const edge = boost::edge(lines[line.parent].vertex, line.vertex, graph).first;
            putMarks<N>(out, relationMarks<N>(graph, edge));
            out.put("^ ");
        } else {
            putMarks<N>(out, sideMarks<N>(shown));
            differs = differs || editDiffers<N>(shown);
        }
        putDisplayText<N>(out, shown);
        out.endLine();
    }
    return differs;
}

template bool printEditTree<2>(TextOutput&, comparisons::NodeEditGraph<2> const&, std::vector<TreeLine<2>> const&);
template bool printEditTree<3>(TextOutput&, comparisons::NodeEditGraph<3> const&, std::vector<TreeLine<3>> const&);

} // namespace vorda_diff
