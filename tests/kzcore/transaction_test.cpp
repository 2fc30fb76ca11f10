/*
 * Exercises transactions against a small model with known content: they undo their changes when
 * destroyed without a commit, keep them after one, nest, move, and refuse changes when read-only.
 * The fixture builds the starting state, changeEverything() alters it in many ways at once, and
 * expectUnchanged() checks that nothing of that remains. Most tests open a transaction in an inner
 * block, because closing that block is what triggers the undo, and look at the model afterwards.
 * Handles declared outside the block keep the elements reachable for those checks.
 */
#include "test_classes.hpp"

#include "kz/core/io/xml_parser.hpp"
#include "kz/core/transaction.hpp"

#include <gtest/gtest.h>

namespace {

using namespace kz::core;
using kztest::Folder;
using kztest::Note;
using kztest::get;
using kztest::set;

Value text(std::u16string const& value) { return Value(meta::PrimitiveType::String(), value); }

// Copies the handles into a vector, so that a whole note list can be compared in content and order
// with one assertion.
std::vector<Note> notesOf(Folder const& folder) { return {folder->notes().begin(), folder->notes().end()}; }

// A folder with notes a and b, a child folder holding note c, tag "t", and a
// note under key 1; made outside any transaction.
struct TransactionFixture : testing::Test {
    // The model has to stay the first member: members are initialized in the order of declaration,
    // and the ones below are created in it. Together they are six elements.
    Model model = kztest::newModel();
    Folder folder = kztest::newFolder(model);
    Folder child = kztest::newFolder(model);
    Note a = kztest::newNote(model, u"a");
    Note b = kztest::newNote(model, u"b");
    Note c = kztest::newNote(model, u"c");
    Note keyed = kztest::newNote(model, u"k");

    // After these moves into containers only `folder` is still top-level. `c` sits two levels
    // down, so taking `child` out of the model has to carry it along and an undo has to bring both
    // back.
    TransactionFixture()
    {
        folder->notes().push_back(a);
        folder->notes().push_back(b);
        child->notes().push_back(c);
        folder->children().push_back(child);
        folder->byNumber().insert(1, keyed);
        set(folder, u"name", text(u"before"));
    }

    // Changes of every kind, made through one transaction.
    Note changeEverything()
    {
        // The caller gets this note back because it ends up in the folder's list and, unlike the
        // other notes made here, can be checked after an undo.
        Note const created = kztest::newNote(model, u"new");
        set(folder, u"name", text(u"after"));
        set(folder, u"title", text(u"title"));
        {
            // The Operation spans both the erase and the append, and its block ends before other
            // collections are touched. The list goes from a, b to b, created.
            AbstractOwnedCollection::Operation const operation(folder->notes());
            folder->notes().erase(folder->notes().begin(), std::next(folder->notes().begin()));
            folder->notes().push_back(created);
        }
        // Empties the list, which takes `child` out of the model and not just out of the folder.
        folder->children().erase(folder->children().begin(), folder->children().end());
        // Removes one key and adds another, so an undo must both bring back `keyed` under 1 and
        // drop the new note under 2.
        folder->byNumber().erase(1);
        folder->byNumber().insert(2, kztest::newNote(model));
        folder->tags().push_back(u"t");
        set(folder, u"main", Value(Note::metaClass(), ModelElement(kztest::newNote(model))));
        return created;
    }

    void expectUnchanged()
    {
        EXPECT_EQ(get(folder, u"name"), text(u"before"));
        // The title was never set at the start, so undoing has to return it to no value; an empty
        // string would not do.
        EXPECT_EQ(get(folder, u"title").getKindCode(), Value::NoValue);
        EXPECT_EQ(notesOf(folder), (std::vector<Note>{a, b}));
        EXPECT_EQ(a->getContainer(), ModelElement(folder));
        EXPECT_EQ(std::vector<Folder>(folder->children().begin(), folder->children().end()), std::vector<Folder>{child});
        EXPECT_TRUE(child->isInModel());
        EXPECT_TRUE(c->isInModel());
        EXPECT_EQ(model->findElement(c->getUuid()), ModelElement(c));
        EXPECT_EQ(child->getContainer(), ModelElement(folder));
        EXPECT_EQ(folder->byNumber().size(), 1u);
        EXPECT_EQ(*folder->byNumber().find(1), keyed);
        EXPECT_TRUE(keyed->isInModel());
        EXPECT_EQ(folder->tags().size(), 0u);
        // An empty list is not enough: the property must also count as not set, as it did before
        // the first tag was added.
        EXPECT_FALSE(folder->isPropertySet(kztest::property(Folder::metaClass(), u"tags")));
        EXPECT_EQ(get(folder, u"main").getKindCode(), Value::NoValue);
        // The six are folder, child, a, b, c and keyed. Notes created by changeEverything() would
        // raise the count if an undo left them behind.
        EXPECT_EQ(model->getElementCount(), 6u);
        EXPECT_EQ(model->getTopLevelElements(), (std::vector<ModelElement>{folder}));
    }
};

TEST_F(TransactionFixture, DestroyedUncommittedUndoesEveryChange)
{
    Note created;
    {
        Transaction const transaction = model->beginTransaction(false);
        // The changes show at once, inside the open transaction; the two checks after this make
        // sure there is something to undo.
        created = changeEverything();
        EXPECT_EQ(notesOf(folder), (std::vector<Note>{b, created}));
        EXPECT_FALSE(child->isInModel());
    }
    expectUnchanged();
    // The handle still keeps the note alive, so its uuid can be read, but the model no longer
    // knows it.
    EXPECT_FALSE(model->findElement(created->getUuid()));
    EXPECT_FALSE(created->isInModel());
}

TEST_F(TransactionFixture, CommitKeepsTheChanges)
{
    Note created;
    {
        Transaction transaction = model->beginTransaction(false);
        created = changeEverything();
        // A commit ends the transaction: it turns inactive, a second commit throws, and leaving
        // the block undoes nothing.
        transaction.commit(boost::none);
        EXPECT_FALSE(transaction.isActive());
        EXPECT_THROW(transaction.commit(boost::none), std::logic_error);
    }
    EXPECT_EQ(get(folder, u"name"), text(u"after"));
    EXPECT_EQ(notesOf(folder), (std::vector<Note>{b, created}));
    EXPECT_EQ(model->findElement(created->getUuid()), ModelElement(created));
    EXPECT_FALSE(child->isInModel());
    EXPECT_EQ(folder->tags().size(), 1u);
}

TEST_F(TransactionFixture, ChangesOutsideATransactionSimplyHappen)
{
    // The transaction opened after this is destroyed uncommitted, but it covers only what happens
    // while it is open, so the earlier changes stay.
    changeEverything();
    { Transaction const transaction = model->beginTransaction(false); }
    EXPECT_EQ(get(folder, u"name"), text(u"after"));
    EXPECT_FALSE(child->isInModel());
}

TEST_F(TransactionFixture, AnOuterTransactionUndoesWhatAnInnerOneKept)
{
    {
        Transaction outer = model->beginTransaction(false);
        {
            Transaction inner = model->beginTransaction(false);
            changeEverything();
            // The refused commit must leave the outer transaction open, since its destruction is
            // expected to undo everything, including what the inner one commits right after.
            EXPECT_THROW(outer.commit(boost::none), std::logic_error); // the inner one is still open
            inner.commit(boost::none);
        }
    }
    expectUnchanged();

    {
        // The reverse nesting. The inner transaction overwrites the title and is undone, which
        // must restore "kept", the value from the outer one, and not the unset state from before
        // both. The name was changed only inside, so it returns to "before".
        Transaction outer = model->beginTransaction(false);
        set(folder, u"title", text(u"kept"));
        { Transaction const inner = model->beginTransaction(false); changeEverything(); }
        outer.commit(boost::none);
    }
    EXPECT_EQ(get(folder, u"title"), text(u"kept"));
    EXPECT_EQ(get(folder, u"name"), text(u"before"));
}

// What a transaction makes is unmade as a whole when it is undone: the made
// elements leave the model and drop what they hold, and the older elements
// they took in are given back.
TEST_F(TransactionFixture, UndoingUnmakesWhatItMadeAndGivesBackWhatThatTookIn)
{
    Note const loose = kztest::newNote(model, u"loose"); // top-level, made before
    Folder made;
    Folder madeAfter;
    Note madeNote;
    {
        Transaction const transaction = model->beginTransaction(false);
        made = kztest::newFolder(model);
        made->notes().push_back(loose);
        madeAfter = kztest::newFolder(model);
        // The container is created later than the element it takes in, so the undo cannot count on
        // contained elements being younger than their containers.
        madeAfter->children().push_back(made); // `loose` is two levels down now
        folder->children().push_back(madeAfter);
        set(made, u"name", text(u"new"));
        made->tags().push_back(u"t");
        madeNote = kztest::newNote(model, u"n");
        made->byNumber().insert(7, madeNote);
        // References both ways between made elements.
        set(madeNote, u"folder", Value(Folder::metaClass(), ModelElement(made)));
        made->pinned().push_back(madeNote);
        // Ten are the six of the fixture, `loose`, and the three made here: made, madeAfter and
        // madeNote. The undo takes away those three and leaves seven.
        EXPECT_EQ(model->getElementCount(), 10u);
    }
    EXPECT_EQ(model->getElementCount(), 7u);
    // `loose` is top-level again and stands behind `folder`.
    EXPECT_EQ(model->getTopLevelElements(), (std::vector<ModelElement>{folder, loose}));
    EXPECT_EQ(model->findElement(loose->getUuid()), ModelElement(loose));
    EXPECT_TRUE(loose->isInModel());
    EXPECT_FALSE(loose->getContainer());
    EXPECT_EQ(std::vector<Folder>(folder->children().begin(), folder->children().end()), std::vector<Folder>{child});

    // Goes through pointers to the handles instead of copies, because a copied handle would itself
    // add to the reference count that is expected to be 1 below.
    for (ModelElement const* element : {static_cast<ModelElement const*>(&made), static_cast<ModelElement const*>(&madeAfter),
                                        static_cast<ModelElement const*>(&madeNote)}) {
        EXPECT_FALSE((*element)->isInModel());
        EXPECT_FALSE(model->findElement((*element)->getUuid()));
        EXPECT_FALSE((*element)->getContainer());
        EXPECT_EQ((*element)->getReferenceCount(), 1u); // held here only: no cycle is left
    }
    // The name was set to "new"; an element that left the model has dropped it and reads the
    // default of a required String.
    EXPECT_EQ(get(made, u"name"), text(u""));
    EXPECT_TRUE(made->notes().empty());
    EXPECT_TRUE(made->pinned().empty());
    EXPECT_TRUE(madeAfter->children().empty());
    EXPECT_EQ(made->byNumber().size(), 0u);
    EXPECT_FALSE(made->isPropertySet(kztest::property(Folder::metaClass(), u"tags")));
    EXPECT_EQ(get(madeNote, u"folder").getKindCode(), Value::NoValue);
    EXPECT_EQ(get(madeNote, u"text"), text(u""));
}

// Changes of an element are undone with the transaction they were made in,
// even when the element was made in an outer one; what an inner transaction
// made and kept is unmade with the outer one.
TEST_F(TransactionFixture, NestedTransactionsUndoWhatEachOfThemChanged)
{
    Note made;
    Note madeInner;
    {
        Transaction const outer = model->beginTransaction(false);
        made = kztest::newNote(model, u"made");
        folder->notes().push_back(made);
        {
            Transaction const inner = model->beginTransaction(false);
            set(made, u"text", text(u"changed"));
            set(made, u"folder", Value(Folder::metaClass(), ModelElement(folder)));
        }
        // Only the inner change is undone: the text falls back to "made", given in the outer
        // transaction, and the note itself stays because the outer one created it.
        EXPECT_EQ(get(made, u"text"), text(u"made"));
        EXPECT_EQ(get(made, u"folder").getKindCode(), Value::NoValue);
        EXPECT_TRUE(made->isInModel());
        {
            Transaction inner = model->beginTransaction(false);
            madeInner = kztest::newNote(model, u"inner");
            // Committing hands the new note on to the outer transaction. It can be changed and
            // contained there, and still goes when the outer one is undone.
            inner.commit(boost::none);
        }
        set(madeInner, u"text", text(u"changed"));
        folder->notes().push_back(madeInner);
        EXPECT_EQ(notesOf(folder), (std::vector<Note>{a, b, made, madeInner}));
    }
    expectUnchanged();
    // expectUnchanged() looks at the fixture's own elements, so the two notes made here are
    // checked separately. Both lost their text, whichever transaction had set it.
    for (Note const& note : {made, madeInner}) {
        EXPECT_FALSE(note->isInModel());
        EXPECT_FALSE(note->getContainer());
        EXPECT_EQ(get(note, u"text"), text(u""));
    }
}

TEST_F(TransactionFixture, AMovedTransactionUndoesOnce)
{
    {
        Transaction first = model->beginTransaction(false);
        set(folder, u"name", text(u"after"));
        // Moving hands over the duty to undo. `second` is destroyed first, being declared last,
        // and restores the name; `first` is inactive by then and must not undo again.
        Transaction const second = std::move(first);
        EXPECT_FALSE(first.isActive());
        EXPECT_TRUE(second.isActive());
    }
    EXPECT_EQ(get(folder, u"name"), text(u"before"));
}

TEST_F(TransactionFixture, AReadOnlyTransactionRefusesChanges)
{
    {
        Transaction const transaction = model->beginTransaction(true);
        // Setting a property, creating an element and adding to a collection are all refused with
        // an exception. The check after the block shows that the refused calls left nothing
        // behind, neither an extra element nor a tag.
        EXPECT_THROW(set(folder, u"name", text(u"after")), std::logic_error);
        EXPECT_THROW(folder->notes().push_back(kztest::newNote(model)), std::logic_error);
        EXPECT_THROW(kztest::newFolder(model), std::logic_error);
        EXPECT_THROW(folder->tags().push_back(u"t"), std::logic_error);
        EXPECT_EQ(notesOf(folder), (std::vector<Note>{a, b})); // reading is fine
    }
    expectUnchanged();
}

TEST_F(TransactionFixture, AParseIsUndoneWithItsTransaction)
{
    {
        Transaction const transaction = model->beginTransaction(false);
        io::XmlParser parser;
        parser.setModel(model);
        // The parser creates its elements in the model it was given, so they fall under the open
        // transaction like any others. One note is read, which makes seven elements until the
        // undo.
        parser.parseString("<kz:model xmlns:kz='urn:kz:core:xml:1'><test.Note text='x'/></kz:model>");
        EXPECT_EQ(model->getElementCount(), 7u);
    }
    expectUnchanged();
}

} // namespace
