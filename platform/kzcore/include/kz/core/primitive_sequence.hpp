#pragma once

#include "kz/core/abstract_owned_collection.hpp"
#include "kz/core/primitive_value_traits.hpp"

#include <boost/container/small_vector.hpp>
#include <boost/iterator/transform_iterator.hpp>

#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace kz::core {

// The generic face of PrimitiveSequence<T>.
class AbstractPrimitiveSequence : public AbstractOwnedCollection {
public:
    // Appends an item of the property type's kind (as the XML reader reads it).
    virtual void appendItem(ValueItem item) = 0;

protected:
    using AbstractOwnedCollection::AbstractOwnedCollection;
};

namespace detail {

template <class T, class Variant>
struct IsAlternative;
template <class T, class... Alternatives>
struct IsAlternative<T, std::variant<Alternatives...>> : std::disjunction<std::is_same<T, Alternatives>...> {};

// Reads an item as the T it holds.
template <class T>
struct ItemAs {
    T const& operator()(ValueItem const& item) const { return std::get<T>(item); }
};

} // namespace detail

// An ordered sequence of primitive values of type T; PrimitiveValueTraits<T>
// says how they map to values. A type that is itself an item alternative
// (texts, numbers, ...) is kept as items in SharedItems, which a value read
// from the sequence shares, so reading it copies nothing; another type (an
// enumeration, say) is kept as T, the first few in place, and converted when
// read.
template <class T>
class PrimitiveSequence : public AbstractPrimitiveSequence {
    static constexpr bool keptAsItems = detail::IsAlternative<T, ValueItem>::value;
    using Storage = std::conditional_t<keptAsItems, SharedItems, boost::container::small_vector<T, 4>>;

public:
    using value_type = T;
    using reference = T const&;
    using const_reference = T const&;
    using const_iterator = std::conditional_t<keptAsItems,
                                              boost::transform_iterator<detail::ItemAs<T>, ValueItem const*>,
                                              typename Storage::const_iterator>;
    using iterator = const_iterator;
    using size_type = std::size_t;

    PrimitiveSequence(ModelElementImpl* owner, meta::Property property)
        : AbstractPrimitiveSequence(owner, std::move(property))
    {
    }

    const_iterator begin() const { return iteratorAt(items_.begin()); }
    const_iterator end() const { return iteratorAt(items_.end()); }
    T const& operator[](std::size_t index) const { return *(begin() + static_cast<std::ptrdiff_t>(index)); }
    std::size_t size() const override { return items_.size(); }

    void reserve(std::size_t capacity) override { items_.reserve(capacity); }

    void push_back(T const& value)
    {
        if constexpr (keptAsItems)
            append(ValueItem(std::in_place_type<T>, value));
        else
            append(value);
    }

    SharedItems getItems(ModelElementImpl::ReflectionPrivateTag) const override
    {
        if constexpr (keptAsItems) {
            return items_;
        } else {
            SharedItems items;
            items.reserve(items_.size());
            for (T const& value : items_) items.push_back(PrimitiveValueTraits<T>::toItem(value));
            return items;
        }
    }

    void clear() override
    {
        beginChange();
        if (isRecording()) {
            if constexpr (keptAsItems)
                recordUndo([this, removed = items_] { items_ = removed; });
            else
                recordUndo([this, removed = std::vector<T>(items_.begin(), items_.end())] {
                    items_.assign(removed.begin(), removed.end());
                });
        }
        items_.clear();
    }

    void appendItem(ValueItem item) override
    {
        if constexpr (keptAsItems)
            append(ValueItem(std::in_place_type<T>, std::get<T>(std::move(item))));
        else
            append(PrimitiveValueTraits<T>::fromItem(item));
    }

protected:
    void dropItems() noexcept override { items_.clear(); }

private:
    template <class Item>
    void append(Item&& item)
    {
        beginChange();
        items_.push_back(std::forward<Item>(item));
        if (isRecording()) recordUndo([this] { items_.pop_back(); });
        setPresent(true);
    }

    template <class BaseIterator>
    static const_iterator iteratorAt(BaseIterator base)
    {
        if constexpr (keptAsItems)
            return const_iterator(base, detail::ItemAs<T>());
        else
            return base;
    }

    Storage items_;
};

} // namespace kz::core
