#pragma once

#include "kz/core/value.hpp"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace kz::core {

// How a C++ value type of a primitive sequence maps to a Value: its meta type
// and the conversions to and from a value item. Specialise it to keep another
// type (an enumeration, say) in a PrimitiveSequence:
//   static meta::Type type();
//   static ValueItem toItem(T const&);
//   static T fromItem(ValueItem const&);   // the item has the type's kind
template <class T>
struct PrimitiveValueTraits;

namespace detail {

template <class T, meta::PrimitiveType (*typeOf)()>
struct BuiltinPrimitiveValueTraits {
    static meta::Type type() { return typeOf(); }
    static ValueItem toItem(T const& value) { return ValueItem(std::in_place_type<T>, value); }
    static T fromItem(ValueItem const& item) { return std::get<T>(item); }
};

} // namespace detail

template <>
struct PrimitiveValueTraits<std::u16string>
    : detail::BuiltinPrimitiveValueTraits<std::u16string, &meta::PrimitiveType::String> {};
template <>
struct PrimitiveValueTraits<std::int32_t>
    : detail::BuiltinPrimitiveValueTraits<std::int32_t, &meta::PrimitiveType::Integer> {};
template <>
struct PrimitiveValueTraits<std::int64_t>
    : detail::BuiltinPrimitiveValueTraits<std::int64_t, &meta::PrimitiveType::Long> {};
template <>
struct PrimitiveValueTraits<bool> : detail::BuiltinPrimitiveValueTraits<bool, &meta::PrimitiveType::Boolean> {};
template <>
struct PrimitiveValueTraits<boost::posix_time::ptime>
    : detail::BuiltinPrimitiveValueTraits<boost::posix_time::ptime, &meta::PrimitiveType::DateTime> {};

} // namespace kz::core
