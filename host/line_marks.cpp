/*
 * Works out and writes the marks and display text of a printed line. vertexMarks combines the
 * sides present in the edit, the parent sides and reorders of the layout line, and the analysed
 * difference, while crossReferenceMarks needs the line alone. Both give a state and a place
 * character per side, which putMarks writes in side order, leaving out a null place.
 */
#include "line_marks.hpp"

#include "side_sets.hpp"

namespace vorda_diff {

using comparisons::NodeEdit;

template <std::size_t N>
LineMarks<N> vertexMarks(NodeEdit<N> const& edit, TreeLine<N> const& line, LineDifference const& difference)
{
    SideSet const present = presentSides<N>(edit);
    std::size_t const first = firstSideOf<N>(present);
    LineMarks<N> marks{};
    for (std::size_t side = 0; side < N; ++side) {
        SideMark& mark = marks[side];
        mark.place = '\0';
        if (!hasSide(present, side)) {
            mark.state = '-';
            continue;
        }
        // Changes and reorders are judged against the first side that holds the element, so that
        // side never gets M or ~. For an element on sides 1 and 2 only, side 2 is compared through
        // the pair of 1 and 2.
        bool const later = first < side;
        // A conflict outranks M and marks every present side except side 0.
        if (difference.conflict && side > 0)
            mark.state = 'C';
        else if (later && hasPair(difference.changed, pairOf<N>(first, side)))
            mark.state = 'M';
        else
            mark.state = 'P';
        // A reorder counts only where the parent is the same on both sides of the pair, so > rules
        // out ~.
        if (!hasSide(line.sides, side))
            mark.place = '>';
        else if (later && hasSide(line.sides, first) && hasPair(line.reordered, pairOf<N>(first, side)))
            mark.place = '~';
    }
    return marks;
}

template <std::size_t N>
LineMarks<N> crossReferenceMarks(TreeLine<N> const& line)
{
    LineMarks<N> marks{};
    for (std::size_t side = 0; side < N; ++side)
        marks[side] = SideMark{hasSide(line.sides, side) ? 'P' : '-', '\0'};
    return marks;
}

template <std::size_t N>
void putMarks(TextOutput& out, LineMarks<N> const& marks)
{
    out.put('[');
    for (std::size_t side = 0; side < N; ++side) {
        if (side > 0)
            out.put(' ');
        out.put(marks[side].state);
        if (marks[side].place != '\0')
            out.put(marks[side].place);
    }
    out.put("] ");
}

template <std::size_t N>
void putDisplayText(TextOutput& out, NodeEdit<N> const& edit)
{
    std::u16string const* shown = nullptr;
    for (auto const& node : edit.sides) {
        if (!node)
            continue;
        // Only the text last written is compared: a, a, b prints as a -> b, but a, b, a prints all
        // three.
        if (shown != nullptr && node->display == *shown)
            continue;
        if (shown != nullptr)
            out.put(" -> ");
        out.putPrintable(node->display);
        shown = &node->display;
    }
}

template <std::size_t N>
std::u16string const& firstDisplayText(NodeEdit<N> const& edit)
{
    // The result is a reference, so the empty text must outlive the call.
    static std::u16string const none;
    comparisons::Node const* const node = firstNode<N>(edit);
    return node != nullptr ? node->display : none;
}

template LineMarks<2> vertexMarks<2>(NodeEdit<2> const&, TreeLine<2> const&, LineDifference const&);
template LineMarks<3> vertexMarks<3>(NodeEdit<3> const&, TreeLine<3> const&, LineDifference const&);
template LineMarks<2> crossReferenceMarks<2>(TreeLine<2> const&);
template LineMarks<3> crossReferenceMarks<3>(TreeLine<3> const&);
template void putMarks<2>(TextOutput&, LineMarks<2> const&);
template void putMarks<3>(TextOutput&, LineMarks<3> const&);
template void putDisplayText<2>(TextOutput&, NodeEdit<2> const&);
template void putDisplayText<3>(TextOutput&, NodeEdit<3> const&);
template std::u16string const& firstDisplayText<2>(NodeEdit<2> const&);
template std::u16string const& firstDisplayText<3>(NodeEdit<3> const&);

} // namespace vorda_diff
