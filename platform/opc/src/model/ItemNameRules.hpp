#pragma once

#include "opc/model/PartName.hpp"

#include <string>
#include <vector>

namespace opc::model {

// Refuses two items whose names are equal once ASCII case is folded and "\"
// is read as "/".
void checkNoEquivalentItemNames(std::vector<std::string> const& itemNames);

// Refuses a part name that another part name extends by further segments,
// such as "/a" beside "/a/b.xml".
void checkNoPartNameExtendsAnother(std::vector<PartName> const& partNames);

} // namespace opc::model
