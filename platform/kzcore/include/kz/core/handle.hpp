#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace kz::core {

// Base of every implementation object that handles refer to. The count is
// intrusive and single-threaded: models and their elements live on one thread.
// It is 32 bits wide, which leaves room after it for a derived class's first
// 32-bit field.
class RefCounted {
public:
    RefCounted(RefCounted const&) = delete;
    RefCounted& operator=(RefCounted const&) = delete;

    void addRef() const noexcept { ++references_; }
    void removeRef() const noexcept
    {
        if (--references_ == 0) delete this;
    }
    std::size_t getReferenceCount() const noexcept { return references_; }

protected:
    RefCounted() noexcept = default;
    virtual ~RefCounted() = default;

private:
    mutable std::uint32_t references_ = 0;
};

inline void intrusive_ptr_add_ref(RefCounted const* object) noexcept { object->addRef(); }
inline void intrusive_ptr_release(RefCounted const* object) noexcept { object->removeRef(); }

// A handle: one counted reference on an implementation object of type ImplT
// (or none). Copying adds a reference, destruction releases it, moving hands
// it over. Two handles are equal when they refer to the same object.
//
// The reference is held through the RefCounted base, so copying and
// destroying a handle never needs ImplT to be a complete type; only get() and
// operator-> do.
template <class ImplT>
class Handle {
public:
    using Impl = ImplT;
    // The handle type at the root of a family of narrower handles.
    using RootHandle = Handle<ImplT>;

    Handle() noexcept = default;
    explicit Handle(ImplT* impl) noexcept : object_(impl) {}

    ImplT* get() const noexcept { return static_cast<ImplT*>(object_.get()); }
    ImplT* operator->() const noexcept { return get(); }
    ImplT& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    void reset() noexcept { object_.reset(); }

    friend bool operator==(Handle const& a, Handle const& b) noexcept { return a.object_ == b.object_; }
    friend bool operator!=(Handle const& a, Handle const& b) noexcept { return !(a == b); }

private:
    boost::intrusive_ptr<RefCounted> object_;
};

// A handle on a narrower kind of implementation: it converts implicitly to
// BaseHandle, and is made from any handle of the family by a checked cast
// that leaves it empty when the object is not an ImplT.
template <class ImplT, class BaseHandle>
class NarrowHandle : public BaseHandle {
public:
    using Impl = ImplT;
    using RootHandle = typename BaseHandle::RootHandle;

    NarrowHandle() noexcept = default;
    explicit NarrowHandle(ImplT* impl) noexcept : BaseHandle(impl) {}
    explicit NarrowHandle(RootHandle const& other) : BaseHandle(narrowed(other.get())) {}

    ImplT* get() const noexcept { return static_cast<ImplT*>(BaseHandle::get()); }
    ImplT* operator->() const noexcept { return get(); }
    ImplT& operator*() const noexcept { return *get(); }

private:
    // An object of exactly the type ImplT is told without a search of the
    // class hierarchy.
    template <class Object>
    static ImplT* narrowed(Object* object)
    {
        if (object != nullptr && typeid(*object) == typeid(ImplT)) return static_cast<ImplT*>(object);
        return dynamic_cast<ImplT*>(object);
    }
};

} // namespace kz::core
