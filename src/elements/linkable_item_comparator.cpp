/*
 * Instantiates the link source comparator and its factory for two and three sides, as the header's
 * extern declarations require.
 */
#include "elements/linkable_item_comparator.hpp"

namespace vorda::comparisons {

template class ElementComparator<LinkableItemFamily, 2>;
template class ElementComparator<LinkableItemFamily, 3>;
template class ElementComparatorFactory<LinkableItemFamily, 2>;
template class ElementComparatorFactory<LinkableItemFamily, 3>;

} // namespace vorda::comparisons
