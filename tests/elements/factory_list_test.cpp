// The ordered list of the element families' factories.

#include "elements/attribute_item_comparator.hpp"
#include "elements/attribute_registry_comparator.hpp"
#include "elements/comment_comparator.hpp"
#include "elements/keyword_comparator.hpp"
#include "elements/linkable_item_comparator.hpp"
#include "elements/reference_comparator.hpp"
#include "elements/subgraph_comparator_factories.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

namespace vc = vorda::comparisons;

namespace {

// Checks the list for one number of sides: which comparators it makes, in what order, and that
// they do not depend on the factories that made them.
template <std::size_t N>
void expectSixFactoriesInOrder()
{
    // Declared outside the inner block so that the comparators outlive the factories, which are
    // destroyed at its closing brace.
    std::vector<std::unique_ptr<comparisons::SubgraphComparator<N>>> comparators;
    {
        auto factories = vc::getSubgraphComparatorFactories<N>();
        for (auto& factory : factories)
            comparators.push_back(factory->create());
        // A factory must make a new comparator per call, and each list must have factories of its
        // own. The objects compared are alive at the same time, so different addresses do mean
        // different objects.
        auto const again = factories.front()->create();
        EXPECT_NE(again.get(), comparators.front().get());
        EXPECT_NE(vc::getSubgraphComparatorFactories<N>().front().get(), factories.front().get());
    }
    std::vector<std::type_index> const expected = {
        typeid(vc::LinkableItemComparator<N>), typeid(vc::ReferenceComparator<N>),
        typeid(vc::CommentComparator<N>),      typeid(vc::KeywordComparator<N>),
        typeid(vc::AttributeItemComparator<N>), typeid(vc::AttributeRegistryComparator<N>),
    };
    // typeid on the dereferenced pointer gives the dynamic type, so comparing the lists checks
    // kind, order and count together.
    std::vector<std::type_index> made;
    for (auto const& comparator : comparators) {
        made.emplace_back(typeid(*comparator));
        // Still usable once their factories are gone.
        EXPECT_FALSE(comparator->isApplicable(comparisons::NodeEdit<N>{}));
    }
    EXPECT_EQ(made, expected);
}

} // namespace

TEST(SubgraphComparatorFactories, ListTheSixFamiliesInOrder)
{
    expectSixFactoriesInOrder<2>();
    expectSixFactoriesInOrder<3>();
}
