/*
 * Defines the test classes at run time and gives the tests short ways to build models and elements
 * and to reach properties by name. Each class is described once, on the first call of its
 * function, and that description is what the collection accessors and the get and set helpers look
 * properties up in. A name used in an accessor must therefore match one in the class definition
 * exactly.
 */
#include "test_classes.hpp"

#include "kz/core/meta/property_definitions.hpp"

#include <boost/date_time/posix_time/ptime.hpp>
#include <boost/uuid/nil_generator.hpp>

#include <stdexcept>

namespace kztest {

using namespace kz::core;
using namespace kz::core::meta;

Class Folder::metaClass()
{
    // The static local makes the definition run once, so every caller gets the same class. The
    // order of the properties matters: the traversal test expects contained elements in the order
    // children, notes, byName, byNumber, main. Those marked Optional read as having no value while
    // unset, whereas unset required primitives read as a default.
    static Class const defined = defineClass({u"test.Folder", ModelElement::metaClass(), false,
                                              {
                                                  attribute<std::u16string>(u"name"),
                                                  attribute<std::u16string>(u"title", Optional),
                                                  attribute<std::int32_t>(u"count"),
                                                  attribute<std::int64_t>(u"stamp"),
                                                  attribute<bool>(u"flag"),
                                                  attribute<boost::posix_time::ptime>(u"when", Optional),
                                                  attributeSequence<std::u16string>(u"tags"),
                                                  containmentSequence<Folder>(u"children"),
                                                  containmentSequence<Note>(u"notes"),
                                                  referenceSequence<Note>(u"pinned", u"folder"),
                                                  containmentMap<std::u16string, Note>(u"byName"),
                                                  containmentMap<int, Note>(u"byNumber"),
                                                  containment<Note>(u"main"),
                                                  reference<Note>(u"favourite"),
                                              },
                                              elementFactory<FolderImpl>()});
    return defined;
}

Class Note::metaClass()
{
    static Class const defined = defineClass({u"test.Note", ModelElement::metaClass(), false,
                                              {
                                                  attribute<std::u16string>(u"text"),
                                                  reference<Folder>(u"folder"),
                                              },
                                              elementFactory<NoteImpl>()});
    return defined;
}

Class Note::specialClass()
{
    // Names the Note class as its base and so has its properties besides `extra`. It is given no
    // element factory of its own; its elements are still handled through Note.
    static Class const defined =
        defineClass({u"test.SpecialNote", metaClass(), false, {attribute<std::int32_t>(u"extra")}, {}});
    return defined;
}

Property property(Class const& owner, std::u16string const& name)
{
    Property found = owner->findProperty(name);
    // A misspelled name stops here with an exception, before a null property can reach the calls
    // that use it.
    if (!found) throw std::logic_error("no such test property");
    return found;
}

ElementSequence<Folder>& FolderImpl::children()
{
    // Finds the property by name on each call. The collection type given here has to agree with
    // the declaration in metaClass(): a containmentSequence<Folder> is read as
    // ElementSequence<Folder>. The same pairing holds for the accessors below.
    return getCollectionAs<ElementSequence<Folder>>(property(Folder::metaClass(), u"children"));
}
ElementSequence<Note>& FolderImpl::notes()
{
    return getCollectionAs<ElementSequence<Note>>(property(Folder::metaClass(), u"notes"));
}
ElementSequence<Note>& FolderImpl::pinned()
{
    return getCollectionAs<ElementSequence<Note>>(property(Folder::metaClass(), u"pinned"));
}
ElementMap<std::u16string, Note>& FolderImpl::byName()
{
    return getCollectionAs<ElementMap<std::u16string, Note>>(property(Folder::metaClass(), u"byName"));
}
ElementMap<int, Note>& FolderImpl::byNumber()
{
    // The key type is int, as in the definition; the map by name has string keys instead.
    return getCollectionAs<ElementMap<int, Note>>(property(Folder::metaClass(), u"byNumber"));
}
PrimitiveSequence<std::u16string>& FolderImpl::tags()
{
    return getCollectionAs<PrimitiveSequence<std::u16string>>(property(Folder::metaClass(), u"tags"));
}

Model newModel() { return Model::create(boost::uuids::nil_uuid(), ModelConstellation(), DefaultWorkQueueFactory()); }

// Passes a nil uuid for each folder, yet the tests find such elements again by getUuid(), so nil
// leaves the choice of a distinct uuid to the model.
Folder newFolder(Model const& model) { return Folder(Folder::metaClass()->createElement(model, boost::uuids::nil_uuid())); }

Note newNote(Model const& model, std::u16string const& text)
{
    // Creation and setting the text are two separate changes to the model. The text is set even
    // when it is empty, so a note made here has had its text assigned explicitly.
    Note note(Note::metaClass()->createElement(model, boost::uuids::nil_uuid()));
    set(note, u"text", Value(PrimitiveType::String(), text));
    return note;
}

void set(ModelElement const& element, std::u16string const& name, Value const& value)
{
    // Looks the name up in the element's actual class, so a SpecialNote would find `extra` too. A
    // name that class lacks throws std::logic_error from property(), before the element is asked;
    // tests that need a foreign property call setPropertyValue themselves.
    element->setPropertyValue(property(element->getClass(), name), value);
}

Value get(ModelElement const& element, std::u16string const& name)
{
    // The tag argument selects the public reflective read, which also answers for unset
    // properties; what it gives then depends on how the property was declared.
    return element->getPropertyValue(property(element->getClass(), name),
                                     ModelElementImpl::ReflectionPrivateTag::PUBLIC_ACCESS);
}

} // namespace kztest
