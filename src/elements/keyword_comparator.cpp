/*
 * Gives keywords their match key and their node, and instantiates the keyword comparator and
 * factory for two and three sides.
 */
#include "elements/keyword_comparator.hpp"

namespace vorda::comparisons {

std::u16string const& keywordKey(std::u16string const& keyword)
{
    // Hands back the argument itself, so the result is valid only as long as the caller's text.
    return keyword;
}

::comparisons::Node makeKeywordNode(std::u16string const& keyword)
{
    // Built on the first call and then copied into each node.
    static std::string const type =
        vorda::comparison::datamodel::NodeType<vorda::comparison::datamodel::dummy::keyword_type>();
    return ::comparisons::Node{type, keyword, {}};
}

template class ElementComparator<KeywordFamily, 2>;
template class ElementComparator<KeywordFamily, 3>;
template class ElementComparatorFactory<KeywordFamily, 2>;
template class ElementComparatorFactory<KeywordFamily, 3>;

} // namespace vorda::comparisons
