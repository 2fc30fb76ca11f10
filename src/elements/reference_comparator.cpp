#include "elements/reference_comparator.hpp"

namespace vorda::comparisons {

template class ElementComparator<ReferenceFamily, 2>;
template class ElementComparator<ReferenceFamily, 3>;
template class ElementComparatorFactory<ReferenceFamily, 2>;
template class ElementComparatorFactory<ReferenceFamily, 3>;

} // namespace vorda::comparisons
