#pragma once
// The comparison entry points of requirement sets and link sets, two-way and
// three-way. The arguments are the sides in side order.

#include "vorda/export.hpp"

#include "comparisons/graph/comparison_graph.hpp"

#include <string>

namespace vorda::datamodel {
class RequirementSet;
class LinkSet;
} // namespace vorda::datamodel

namespace vorda::comparisons::requirements {

// Requirement sets already in memory (valid handles). The result's keepAlive
// holds a std::array<RequirementSet, N> with the given sets.
VORDA_EXPORT ::comparisons::ComparisonGraph<2> compareVordax(vorda::datamodel::RequirementSet const& first,
                                                             vorda::datamodel::RequirementSet const& second);
VORDA_EXPORT ::comparisons::ComparisonGraph<3> compareVordax(vorda::datamodel::RequirementSet const& base,
                                                             vorda::datamodel::RequirementSet const& mine,
                                                             vorda::datamodel::RequirementSet const& theirs);

// Requirement-set packages by path (UTF-16). The result's keepAlive holds a
// std::vector<boost::any> whose first entry is a
// std::array<std::tuple<kz::core::Model, RequirementSet>, N> with the loaded
// sides. A package that cannot be opened or read throws std::runtime_error.
VORDA_EXPORT ::comparisons::ComparisonGraph<2> compareVordax(std::u16string const& first,
                                                             std::u16string const& second);
VORDA_EXPORT ::comparisons::ComparisonGraph<3> compareVordax(std::u16string const& base, std::u16string const& mine,
                                                             std::u16string const& theirs);

} // namespace vorda::comparisons::requirements

namespace vorda::comparisons::links {

// Link sets already in memory (valid handles), taken as they are: empty link
// type names are not filled in. The result's keepAlive holds a
// std::array<LinkSet, N> with the given sets.
VORDA_EXPORT ::comparisons::ComparisonGraph<2> compareKelvx(vorda::datamodel::LinkSet const& first,
                                                            vorda::datamodel::LinkSet const& second);
VORDA_EXPORT ::comparisons::ComparisonGraph<3> compareKelvx(vorda::datamodel::LinkSet const& base,
                                                            vorda::datamodel::LinkSet const& mine,
                                                            vorda::datamodel::LinkSet const& theirs);

// Link-set packages by path (UTF-16); empty link type names are filled in
// from the links' link types. The result's keepAlive holds a
// std::vector<boost::any> whose first entry is a
// std::array<std::tuple<kz::core::Model, LinkSet>, N> with the loaded sides. A
// package that cannot be opened or read throws std::runtime_error.
VORDA_EXPORT ::comparisons::ComparisonGraph<2> compareKelvx(std::u16string const& first, std::u16string const& second);
VORDA_EXPORT ::comparisons::ComparisonGraph<3> compareKelvx(std::u16string const& base, std::u16string const& mine,
                                                            std::u16string const& theirs);

} // namespace vorda::comparisons::links
