/*
 * Prints a parameter table for each changed vertex that has one, walking the tree lines in order
 * and skipping cross-reference lines. For a line that is kept, ParameterViews supplies the table,
 * Places writes where the vertex stands, and printEntry writes one row per entry. Places keeps
 * references to the graph and the lines, so both must outlive it, and parents must precede their
 * children in the lines.
 */
#include "parameter_tables.hpp"

#include "line_marks.hpp"
#include "side_sets.hpp"

#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorda_diff {

namespace {

using ::comparisons::viewmodel::utils::kzcore::EditType;

template <std::size_t N>
struct PairLabels;

template <>
struct PairLabels<2> {
    // The single two-way pair needs no label; null makes printEntry write the word alone.
    static constexpr std::array<char const*, 1> labels{{nullptr}};
};

template <>
struct PairLabels<3> {
    // The order is that of a three-way entry's edit types, since printEntry matches label and word
    // by position.
    static constexpr std::array<char const*, 3> labels{{"mine/base", "mine/theirs", "base/theirs"}};
};

char const* word(EditType code)
{
    switch (code) {
    case EditType::SecondOnly: return "second-only";
    case EditType::FirstOnly: return "first-only";
    case EditType::Changed: return "changed";
    case EditType::Unchanged: return "unchanged";
    }
    return "unknown";
}

// Writes one indented row; two-way, a property Name with the values 5 and 7 gives: Name: "5" | "7"
// changed.
template <std::size_t N>
void printEntry(TextOutput& out, ::comparisons::viewmodel::parameter::kzcore::Entry const& entry)
{
    // The property name (the first one given) comes before the values.
    std::u16string name;
    for (auto const& optional : entry->getParameters()) {
        auto const parameter = optional->getParameter();
        if (parameter && name.empty())
            name = parameter->getName();
    }
    out.put("    ");
    out.putPrintable(name);
    out.put(": ");
    bool first = true;
    for (auto const& optional : entry->getParameters()) {
        if (!first)
            out.put(" | ");
        first = false;
        auto const parameter = optional->getParameter();
        // An absent side prints a bare dash while values are quoted, so a value that is itself a
        // dash can be told apart.
        if (!parameter) {
            out.put('-');
            continue;
        }
        out.put('"');
        out.putPrintable(parameter->getValue());
        out.put('"');
    }
    // Together with the space written before the first edit type, this makes the two-space gap
    // after the values.
    out.put(' ');
    std::size_t pair = 0;
    for (EditType const code : entry->getEditTypes()) {
        auto const& labels = PairLabels<N>::labels;
        // An edit type beyond the known labels is printed without one instead of reading past the
        // array.
        char const* const label = pair < labels.size() ? labels[pair] : nullptr;
        out.put(pair == 0 ? " " : ", ");
        if (label != nullptr) {
            out.put(label);
            out.put(": ");
        }
        out.put(word(code));
        ++pair;
    }
    out.endLine();
}

// Names where lines stand: their ancestors below the tree's root, then
// themselves, shortened as the header tells.
template <std::size_t N>
class Places {
public:
    Places(comparisons::NodeEditGraph<N> const& graph, std::vector<TreeLine<N>> const& lines)
        : graph_(graph), lines_(lines), outermost_(lines.size())
    {
        // Parents come before their children.
        for (std::size_t index = 0; index < lines.size(); ++index) {
            std::uint32_t const parent = lines[index].parent;
            // At depth 0 or 1 the parent is not used as an index, as it may be noParent; a deeper
            // line copies the entry its parent already has.
            outermost_[index] = lines[index].depth <= 1 ? std::uint32_t(index) : outermost_[parent];
        }
    }

    void put(TextOutput& out, std::size_t index)
    {
        chain_.clear();
        std::size_t line = index;
        while (true) {
            chain_.push_back(line);
            std::uint32_t const parent = lines_[line].parent;
            if (parent == TreeLine<N>::noParent || lines_[parent].depth == 0)
                break;
            // The parent and its ancestors below the root would take depth parts.
            if (chain_.size() == maxPlaceParts - 2 && lines_[parent].depth > 2) {
                // With maxPlaceParts at 8 this happens once the line and 5 ancestors are in the
                // chain. For a line at depth 9 these are depths 9 to 4 and the parent is at depth
                // 3: 6 + 3 parts would be too many, so the dots and the depth 1 ancestor complete
                // the 8. At depth 8 the parent is at depth 2, and 6 + 2 parts fit in full.
                chain_.push_back(elided);
                chain_.push_back(outermost_[parent]);
                break;
            }
            line = parent;
        }
        // The chain was collected from the line outwards, so it is printed from its end.
        for (auto part = chain_.rbegin(); part != chain_.rend(); ++part) {
            if (part != chain_.rbegin())
                out.put(" / ");
            if (*part == elided)
                out.put("...");
            else
                out.putPrintable(firstDisplayText<N>(graph_[lines_[*part].vertex].edit));
        }
    }

private:
    // Marks the place of the dots in the chain; no line index reaches this value.
    static constexpr std::size_t elided = static_cast<std::size_t>(-1);

    comparisons::NodeEditGraph<N> const& graph_;
    std::vector<TreeLine<N>> const& lines_;
    // Per line, its outermost ancestor below the tree's root (itself at depth 0 or 1).
    std::vector<std::uint32_t> outermost_;
    // A member only so that its storage is reused between calls; put clears it first.
    std::vector<std::size_t> chain_;
};

} // namespace

template <std::size_t N>
void printParameterTables(TextOutput& out, comparisons::NodeEditGraph<N> const& graph,
                          std::vector<TreeLine<N>> const& lines, Differences const& differences,
                          ParameterViews<N> const& views)
{
    Places<N> places(graph, lines);
    bool headed = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].crossReference)
            continue;
        auto const vertex = lines[index].vertex;
        auto const& edit = graph[vertex].edit;
        SideSet const present = presentSides<N>(edit);
        // The full set has one bit per side, 7 for three-way; an element on base and theirs only
        // gives 5 and so is absent somewhere.
        bool const absentSomewhere = present != SideSet((1u << N) - 1);
        // differences.lines is read with the index of lines, so both must describe the same tree
        // in the same order.
        if (!absentSomewhere && differences.lines[index].changed == 0)
            continue;
        // The view owns the table, so it has to live until the entries are printed.
        ParameterView<N> const view = views.of(graph, vertex);
        if (view.table() == nullptr)
            continue;

        // The heading waits for the first table, so nothing is printed when no changed vertex has
        // one.
        if (!headed) {
            out.put("Parameters:");
            out.endLine();
        }
        headed = true;
        if (comparisons::Node const* const node = firstNode<N>(edit)) {
            out.put("  ");
            places.put(out, index);
            out.put(" (");
            out.putPrintable(node->type);
            out.put(')');
        } else {
            out.put("  (no element)");
        }
        out.endLine();
        for (auto const& entry : view.table()->getParameterTable()->getEntries())
            printEntry<N>(out, entry);
    }
}

template void printParameterTables<2>(TextOutput&, comparisons::NodeEditGraph<2> const&,
                                      std::vector<TreeLine<2>> const&, Differences const&, ParameterViews<2> const&);
template void printParameterTables<3>(TextOutput&, comparisons::NodeEditGraph<3> const&,
                                      std::vector<TreeLine<3>> const&, Differences const&, ParameterViews<3> const&);

} // namespace vorda_diff
