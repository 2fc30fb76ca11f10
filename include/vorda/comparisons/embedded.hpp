#pragma once
// Reading and writing the model element that a comparison node carries under
// the key ModelElementPointer().

#include "vorda/export.hpp"

#include "comparisons/core/node.hpp"

#include <kz/core/handles.hpp>

#include <boost/optional.hpp>

namespace vorda::comparisons::datamodel {

// Whether the node is there and carries an entry under ModelElementPointer(),
// whatever the entry holds.
VORDA_EXPORT bool hasEmbeddedModelElement(boost::optional<::comparisons::Node> const& node);

// The element the node carries (a new reference). Throws std::out_of_range
// when there is no node or no entry, boost::bad_any_cast when the entry holds
// something other than a kz::core::ModelElement.
VORDA_EXPORT kz::core::ModelElement fetchEmbeddedModelElement(boost::optional<::comparisons::Node> const& node);

// Attaches element to the node unless the node carries an element already,
// which then stays. Throws std::invalid_argument when there is no node.
VORDA_EXPORT void attachEmbeddedModelElement(boost::optional<::comparisons::Node>& node,
                                             kz::core::ModelElement element);

} // namespace vorda::comparisons::datamodel
