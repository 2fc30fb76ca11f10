#pragma once
// Comments of links and requirement items. A comment is matched across the
// sides by its time and author; two matched comments differ only if those do
// (a changed text shows in the parameter rows). The owner's comments are a
// sequence in stored order whose proxies are resolved as they are read.

#include "elements/element_comparator.hpp"
#include "elements/element_family.hpp"
#include "elements/element_matching.hpp"
#include "elements/parent_access.hpp"

#include "foundation/node_factories.hpp"
#include "foundation/optional_element_hash.hpp"
#include "foundation/own_attributes_parameter_comparator.hpp"

#include <vorda/datamodel/comment.hpp>
#include <vorda/datamodel/link.hpp>
#include <vorda/datamodel/requirement_item.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace vorda::comparisons {

// The comment's keyTime and keyText as match-key texts, joined by "::".
// Throws boost::bad_lexical_cast when the time cannot be written.
std::string commentKey(vorda::datamodel::Comment const& comment);

// Equal keyTime and equal keyText.
bool commentsEqual(vorda::datamodel::Comment const& a, vorda::datamodel::Comment const& b);

// Rows: the attributes the comment class itself declares.
template <std::size_t N>
using CommentParameterComparator = OwnAttributesParameterComparator<vorda::datamodel::Comment, N>;

struct CommentFamily : ElementFamilyDefaults<vorda::datamodel::Comment> {
    using Parents = OwnedBy<vorda::datamodel::Comment,
                            ParentAccess<vorda::datamodel::Link, &vorda::datamodel::LinkImpl::hasComments,
                                         &vorda::datamodel::LinkImpl::getComments>,
                            ParentAccess<vorda::datamodel::RequirementItem,
                                         &vorda::datamodel::RequirementItemImpl::hasComments,
                                         &vorda::datamodel::RequirementItemImpl::getComments>>;
    using Matching = MatchByKey<&commentKey>;
    static auto equalityTest() { return &commentsEqual; }
    static auto nodeMaker() { return &datamodel::makeNode<vorda::datamodel::Comment>; }
    using GroupingRoot = GroupingRootOf<vorda::datamodel::Comment>;
    static constexpr std::string_view listName = "comments";
    template <std::size_t N>
    using ParameterComparator = CommentParameterComparator<N>;
};

template <std::size_t N>
using CommentComparator = ElementComparator<CommentFamily, N>;
template <std::size_t N>
using CommentComparatorFactory = ElementComparatorFactory<CommentFamily, N>;

extern template class ElementComparator<CommentFamily, 2>;
extern template class ElementComparator<CommentFamily, 3>;
extern template class ElementComparatorFactory<CommentFamily, 2>;
extern template class ElementComparatorFactory<CommentFamily, 3>;

} // namespace vorda::comparisons
