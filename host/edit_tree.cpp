#include "edit_tree.hpp"

#include "line_marks.hpp"
#include "prefetch.hpp"

#include <algorithm>
#include <string>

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

} // namespace

void putIndent(TextOutput& out, std::uint32_t depth)
{
    if (depth <= maxIndentLevels) {
        out.putSpaces(2 * std::size_t(depth));
        return;
    }
    out.putSpaces(2 * std::size_t(maxIndentLevels));
    out.put('(');
    out.put(std::to_string(depth));
    out.put(") ");
}

template <std::size_t N>
void printEditTree(TextOutput& out, comparisons::NodeEditGraph<N> const& graph, std::vector<TreeLine<N>> const& lines,
                   Differences const& differences)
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

    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index + editsAhead < lines.size())
            prefetchObject(edit(index + editsAhead));
        if (index + textsAhead < lines.size())
            prefetchDisplayTexts<N>(edit(index + textsAhead));

        TreeLine<N> const& line = lines[index];
        NodeEdit<N> const& shown = edit(index);
        putIndent(out, line.depth);
        if (line.crossReference) {
            putMarks<N>(out, crossReferenceMarks<N>(line));
            out.put("^ ");
        } else {
            putMarks<N>(out, vertexMarks<N>(shown, line, differences.lines[index]));
        }
        putDisplayText<N>(out, shown);
        out.endLine();
    }
}

template void printEditTree<2>(TextOutput&, comparisons::NodeEditGraph<2> const&, std::vector<TreeLine<2>> const&,
                               Differences const&);
template void printEditTree<3>(TextOutput&, comparisons::NodeEditGraph<3> const&, std::vector<TreeLine<3>> const&,
                               Differences const&);

} // namespace vorda_diff
