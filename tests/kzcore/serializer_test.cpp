/*
 * Pins down the text that property serializers give for each kind of value, and how the registry
 * picks a serializer. Lookups go by value type and a string key, through the one registry instance
 * that all tests here share. A test that registers serializers therefore has to take them out
 * again before it ends.
 */
#include "test_classes.hpp"

#include "kz/core/meta/property_serializer.hpp"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/uuid/string_generator.hpp>

#include <gtest/gtest.h>

namespace {

using namespace kz::core;
using meta::PrimitiveType;
using meta::PropertySerializerRegistry;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

// Looks the serializer up under the value's own type with the empty key, so the cases below need
// only a value and its expected text.
std::u16string serialize(Value const& value)
{
    return PropertySerializerRegistry::getInstance().getPropertySerializer(value.getType(), "").serialize(value);
}

TEST(PropertySerializer, WritesValuesInTheirLexicalForms)
{
    Model const model = kztest::newModel();
    // The element gets a fixed uuid instead of a nil one, because its serialized form is that uuid
    // and must be known in advance.
    ModelElement const note(kztest::Note::metaClass()->createElement(
        model, boost::uuids::string_generator()("7c9e6679-7425-40de-944b-e07fc1f90ae7")));
    struct Case {
        Value value;
        std::u16string text;
    };
    for (Case const& c : {
             // The pairs also mark the edges: 9000000000 does not fit 32 bits, a time shows its
             // fraction, with six digits, only when it has one, and the special times have words
             // of their own. A null element, an empty sequence and an unset value all become empty
             // text, while sequence items are joined with a comma and a space.
             Case{Value(PrimitiveType::String(), std::u16string(u"a, \u00e4")), u"a, \u00e4"},
             Case{Value(PrimitiveType::Integer(), std::int32_t(-5)), u"-5"},
             Case{Value(PrimitiveType::Long(), std::int64_t(9000000000)), u"9000000000"},
             Case{Value(PrimitiveType::Boolean(), true), u"true"},
             Case{Value(PrimitiveType::Boolean(), false), u"false"},
             Case{Value(PrimitiveType::DateTime(), time_from_string("2021-03-04 10:22:33")), u"2021-03-04T10:22:33"},
             Case{Value(PrimitiveType::DateTime(), time_from_string("2021-03-04 10:22:33.000250")),
                  u"2021-03-04T10:22:33.000250"},
             Case{Value(PrimitiveType::DateTime(), ptime()), u"not-a-date-time"},
             Case{Value(PrimitiveType::DateTime(), ptime(boost::date_time::neg_infin)), u"-infinity"},
             Case{Value(PrimitiveType::DateTime(), ptime(boost::date_time::pos_infin)), u"+infinity"},
             Case{Value(kztest::Note::metaClass(), note), u"7c9e6679-7425-40de-944b-e07fc1f90ae7"},
             Case{Value(kztest::Note::metaClass(), ModelElement()), u""},
             Case{Value(PrimitiveType::String(), std::vector<ValueItem>{std::u16string(u"a"), std::u16string(u"b")}),
                  u"a, b"},
             Case{Value(PrimitiveType::Integer(), std::vector<ValueItem>{}), u""},
             Case{Value(PrimitiveType::String()), u""},
         })
        EXPECT_EQ(serialize(c.value), c.text);
}

TEST(PropertySerializer, TheBaseHasNoTextForAnUnsetValue)
{
    auto const& serializer =
        PropertySerializerRegistry::getInstance().getPropertySerializer(PrimitiveType::String(), "");
    // serialize() gives empty text for the same unset value; the optional form is what tells
    // "unset" apart from an empty string.
    EXPECT_FALSE(serializer.serializeOptionalValue(Value(PrimitiveType::String())));
}

TEST(PropertySerializerRegistry, FindsRegisteredSerializersByTypeAndKey)
{
    struct Shouting : meta::PropertySerializer {
        std::u16string serialize(Value const&) const override { return u"LOUD"; }
    };
    struct Keyed : meta::PropertySerializer {
        std::u16string serialize(Value const&) const override { return u"keyed"; }
    };
    auto& registry = PropertySerializerRegistry::getInstance();
    meta::Type const type = PrimitiveType::Boolean();
    Value const value(type, true);
    // Held by reference so that its address can be compared below. Long has nothing registered by
    // this test and shows that the changes to Boolean stay with Boolean.
    meta::PropertySerializer const& base = registry.getPropertySerializer(PrimitiveType::Long(), "");

    registry.setPropertySerializer(type, "", std::make_shared<Shouting>());
    registry.setPropertySerializer(type, "k", std::make_shared<Keyed>());
    EXPECT_EQ(registry.getPropertySerializer(type, "").serialize(value), u"LOUD");
    // An unknown key falls back to what is registered for the type under the empty key. Only "k"
    // has an entry of its own, so "other" yields LOUD and "k" yields keyed.
    EXPECT_EQ(registry.getPropertySerializer(type, "other").serialize(value), u"LOUD");
    EXPECT_EQ(registry.getPropertySerializer(type, "k").serialize(value), u"keyed");
    // Compares addresses, not texts: with no entry for Long under "k", the lookup must return the
    // very same object as the empty key does.
    EXPECT_EQ(&registry.getPropertySerializer(PrimitiveType::Long(), "k"), &base);

    // A null pointer removes an entry. Both must go, since the registry outlives this test and
    // Boolean values would otherwise still be written as LOUD in others; after that even "k" gives
    // the plain "true".
    registry.setPropertySerializer(type, "", nullptr);
    registry.setPropertySerializer(type, "k", nullptr);
    EXPECT_EQ(registry.getPropertySerializer(type, "k").serialize(value), u"true");
}

} // namespace
