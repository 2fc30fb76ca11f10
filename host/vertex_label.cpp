/*
 * Turns one vertex's edit into the marks and text of its tree line. The marks come from which
 * sides hold a node and from the recorded pair flags, without comparing nodes here. firstSide()
 * picks the reference side for both sideMarks() and firstDisplayText().
 */
#include "vertex_label.hpp"

#include "comparisons/core/side_pairs.hpp"

namespace vorda_diff {

namespace {

using comparisons::NodeEdit;
using comparisons::SidePairs;

// The modified flag of the pair of sides first and second, in either order.
template <std::size_t N>
bool pairDiffers(comparisons::ModifiedState<N> const& flags, std::size_t first, std::size_t second)
{
    // Three-way pairs are stored as (1, 0), (0, 2), (1, 2), so a query for (0, 1) has to match the
    // stored (1, 0).
    for (std::size_t pair = 0; pair < SidePairs<N>::pairs.size(); ++pair) {
        auto const [a, b] = SidePairs<N>::pairs[pair];
        if ((a == first && b == second) || (a == second && b == first))
            return SidePairs<N>::flag(flags, pair);
    }
    return false;
}

// Returns N when no side holds the element, so a caller must check the result before indexing with
// it.
template <std::size_t N>
std::size_t firstSide(NodeEdit<N> const& edit)
{
    std::size_t side = 0;
    while (side < N && !edit.sides[side])
        ++side;
    return side;
}

// Three-way: mine (1) and theirs (2) both hold the element, each differs
// from the base (0) or the base lacks it, and they differ from each other.
template <std::size_t N>
bool isConflict(NodeEdit<N> const& edit)
{
    if constexpr (N != 3) {
        return false;
    } else {
        if (!edit.sides[1] || !edit.sides[2] || !pairDiffers<N>(edit.modified, 1, 2))
            return false;
        // If only mine changed, the flag of (0, 2) is clear and there is no conflict.
        return !edit.sides[0] || (pairDiffers<N>(edit.modified, 1, 0) && pairDiffers<N>(edit.modified, 0, 2));
    }
}

} // namespace

template <std::size_t N>
std::array<char, N> sideMarks(NodeEdit<N> const& edit)
{
    std::size_t const first = firstSide<N>(edit);
    bool const conflict = isConflict<N>(edit);
    std::array<char, N> marks{};
    // With no base element, a set (1, 2) flag gives "-CC" and a clear one "-PP", as mine is then
    // the first side.
    for (std::size_t side = 0; side < N; ++side) {
        if (!edit.sides[side])
            marks[side] = '-';
        else if (conflict && side > 0)
            marks[side] = 'C';
        else
            marks[side] = first < side && pairDiffers<N>(edit.modified, first, side) ? 'M' : 'P';
    }
    return marks;
}

template <std::size_t N>
void putDisplayText(TextOutput& out, NodeEdit<N> const& edit)
{
    std::u16string const* shown = nullptr;
    for (auto const& node : edit.sides) {
        if (!node)
            continue;
        // Compares with the last text shown, not the first, so A, B, A keeps all three.
        if (shown != nullptr && node->display == *shown)
            continue;
        if (shown != nullptr)
            out.put(" -> ");
        out.putUtf8(node->display);
        shown = &node->display;
    }
}

template <std::size_t N>
std::u16string const& firstDisplayText(NodeEdit<N> const& edit)
{
    // Static because a reference to it is returned and must outlive the call.
    static std::u16string const none;
    std::size_t const side = firstSide<N>(edit);
    return side < N ? edit.sides[side]->display : none;
}

// The template bodies are visible only here, so another side count needs its own instantiations.
template std::array<char, 2> sideMarks<2>(NodeEdit<2> const&);
template std::array<char, 3> sideMarks<3>(NodeEdit<3> const&);
template void putDisplayText<2>(TextOutput&, NodeEdit<2> const&);
template void putDisplayText<3>(TextOutput&, NodeEdit<3> const&);
template std::u16string const& firstDisplayText<2>(NodeEdit<2> const&);
template std::u16string const& firstDisplayText<3>(NodeEdit<3> const&);

} // namespace vorda_diff
