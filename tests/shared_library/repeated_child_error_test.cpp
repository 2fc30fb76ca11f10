// The plug-in linked as the host links it, with nothing but what it exports:
// a refusal thrown inside the library is caught by its own type outside.
#include "vorda/comparisons/compare.hpp"
#include "vorda/comparisons/repeated_child_error.hpp"

#include "support/data_package_test.hpp"
#include "support/data_part_builder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace vt = vorda::testing;
using vorda::comparisons::RepeatedChildError;

class SharedLibrary : public vt::DataPackageTest {};

TEST_F(SharedLibrary, RepeatedChildErrorIsCaughtByItsType)
{
    vt::RequirementItemSpec item = vt::item(2, "k2");
    item.id = vt::testUuid(2);
    vt::RequirementSetSpec twice;
    twice.displayText = "Set";
    twice.rootItems = {item, vt::itemProxy("#" + vt::testUuid(2))};
    vt::RequirementSetSpec once = twice;
    once.rootItems.pop_back();

    std::u16string const first = package("once.vordax", vt::toXml(once));
    std::u16string const second = package("twice.vordax", vt::toXml(twice));
    try {
        vorda::comparisons::requirements::compareVordax(first, second);
        ADD_FAILURE() << "no RepeatedChildError";
    } catch (RepeatedChildError const& error) {
        EXPECT_EQ(error.repetition(), RepeatedChildError::Repetition::AmongTopLevel);
        EXPECT_EQ(error.side(), 1u);
        EXPECT_STREQ(error.what(),
                     "the element \"2 : \" is listed more than once among the top-level elements on side 1");
    }
}

} // namespace
