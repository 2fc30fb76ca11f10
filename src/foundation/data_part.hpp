#pragma once
// The data part of requirement-set and link-set packages: its name, how it is
// recognised among a package's parts, how it is read into a fresh model, and
// the repair of link type names that every loaded link set gets.

#include "comparisons/opc/part_comparator.hpp"

#include <kz/core/handles.hpp>
#include <opc/model/Part.hpp>
#include <opc/model/PartName.hpp>

#include <string>
#include <utility>

namespace vorda::datamodel {
class LinkSet;
}

namespace vorda::comparisons {

// "/vordastore/data.xml", as text and as the OPC part name made from it; both
// are made when the library is loaded.
extern std::u16string const kDataPartName;
extern ::opc::model::PartName const kDataPartOpcName;

// True exactly for the part whose name is kDataPartName, letter case included.
bool isDataPart(::opc::model::Part const& part);

// Reads the only part of `parts` into a new model; returns the model's single
// top-level element and the model. Throws std::runtime_error when the range
// does not hold exactly one part, when the part is empty, and when the XML
// does not yield exactly one top-level element, in this order; errors of the
// package and of the XML reader pass through.
std::pair<kz::core::ModelElement, kz::core::Model> readDataModel(::comparisons::opc::PartRange const& parts);

// Gives every link of the set whose type name is empty the name of its link
// type, where it has a valid one.
void fillMissingLinkTypeNames(vorda::datamodel::LinkSet const& set);

} // namespace vorda::comparisons
