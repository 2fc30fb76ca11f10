#pragma once

#include "kz/core/reference_collection.hpp"

#include <boost/iterator/iterator_adaptor.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace kz::core {

// A map-valued property: elements of handle type V under keys of type K
// (int or std::u16string), iterated in key order. Iterators yield V const&
// (so the map serves as a boost::any_range<const V, forward traversal>);
// iterator::key() gives the key.
//
// The entries lie in one vector in key order, but for a short unsorted tail
// of the latest insertions out of order, which the next ordered read (or a
// tail grown past about the square root of the size) sorts in. So an insert
// costs no allocation of its own and keys in order are appended in constant
// time, while any order of insertion stays well below quadratic time.
// Iterators stay valid until the map changes.
template <class K, class V>
class ElementMap : public AbstractElementMap {
    static_assert(std::is_same_v<K, std::int32_t> || std::is_same_v<K, std::u16string>,
                  "map keys are integers or texts");
    using Entry = std::pair<K, V>;
    using Storage = std::vector<Entry>;

public:
    class const_iterator
        : public boost::iterator_adaptor<const_iterator, typename Storage::const_iterator, V const,
                                         boost::random_access_traversal_tag, V const&> {
    public:
        const_iterator() = default;
        explicit const_iterator(typename Storage::const_iterator base) : const_iterator::iterator_adaptor_(base) {}

        K const& key() const { return this->base()->first; }

    private:
        friend class boost::iterator_core_access;
        V const& dereference() const { return this->base()->second; }
    };

    using key_type = K;
    using value_type = V;
    using reference = V const&;
    using const_reference = V const&;
    using iterator = const_iterator;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;

    ElementMap(ModelElementImpl* owner, meta::Property property) : AbstractElementMap(owner, std::move(property)) {}

    const_iterator begin() const { return const_iterator(ordered().begin()); }
    const_iterator end() const { return const_iterator(ordered().end()); }
    const_iterator find(K const& key) const
    {
        Storage const& entries = ordered();
        auto const found = lowerBound(key);
        return const_iterator(found != entries.end() && found->first == key ? found : entries.end());
    }
    std::size_t size() const override { return entries_.size(); }
    void reserve(std::size_t capacity) override { entries_.reserve(capacity); }

    // Inserts an element under a key; false (nothing changes) when the key is
    // taken or the map holds the element already. Throws
    // std::invalid_argument for an element that does not fit (see
    // ReferenceCollection::admit).
    bool insert(K key, V const& element)
    {
        Operation const operation(*this);
        beginChange();
        if (holdsKey(key) || !admit(element)) return false;
        bool const appendsInOrder = sorted_ == entries_.size() && (entries_.empty() || entries_.back().first < key);
        entries_.emplace_back(std::move(key), element);
        if (isRecording()) recordUndo([this, key = entries_.back().first] { removeEntry(key); });
        if (appendsInOrder)
            ++sorted_;
        else if (tailIsLong())
            sortTail();
        adopt(element);
        setPresent(true);
        return true;
    }

    // Removes the element under a key; an element this map contains leaves
    // the model. False when there is none.
    bool erase(K const& keyToErase)
    {
        Operation const operation(*this);
        beginChange();
        Storage const& entries = ordered();
        auto const found = lowerBound(keyToErase);
        if (found == entries.end() || found->first != keyToErase) return false;
        V const removed = found->second;
        if (isRecording()) {
            K const key = found->first; // keyToErase may live in the entry erased below
            recordUndo([this, key, removed] { restoreEntry(key, removed); });
        }
        entries_.erase(entries_.begin() + (found - entries.begin()));
        --sorted_;
        release(removed);
        return true;
    }

    SharedItems getItems(ModelElementImpl::ReflectionPrivateTag) const override
    {
        SharedItems items;
        items.reserve(entries_.size());
        for (Entry const& entry : ordered()) items.push_back(ModelElement(entry.second));
        return items;
    }

    void clear() override
    {
        Operation const operation(*this);
        beginChange();
        Storage removed;
        removed.swap(entries_);
        sorted_ = 0;
        if (isRecording())
            recordUndo([this, removed] {
                entries_ = removed;
                sorted_ = 0;
            });
        for (Entry const& entry : removed) release(entry.second);
    }

    bool contains(ModelElement const& element) const override
    {
        for (Entry const& entry : entries_)
            if (entry.second == element) return true;
        return false;
    }

    void forEachElement(std::function<void(ModelElement const&)> const& visit) const override
    {
        for (Entry const& entry : ordered()) visit(entry.second);
    }

    void forEachStoredElement(std::function<void(ModelElement const&)> const& visit) const override
    {
        forEachElement(visit);
    }

    bool containsKey(MapKey const& key) const override
    {
        K const* typed = std::get_if<K>(&key);
        return typed != nullptr && holdsKey(*typed);
    }

    bool insertElement(MapKey key, ModelElement const& element) override
    {
        K* typedKey = std::get_if<K>(&key);
        if (typedKey == nullptr) throw std::invalid_argument("map key of the wrong kind");
        V const typed(element);
        if (element && !typed) throw std::invalid_argument("element does not fit the map's element type");
        return insert(std::move(*typedKey), typed);
    }

protected:
    void dropItems() noexcept override
    {
        for (Entry const& entry : entries_) disown(entry.second);
        entries_.clear();
        sorted_ = 0;
    }

private:
    static bool keyBefore(Entry const& entry, K const& key) { return entry.first < key; }

    // The entries, all in key order.
    Storage const& ordered() const
    {
        if (sorted_ != entries_.size()) sortTail();
        return entries_;
    }
    typename Storage::const_iterator lowerBound(K const& key) const
    {
        return std::lower_bound(entries_.cbegin(), entries_.cend(), key, &keyBefore);
    }
    bool holdsKey(K const& key) const
    {
        auto const sortedEnd = entries_.cbegin() + static_cast<std::ptrdiff_t>(sorted_);
        auto const found = std::lower_bound(entries_.cbegin(), sortedEnd, key, &keyBefore);
        if (found != sortedEnd && found->first == key) return true;
        return std::any_of(sortedEnd, entries_.cend(), [&](Entry const& entry) { return entry.first == key; });
    }
    bool tailIsLong() const
    {
        std::size_t const tail = entries_.size() - sorted_;
        return tail > 8 && double(tail) * double(tail) > double(entries_.size());
    }
    void sortTail() const
    {
        auto const middle = entries_.begin() + static_cast<std::ptrdiff_t>(sorted_);
        auto const byKey = [](Entry const& a, Entry const& b) { return a.first < b.first; };
        std::sort(middle, entries_.end(), byKey);
        std::inplace_merge(entries_.begin(), middle, entries_.end(), byKey);
        sorted_ = entries_.size();
    }
    // Undo steps.
    void removeEntry(K const& key)
    {
        ordered();
        auto const found = lowerBound(key);
        if (found != entries_.cend() && found->first == key) {
            entries_.erase(entries_.begin() + (found - entries_.cbegin()));
            --sorted_;
        }
    }
    void restoreEntry(K const& key, V const& element)
    {
        ordered();
        entries_.insert(entries_.begin() + (lowerBound(key) - entries_.cbegin()), Entry(key, element));
        ++sorted_;
    }

    // Mutable: an ordered read sorts the tail in.
    mutable Storage entries_;
    mutable std::size_t sorted_ = 0; // the length of the front in key order
};

} // namespace kz::core
