#pragma once

#include "kz/core/reference_collection.hpp"

#include <boost/iterator/iterator_facade.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace kz::core {

template <class T>
class ElementSequence;

namespace internal {

// Iterator of ElementSequence<T>. Dereferencing yields the element stored at
// its place, except for a proxy: the sequence resolves it and, when the
// result may take the proxy's place (see ElementSequence), stores and yields
// the resolved element instead. Moving and comparing never resolve.
template <class T>
class SequenceIterator
    : public boost::iterator_facade<SequenceIterator<T>, T const, boost::random_access_traversal_tag> {
public:
    SequenceIterator() = default;
    SequenceIterator(ElementSequence<T> const* sequence, std::size_t index) : sequence_(sequence), index_(index) {}

    std::size_t getIndex() const { return index_; }

private:
    friend class boost::iterator_core_access;

    T const& dereference() const { return sequence_->resolvedAt(index_); }
    bool equal(SequenceIterator const& other) const
    {
        return sequence_ == other.sequence_ && index_ == other.index_;
    }
    void increment() { ++index_; }
    void decrement() { --index_; }
    void advance(std::ptrdiff_t n) { index_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(index_) + n); }
    std::ptrdiff_t distance_to(SequenceIterator const& other) const
    {
        return static_cast<std::ptrdiff_t>(other.index_) - static_cast<std::ptrdiff_t>(index_);
    }

    ElementSequence<T> const* sequence_ = nullptr;
    std::size_t index_ = 0;
};

} // namespace internal

// An ordered collection of elements, held as handles of type T (a handle on
// kz::core::ModelElement or narrower).
//
// Proxy rule of dereferencing: a stored proxy is resolved by resolveProxy;
// the proxy stays (and is yielded) when the result is not a valid T, is itself
// a proxy, or when the sequence is non-composite and its owner's
// _inverseContainsThis fails for it; otherwise the resolved element replaces
// the proxy in the sequence and is yielded.
template <class T>
class ElementSequence : public AbstractElementSequence {
public:
    using value_type = T;
    using reference = T const&;
    using const_reference = T const&;
    using iterator = internal::SequenceIterator<T>;
    using const_iterator = iterator;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;

    ElementSequence(ModelElementImpl* owner, meta::Property property)
        : AbstractElementSequence(owner, std::move(property))
    {
    }

    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, items_.size()); }
    std::size_t size() const override { return items_.size(); }
    void reserve(std::size_t capacity) override { items_.reserve(capacity); }

    // Appends an element; an element the sequence holds already is not
    // added again. Throws std::invalid_argument for an element that does not
    // fit (see ReferenceCollection::admit).
    void push_back(T const& element)
    {
        Operation const operation(*this);
        beginChange();
        if (!admit(element)) return;
        // A sequence filled item by item starts with room for a few.
        if (items_.size() == items_.capacity()) items_.reserve(std::max<std::size_t>(4, items_.size() * 2));
        items_.push_back(element);
        if (isRecording()) recordUndo([this] { items_.pop_back(); });
        adopt(element);
        setPresent(true);
    }

    // Removes the elements of [first, last); elements this sequence contains
    // leave the model. Returns the iterator at the place of `first`.
    iterator erase(iterator first, iterator last)
    {
        Operation const operation(*this);
        beginChange();
        std::size_t const from = first.getIndex();
        std::size_t const to = last.getIndex();
        if (from > to || to > items_.size()) throw std::out_of_range("ElementSequence::erase: bad range");
        if (from == to) return iterator(this, from);
        auto const begin = items_.begin() + static_cast<std::ptrdiff_t>(from);
        auto const end = items_.begin() + static_cast<std::ptrdiff_t>(to);
        if (!isRecording()) {
            // The handles stay in place while the elements are released.
            for (auto element = begin; element != end; ++element) release(*element);
            items_.erase(begin, end);
            return iterator(this, from);
        }
        std::vector<T> removed(std::make_move_iterator(begin), std::make_move_iterator(end));
        items_.erase(begin, end);
        recordUndo([this, from, removed] {
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(from), removed.begin(), removed.end());
        });
        for (T const& element : removed) release(element);
        return iterator(this, from);
    }

    SharedItems getItems(ModelElementImpl::ReflectionPrivateTag tag) const override
    {
        SharedItems items;
        items.reserve(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i)
            items.push_back(ModelElement(tag == ModelElementImpl::ReflectionPrivateTag::PUBLIC_ACCESS ? resolvedAt(i)
                                                                                                    : items_[i]));
        return items;
    }

    void clear() override { erase(begin(), end()); }

    bool contains(ModelElement const& element) const override
    {
        for (T const& item : items_)
            if (item == element) return true;
        return false;
    }

    void forEachElement(std::function<void(ModelElement const&)> const& visit) const override
    {
        for (std::size_t i = 0; i < items_.size(); ++i) visit(resolvedAt(i));
    }

    void forEachStoredElement(std::function<void(ModelElement const&)> const& visit) const override
    {
        for (T const& item : items_) visit(item);
    }

    void appendElement(ModelElement const& element) override
    {
        T const typed(element);
        if (element && !typed) throw std::invalid_argument("element does not fit the sequence's element type");
        push_back(typed);
    }

protected:
    void dropItems() noexcept override
    {
        for (T const& item : items_) disown(item);
        items_.clear();
    }

private:
    friend class internal::SequenceIterator<T>;

    T const& resolvedAt(std::size_t index) const
    {
        T const& stored = items_[index];
        if (!stored || !stored->isProxy()) return stored;
        ModelElement const resolved = resolveProxy(stored);
        T const typed(resolved);
        if (!typed || keepsProxyFor(resolved)) return stored;
        ModelElement const proxy = stored;
        items_[index] = typed;
        forgetProxy(proxy);
        return items_[index];
    }

    // Mutable: resolving a proxy on access replaces it in place.
    mutable std::vector<T> items_;
};

} // namespace kz::core
