#pragma once

#include <boost/any.hpp>

#include <string>
#include <unordered_map>

namespace comparisons {

// One side's node of a comparison vertex: what the host shows for an element.
// A plain value; copying copies both texts and every property.
struct Node {
    std::string type;                                         // node-type identifier
    std::u16string display;                                   // text shown for the node
    std::unordered_map<std::string, boost::any> properties;   // named properties
};

} // namespace comparisons
