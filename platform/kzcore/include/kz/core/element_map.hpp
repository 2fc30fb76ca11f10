#pragma once

#include "kz/core/reference_collection.hpp"

#include <boost/iterator/iterator_adaptor.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace kz::core {

// A map-valued property: elements of handle type V under keys of type K
// (int or std::u16string), iterated in key order. Iterators yield V const&
// (so the map serves as a boost::any_range<const V, forward traversal>);
// iterator::key() gives the key.
template <class K, class V>
class ElementMap : public AbstractElementMap {
    static_assert(std::is_same_v<K, std::int32_t> || std::is_same_v<K, std::u16string>,
                  "map keys are integers or texts");
    using Storage = std::map<K, V>;

public:
    class const_iterator
        : public boost::iterator_adaptor<const_iterator, typename Storage::const_iterator, V const,
                                         boost::bidirectional_traversal_tag, V const&> {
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

    ElementMap(ModelElementImpl& owner, meta::Property property) : AbstractElementMap(owner, std::move(property)) {}

    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }
    const_iterator find(K const& key) const { return const_iterator(items_.find(key)); }
    std::size_t size() const override { return items_.size(); }

    // Inserts an element under a key; false (nothing changes) when the key is
    // taken or the map holds the element already. Throws
    // std::invalid_argument for an element that does not fit (see
    // ReferenceCollection::admit).
    bool insert(K const& key, V const& element)
    {
        Operation const operation(*this);
        beginChange();
        if (items_.count(key) != 0 || !admit(element)) return false;
        items_.emplace(key, element);
        recordUndo([this, key] { items_.erase(key); });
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
        auto const found = items_.find(keyToErase);
        if (found == items_.end()) return false;
        K const key = found->first; // keyToErase may live in the node erased below
        V const removed = found->second;
        items_.erase(found);
        recordUndo([this, key, removed] { items_.emplace(key, removed); });
        release(removed);
        return true;
    }

    std::vector<ValueItem> getItems(ModelElementImpl::ReflectionPrivateTag) const override
    {
        std::vector<ValueItem> items;
        items.reserve(items_.size());
        for (auto const& entry : items_) items.emplace_back(ModelElement(entry.second));
        return items;
    }

    void clear() override
    {
        Operation const operation(*this);
        while (!items_.empty()) erase(items_.begin()->first);
    }

    bool contains(ModelElement const& element) const override
    {
        for (auto const& entry : items_)
            if (entry.second == element) return true;
        return false;
    }

    void forEachElement(std::function<void(ModelElement const&)> const& visit) const override
    {
        for (auto const& entry : items_) visit(entry.second);
    }

    bool containsKey(MapKey const& key) const override
    {
        K const* typed = std::get_if<K>(&key);
        return typed != nullptr && items_.count(*typed) != 0;
    }

    bool insertElement(MapKey const& key, ModelElement const& element) override
    {
        K const* typedKey = std::get_if<K>(&key);
        if (typedKey == nullptr) throw std::invalid_argument("map key of the wrong kind");
        V const typed(element);
        if (element && !typed) throw std::invalid_argument("element does not fit the map's element type");
        return insert(*typedKey, typed);
    }

private:
    Storage items_;
};

} // namespace kz::core
