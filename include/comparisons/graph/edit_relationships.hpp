#pragma once

#include "comparisons/core/utilities/side.hpp"

#include <boost/container/static_vector.hpp>

#include <cstddef>

namespace comparisons::graph_detail {

// The property of every edge: the sides on which its source is the parent of
// its target, in the order they were recorded. Recording more than N sides
// throws std::bad_alloc (BOOST_CONTAINER_USE_STD_EXCEPTIONS is defined for
// every target).
template <std::size_t N>
struct EditRelationships {
    boost::container::static_vector<Side, N> sides;
};

} // namespace comparisons::graph_detail
