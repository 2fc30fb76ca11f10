#pragma once

#include "comparisons/core/side_pairs.hpp"

#include <boost/optional.hpp>

#include <array>
#include <cstddef>
#include <utility>

namespace comparisons {

// Turns an equality test on elements into the `modified` state of N per-side
// values: a pair's flag is set when both of its sides hold an element and
// equal(first, second) answers false. The test is called only for such pairs,
// with the pair's sides in pair order.
template <class Eq>
class ModifiedHelper {
public:
    explicit ModifiedHelper(Eq equal) : equal_(std::move(equal)) {}

    template <class T, std::size_t N>
    ModifiedState<N> operator()(std::array<boost::optional<T>, N> const& sides) const
    {
        return pairwiseFlags<N>([&](std::size_t first, std::size_t second) {
            return sides[first] && sides[second] && !equal_(*sides[first], *sides[second]);
        });
    }

private:
    Eq equal_;
};

} // namespace comparisons
