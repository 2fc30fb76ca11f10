#pragma once

// A small meta-model of the tests' own, for the framework features that do
// not depend on the data model.
//
// test.Folder: name String, title String [0..1], count Integer, stamp Long,
//   flag Boolean, when DateTime [0..1], tags String [*], children Folder [*]
//   (contained), notes Note [*] (contained), pinned Note [*] (references,
//   opposite folder), byName Note [*] (contained, map by text), byNumber
//   Note [*] (contained, map by integer), main Note [0..1] (contained),
//   favourite Note [0..1] (reference).
// test.Note: text String, folder Folder [0..1] (reference).
// test.SpecialNote derives from test.Note: extra Integer.

#include "kz/core/element_map.hpp"
#include "kz/core/element_sequence.hpp"
#include "kz/core/model.hpp"
#include "kz/core/model_element.hpp"
#include "kz/core/primitive_sequence.hpp"

#include <string>

namespace kztest {

class FolderImpl;
class NoteImpl;

class Folder : public kz::core::NarrowHandle<FolderImpl, kz::core::ModelElement> {
public:
    using NarrowHandle::NarrowHandle;
    static kz::core::meta::Class metaClass();
};

class Note : public kz::core::NarrowHandle<NoteImpl, kz::core::ModelElement> {
public:
    using NarrowHandle::NarrowHandle;
    static kz::core::meta::Class metaClass();
    static kz::core::meta::Class specialClass();
};

class FolderImpl : public kz::core::ModelElementImpl {
public:
    using ModelElementImpl::ModelElementImpl;
    kz::core::ElementSequence<Folder>& children();
    kz::core::ElementSequence<Note>& notes();
    kz::core::ElementSequence<Note>& pinned();
    kz::core::ElementMap<std::u16string, Note>& byName();
    kz::core::ElementMap<int, Note>& byNumber();
    kz::core::PrimitiveSequence<std::u16string>& tags();
};

class NoteImpl : public kz::core::ModelElementImpl {
public:
    using ModelElementImpl::ModelElementImpl;
};

// The property of a test class by name.
kz::core::meta::Property property(kz::core::meta::Class const& owner, std::u16string const& name);

kz::core::Model newModel();
Folder newFolder(kz::core::Model const& model);
Note newNote(kz::core::Model const& model, std::u16string const& text = u"");

void set(kz::core::ModelElement const& element, std::u16string const& name, kz::core::Value const& value);
kz::core::Value get(kz::core::ModelElement const& element, std::u16string const& name);

} // namespace kztest
