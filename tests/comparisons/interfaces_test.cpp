/*
 * Checks that the comparator interfaces and the type-erased comparison value can be used through
 * their general types alone. The probe classes derive from the three comparator bases and return
 * small recognisable results. The tests hold them through base pointers, so a call reaches a probe
 * by virtual dispatch. Futures carry the comparison value, which is then cast back to the probe
 * type to read its number.
 */
#include "graph_test_helpers.hpp"

#include "comparisons/opc/part_comparator.hpp"
#include "comparisons/subcomparator.hpp"
#include "comparisons/subgraph_comparator.hpp"

#include <gtest/gtest.h>

#include <boost/type_erasure/any_cast.hpp>
#include <boost/type_erasure/exception.hpp>

#include <memory>

using comparisons::ComparisonGraph;
using comparisons::NodeEdit;
using comparisons::TypeErasedComparison;
using graph_test::ProbeComparison;

namespace {

struct OtherComparison {
    std::string const& get_type() const
    {
        static std::string const type = "other_comparison";
        return type;
    }
};

// Stateless implementations, as the system's comparators are.
class ProbeSubcomparator : public comparisons::Subcomparator<NodeEdit<2>> {
public:
    bool isApplicable(NodeEdit<2> const& edit) override { return bool(edit.sides[0]); }
    std::future<TypeErasedComparison> compare(NodeEdit<2> const& edit) override
    {
        std::promise<TypeErasedComparison> promise;
        // The promise is fulfilled before its future is handed out, so a caller's get() returns at
        // once and no thread is involved. The modified flag becomes 1 or 0, which lets a test see
        // that the edit itself arrived.
        promise.set_value(TypeErasedComparison(ProbeComparison{edit.modified ? 1 : 0}));
        return promise.get_future();
    }
};

class ProbeSubgraphComparator : public comparisons::SubgraphComparator<3> {
public:
    bool isApplicable(NodeEdit<3> const&) override { return true; }
    ComparisonGraph<3> compare(NodeEdit<3> const& edit) override
    {
        ComparisonGraph<3> result;
        auto const vertex = boost::add_vertex(result.graph);
        result.graph[vertex].edit = edit;
        return result;
    }
};

class ProbePartComparator : public comparisons::opc::PartComparator<2> {
public:
    bool isApplicable(::opc::model::Part const&) override { return false; }
    std::string getName() override { return "probeComparator"; }
    ComparisonGraph<2> compare(std::array<comparisons::opc::PartRange, 2> const&) override { return {}; }
};

} // namespace

TEST(TypeErasedComparison, NamesItsKindAndCastsBackOnlyToItsOwnType)
{
    std::shared_future<TypeErasedComparison> const shared = graph_test::readyComparison(42);
    // The reference points into the shared state, so the shared future must stay alive for as long
    // as it is used.
    TypeErasedComparison const& held = shared.get();
    // Compares addresses, not text. ProbeComparison returns a function-local static, so even a
    // temporary yields the same string object, and a wrapper that returned a copy of the name
    // would fail here.
    EXPECT_EQ(&held.get_type(), &ProbeComparison{}.get_type());
    EXPECT_EQ(boost::type_erasure::any_cast<ProbeComparison const&>(held).value, 42);
    EXPECT_THROW(boost::type_erasure::any_cast<OtherComparison const&>(held), boost::type_erasure::bad_any_cast);

    TypeErasedComparison moved(TypeErasedComparison(OtherComparison{}));
    EXPECT_EQ(moved.get_type(), "other_comparison");
}

TEST(Interfaces, ImplementationsWorkThroughTheirBases)
{
    std::unique_ptr<comparisons::Subcomparator<NodeEdit<2>>> parameters = std::make_unique<ProbeSubcomparator>();
    NodeEdit<2> const edit{{graph_test::node(u"a"), boost::none}, true};
    ASSERT_TRUE(parameters->isApplicable(edit));
    // Sharing the future makes get() return a const reference into state that the named variable
    // keeps alive, which the cast to a const reference then reads.
    auto const comparison = parameters->compare(edit).share();
    EXPECT_EQ(boost::type_erasure::any_cast<ProbeComparison const&>(comparison.get()).value, 1);

    std::unique_ptr<comparisons::SubgraphComparator<3>> subgraphs = std::make_unique<ProbeSubgraphComparator>();
    auto const result = subgraphs->compare(NodeEdit<3>{});
    EXPECT_EQ(boost::num_vertices(result.graph), 1u);
    EXPECT_TRUE(result.keepAlive.empty());

    std::unique_ptr<comparisons::opc::PartComparator<2>> parts = std::make_unique<ProbePartComparator>();
    EXPECT_EQ(parts->getName(), "probeComparator");
}
