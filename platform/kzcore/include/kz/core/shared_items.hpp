#pragma once

#include "kz/core/handles.hpp"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace kz::core {

// One item of a value: a primitive or a model element (possibly empty).
using ValueItem = std::variant<std::u16string, std::int32_t, std::int64_t, bool, boost::posix_time::ptime, ModelElement>;

// A run of value items in one counted block, shared by its copies. A copy
// costs no allocation; a change applies to this copy only (a shared block is
// copied first), so a value read from a collection keeps its items however
// the collection changes later. An empty run holds no block.
class SharedItems {
public:
    using value_type = ValueItem;
    using const_iterator = ValueItem const*;
    using iterator = const_iterator;
    using size_type = std::size_t;

    SharedItems() noexcept = default;
    SharedItems(SharedItems const& other) noexcept;
    SharedItems(SharedItems&& other) noexcept;
    SharedItems& operator=(SharedItems const& other) noexcept;
    SharedItems& operator=(SharedItems&& other) noexcept;
    ~SharedItems();

    const_iterator begin() const noexcept;
    const_iterator end() const noexcept { return begin() + size(); }
    std::size_t size() const noexcept;
    bool empty() const noexcept { return size() == 0; }
    ValueItem const& operator[](std::size_t index) const noexcept { return begin()[index]; }

    void reserve(std::size_t capacity);
    void push_back(ValueItem item);
    void pop_back();
    void clear() noexcept;

private:
    struct Block;

    // Makes the block this run's own with room for `capacity` items.
    void own(std::size_t capacity);

    Block* block_ = nullptr;
};

} // namespace kz::core
