/*
 * Checks which elements a composition traversal reaches from a start element, in what order, and
 * how often. Each test builds a small tree of folders and notes and compares the whole result with
 * an expected list. References are not followed, the start is left out, and proxies count as the
 * element they resolve to.
 */
#include "test_classes.hpp"

#include "kz/core/traversal/traversal.hpp"

#include <boost/uuid/nil_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

namespace {

using namespace kz::core;
using kztest::Folder;
using kztest::Note;
using kztest::set;
using traversal::ElementResult;
using traversal::Spec;

std::u16string hrefTo(ModelElement const& element)
{
    // The reference is "#" followed by the uuid. That text is plain ASCII, so it can be widened
    // character by character.
    std::string const text = "#" + boost::uuids::to_string(element->getUuid());
    return std::u16string(text.begin(), text.end());
}

// T selects what is kept from the walk: with Note, folders are still passed through but not
// returned. The results are copied so they can be compared as vectors.
template <class T>
std::vector<T> reached(ModelElement const& start)
{
    ElementResult<T> const result(Spec::compositionTraversal(), start);
    return {result.begin(), result.end()};
}

TEST(Traversal, VisitsContainedElementsDepthFirstInStoredOrder)
{
    Model const model = kztest::newModel();
    Folder const root = kztest::newFolder(model);
    Folder const sub = kztest::newFolder(model);
    Note const n1 = kztest::newNote(model, u"1");
    Note const n2 = kztest::newNote(model, u"2");
    // An element of the derived class, which must turn up in a search for Note as well.
    Note const n3(Note::specialClass()->createElement(model, boost::uuids::nil_uuid()));
    Note const keyedLater = kztest::newNote(model);
    Note const keyedFirst = kztest::newNote(model);
    Note const main = kztest::newNote(model);
    Note const referenced = kztest::newNote(model);
    root->children().push_back(sub);
    sub->notes().push_back(n1);
    sub->notes().push_back(n3);
    root->notes().push_back(n2);
    // Inserted with key 9 before key 1, but expected the other way round: the map is walked by
    // key, not by time of insertion.
    root->byNumber().insert(9, keyedLater);
    root->byNumber().insert(1, keyedFirst);
    set(root, u"main", Value(Note::metaClass(), ModelElement(main)));
    set(root, u"favourite", Value(Note::metaClass(), ModelElement(referenced))); // not contained
    root->pinned().push_back(referenced);

    // Properties in slot order: children, notes, byName, byNumber, main.
    EXPECT_EQ(reached<Note>(root), (std::vector<Note>{n1, n3, n2, keyedFirst, keyedLater, main}));
    EXPECT_EQ(reached<Folder>(root), std::vector<Folder>{sub});
    EXPECT_EQ(reached<Note>(sub), (std::vector<Note>{n1, n3}));
    // A note contains nothing, and the start is not part of its own result, so the list is empty.
    EXPECT_TRUE(reached<Note>(n1).empty());
}

TEST(Traversal, YieldsEachElementOnceAndNeverTheStart)
{
    Model const model = kztest::newModel();
    Folder const root = kztest::newFolder(model);
    Folder const sub = kztest::newFolder(model);
    Note const note = kztest::newNote(model);
    root->children().push_back(sub);
    sub->notes().push_back(note);
    // Proxies that resolve to an element met elsewhere, and to the start
    // and the folder that holds them.
    root->notes().push_back(Note(Note::metaClass()->createProxy(model, hrefTo(note))));
    // These two proxies lead back up to root and to `sub` itself. A walk that followed them
    // without remembering where it had been would never end.
    sub->children().push_back(Folder(Folder::metaClass()->createProxy(model, hrefTo(root))));
    sub->children().push_back(Folder(Folder::metaClass()->createProxy(model, hrefTo(sub))));

    EXPECT_EQ(reached<Note>(root), std::vector<Note>{note});
    EXPECT_EQ(reached<Folder>(root), std::vector<Folder>{sub});
    // Asking for ModelElement keeps both kinds, so the two are `sub` and `note`, in spite of the
    // three proxies.
    EXPECT_EQ(reached<ModelElement>(root).size(), 2u);
}

} // namespace
