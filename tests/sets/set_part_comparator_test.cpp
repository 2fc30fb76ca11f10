/*
 * Runs one typed test over two comparators, each for two and for three sides. A Row bundles the
 * comparator type, its side count and the name it must report, and the test reads all three from
 * TypeParam.
 */
#include "links/kelvx_opc_comparator.hpp"
#include "requirements/vordax_opc_comparator.hpp"

#include <kb/i18n.hpp>
#include <opc/model/Part.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using vorda::comparisons::links::kelvxOPCComparator;
using vorda::comparisons::requirements::vordaxOPCComparator;

template <template <std::size_t> class Comparator, std::size_t N, const char* Name>
struct Row {
    static constexpr std::size_t sides = N;
    using Type = Comparator<N>;
    static std::string name() { return Name; }
};

// A string literal cannot be a template argument, so the names given to Row are arrays with static
// storage.
char const kVordax[] = "vordaxComparator";
char const kKelvx[] = "kelvxComparator";

template <class T>
class SetPartComparatorTest : public ::testing::Test {};

using Comparators = ::testing::Types<Row<vordaxOPCComparator, 2, kVordax>, Row<vordaxOPCComparator, 3, kVordax>,
                                     Row<kelvxOPCComparator, 2, kKelvx>, Row<kelvxOPCComparator, 3, kKelvx>>;
TYPED_TEST_SUITE(SetPartComparatorTest, Comparators);

TYPED_TEST(SetPartComparatorTest, TakesExactlyTheDataPartUnderItsName)
{
    // Held by the base type, so the calls below go through the PartComparator interface.
    std::unique_ptr<comparisons::opc::PartComparator<TypeParam::sides>> const comparator =
        std::make_unique<typename TypeParam::Type>();
    EXPECT_EQ(comparator->getName(), TypeParam::name());
    for (auto const& [name, taken] : std::vector<std::pair<std::u16string, bool>>{
             {u"/vordastore/data.xml", true}, {u"/VORDASTORE/DATA.XML", false}, {u"/vordastore/Data.xml", false},
             {u"/_rels/.rels", false}}) {
        // The four parts differ in name alone, and their content source yields a null stream.
        opc::model::Part const part(opc::model::PartName(name), "application/xml", [] { return nullptr; });
        EXPECT_EQ(comparator->isApplicable(part), taken) << kb::i18n::to_string(name);
    }
}

} // namespace
