#pragma once
// Loading one side's set from the data part that side's package offered.

#include "comparisons/opc/part_comparator.hpp"

#include <kz/core/handles.hpp>
#include <vorda/datamodel/link_set.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <tuple>

namespace vorda::comparisons::common {

// Reads the data part (readDataModel) and requires its root to be a
// requirement set: std::runtime_error "Input should be a requirement set kzc
// object" otherwise.
std::tuple<kz::core::Model, vorda::datamodel::RequirementSet> loadRequirementSet(
    ::comparisons::opc::PartRange const& parts);

// Reads the data part and requires its root to be a link set (std::runtime_error
// "Input should be a link set kzc object" otherwise); then fills the links'
// empty type names from their link types.
std::tuple<kz::core::Model, vorda::datamodel::LinkSet> loadLinkSet(::comparisons::opc::PartRange const& parts);

} // namespace vorda::comparisons::common
