/*
 * Tests the runtime type system: types that describe themselves, classes defined from tables of
 * properties, and elements that store their fields as those tables say. Defined types stay
 * registered by name for the whole process, so classes made here are kept in static variables and
 * use names of their own. Elements are then created from these classes and read through
 * reflection, which ties the descriptions to actual storage. A last test measures how evenly the
 * UUID hash spreads.
 */
#include "test_classes.hpp"

#include "kz/core/meta/property_definitions.hpp"
#include "kz/core/services/hashers/kzc_hasher.hpp"
#include "kz/core/transaction.hpp"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/uuid/nil_generator.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kztest {

// Neither enumerator is zero, so a stored value cannot be confused with a zero-initialised
// integer.
enum class Colour { Red = 1, Green = 2 };

} // namespace kztest

// A primitive sequence of an enumeration, as the view-model layer keeps one.
template <>
struct kz::core::PrimitiveValueTraits<kztest::Colour> {
    // The type is created on the first call and then shared, so properties and values of this
    // enumeration refer to one type object.
    static meta::Type type()
    {
        static meta::PrimitiveType const colour =
            meta::PrimitiveType::create(u"test.Colour", meta::PrimitiveKind::Integer);
        return colour;
    }
    // Both conversions must use the same 32-bit integer alternative, in line with the Integer kind
    // declared above; fromItem reads exactly that alternative.
    static ValueItem toItem(kztest::Colour colour) { return std::int32_t(colour); }
    static kztest::Colour fromItem(ValueItem const& item) { return kztest::Colour(std::get<std::int32_t>(item)); }
};

namespace {

using namespace kz::core;
using namespace kz::core::meta;
using kztest::Folder;
using kztest::Note;

// A property is primitive-typed when the meta class of its type is not a
// kind of Class::metaClass().
bool isPrimitiveTyped(Property const& property)
{
    return !property->getType()->getMetaClass()->isKindOf(Class::metaClass());
}

TEST(MetaModel, TypeObjectsHaveClassesOfTheirOwn)
{
    EXPECT_EQ(PrimitiveType::String()->getQualifiedName(), u"kz.core.String");
    EXPECT_EQ(PrimitiveType::String()->getName(), u"String");
    EXPECT_EQ(PrimitiveType::String()->getMetaClass(), PrimitiveType::metaClass());
    EXPECT_EQ(Folder::metaClass()->getMetaClass(), Class::metaClass());
    // The chain of meta classes ends here: Class describes itself.
    EXPECT_EQ(Class::metaClass()->getMetaClass(), Class::metaClass());
    EXPECT_TRUE(Class::metaClass()->isKindOf(StructuredType::metaClass()));
    EXPECT_TRUE(Class::metaClass()->isKindOf(Type::metaClass()));
    EXPECT_TRUE(PrimitiveType::metaClass()->isKindOf(Type::metaClass()));
    EXPECT_FALSE(PrimitiveType::metaClass()->isKindOf(Class::metaClass()));
    // Primitives and classes share one registry of names. The lookup through Class narrows the
    // result, so a primitive's name gives an empty handle there, just as an unknown name does
    // through Type.
    EXPECT_EQ(Type::find(u"kz.core.Long"), Type(PrimitiveType::Long()));
    EXPECT_EQ(Class::find(u"test.Folder"), Folder::metaClass());
    EXPECT_FALSE(Class::find(u"kz.core.Long"));
    EXPECT_FALSE(Type::find(u"no.such.Type"));

    ModelElement::metaClass(); // the root
    EXPECT_EQ(ModelElement::metaClass()->getQualifiedName(), u"kz.core.ModelElement");
    EXPECT_FALSE(ModelElement::metaClass()->getSuperclass());
    EXPECT_TRUE(ModelElement::metaClass()->getOwnedAttributes().empty());
}

TEST(MetaModel, PropertiesDescribeTheirValues)
{
    std::set<std::u16string> primitive;
    // Element-typed properties such as notes, pinned and the two maps must fall out of this
    // filter, which leaves the seven primitive ones.
    for (Property const& property : Folder::metaClass()->getAllAttributes())
        if (isPrimitiveTyped(property)) primitive.insert(property->getName());
    EXPECT_EQ(primitive, (std::set<std::u16string>{u"name", u"title", u"count", u"stamp", u"flag", u"when", u"tags"}));

    Property const tags = kztest::property(Folder::metaClass(), u"tags");
    // No upper bound is stored as 32 set bits, which a signed 32-bit reading shows as -1. Code
    // that compares against the upper bound has to treat this value specially.
    EXPECT_EQ(static_cast<std::uint32_t>(tags->getUpper()), 0xFFFFFFFFu);
    EXPECT_TRUE(tags->isOrdered());
    Property const title = kztest::property(Folder::metaClass(), u"title");
    EXPECT_EQ(title->getLower(), 0);
    EXPECT_EQ(title->getUpper(), 1);
    Property const byName = kztest::property(Folder::metaClass(), u"byName");
    EXPECT_EQ(byName->getMapKeyKind(), MapKeyKind::Text);
    EXPECT_TRUE(byName->isComposite());
    EXPECT_EQ(kztest::property(Folder::metaClass(), u"byNumber")->getMapKeyKind(), MapKeyKind::Integer);
    Property const pinned = kztest::property(Folder::metaClass(), u"pinned");
    EXPECT_FALSE(pinned->isComposite());
    // This link is what lets a pinned sequence check whether a note points back at the folder.
    EXPECT_EQ(pinned->getOpposite(), kztest::property(Note::metaClass(), u"folder"));
    EXPECT_EQ(pinned->getOwningClass(), Folder::metaClass());
}

TEST(MetaModel, SubclassesInheritSlotsAndKeepTheirOwnAttributesApart)
{
    Class const special = Note::specialClass();
    EXPECT_EQ(special->getSuperclass(), Note::metaClass());
    EXPECT_TRUE(special->isKindOf(Note::metaClass()));
    EXPECT_TRUE(special->isKindOf(ModelElement::metaClass()));
    EXPECT_FALSE(Note::metaClass()->isKindOf(special));
    // Own attributes exclude inherited ones: one here, against three in the full list.
    ASSERT_EQ(special->getOwnedAttributes().size(), 1u);
    EXPECT_EQ(special->getOwnedAttributes().begin()->second->getName(), u"extra");
    EXPECT_EQ(special->getAllAttributes().size(), 3u);
    // The subclass hands out the very property object of its superclass, so a property obtained
    // from either class works on the element.
    EXPECT_EQ(special->findProperty(u"text"), Note::metaClass()->findProperty(u"text"));
    // Slots continue after the inherited ones: Note uses 0 and 1, so the first attribute added
    // gets 2.
    EXPECT_EQ(special->findProperty(u"extra")->getSlotIndex(), 2u);

    // Elements of the subclass get the superclass's implementation.
    Model const model = kztest::newModel();
    ModelElement const element = special->createElement(model, boost::uuids::nil_uuid());
    // Converting to a handle tests the class: a subclass element gives a filled Note, and an
    // unrelated class gives an empty Folder.
    EXPECT_TRUE(Note(element));
    EXPECT_EQ(element->getClass(), special);
    EXPECT_FALSE(Folder(element));
}

TEST(MetaModel, DefiningAClassChecksItsTable)
{
    auto define = [](std::u16string name, Class superclass, std::vector<PropertyDefinition> properties) {
        return defineClass({std::move(name), std::move(superclass), false, std::move(properties), {}});
    };
    // Makes sure the name is registered, whatever tests ran before, so that the next definition
    // meets a duplicate.
    Folder::metaClass();
    EXPECT_THROW(define(u"test.Folder", {}, {}), std::invalid_argument);
    // A name may not repeat one that is inherited; Note already has text.
    EXPECT_THROW(define(u"test.Repeat", Note::metaClass(), {attribute<std::int32_t>(u"text")}), std::invalid_argument);
    PropertyDefinition many = attributeSequence<std::u16string>(u"many");
    // A many-valued property needs a factory to make its collection. Without one the definition is
    // refused at once, not when an element is created.
    many.collectionFactory = nullptr;
    EXPECT_THROW(define(u"test.NoFactory", {}, {many}), std::invalid_argument);
    // A refused definition leaves no entry in the registry.
    EXPECT_FALSE(Class::find(u"test.Repeat"));

    Model const model = kztest::newModel();
    // The third field marks the class abstract: defining it succeeds, and only creating an element
    // throws.
    static Class const abstractClass = defineClass({u"test.Abstract", ModelElement::metaClass(), true, {}, {}});
    EXPECT_THROW(abstractClass->createElement(model, boost::uuids::nil_uuid()), std::invalid_argument);
    ModelElement const note = kztest::newNote(model);
    // UUIDs are unique within a model, so one that is in use is refused.
    EXPECT_THROW(Note::metaClass()->createElement(model, note->getUuid()), std::invalid_argument);
}

TEST(MetaModel, PrimitiveSequencesTakeTypesThatSpecialiseTheTraits)
{
    static Class const palette = defineClass(
        {u"test.Palette", ModelElement::metaClass(), false, {attributeSequence<kztest::Colour>(u"colours")}, {}});
    Model const model = kztest::newModel();
    ModelElement const element = palette->createElement(model, boost::uuids::nil_uuid());
    Property const colours = kztest::property(palette, u"colours");
    // The cast checks that the factory built a sequence for this enumeration, since the element
    // hands out only the common base.
    auto& sequence = dynamic_cast<PrimitiveSequence<kztest::Colour>&>(element->getCollection(colours));
    sequence.reserve(2);
    sequence.push_back(kztest::Colour::Green);
    sequence.push_back(kztest::Colour::Red);
    EXPECT_EQ(std::vector<kztest::Colour>(sequence.begin(), sequence.end()),
              (std::vector<kztest::Colour>{kztest::Colour::Green, kztest::Colour::Red}));
    Value const value = element->getPropertyValue(colours, ModelElementImpl::ReflectionPrivateTag::PUBLIC_ACCESS);
    EXPECT_EQ(value.getType()->getQualifiedName(), u"test.Colour");
    EXPECT_TRUE(isPrimitiveTyped(colours));
    // The reflective view shows the stored integers, not enumerators: Green, Red becomes 2, 1.
    EXPECT_EQ(value.getItems(), (std::vector<ValueItem>{std::int32_t(2), std::int32_t(1)}));

    // Past the few values kept in place, and back when a clear is undone.
    std::vector<kztest::Colour> expected{kztest::Colour::Green, kztest::Colour::Red};
    // Seven more values bring the sequence to nine.
    for (int i = 0; i < 7; ++i) {
        sequence.push_back(kztest::Colour::Green);
        expected.push_back(kztest::Colour::Green);
    }
    {
        // The clear is rolled back at the end of the block, and all nine values must return in
        // their order.
        Transaction const transaction = model->beginTransaction(false);
        sequence.clear();
        EXPECT_EQ(sequence.size(), 0u);
    }
    EXPECT_EQ(std::vector<kztest::Colour>(sequence.begin(), sequence.end()), expected);
}

// Enough primitives to need several words of set bits, of every kind, and a
// subclass that adds more after them.
TEST(MetaModel, ElementsKeepEveryFieldOfTheirClassApart)
{
    auto name = [](char prefix, std::size_t index) {
        std::string const text = prefix + std::to_string(index);
        return std::u16string(text.begin(), text.end());
    };
    // Derives a value from the index alone, so it can be computed again when reading and a mix-up
    // of two fields shows. The kind repeats every five indices, in the same cycle as the
    // definitions below.
    auto valueFor = [](std::size_t index) -> Value {
        switch (index % 5) {
        case 0: return Value(PrimitiveType::Integer(), std::int32_t(index));
        case 1: return Value(PrimitiveType::String(), std::u16string(40, char16_t(u'a' + index % 26)));
        case 2: return Value(PrimitiveType::Boolean(), true);
        // Shifted by 40 bits so that storage cut to 32 bits would lose the number: index 3 gives 3
        // * 2^40.
        case 3: return Value(PrimitiveType::Long(), std::int64_t(index) << 40);
        }
        // The remainder keeps the day between 1 and 28, which January has in any case.
        return Value(PrimitiveType::DateTime(), boost::posix_time::ptime(boost::gregorian::date(2020, 1, 1 + index % 28)));
    };
    auto definition = [&](char prefix, std::size_t count) {
        std::vector<PropertyDefinition> properties;
        for (std::size_t i = 0; i < count; ++i) {
            switch (i % 5) {
            case 0: properties.push_back(attribute<std::int32_t>(name(prefix, i), Optional)); break;
            case 1: properties.push_back(attribute<std::u16string>(name(prefix, i), Optional)); break;
            case 2: properties.push_back(attribute<bool>(name(prefix, i), Optional)); break;
            case 3: properties.push_back(attribute<std::int64_t>(name(prefix, i), Optional)); break;
            default: properties.push_back(attribute<boost::posix_time::ptime>(name(prefix, i), Optional)); break;
            }
        }
        return properties;
    };
    // The count must stay a multiple of five. The subclass's q0 then sits at index 70, and 70 % 5
    // is 0, so valueFor applied to the overall index still gives the right kind.
    static Class const wide = defineClass({u"test.Wide", ModelElement::metaClass(), false, definition('p', 70), {}});
    std::vector<PropertyDefinition> more = definition('q', 6);
    // Comes last, at index 76, because it is a reference and valueFor knows only primitives.
    more.push_back(reference<Note>(u"q6"));
    static Class const wider = defineClass({u"test.Wider", wide, false, std::move(more), {}});

    Model const model = kztest::newModel();
    ModelElement const element = wider->createElement(model, boost::uuids::nil_uuid());
    Note const note = kztest::newNote(model);
    std::vector<Property> const& properties = wider->getAllAttributes();
    // Asserts instead of expecting, since the indices used below rely on 70 + 6 + 1 properties.
    ASSERT_EQ(properties.size(), 77u);
    // Fills the even indices only, so that a filled field has empty neighbours and a write that
    // spills over becomes visible.
    for (std::size_t i = 0; i < 76; i += 2) element->setPropertyValue(properties[i], valueFor(i));
    element->setPropertyValue(properties[76], Value(Note::metaClass(), ModelElement(note)));
    // A value with a type but no item unsets the field. Index 40 holds an Integer, as 40 % 5 is 0,
    // so the type fits.
    element->setPropertyValue(properties[40], Value(PrimitiveType::Integer())); // unset again
    for (std::size_t i = 0; i < 76; ++i) {
        bool const set = i % 2 == 0 && i != 40;
        Value const read = element->getPropertyValue(properties[i], ModelElementImpl::ReflectionPrivateTag::PUBLIC_ACCESS);
        // Index 0 was given the integer 0 and must still count as set, so the set state cannot be
        // derived from the value.
        EXPECT_EQ(element->isPropertySet(properties[i]), set) << i;
        // An unset field reads as a value that has the property's type and no item.
        EXPECT_EQ(read, set ? valueFor(i) : Value(properties[i]->getType())) << i;
    }
    EXPECT_EQ(kztest::get(element, u"q6").getValue<ModelElement>(), ModelElement(note));

    // A property is found by its name's number as by its text.
    EXPECT_EQ(wider->findProperty(PropertyName(u"p69")), properties[69]);
    EXPECT_EQ(wider->findProperty(u"q0"), properties[70]);
    // The name is known by now, but it belongs to the subclass; a lookup in the superclass must
    // not find it.
    EXPECT_FALSE(wide->findProperty(PropertyName(u"q0")));
    EXPECT_FALSE(wide->findProperty(u"no such property"));
}

TEST(KZCHasher, SpreadsUuidsThatDifferInAnyByte)
{
    services::hashers::KZCHasher<boost::uuids::uuid> const hash;
    boost::uuids::uuid const base = boost::uuids::nil_uuid();
    std::set<std::size_t> oneByteApart;
    for (std::size_t byte = 0; byte < 16; ++byte) {
        boost::uuids::uuid changed = base;
        changed.data[byte] = 1;
        oneByteApart.insert(hash(changed));
        // Equal UUIDs in different objects must hash alike, or lookups by UUID would miss.
        EXPECT_EQ(hash(changed), hash(boost::uuids::uuid(changed)));
    }
    // All sixteen hashes differ, so no byte is ignored.
    EXPECT_EQ(oneByteApart.size(), 16u);

    // Uuids counting up in their first or their last two bytes fill 1024
    // buckets evenly (64 each on average).
    for (std::size_t const first : {0u, 14u}) {
        std::vector<int> buckets(1024);
        for (unsigned n = 0; n < 65536; ++n) {
            boost::uuids::uuid counted = base;
            // Writes the counter with its high byte first: n = 258 gives bytes 1 and 2.
            counted.data[first] = std::uint8_t(n >> 8);
            counted.data[first + 1] = std::uint8_t(n);
            // With 1024 buckets the remainder uses only the lowest ten bits of the hash, so a hash
            // that left the counted bytes in higher bits would pile everything into a few buckets.
            ++buckets[hash(counted) % buckets.size()];
        }
        // The bounds leave room for chance around the average of 65536 / 1024 = 64, yet fail on
        // clustering or empty buckets.
        EXPECT_LT(*std::max_element(buckets.begin(), buckets.end()), 110) << first;
        EXPECT_GT(*std::min_element(buckets.begin(), buckets.end()), 25) << first;
    }
}

} // namespace
