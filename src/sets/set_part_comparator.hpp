#pragma once
// The part-comparator operations that the requirement-set and the link-set
// part comparators share: they take the data part, load every side's set from
// it, last side first, run their set driver and keep the loaded models alive
// in the result. The two differ only in the row of SetPartKind for their set.

#include "comparisons/graph/comparison_graph.hpp"
#include "comparisons/graph/detail/list_graph_transfer.hpp"
#include "comparisons/opc/part_comparator.hpp"
#include "foundation/data_part.hpp"
#include "sets/set_loading.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

namespace vorda::comparisons::common {

// What differs between the set part comparators, by set kind: the name, the
// loader and the driver.
template <class Set>
struct SetPartKind;

template <>
struct SetPartKind<vorda::datamodel::RequirementSet> {
    static constexpr char const* name = "vordaxComparator";
    static auto load(::comparisons::opc::PartRange const& parts) { return loadRequirementSet(parts); }
    template <class Comparator, std::size_t N>
    static ::comparisons::NodeEditGraph<N> drive(Comparator& comparator,
                                                 std::array<vorda::datamodel::RequirementSet, N> const& sets)
    {
        return comparator.compareRequirementSets(sets);
    }
};

template <>
struct SetPartKind<vorda::datamodel::LinkSet> {
    static constexpr char const* name = "kelvxComparator";
    static auto load(::comparisons::opc::PartRange const& parts) { return loadLinkSet(parts); }
    template <class Comparator, std::size_t N>
    static ::comparisons::NodeEditGraph<N> drive(Comparator& comparator,
                                                 std::array<vorda::datamodel::LinkSet, N> const& sets)
    {
        return comparator.compareLinkSets(sets);
    }
};

// Base of the set part comparator Derived of N sides over Set.
template <std::size_t N, class Set, class Derived>
class SetPartComparator : public ::comparisons::opc::PartComparator<N> {
public:
    using LoadedSide = std::tuple<kz::core::Model, Set>;

    bool isApplicable(::opc::model::Part const& part) override { return isDataPart(part); }

    std::string getName() override { return SetPartKind<Set>::name; }

    // Loads side N-1 first, so that of several faulty sides the highest one's
    // error is reported; the result's keepAlive holds the loaded sides as a
    // std::array<LoadedSide, N> in side order.
    ::comparisons::ComparisonGraph<N> compare(std::array<::comparisons::opc::PartRange, N> const& parts) override
    {
        std::array<LoadedSide, N> loaded;
        for (std::size_t side = N; side-- > 0;)
            loaded[side] = SetPartKind<Set>::load(parts[side]);

        std::array<Set, N> sets;
        for (std::size_t side = 0; side < N; ++side)
            sets[side] = std::get<Set>(loaded[side]);

        // The driver's graph is handed over rather than copied: it is destroyed
        // right after, so no caller can tell the difference.
        ::comparisons::ComparisonGraph<N> result;
        ::comparisons::NodeEditGraph<N> graph = SetPartKind<Set>::drive(static_cast<Derived&>(*this), sets);
        ::comparisons::graph_detail::swapListGraphs(result.graph, graph);
        result.keepAlive = std::move(loaded);
        return result;
    }
};

} // namespace vorda::comparisons::common
