/*
 * Implements a copy-on-write list: copies of a handle share one counted block, and a handle that
 * changes its items while sharing gets a block of its own first. push_back, pop_back and reserve
 * rely on own() for that, so nothing is written to a block another handle still reads. A null
 * block stands for the empty list.
 */
#include "kz/core/shared_items.hpp"

#include <algorithm>
#include <new>
#include <utility>

namespace kz::core {

// The counted header, followed in the same allocation by room for
// `capacity` items, the first `size` of them constructed.
struct SharedItems::Block {
    std::size_t references;
    std::size_t size;
    std::size_t capacity;

    // Three counters rounded up to the items' alignment: with 8-byte counters, 24 bytes stay 24
    // for an alignment of 8 and become 32 for 16.
    static constexpr std::size_t itemsOffset = (sizeof(std::size_t) * 3 + alignof(ValueItem) - 1) /
                                               alignof(ValueItem) * alignof(ValueItem);

    ValueItem* items() noexcept
    {
        return std::launder(reinterpret_cast<ValueItem*>(reinterpret_cast<unsigned char*>(this) + itemsOffset));
    }

    static Block* make(std::size_t capacity)
    {
        void* const memory = ::operator new(itemsOffset + capacity * sizeof(ValueItem));
        return new (memory) Block{1, 0, capacity};
    }

    static void release(Block* block) noexcept
    {
        if (block == nullptr || --block->references != 0) return;
        std::destroy_n(block->items(), block->size);
        block->~Block();
        ::operator delete(block);
    }
};

SharedItems::SharedItems(SharedItems const& other) noexcept : block_(other.block_)
{
    if (block_ != nullptr) ++block_->references;
}

SharedItems::SharedItems(SharedItems&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}

SharedItems& SharedItems::operator=(SharedItems const& other) noexcept
{
    // The copy takes its reference before the old block is dropped, so self-assignment cannot free
    // the block in use.
    SharedItems copy(other);
    std::swap(block_, copy.block_);
    return *this;
}

SharedItems& SharedItems::operator=(SharedItems&& other) noexcept
{
    SharedItems taken(std::move(other));
    std::swap(block_, taken.block_);
    return *this;
}

SharedItems::~SharedItems() { Block::release(block_); }

SharedItems::const_iterator SharedItems::begin() const noexcept
{
    return block_ != nullptr ? block_->items() : nullptr;
}

std::size_t SharedItems::size() const noexcept { return block_ != nullptr ? block_->size : 0; }

// Expects capacity to be at least size(), since all present items go into the new block. If
// filling it throws, the uninitialized algorithms have destroyed what they built, so only raw
// memory is freed and block_ still points at the old block.
void SharedItems::own(std::size_t capacity)
{
    if (block_ != nullptr && block_->references == 1 && block_->capacity >= capacity) return;
    Block* const fresh = Block::make(capacity);
    std::size_t const count = size();
    ValueItem* const source = block_ != nullptr ? block_->items() : nullptr;
    try {
        // A block of our own gives its items up; a shared one keeps them.
        if (block_ != nullptr && block_->references == 1)
            std::uninitialized_move_n(source, count, fresh->items());
        else
            std::uninitialized_copy_n(source, count, fresh->items());
    } catch (...) {
        ::operator delete(fresh);
        throw;
    }
    fresh->size = count;
    Block::release(block_);
    block_ = fresh;
}

void SharedItems::reserve(std::size_t capacity)
{
    if (capacity <= size()) return; // a shared block is copied when it changes
    own(capacity);
}

void SharedItems::push_back(ValueItem item)
{
    std::size_t const count = size();
    // A full block of 4 grows to 8; a shared one of 3 items is copied into room for 6. The item
    // came by value, so it survives the regrowth even when copied from this very list.
    if (block_ == nullptr || block_->references != 1 || block_->capacity == count)
        own(std::max<std::size_t>(count * 2, 4));
    new (block_->items() + count) ValueItem(std::move(item));
    ++block_->size;
}

void SharedItems::pop_back()
{
    std::size_t const count = size();
    if (count == 0) return;
    // Asking for count never reallocates an unshared block, as its capacity is at least its size.
    own(count);
    std::destroy_at(block_->items() + count - 1);
    --block_->size;
}

void SharedItems::clear() noexcept
{
    Block::release(block_);
    block_ = nullptr;
}

} // namespace kz::core
