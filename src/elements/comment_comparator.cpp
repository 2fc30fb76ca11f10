/*
 * Defines which comments match across the sides and when a matched pair counts as equal, and
 * instantiates the comparator and factory for two and three sides.
 */
#include "elements/comment_comparator.hpp"

#include "foundation/match_key.hpp"

namespace vorda::comparisons {

std::string commentKey(vorda::datamodel::Comment const& comment)
{
    // The key is built anew on each call, hence the return by value.
    return matchKey(comment->getKeyTime(), comment->getKeyText());
}

bool commentsEqual(vorda::datamodel::Comment const& a, vorda::datamodel::Comment const& b)
{
    return a->getKeyTime() == b->getKeyTime() && a->getKeyText() == b->getKeyText();
}

template class ElementComparator<CommentFamily, 2>;
template class ElementComparator<CommentFamily, 3>;
template class ElementComparatorFactory<CommentFamily, 2>;
template class ElementComparatorFactory<CommentFamily, 3>;

} // namespace vorda::comparisons
