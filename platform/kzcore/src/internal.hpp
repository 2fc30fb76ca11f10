#pragma once

// Operations shared by the framework's own sources, not part of its interface.

#include "kz/core/meta/class.hpp"
#include "kz/core/model.hpp"
#include "kz/core/model_element.hpp"

#include <boost/container/deque.hpp>
#include <boost/container/options.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace kz::core::internal {

// One recorded change: `undo` takes it back, while `element` is held so that
// what the undo works on lives. Without `undo` the change is the making of
// `element`, which the undo unmakes (see ModelAccess::recordMade).
struct UndoAction {
    ModelElement element;
    std::function<void()> undo;
};

// The changes recorded in one open transaction, in the order they were made,
// in blocks of moderate size that growing never copies. Elements made in it
// carry its serial.
struct ChangeLog {
    using Actions = boost::container::deque<UndoAction, void,
                                            boost::container::deque_options_t<boost::container::block_size<16>>>;

    std::uint32_t serial = 0;
    bool readOnly = false;
    Actions actions;
};

struct ModelAccess {
    // Opens a transaction and gives its depth, which tells it among the open
    // ones (0: the outermost).
    static std::size_t beginTransaction(ModelImpl& model, bool readOnly);
    static bool isInnermost(ModelImpl const& model, std::size_t depth);
    // Closes the innermost transaction: keeps its changes (handing them to
    // the outer transaction) or undoes them, the last first.
    static void endTransaction(ModelImpl& model, bool keep);
    // The model records into its innermost open transaction, except while
    // one is undone.
    static void updateRecording(ModelImpl& model);

    // Throws std::logic_error while the innermost transaction is read-only.
    static void beginChange(ModelImpl const& model)
    {
        ChangeLog const* const log = recordingLog(model);
        if (log != nullptr && log->readOnly) refuseChange();
    }
    [[noreturn]] static void refuseChange();
    // The log that records the model's changes now, if any: the innermost
    // open transaction's, unless it is being undone.
    static ChangeLog* recordingLog(ModelImpl const& model) { return model.recording_; }
    static bool isRecording(ModelImpl const& model) { return model.recording_ != nullptr; }
    // Keeps `undo` in the innermost transaction, if the model records, with
    // `held` held until the transaction ends.
    static void recordUndo(ModelImpl& model, std::function<void()> undo, ModelElement held = ModelElement());
    // Records that `element` was made in the innermost transaction, if the
    // model records: undoing it unmakes the element (it leaves the model and
    // its container and drops every value, as it was made), so the element's
    // own changes in that transaction need no record (see
    // ElementAccess::isRecording).
    static void recordMade(ModelImpl& model, ModelElementImpl& element);

    // Every live element made for a model is a member; the model detaches
    // its members when it goes.
    static void addMember(ModelImpl& model, ModelElementImpl& element);
    static void removeMember(ModelImpl& model, ModelElementImpl& element);

    // Puts an element into the model's index (std::invalid_argument when the
    // uuid is taken) or takes it out.
    static void insert(ModelImpl& model, ModelElement const& element);
    static void remove(ModelImpl& model, ModelElementImpl& element);
    static bool holds(ModelImpl const& model, boost::uuids::uuid const& uuid);
    // Makes room in the index for `count` more elements.
    static void reserve(ModelImpl& model, std::size_t count);
};

struct ElementAccess {
    static ModelImpl* model(ModelElementImpl const& element) { return element.model_; }
    static ModelElementImpl* container(ModelElementImpl const& element) { return element.container_; }
    static meta::PropertyImpl const* containingProperty(ModelElementImpl const& element)
    {
        return element.containingProperty_;
    }
    static void setContainer(ModelElementImpl& element, ModelElementImpl* container,
                             meta::PropertyImpl const* property)
    {
        element.container_ = container;
        element.containingProperty_ = property;
    }
    static void setInModel(ModelElementImpl& element, bool inModel) { element.inModel_ = inModel; }
    // The model counts the joins of its elements, so that it can list them
    // in the order they joined.
    static std::uint32_t joinOrder(ModelElementImpl const& element) { return element.joinOrder_; }
    static void setJoinOrder(ModelElementImpl& element, std::uint32_t order) { element.joinOrder_ = order; }
    // Changes of an element that is in its model are checked and recorded
    // there; changes of other elements (staged, erased) are not. The log that
    // records changes reaching the element now:
    static ChangeLog* recordingLog(ModelElementImpl const& element)
    {
        return element.inModel_ && element.model_ != nullptr ? ModelAccess::recordingLog(*element.model_) : nullptr;
    }
    // Whether a change of the element's own state (its fields, its
    // collections, its container) is recorded: an element made in the
    // recording transaction is unmade whole when that is undone.
    static bool isRecording(ModelElementImpl const& element)
    {
        ChangeLog const* const log = recordingLog(element);
        return log != nullptr && !isMadeIn(element, *log);
    }
    static bool isMadeIn(ModelElementImpl const& element, ChangeLog const& log)
    {
        return element.madeIn_ == log.serial;
    }
    static void beginChange(ModelElementImpl const& element)
    {
        if (element.inModel_ && element.model_ != nullptr) ModelAccess::beginChange(*element.model_);
    }
    // Keeps `undo` of a change of the element's own state, when that is
    // recorded, with the element held until the transaction ends.
    static void recordUndo(ModelElementImpl const& element, std::function<void()> undo);
    // The serial of the transaction the element was made in (0: none known).
    static void setMadeIn(ModelElementImpl& element, std::uint32_t serial) { element.madeIn_ = serial; }
    // The element forgets its model, which is going; it stays in the list of
    // members until the model unlinks it.
    static void forgetModel(ModelElementImpl& element)
    {
        element.model_ = nullptr;
        element.inModel_ = false;
    }
    // The model's list of members runs through its elements.
    static ModelElementImpl* nextMember(ModelElementImpl const& element) { return element.nextMember_; }
    static void linkMember(ModelElementImpl& element, ModelElementImpl* next)
    {
        element.nextMember_ = next;
        if (next != nullptr) next->previousMember_ = &element;
    }
    static void unlinkMember(ModelElementImpl& element)
    {
        if (element.previousMember_ != nullptr) element.previousMember_->nextMember_ = element.nextMember_;
        if (element.nextMember_ != nullptr) element.nextMember_->previousMember_ = element.previousMember_;
        element.previousMember_ = element.nextMember_ = nullptr;
    }
    // Stores a single-valued item without checks or recording (the reader
    // checks what it reads; staged elements are not in the model).
    static void storeUnchecked(ModelElementImpl& element, meta::PropertyImpl const& property, ValueItem item)
    {
        element.writeField(property, std::move(item));
    }
    // A staged element (one no index holds) gets its uuid.
    static void setUuid(ModelElementImpl& element, boost::uuids::uuid const& uuid) { element.uuid_ = uuid; }
    // The field of a primitive property of the element's class, marked set,
    // for the reader to fill in place.
    template <class T>
    static T& primitiveField(ModelElementImpl& element, meta::PropertyImpl const& property)
    {
        meta::FieldPlace const& place = property.getFieldPlace();
        element.markSet(place, true);
        return element.field<T>(place.offset);
    }
    // The item of a primitive or single-element field.
    static ValueItem primitiveItem(ModelElementImpl const& element, meta::FieldPlace const& place);
    // Drops the element's single elements and empties its collections, so
    // that it keeps no other element alive; what it contained leaves it, and
    // nothing else changes (no model bookkeeping, nothing recorded).
    static void dropLinks(ModelElementImpl& element);
    // Drops every value of the element, primitives too.
    static void dropValues(ModelElementImpl& element);
    // Drops every value and marks every collection absent: the element holds
    // what it held when it was made.
    static void resetToMade(ModelElementImpl& element);
    // Calls `visit` for each element the element contains itself, in slot
    // order, proxies unresolved.
    static void forEachContained(ModelElementImpl const& element,
                                 std::function<void(ModelElement const&)> const& visit);
};

// A fresh random uuid.
boost::uuids::uuid freshUuid();

// Containment bookkeeping shared by element slots and collections.
// Throws std::invalid_argument when `element` cannot be added to `property`
// of `owner` (empty, of a class that does not fit, of another model, or not
// in the model while the owner is); when `composite`, also when it is
// contained elsewhere.
void checkJoinable(ModelElementImpl const& owner, meta::PropertyImpl const& property, ModelElement const& element);
// A contained element gets `owner` as its container (recorded).
void adoptChild(ModelElementImpl& owner, meta::PropertyImpl const& property, ModelElement const& child);
// An element `owner` contained through `property` leaves its container and,
// with everything it contains, the model (recorded).
void releaseChild(ModelElementImpl& owner, meta::PropertyImpl const& property, ModelElement const& child);

// Takes an element and everything it contains out of the model; lists them
// in `taken`, when given, for restoreToModel.
void takeOutOfModel(ModelImpl& model, ModelElementImpl& root, std::vector<ModelElement>* taken);
void restoreToModel(ModelImpl& model, std::vector<ModelElement> const& elements);

} // namespace kz::core::internal
