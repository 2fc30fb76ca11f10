#include "elements/subgraph_comparator_factories.hpp"

#include "elements/attribute_item_comparator.hpp"
#include "elements/attribute_registry_comparator.hpp"
#include "elements/comment_comparator.hpp"
#include "elements/keyword_comparator.hpp"
#include "elements/linkable_item_comparator.hpp"
#include "elements/reference_comparator.hpp"

namespace vorda::comparisons {

namespace {

// The families, in the order of a vertex's grafted subgraphs.
template <class... Families>
struct FamilyList {
    template <std::size_t N>
    static SubgraphComparatorFactoryList<N> factories()
    {
        SubgraphComparatorFactoryList<N> list;
        (list.push_back(std::make_unique<ElementComparatorFactory<Families, N>>()), ...);
        return list;
    }

    static bool hasOwnerType(boost::optional<::comparisons::Node> const& node)
    {
        return (Families::Parents::hasOwnerType(node) || ...);
    }
};

using Families = FamilyList<LinkableItemFamily, ReferenceFamily, CommentFamily, KeywordFamily, AttributeItemFamily,
                            AttributeRegistryFamily>;

} // namespace

template <std::size_t N>
SubgraphComparatorFactoryList<N> getSubgraphComparatorFactories()
{
    return Families::factories<N>();
}

bool isFamilyOwnerType(boost::optional<::comparisons::Node> const& node)
{
    return Families::hasOwnerType(node);
}

template SubgraphComparatorFactoryList<2> getSubgraphComparatorFactories<2>();
template SubgraphComparatorFactoryList<3> getSubgraphComparatorFactories<3>();

} // namespace vorda::comparisons
