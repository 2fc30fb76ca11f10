#pragma once
// Keywords of links and requirement items: plain texts, matched by their
// content. A text repeated on one side is one vertex there, at the place of
// its last occurrence. Keywords are never modified and have no parameter
// comparison; their nodes carry no model element.

#include "elements/element_comparator.hpp"
#include "elements/element_family.hpp"
#include "elements/element_matching.hpp"
#include "elements/parent_access.hpp"

#include "foundation/optional_element_hash.hpp"

#include "comparisons/core/node.hpp"
#include "vorda/comparison/datamodel/node_types.hpp"

#include <vorda/datamodel/link.hpp>
#include <vorda/datamodel/requirement_item.hpp>

#include <boost/hana/functional/always.hpp>
#include <boost/optional.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vorda::comparisons {

// A keyword is its own key.
std::u16string const& keywordKey(std::u16string const& keyword);

// The node of a keyword: type NodeType<dummy::keyword_type>(), the text as
// display, no properties.
::comparisons::Node makeKeywordNode(std::u16string const& keyword);

struct KeywordFamily : ElementFamilyDefaults<std::u16string> {
    // Per side the optional text; no modified state.
    template <std::size_t N>
    using Edit = std::array<boost::optional<std::u16string>, N>;
    // Texts are found by content.
    using VertexHash = OptionalHash<std::u16string, std::hash<std::u16string>>;
    using VertexEqual = std::equal_to<boost::optional<std::u16string>>;
    // A text stands for itself: repeated on one side, it is one keyword.
    static constexpr ElementIdentity identity = ElementIdentity::Value;

    using Parents = OwnedBy<std::u16string,
                            ParentAccess<vorda::datamodel::Link, &vorda::datamodel::LinkImpl::hasKeywords,
                                         &vorda::datamodel::LinkImpl::getKeywords>,
                            ParentAccess<vorda::datamodel::RequirementItem,
                                         &vorda::datamodel::RequirementItemImpl::hasKeywords,
                                         &vorda::datamodel::RequirementItemImpl::getKeywords>>;
    using Matching = MatchByKey<&keywordKey>;
    static auto equalityTest() { return boost::hana::always(true); }
    static auto nodeMaker() { return &makeKeywordNode; }
    using GroupingRoot = GroupingRootOf<vorda::comparison::datamodel::dummy::keyword_type>;
    static constexpr std::string_view listName = "keywords";
    template <std::size_t N>
    using ParameterComparator = NoParameterComparator;
};

template <std::size_t N>
using KeywordComparator = ElementComparator<KeywordFamily, N>;
template <std::size_t N>
using KeywordComparatorFactory = ElementComparatorFactory<KeywordFamily, N>;

extern template class ElementComparator<KeywordFamily, 2>;
extern template class ElementComparator<KeywordFamily, 3>;
extern template class ElementComparatorFactory<KeywordFamily, 2>;
extern template class ElementComparatorFactory<KeywordFamily, 3>;

} // namespace vorda::comparisons
