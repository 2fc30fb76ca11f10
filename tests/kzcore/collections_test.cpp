/*
 * Checks how model elements behave once a collection holds them: what an append accepts, what an
 * erase takes out of the model, in which order items come back, and what a rollback restores.
 * Typed accessors such as notes() make the changes, and the results are read back through
 * iterators, property values or the raw stored items. Reading can itself be a write, because
 * dereferencing an element iterator may swap a proxy for the element its href names, so the order
 * of raw checks and dereferences matters. Sequence tests start from a shared fixture, while the
 * others build their own model.
 */
#include "test_classes.hpp"

#include "kz/core/meta/property_definitions.hpp"
#include "kz/core/transaction.hpp"
#include "kzc/messages/cannot_cast_incompatible_types.hpp"

#include "foundation/core/except.hpp"

#include <boost/range/any_range.hpp>
#include <boost/uuid/nil_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using namespace kz::core;
using kztest::Folder;
using kztest::Note;
using kztest::get;
using kztest::set;

// Builds a reference with no document part, so it resolves within the model of the proxy that
// carries it. A UUID prints as 36 ASCII characters, which is why widening char by char loses
// nothing; the result has 37 code units.
std::u16string hrefTo(ModelElement const& element)
{
    std::string const text = "#" + boost::uuids::to_string(element->getUuid());
    return std::u16string(text.begin(), text.end());
}

ModelElement proxyOf(meta::Class const& proxyClass, Model const& model, std::u16string const& href)
{
    return proxyClass->createProxy(model, href);
}

// The stored elements, proxies unresolved.
std::vector<ModelElement> stored(AbstractOwnedCollection const& collection)
{
    // Goes through the private-access item list instead of the iterators, since dereferencing an
    // iterator would resolve the very proxies a test wants to see.
    std::vector<ModelElement> elements;
    for (ValueItem const& item : collection.getItems(ModelElementImpl::ReflectionPrivateTag::PRIVATE_ACCESS))
        elements.push_back(std::get<ModelElement>(item));
    return elements;
}

// Gives a test a folder and a note that share one model but are not yet related: the note is in no
// collection until the test puts it there. The model must stay the first member, because the other
// two are initialised from it.
struct SequenceFixture : testing::Test {
    Model model = kztest::newModel();
    Folder folder = kztest::newFolder(model);
    Note target = kztest::newNote(model, u"target");
};

// A proxy keeps its href apart from its fields, whatever the size of its
// class's field block; other elements have none.
TEST_F(SequenceFixture, AProxyKeepsItsHrefApartFromItsFields)
{
    // With the empty href and the two-character one, this gives three lengths: 0, 2 and 63 (9 for
    // the file name, 37 for the fragment, 17 for the query).
    std::u16string const longHref = u"other.xml" + hrefTo(target) + u"?and=a+long+query";
    for (meta::Class const& proxyClass : {Note::metaClass(), Folder::metaClass()})
        for (std::u16string const& href : {std::u16string(), std::u16string(u"#x"), longHref}) {
            ModelElement const proxy = proxyOf(proxyClass, model, href);
            EXPECT_TRUE(proxy->isProxy());
            set(proxy, proxyClass == Note::metaClass() ? u"text" : u"name",
                Value(meta::PrimitiveType::String(), ValueItem(std::u16string(40, u'v'))));
            // The href is read only after a 40-character string went into a field of the same
            // proxy, so storage shared between the two would show up here as a changed href.
            EXPECT_EQ(proxy->getHref(), href);
        }
    EXPECT_FALSE(target->isProxy());
    EXPECT_EQ(target->getHref(), u"");
}

TEST_F(SequenceFixture, DereferencingReplacesAProxyByWhatItResolvesTo)
{
    // The typed handle wraps the proxy without resolving it, so the proxy itself is what gets
    // appended and what takes the folder as its container.
    Note const proxy(proxyOf(Note::metaClass(), model, hrefTo(target)));
    folder->notes().push_back(proxy);
    EXPECT_EQ(proxy->getContainer(), ModelElement(folder));

    // Moving and comparing iterators resolve nothing.
    EXPECT_EQ(std::distance(folder->notes().begin(), folder->notes().end()), 1);
    // Must come before the first dereference below, which changes what is stored.
    EXPECT_EQ(stored(folder->notes()), std::vector<ModelElement>{proxy});

    // This read modifies the sequence: the target takes the proxy's place, and the proxy loses its
    // container. Code that keeps a handle to the proxy is left with an element outside the folder.
    EXPECT_EQ(*folder->notes().begin(), target);
    EXPECT_EQ(stored(folder->notes()), std::vector<ModelElement>{target});
    EXPECT_FALSE(proxy->getContainer());
    EXPECT_FALSE(target->getContainer()); // the resolved element stays where it lives
}

TEST_F(SequenceFixture, AProxyStaysWhenItResolvesToNothingOfTheElementType)
{
    // Four ways to fail: an element of the wrong class, a UUID that no element here has, a UUID
    // that exists here but is qualified with another document, and an empty href.
    for (std::u16string const& href : {hrefTo(folder), std::u16string(u"#00000000-0000-4000-8000-000000000000"),
                                       std::u16string(u"elsewhere.xml") + hrefTo(target), std::u16string()}) {
        Note const proxy(proxyOf(Note::metaClass(), model, href));
        folder->notes().push_back(proxy);
        // The sequence grows by one proxy per round, as earlier ones stay unresolved, so the last
        // position is the one just appended. The first read attempts the resolution; the second
        // shows that a failed attempt left nothing changed.
        EXPECT_EQ(folder->notes().end()[-1], proxy);
        EXPECT_EQ(folder->notes().end()[-1], proxy); // and stays on every read
    }
}

// The opposite of pinned is the note's folder property. Resolution may replace a proxy only if the
// resolved note already names this folder there; otherwise the two ends of the relation would
// disagree.
TEST_F(SequenceFixture, ANonCompositeSequenceTakesTheResolvedElementOnlyWhenItsOppositeHoldsTheOwner)
{
    Folder const elsewhere = kztest::newFolder(model);
    Note const unrelated = kztest::newNote(model);
    set(target, u"folder", Value(Folder::metaClass(), ModelElement(folder)));
    set(unrelated, u"folder", Value(Folder::metaClass(), ModelElement(elsewhere)));
    Note const toTarget(proxyOf(Note::metaClass(), model, hrefTo(target)));
    Note const toUnrelated(proxyOf(Note::metaClass(), model, hrefTo(unrelated)));
    folder->pinned().push_back(toTarget);
    folder->pinned().push_back(toUnrelated);

    // Copying the range dereferences both entries. The target's folder is this one, so its proxy
    // is replaced; the unrelated note points to the other folder, so its proxy is kept.
    std::vector<Note> const read(folder->pinned().begin(), folder->pinned().end());
    EXPECT_EQ(read, (std::vector<Note>{target, toUnrelated}));
    // Asks directly for the condition that decided the two outcomes above.
    EXPECT_TRUE(folder->_inverseContainsThis(target, kztest::property(Folder::metaClass(), u"pinned")));
    EXPECT_FALSE(folder->_inverseContainsThis(unrelated, kztest::property(Folder::metaClass(), u"pinned")));
    // Without an opposite the check holds.
    EXPECT_TRUE(folder->_inverseContainsThis(unrelated, kztest::property(Folder::metaClass(), u"notes")));
}

TEST_F(SequenceFixture, ServesAsAnAnyRange)
{
    Note const second = kztest::newNote(model, u"second");
    folder->notes().push_back(target);
    folder->notes().push_back(second);
    // Erases the iterator type down to forward traversal over const notes, so callers can take the
    // sequence without knowing its class.
    boost::any_range<const Note, boost::forward_traversal_tag> const range(folder->notes());
    std::vector<Note> const read(range.begin(), range.end());
    EXPECT_EQ(read, (std::vector<Note>{target, second}));
}

TEST_F(SequenceFixture, AppendsCheckWhatTheyAdd)
{
    // A model of its own, so that a note from it is valid in itself and is refused only for
    // belonging elsewhere.
    Model const otherModel = kztest::newModel();
    folder->notes().push_back(target);
    // A duplicate in the same sequence is silently ignored, unlike the cases below, which throw.
    folder->notes().push_back(target); // held already: not added again
    EXPECT_EQ(folder->notes().size(), 1u);

    Folder const other = kztest::newFolder(model);
    EXPECT_THROW(other->notes().push_back(target), std::invalid_argument);         // contained elsewhere
    EXPECT_THROW(other->notes().push_back(Note()), std::invalid_argument);         // empty
    EXPECT_THROW(other->notes().push_back(kztest::newNote(otherModel)), std::invalid_argument);
    // The untyped append accepts a folder at compile time, so the element class has to be checked
    // at run time.
    EXPECT_THROW(other->notes().appendElement(folder), std::invalid_argument);     // another class
    // Sets up the cycle test: once this folder sits inside the other, adding the other to it would
    // make each contain the other.
    other->children().push_back(folder);
    EXPECT_THROW(folder->children().push_back(other), std::invalid_argument);     // its own container
    EXPECT_THROW(folder->children().push_back(folder), std::invalid_argument);
    // A refused append leaves nothing behind, even after four failures.
    EXPECT_EQ(other->notes().size(), 0u);
}

TEST_F(SequenceFixture, ErasedElementsLeaveTheModelWithWhatTheyContain)
{
    Folder const child = kztest::newFolder(model);
    Note const inner = kztest::newNote(model);
    // Builds a two-level tree before the erase: the folder contains the child, and the child
    // contains the inner note.
    child->notes().push_back(inner);
    folder->children().push_back(child);
    folder->notes().push_back(target);
    // Contained elements no longer count as top-level, so only the folder remains.
    EXPECT_EQ(model->getTopLevelElements(), std::vector<ModelElement>{folder});

    folder->children().erase(folder->children().begin(), folder->children().end());
    EXPECT_TRUE(folder->children().empty());
    // Only the link to the erased element is cut. The inner note still has the child as its
    // container, although both have left the model and can no longer be found by UUID.
    EXPECT_FALSE(child->getContainer());
    EXPECT_FALSE(child->isInModel());
    EXPECT_FALSE(inner->isInModel());
    EXPECT_FALSE(model->findElement(inner->getUuid()));
    EXPECT_EQ(inner->getContainer(), ModelElement(child));
    // Four elements existed (folder, target, child, inner); erasing the child removes two of them.
    EXPECT_EQ(model->getElementCount(), 2u);
    EXPECT_THROW(folder->children().push_back(child), std::invalid_argument); // gone from the model
}

TEST_F(SequenceFixture, TellsWhetherTheOwnerCarriesIt)
{
    meta::Property const notes = kztest::property(Folder::metaClass(), u"notes");
    EXPECT_FALSE(folder->isPropertySet(notes));
    // Being carried is a state apart from having items: an empty collection can be marked present.
    // Assigning a value without items takes the mark away, and an append makes the property set
    // without it.
    folder->getCollection(notes).setPresent(true);
    EXPECT_TRUE(folder->isPropertySet(notes)); // carried, though empty
    set(folder, u"notes", Value(Note::metaClass()));
    EXPECT_FALSE(folder->isPropertySet(notes));
    folder->notes().push_back(target);
    EXPECT_TRUE(folder->isPropertySet(notes));
}

TEST(ElementMap, IteratesInKeyOrderAndRefusesTakenKeys)
{
    Model const model = kztest::newModel();
    Folder const folder = kztest::newFolder(model);
    Note const a = kztest::newNote(model, u"a");
    Note const b = kztest::newNote(model, u"b");
    Note const c = kztest::newNote(model, u"c");
    EXPECT_TRUE(folder->byNumber().insert(10, a));
    EXPECT_TRUE(folder->byNumber().insert(-3, b));
    // Refusals are reported by the return value, not by an exception. Both the key and the element
    // must be new to the map, so the next line fails for its element although key 11 is free.
    EXPECT_FALSE(folder->byNumber().insert(10, c)); // key taken
    EXPECT_FALSE(folder->byNumber().insert(11, b)); // element held
    EXPECT_TRUE(folder->byNumber().insert(2, c));

    boost::any_range<const Note, boost::forward_traversal_tag> const range(folder->byNumber());
    // Key order, not insertion order: -3, 2, 10 gives b, c, a.
    EXPECT_EQ(std::vector<Note>(range.begin(), range.end()), (std::vector<Note>{b, c, a}));
    EXPECT_EQ(folder->byNumber().find(2).key(), 2);
    EXPECT_EQ(*folder->byNumber().find(2), c);
    EXPECT_EQ(folder->byNumber().find(5), folder->byNumber().end());

    EXPECT_TRUE(folder->byNumber().erase(2));
    EXPECT_FALSE(folder->byNumber().erase(2));
    // Erasing an entry removes its element from the model too, as the map is composite.
    EXPECT_FALSE(c->isInModel());
    EXPECT_EQ(a->getContainer(), ModelElement(folder));
    // The property value lists the elements in key order and carries no keys.
    EXPECT_EQ(get(folder, u"byNumber"), Value(Note::metaClass(), std::vector<ValueItem>{ModelElement(b), ModelElement(a)}));

    EXPECT_TRUE(folder->byName().insertElement(MapKey(std::u16string(u"z")), kztest::newNote(model)));
    // A key of the wrong kind throws, whereas a taken key merely returns false.
    EXPECT_THROW(folder->byName().insertElement(MapKey(1), kztest::newNote(model)), std::invalid_argument);
}

TEST(ElementMap, KeepsKeyOrderAndRefusesTakenKeysHoweverKeysArrive)
{
    Model const model = kztest::newModel();
    Folder const folder = kztest::newFolder(model);
    ElementMap<int, Note>& map = folder->byNumber();
    // Descending, then interleaved below and above what is there: every key
    // is checked against both the ordered entries and the latest ones.
    std::vector<int> keys;
    // Gives 1000 multiples of 3, from 3000 down to 3.
    for (int key = 3000; key > 0; key -= 3) keys.push_back(key);
    // Adds 1000 keys that alternate between high and low: 3001, 4, 2995, 10 and so on. Odd values
    // become 3002 - key, even ones stay. None is a multiple of 3 and the two groups differ in
    // parity, so the keys do not repeat.
    for (int key = 1; key < 3000; key += 3) keys.push_back(key % 2 == 0 ? key : 3000 - key + 2);
    for (int key : keys) ASSERT_TRUE(map.insert(key, kztest::newNote(model))) << key;
    // Retries 3000, 2998, 3001 and 7, which covers the oldest, the newest and the middle of the
    // arrival order.
    for (int key : {keys.front(), keys.back(), keys[keys.size() / 2], keys[keys.size() - 2]})
        EXPECT_FALSE(map.insert(key, kztest::newNote(model))) << key;
    ASSERT_EQ(map.size(), keys.size());
    std::sort(keys.begin(), keys.end());
    std::vector<int> iterated;
    for (auto entry = map.begin(); entry != map.end(); ++entry) iterated.push_back(entry.key());
    EXPECT_EQ(iterated, keys);
    EXPECT_EQ(map.find(2998).key(), 2998);
    EXPECT_EQ(map.find(3002), map.end());

    // Erasing and inserting out of order again, then undoing both.
    Note const held = *map.find(1500);
    {
        // Nothing commits this transaction, so the erase and the insert are undone when the block
        // ends. The checks inside must therefore run before the closing brace.
        Transaction const transaction = model->beginTransaction(false);
        EXPECT_TRUE(map.erase(1500));
        EXPECT_TRUE(map.insert(-7, kztest::newNote(model)));
        EXPECT_FALSE(held->isInModel());
        EXPECT_EQ(map.begin().key(), -7);
    }
    // The rollback brings back the same element, not an equal copy.
    EXPECT_EQ(*map.find(1500), held);
    EXPECT_TRUE(held->isInModel());
    EXPECT_EQ(map.find(-7), map.end());
    EXPECT_EQ(map.size(), keys.size());
}

TEST(PrimitiveSequence, KeepsItsValuesInOrder)
{
    Model const model = kztest::newModel();
    Folder const folder = kztest::newFolder(model);
    PrimitiveSequence<std::u16string>& tags = folder->tags();
    // Reserving adds no values; the reads below find exactly the three that are pushed.
    tags.reserve(3);
    tags.push_back(u"b");
    tags.push_back(u"a");
    // A repeated value is kept, unlike a repeated element in an element sequence.
    tags.push_back(u"b");
    EXPECT_EQ(std::vector<std::u16string>(tags.begin(), tags.end()), (std::vector<std::u16string>{u"b", u"a", u"b"}));
    EXPECT_EQ(get(folder, u"tags"),
              Value(meta::PrimitiveType::String(),
                    std::vector<ValueItem>{std::u16string(u"b"), std::u16string(u"a"), std::u16string(u"b")}));
}

// A value read from a collection shares its items (primitive sequences) or
// copies them; either way it keeps what it read.
TEST(Collections, AValueReadKeepsItsItemsWhenTheCollectionChanges)
{
    Model const model = kztest::newModel();
    Folder const folder = kztest::newFolder(model);
    Note const note = kztest::newNote(model);
    folder->tags().push_back(u"a long tag beyond any small buffer");
    folder->notes().push_back(note);
    // Both values are read before any change. An append and then a clear follow, so a value that
    // merely looked into the live collection would grow or become empty.
    Value const tags = get(folder, u"tags");
    Value const notes = get(folder, u"notes");
    Value const copy = tags;

    folder->tags().push_back(u"b");
    folder->notes().push_back(kztest::newNote(model));
    EXPECT_EQ(tags, Value(meta::PrimitiveType::String(), std::vector<ValueItem>{std::u16string(u"a long tag beyond any small buffer")}));
    EXPECT_EQ(notes, Value(Note::metaClass(), std::vector<ValueItem>{ModelElement(note)}));
    folder->tags().clear();
    folder->notes().clear();
    EXPECT_EQ(tags.getItems().size(), 1u);
    EXPECT_EQ(copy, tags);
    EXPECT_EQ(notes.getItems().size(), 1u);
    // A fresh read does see the cleared collection.
    EXPECT_EQ(get(folder, u"tags").getItems().size(), 0u);
}

// The duplicate check of an append reads a single-valued opposite as an
// element; an opposite that is no element property makes that read fail.
TEST(ReferenceCollection, AnOppositeThatIsNoElementPropertyFailsTheAppend)
{
    using CannotCast =
        foundation::core::except::Exception<kzc::messages::CannotCastIncompatibleTypes, std::exception, void>;
    // Static because a class name can be defined only once per process. The reference names the
    // note's text property as its opposite, which holds a string.
    static meta::Class const broken = meta::defineClass(
        {u"test.Broken", ModelElement::metaClass(), false, {meta::referenceSequence<Note>(u"notes", u"text")}, {}});
    Model const model = kztest::newModel();
    ModelElement const owner = broken->createElement(model, boost::uuids::nil_uuid());
    // The collection is returned as its general base; the cast by reference throws if it is not an
    // element sequence.
    auto& notes = dynamic_cast<AbstractElementSequence&>(owner->getCollection(kztest::property(broken, u"notes")));
    try {
        notes.appendElement(kztest::newNote(model));
        FAIL() << "no error";
    } catch (CannotCast const& error) {
        // The error names the type found in place of an element, which shows that the failure
        // comes from reading the opposite.
        EXPECT_EQ(error.GetArguments(), std::vector<std::u16string>{u"kz.core.String"});
    }
    // The check fails before the note is added.
    EXPECT_EQ(notes.size(), 0u);
}

} // namespace
