#include "elements/subgraph_comparator_factories.hpp"

#include "elements/attribute_item_comparator.hpp"
#include "elements/attribute_registry_comparator.hpp"
#include "elements/comment_comparator.hpp"
#include "elements/keyword_comparator.hpp"
#include "elements/linkable_item_comparator.hpp"
#include "elements/reference_comparator.hpp"

namespace vorda::comparisons {

template <std::size_t N>
SubgraphComparatorFactoryList<N> getSubgraphComparatorFactories()
{
    SubgraphComparatorFactoryList<N> factories;
    factories.push_back(std::make_unique<LinkableItemComparatorFactory<N>>());
    factories.push_back(std::make_unique<ReferenceComparatorFactory<N>>());
    factories.push_back(std::make_unique<CommentComparatorFactory<N>>());
    factories.push_back(std::make_unique<KeywordComparatorFactory<N>>());
    factories.push_back(std::make_unique<AttributeItemComparatorFactory<N>>());
    factories.push_back(std::make_unique<AttributeRegistryComparatorFactory<N>>());
    return factories;
}

template SubgraphComparatorFactoryList<2> getSubgraphComparatorFactories<2>();
template SubgraphComparatorFactoryList<3> getSubgraphComparatorFactories<3>();

} // namespace vorda::comparisons
