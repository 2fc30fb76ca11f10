#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/model_element.hpp"
#include "kz/core/value.hpp"

#include <cstddef>
#include <functional>
#include <vector>

namespace kz::core {

namespace internal {
struct ElementAccess;
}

// The collection of a multi-valued property of one element (its owner).
// Changes are recorded in the owner's model, so that a transaction destroyed
// uncommitted undoes them. The empty stand-in that reading gives for an
// element without the collection has no owner and never changes.
class AbstractOwnedCollection {
public:
    // Marks the changes made while it lives, on any collection of the model,
    // as one collection operation. Operations nest. Transactions are undone
    // as a whole, so an operation needs no bookkeeping of its own.
    class Operation {
    public:
        explicit Operation(AbstractOwnedCollection const&) {}
        Operation(Operation const&) = delete;
        Operation& operator=(Operation const&) = delete;
    };

    AbstractOwnedCollection(AbstractOwnedCollection const&) = delete;
    AbstractOwnedCollection& operator=(AbstractOwnedCollection const&) = delete;
    virtual ~AbstractOwnedCollection();

    // The owner; empty for the stand-in.
    ModelElement getOwner() const;
    meta::Property const& getProperty() const { return property_; }
    // Whether the owner carries the collection (even when it is empty): its
    // data had the property, or code filled or marked it.
    bool isPresent() const { return present_; }
    void setPresent(bool present);

    virtual std::size_t size() const = 0;
    bool empty() const { return size() == 0; }
    // Makes room for `capacity` items in all, so that filling the collection
    // up to it allocates nothing more (the XML reader counts before it reads).
    virtual void reserve(std::size_t capacity) = 0;
    // The items in collection order; with PUBLIC_ACCESS element sequences
    // resolve their proxies as their iterators do.
    virtual SharedItems getItems(ModelElementImpl::ReflectionPrivateTag tag) const = 0;
    // Removes every item; contained elements leave the model.
    virtual void clear() = 0;

protected:
    friend struct internal::ElementAccess;

    // Empties the collection without bookkeeping, for an element that is
    // unmade or whose model is going: elements it contained leave it as their
    // container, and nothing leaves the model or is recorded.
    virtual void dropItems() noexcept = 0;

    // A null owner makes the stand-in.
    AbstractOwnedCollection(ModelElementImpl* owner, meta::Property property);

    ModelElementImpl& owner() const { return *owner_; }
    bool isStandIn() const { return owner_ == nullptr; }
    // Call before a change: throws std::logic_error while the model is in a
    // read-only transaction (or for the stand-in).
    void beginChange() const;
    // Whether the owner's model records changes now. An undo is built only
    // then, so that a change that nothing records copies nothing.
    bool isRecording() const;
    // Call after a change, when recording: keeps `undo` in the model's
    // transaction together with a reference on the owner (which keeps the
    // collection alive).
    void recordUndo(std::function<void()> undo) const;

private:
    ModelElementImpl* owner_;
    meta::Property property_;
    bool present_ = false;
};

} // namespace kz::core
