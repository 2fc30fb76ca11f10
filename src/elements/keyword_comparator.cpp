#include "elements/keyword_comparator.hpp"

namespace vorda::comparisons {

std::u16string_view keywordKey(std::u16string_view keyword)
{
    return keyword;
}

::comparisons::Node makeKeywordNode(std::u16string_view keyword)
{
    static std::string const type =
        vorda::comparison::datamodel::NodeType<vorda::comparison::datamodel::dummy::keyword_type>();
    return ::comparisons::Node{type, std::u16string(keyword), {}};
}

template class ElementComparator<KeywordFamily, 2>;
template class ElementComparator<KeywordFamily, 3>;
template class ElementComparatorFactory<KeywordFamily, 2>;
template class ElementComparatorFactory<KeywordFamily, 3>;

} // namespace vorda::comparisons
