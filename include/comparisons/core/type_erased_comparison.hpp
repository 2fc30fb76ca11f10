#pragma once

#include <boost/mpl/vector.hpp>
#include <boost/type_erasure/any.hpp>
#include <boost/type_erasure/builtin.hpp>
#include <boost/type_erasure/constructible.hpp>
#include <boost/type_erasure/member.hpp>
#include <boost/type_erasure/placeholder.hpp>
#include <boost/type_erasure/relaxed.hpp>

#include <string>

namespace comparisons {

// Construction from an rvalue of the held type, and destruction: what a value
// needs to be moved in and out of a type-erased box.
template <class T = boost::type_erasure::_self>
struct move_constructible
    : boost::mpl::vector<boost::type_erasure::constructible<T(T&&)>, boost::type_erasure::destructible<T>> {};

} // namespace comparisons

// comparisons::detail::has_get_type<Sig, T>: T has a member get_type with the
// signature Sig; T may be const-qualified for a const member.
BOOST_TYPE_ERASURE_MEMBER((comparisons)(detail)(has_get_type), get_type, 0)

namespace comparisons {

// A parameter comparison of any kind: movable, with its run-time type for a
// checked cast, and naming its kind through get_type() on a const value.
using TypeErasedComparison = boost::type_erasure::any<boost::mpl::vector<
    move_constructible<>,
    boost::type_erasure::typeid_<>,
    detail::has_get_type<std::string const&(), boost::type_erasure::_self const>,
    boost::type_erasure::relaxed>>;

} // namespace comparisons
