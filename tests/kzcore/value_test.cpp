/*
 * Covers the Value type on its own and as the currency of reflective property access. Values are
 * read from and written to a test folder by property name, then compared by type, kind and items.
 * The tests also fix which errors appear: a typed read that does not fit throws a cast exception
 * carrying the type's name, and a refused write throws std::invalid_argument.
 */
#include "test_classes.hpp"

#include "kz/core/meta/type.hpp"
#include "kz/core/value.hpp"
#include "kzc/messages/cannot_cast_incompatible_types.hpp"

#include "foundation/core/except.hpp"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

namespace {

using namespace kz::core;
using kztest::Folder;
using kztest::Note;
using kztest::get;
using kztest::set;
using meta::PrimitiveType;
using CannotCast = foundation::core::except::Exception<kzc::messages::CannotCastIncompatibleTypes, std::exception, void>;

// Wraps a string as a String value, the commonest operand in the comparisons below.
Value text(std::u16string const& value) { return Value(PrimitiveType::String(), value); }

TEST(Value, ReflectiveReadsGiveTheKindOfTheProperty)
{
    Model const model = kztest::newModel();
    Folder const folder = kztest::newFolder(model);
    Note const note = kztest::newNote(model, u"n");

    struct Row {
        char const* property;
        std::int32_t kind;
        std::size_t items;
    };
    // Unset required primitives read as their type's default (kind 1); unset
    // optional and element-valued properties as kind 0; multi-valued ones as
    // kind 2.
    for (Row const& row : {Row{"name", 1, 1}, Row{"title", 0, 0}, Row{"count", 1, 1}, Row{"stamp", 1, 1},
                           Row{"flag", 1, 1}, Row{"when", 0, 0}, Row{"tags", 2, 0}, Row{"children", 2, 0},
                           Row{"byNumber", 2, 0}, Row{"main", 0, 0}, Row{"favourite", 0, 0}}) {
        // The property names are ASCII, so copying them character by character gives the UTF-16
        // name; the narrow form also serves as the failure message.
        std::string const name = row.property;
        Value const value = get(folder, std::u16string(name.begin(), name.end()));
        EXPECT_EQ(value.getKindCode(), row.kind) << name;
        EXPECT_EQ(value.getItems().size(), row.items) << name;
        // Even a value without items carries the type of its property, unlike the one for a
        // foreign property further down.
        EXPECT_TRUE(value.getType()) << name;
    }
    EXPECT_EQ(get(folder, u"name"), text(u""));
    EXPECT_EQ(get(folder, u"count"), Value(PrimitiveType::Integer(), std::int32_t(0)));
    EXPECT_EQ(get(folder, u"flag"), Value(PrimitiveType::Boolean(), false));

    set(folder, u"title", text(u"T"));
    set(folder, u"favourite", Value(Note::metaClass(), ModelElement(note)));
    folder->notes().push_back(note);
    EXPECT_EQ(get(folder, u"title"), text(u"T"));
    EXPECT_EQ(get(folder, u"favourite").getValue<ModelElement>(), ModelElement(note));
    // A sequence reads as its element type together with the list of items, so the expected value
    // is built from a vector even though there is only one note.
    EXPECT_EQ(get(folder, u"notes"), Value(Note::metaClass(), std::vector<ValueItem>{ModelElement(note)}));

    set(folder, u"title", Value(PrimitiveType::String()));
    // Writing a value that has a type but no content clears the optional title, which was "T" a
    // moment ago.
    EXPECT_EQ(get(folder, u"title").getKindCode(), Value::NoValue);

    // A property the element's class does not have: an empty value of kind 0.
    Value const missing = folder->getPropertyValue(kztest::property(Note::metaClass(), u"text"),
                                                   ModelElementImpl::ReflectionPrivateTag::PUBLIC_ACCESS);
    EXPECT_EQ(missing.getKindCode(), Value::NoValue);
    EXPECT_FALSE(missing.getType());
    EXPECT_EQ(missing, Value());
}

TEST(Value, EqualityComparesTypeKindAndItems)
{
    Model const model = kztest::newModel();
    Note const first = kztest::newNote(model);
    Note const second = kztest::newNote(model);
    using boost::posix_time::ptime;
    ptime const noTime;

    EXPECT_EQ(text(u"a"), text(u"a"));
    EXPECT_NE(text(u"a"), text(u"b"));
    // The number is the same, but Integer and Long are different types, and no conversion takes
    // place in a comparison.
    EXPECT_NE(Value(PrimitiveType::Integer(), std::int32_t(1)), Value(PrimitiveType::Long(), std::int64_t(1)));
    EXPECT_NE(Value(PrimitiveType::String()), Value());
    // Having no value differs from holding an empty string, even with the same type.
    EXPECT_NE(Value(PrimitiveType::String()), text(u""));
    // Both hold a default ptime, which is not-a-date-time, and must still count as equal.
    EXPECT_EQ(Value(PrimitiveType::DateTime(), noTime), Value(PrimitiveType::DateTime(), noTime));
    // Elements compare by uuid, sequences item by item in order.
    EXPECT_EQ(Value(Note::metaClass(), ModelElement(first)), Value(Note::metaClass(), ModelElement(Note(first))));
    EXPECT_NE(Value(Note::metaClass(), ModelElement(first)), Value(Note::metaClass(), ModelElement(second)));
    // An element differs from a null one, while two null ones of the same type are equal.
    EXPECT_NE(Value(Note::metaClass(), ModelElement(first)), Value(Note::metaClass(), ModelElement()));
    EXPECT_EQ(Value(Note::metaClass(), ModelElement()), Value(Note::metaClass(), ModelElement()));
    std::vector<ValueItem> const ab{std::u16string(u"a"), std::u16string(u"b")};
    std::vector<ValueItem> const ba{std::u16string(u"b"), std::u16string(u"a")};
    EXPECT_EQ(Value(PrimitiveType::String(), ab), Value(PrimitiveType::String(), ab));
    EXPECT_NE(Value(PrimitiveType::String(), ab), Value(PrimitiveType::String(), ba));
    // The items match, but one value is a sequence and the other a single value, so their kinds
    // differ.
    EXPECT_NE(Value(PrimitiveType::String(), std::vector<ValueItem>{std::u16string(u"a")}), text(u"a"));

    Value copy = text(u"x");
    Value const moved = std::move(copy);
    // Only the target of the move is examined; nothing is assumed about what `copy` holds
    // afterwards.
    EXPECT_EQ(moved, text(u"x"));
}

TEST(Value, GetValueChecksKindAndType)
{
    Model const model = kztest::newModel();
    Note const note = kztest::newNote(model);
    EXPECT_EQ(Value(Note::metaClass(), ModelElement(note)).getValue<ModelElement>(), ModelElement(note));
    // Reading an unset value is no error as long as the type fits: an element type gives a null
    // handle, and String gives an empty string.
    EXPECT_FALSE(Value(Note::metaClass()).getValue<ModelElement>());
    EXPECT_EQ(Value(PrimitiveType::Long(), std::int64_t(7)).getValue<std::int64_t>(), 7);
    EXPECT_EQ(Value(PrimitiveType::String()).getValue<std::u16string>(), u"");

    struct Case {
        Value value;
        std::u16string typeName;
    };
    // Four ways to fail a read as ModelElement: a primitive type, a sequence even though its one
    // item would fit, a value with no type, and a type that is not a class of model elements. The
    // last is refused although the element in it is null.
    for (Case const& refused : {
             Case{text(u"a"), u"kz.core.String"},
             Case{Value(Note::metaClass(), std::vector<ValueItem>{ModelElement(note)}), u"test.Note"},
             Case{Value(), u""},
             Case{Value(meta::Class::metaClass(), ModelElement()), u"kz.core.meta.Class"},
         }) {
        try {
            refused.value.getValue<ModelElement>();
            // Reached only when the read above did not throw; without it a missing exception would
            // go unnoticed, as the checks sit in the handler.
            ADD_FAILURE() << "no error for " << refused.value.getKindCode();
        } catch (CannotCast const& error) {
            EXPECT_EQ(error.GetBaseMsgIDObj(),
                      foundation::core::except::MessageId("kzc:messages", "CannotCastIncompatibleTypes"));
            // The single argument is the full name of the value's type, and an empty string when
            // the value has none.
            EXPECT_EQ(error.GetArguments(), std::vector<std::u16string>{refused.typeName});
        }
    }
    // The 7 would fit into 32 bits, but a Long is not narrowed: the requested type has to match,
    // whatever the number is.
    EXPECT_THROW(Value(PrimitiveType::Long(), std::int64_t(7)).getValue<std::int32_t>(), CannotCast);
}

TEST(Value, SettersRefuseWhatDoesNotFit)
{
    Model const model = kztest::newModel();
    Folder const folder = kztest::newFolder(model);
    Folder const other = kztest::newFolder(model);
    Model const otherModel = kztest::newModel();
    // Each attempt breaks a different rule: String for an Integer property, a sequence (even an
    // empty one) for a single-valued property, a folder where a note belongs, and a note that
    // lives in another model.
    EXPECT_THROW(set(folder, u"count", text(u"1")), std::invalid_argument);
    EXPECT_THROW(set(folder, u"name", Value(PrimitiveType::String(), std::vector<ValueItem>{})), std::invalid_argument);
    EXPECT_THROW(set(folder, u"main", Value(Folder::metaClass(), ModelElement(other))), std::invalid_argument);
    EXPECT_THROW(set(folder, u"main", Value(Note::metaClass(), ModelElement(kztest::newNote(otherModel)))),
                 std::invalid_argument);
    // Calls setPropertyValue directly, since set() would look for `text` in the Folder class and
    // fail there with a plain std::logic_error, which this check would not accept.
    EXPECT_THROW(folder->setPropertyValue(kztest::property(Note::metaClass(), u"text"), text(u"x")),
                 std::invalid_argument);
    // The item type is right and the list is empty, but a map property cannot be assigned as a
    // whole through a sequence value.
    EXPECT_THROW(set(folder, u"byName", Value(Note::metaClass(), std::vector<ValueItem>{})), std::invalid_argument);
    // The refused write at the start must not have changed anything, so count still reads as its
    // default 0.
    EXPECT_EQ(get(folder, u"count"), Value(PrimitiveType::Integer(), std::int32_t(0)));
}

} // namespace
