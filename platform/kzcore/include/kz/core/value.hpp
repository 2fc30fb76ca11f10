#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/shared_items.hpp"

#include <boost/range/iterator_range_core.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace kz::core {

// The items of a value, valid while the value lives.
using ValueItemRange = boost::iterator_range<ValueItem const*>;

// Item equality as values compare it: elements by uuid, the rest by value.
bool itemsEqual(ValueItem const& a, ValueItem const& b);

// The value of a property: its kind code, its type and its items.
//   kind 0: no value (an optional property that is not set), no item;
//   kind 1: a single value, one item;
//   kind 2: a sequence, any number of items, all of the type.
// A single item is held in the value itself; a sequence's items are shared
// with the value's copies and, for primitive sequences, with the collection
// they were read from (see SharedItems).
class Value {
public:
    static constexpr std::int32_t NoValue = 0;
    static constexpr std::int32_t SingleValue = 1;
    static constexpr std::int32_t SequenceValue = 2;

    // Kind 0 without a type: what reading a property the element lacks gives.
    Value();
    // Kind 0 of the given type.
    explicit Value(meta::Type type);
    // Kind 1.
    Value(meta::Type type, ValueItem item);
    // Kind 2.
    Value(meta::Type type, std::vector<ValueItem> const& items);
    Value(meta::Type type, SharedItems items);

    Value(Value const& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value const& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    std::int32_t getKindCode() const { return static_cast<std::int32_t>(payload_.index()); }
    meta::Type const& getType() const { return type_; }
    ValueItemRange getItems() const;

    // Throws the exception of kzc::messages::CannotCastIncompatibleTypes
    // unless the value can be read as a T: its kind code is at most 1 and its
    // type holds T (for ModelElement: a class that is a kind of
    // ModelElement::metaClass()).
    template <class T>
    void checkCompatible() const
    {
        checkCompatibleAlternative(alternativeIndex<T>());
    }

    // The single item as a T after checkCompatible<T>(); kind 0 gives T's
    // empty value (an empty element, empty text, 0, false, not-a-date-time).
    template <class T>
    T getValue() const
    {
        checkCompatible<T>();
        ValueItem const* single = std::get_if<SingleValue>(&payload_);
        if (single == nullptr) return T();
        return std::get<T>(*single);
    }

    // Equal when type, kind code and items are equal (elements by uuid).
    bool operator==(Value const& other) const;
    bool operator!=(Value const& other) const { return !(*this == other); }

private:
    template <class T, std::size_t I = 0>
    static constexpr std::size_t alternativeIndex()
    {
        static_assert(I < std::variant_size_v<ValueItem>, "not a value item type");
        if constexpr (std::is_same_v<T, std::variant_alternative_t<I, ValueItem>>)
            return I;
        else
            return alternativeIndex<T, I + 1>();
    }

    void checkCompatibleAlternative(std::size_t alternative) const;

    meta::Type type_;
    // The alternative's index is the kind code.
    std::variant<std::monostate, ValueItem, SharedItems> payload_;
};

} // namespace kz::core
