/*
 * Checks the text that valueText gives for a value. A table of typed values is compared with the
 * expected strings, including values that hold no item. The last test then registers a marking
 * serializer for a type of its own, and the returned marker shows which serializer operation was
 * used.
 */
#include "serializer_guard.hpp"

#include "viewmodel/value_text.hpp"

#include <kz/core/handles.hpp>
#include <kz/core/value.hpp>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using kz::core::Value;
using kz::core::ValueItem;
using kz::core::meta::PrimitiveType;
using vorda::comparisons::viewmodel::valueText;

struct TextCase {
    char const* name;
    Value value;
    std::u16string text;
};

class ValueTexts : public testing::TestWithParam<TextCase> {};

TEST_P(ValueTexts, AreTheLexicalForms) { EXPECT_EQ(valueText(GetParam().value), GetParam().text); }

boost::posix_time::ptime const keyTime = boost::posix_time::time_from_string("2021-03-04 10:22:33");

// 9000000000 does not fit in 32 bits, so a Long that was narrowed on the way would fail. A
// default-constructed ptime is not a date-time and has its own text. The last two values hold no
// item and give an empty text, whether or not they have a type.
INSTANTIATE_TEST_SUITE_P(
    PrimitiveTypes, ValueTexts,
    testing::Values(
        TextCase{"String", Value(PrimitiveType::String(), ValueItem(std::u16string(u"Brake \u00e9"))), u"Brake \u00e9"},
        TextCase{"Integer", Value(PrimitiveType::Integer(), ValueItem(std::int32_t{-12})), u"-12"},
        TextCase{"Long", Value(PrimitiveType::Long(), ValueItem(std::int64_t{9000000000})), u"9000000000"},
        TextCase{"BooleanTrue", Value(PrimitiveType::Boolean(), ValueItem(true)), u"true"},
        TextCase{"BooleanFalse", Value(PrimitiveType::Boolean(), ValueItem(false)), u"false"},
        TextCase{"DateTime", Value(PrimitiveType::DateTime(), ValueItem(keyTime)), u"2021-03-04T10:22:33"},
        TextCase{"NotADateTime", Value(PrimitiveType::DateTime(), ValueItem(boost::posix_time::ptime())),
                 u"not-a-date-time"},
        TextCase{"UnsetOptional", Value(PrimitiveType::String()), u""},
        TextCase{"Untyped", Value(), u""}),
    [](testing::TestParamInfo<TextCase> const& info) { return std::string(info.param.name); });

// Tells which of its operations produced a text.
class MarkingSerializer : public kz::core::meta::PropertySerializer {
public:
    std::u16string serialize(Value const&) const override { return u"serialized"; }
    boost::optional<std::u16string> serializeOptionalValue(Value const&) const override
    {
        return std::u16string(u"optional");
    }
};

TEST(ValueText, KindZeroAsksForTheOptionalText)
{
    // A separate type keeps the marking serializer away from ordinary String values. Being static,
    // it is created once even when the test is repeated in the same process.
    static PrimitiveType const marked =
        PrimitiveType::create(u"viewmodel_test.Marked", kz::core::meta::PrimitiveKind::String);
    // Must exist before the first valueText call and stays registered until the test ends.
    viewmodel_test::SerializerGuard const guard(marked, std::make_shared<MarkingSerializer>());

    // Only a value built without any item takes the optional path. One item goes to serialize, and
    // so does an empty list, because a list was given even though it has no elements.
    EXPECT_EQ(valueText(Value(marked)), u"optional");
    EXPECT_EQ(valueText(Value(marked, ValueItem(std::u16string(u"x")))), u"serialized");
    EXPECT_EQ(valueText(Value(marked, std::vector<ValueItem>{})), u"serialized");
}

} // namespace
