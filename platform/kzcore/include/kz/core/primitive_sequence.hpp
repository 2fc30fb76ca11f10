#pragma once

#include "kz/core/abstract_owned_collection.hpp"
#include "kz/core/primitive_value_traits.hpp"

#include <cstddef>
#include <vector>

namespace kz::core {

// The generic face of PrimitiveSequence<T>.
class AbstractPrimitiveSequence : public AbstractOwnedCollection {
public:
    // Appends an item of the property type's kind (as the XML reader reads it).
    virtual void appendItem(ValueItem const& item) = 0;

protected:
    using AbstractOwnedCollection::AbstractOwnedCollection;
};

// An ordered sequence of primitive values of type T; PrimitiveValueTraits<T>
// says how they map to values.
template <class T>
class PrimitiveSequence : public AbstractPrimitiveSequence {
public:
    using value_type = T;
    using reference = T const&;
    using const_reference = T const&;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;
    using size_type = std::size_t;

    PrimitiveSequence(ModelElementImpl& owner, meta::Property property)
        : AbstractPrimitiveSequence(owner, std::move(property))
    {
    }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    T const& operator[](std::size_t index) const { return items_[index]; }
    std::size_t size() const override { return items_.size(); }

    void reserve(std::size_t capacity) { items_.reserve(capacity); }

    void push_back(T const& value)
    {
        beginChange();
        items_.push_back(value);
        recordUndo([this] { items_.pop_back(); });
        setPresent(true);
    }

    std::vector<ValueItem> getItems(ModelElementImpl::ReflectionPrivateTag) const override
    {
        std::vector<ValueItem> items;
        items.reserve(items_.size());
        for (T const& value : items_) items.push_back(PrimitiveValueTraits<T>::toItem(value));
        return items;
    }

    void clear() override
    {
        beginChange();
        std::vector<T> removed;
        removed.swap(items_);
        recordUndo([this, removed] { items_ = removed; });
    }

    void appendItem(ValueItem const& item) override { push_back(PrimitiveValueTraits<T>::fromItem(item)); }

private:
    std::vector<T> items_;
};

} // namespace kz::core
