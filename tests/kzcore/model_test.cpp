/*
 * Checks a model's bookkeeping of its elements, with small folders and notes as material. One test
 * keeps its own vector in step with what the model's top-level list should be through containment
 * and an undone transaction, and compares the two. The other keeps handles beyond the model's
 * scope and checks what the elements still answer.
 */
#include "test_classes.hpp"

#include "kz/core/transaction.hpp"

#include <boost/uuid/nil_generator.hpp>

#include <gtest/gtest.h>

namespace {

using namespace kz::core;
using kztest::Folder;
using kztest::Note;
using kztest::get;
using kztest::set;

TEST(Model, ListsTopLevelElementsInTheOrderTheyJoined)
{
    Model const model = kztest::newModel();
    std::vector<ModelElement> joined;
    // Even positions hold folders and odd ones notes, which the casts below rely on: joined[0] is
    // a folder, joined[1] a note.
    for (int i = 0; i < 40; ++i) joined.push_back(i % 2 == 0 ? ModelElement(kztest::newFolder(model)) : kztest::newNote(model));
    EXPECT_EQ(model->getTopLevelElements(), joined);

    // Contained elements are no longer top-level; an undone creation leaves,
    // and what an undo gives back joins again at the end.
    Folder const first(joined[0]);
    first->notes().push_back(Note(joined[1]));
    joined.erase(joined.begin() + 1);
    // With the note gone from the vector, index 1 is the element created third (i = 2) and index 3
    // the one created fifth (i = 4), both folders.
    Folder const parent(joined[1]);
    Folder const moved(joined[3]);
    {
        Transaction const transaction = model->beginTransaction(false);
        kztest::newNote(model);
        parent->children().push_back(moved);
        parent->children().clear(); // takes `moved` out of the model
    }
    // The vector still has `moved` at index 3, where it stood before the transaction. The undo
    // puts it behind all others, so it is erased there and appended. The 40 elements counted below
    // are the 39 top-level ones plus the contained note.
    joined.erase(joined.begin() + 3);
    joined.push_back(moved);
    EXPECT_EQ(model->getTopLevelElements(), joined);
    EXPECT_EQ(model->getElementCount(), 40u);
    for (ModelElement const& element : joined) EXPECT_EQ(model->findElement(element->getUuid()), element);
}

TEST(Model, ElementsThatOutliveTheirModelForgetItAndDropTheirValues)
{
    Folder folder;
    Note note;
    Note erased;
    {
        Model const model = kztest::newModel();
        folder = kztest::newFolder(model);
        note = kztest::newNote(model, u"n");
        erased = kztest::newNote(model, u"e");
        folder->notes().push_back(note);
        folder->notes().push_back(erased);
        // References both ways: only dropping the values frees these.
        set(note, u"folder", Value(Folder::metaClass(), ModelElement(folder)));
        folder->pinned().push_back(note);
        set(folder, u"favourite", Value(Note::metaClass(), ModelElement(note)));
        // Erases from the second note on, so `erased` leaves the model while the model still
        // exists. It takes a reference to the folder afterwards, which has to be dropped with the
        // model as well.
        folder->notes().erase(std::next(folder->notes().begin()), folder->notes().end());
        set(erased, u"folder", Value(Folder::metaClass(), ModelElement(folder)));
        EXPECT_FALSE(erased->isInModel());
    }
    for (ModelElement const& element : {ModelElement(folder), ModelElement(note), ModelElement(erased)}) {
        EXPECT_FALSE(element->getModel());
        EXPECT_FALSE(element->isInModel());
    }
    EXPECT_TRUE(folder->notes().empty());
    EXPECT_FALSE(note->getContainer());
    // The text was "n"; once dropped, a required String reads as its default, the empty string,
    // while the references read as having no value.
    EXPECT_EQ(get(note, u"text"), Value(meta::PrimitiveType::String(), std::u16string()));
    EXPECT_EQ(get(erased, u"folder").getKindCode(), Value::NoValue);
    EXPECT_EQ(get(folder, u"favourite").getKindCode(), Value::NoValue);
}

} // namespace
