#pragma once
// Match keys: the texts under which elements of different sides are matched.
// A key is the texts of its parts joined by "::", with nothing escaped.

#include <boost/date_time/posix_time/ptime.hpp>

#include <string>

namespace vorda::comparisons {

// A number as decimal text (boost::lexical_cast, so it follows the global
// locale; the system never changes it).
std::string matchKeyPart(int number);
// A text in the foundation library's 8-bit form: equal texts give equal
// strings, different texts different ones.
std::string matchKeyPart(std::u16string const& text);
// A time as its Boost.Date_Time stream text ("2021-Mar-04 10:22:33",
// "not-a-date-time"); throws boost::bad_lexical_cast when it cannot be written.
std::string matchKeyPart(boost::posix_time::ptime const& time);

// The parts' texts, in argument order, joined by "::".
template <class First, class... Rest>
std::string matchKey(First const& first, Rest const&... rest)
{
    std::string key = matchKeyPart(first);
    ((key += "::", key += matchKeyPart(rest)), ...);
    return key;
}

} // namespace vorda::comparisons
