#pragma once

#include "kz/core/handles.hpp"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace kz::core {

// One item of a value: a primitive or a model element (possibly empty).
using ValueItem = std::variant<std::u16string, std::int32_t, std::int64_t, bool, boost::posix_time::ptime, ModelElement>;

// Item equality as values compare it: elements by uuid, the rest by value.
bool itemsEqual(ValueItem const& a, ValueItem const& b);

// The value of a property: its kind code, its type and its items.
//   kind 0: no value (an optional property that is not set), no item;
//   kind 1: a single value, one item;
//   kind 2: a sequence, any number of items, all of the type.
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
    Value(meta::Type type, std::vector<ValueItem> items);

    Value(Value const& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value const& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    std::int32_t getKindCode() const { return kind_; }
    meta::Type const& getType() const { return type_; }
    std::vector<ValueItem> const& getItems() const { return items_; }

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
        if (items_.empty()) return T();
        return std::get<T>(items_.front());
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

    std::int32_t kind_ = NoValue;
    meta::Type type_;
    std::vector<ValueItem> items_;
};

} // namespace kz::core
