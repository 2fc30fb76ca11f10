#pragma once
// Match keys: the texts under which elements of different sides are matched.
// A key is the texts of its parts joined by "::", with nothing escaped.
//
// The text of a number and of a time is exactly what boost::lexical_cast
// writes for it, so it follows the global locale (the system never changes
// it). Under the classic locale, the usual case, the text is written directly
// rather than through a string stream, which would build a locale, a facet
// and a stream for every part.

#include <boost/date_time/posix_time/ptime.hpp>

#include <string>

namespace vorda::comparisons {

// Appends the text of one part to key. classicLocale tells whether the global
// locale is the classic one (see isClassicGlobalLocale); otherwise numbers
// and times are written through boost::lexical_cast.
void appendMatchKeyPart(std::string& key, int number, bool classicLocale);
// A text in the foundation library's 8-bit form: equal texts give equal
// strings, different texts different ones.
void appendMatchKeyPart(std::string& key, std::u16string const& text, bool classicLocale);
// A time as its Boost.Date_Time stream text ("2021-Mar-04 10:22:33",
// "not-a-date-time"); throws boost::bad_lexical_cast when it cannot be written.
void appendMatchKeyPart(std::string& key, boost::posix_time::ptime const& time, bool classicLocale);

bool isClassicGlobalLocale();

// The parts' texts, in argument order, joined by "::".
template <class First, class... Rest>
std::string matchKey(First const& first, Rest const&... rest)
{
    bool const classicLocale = isClassicGlobalLocale();
    std::string key;
    key.reserve(64);
    appendMatchKeyPart(key, first, classicLocale);
    ((key += "::", appendMatchKeyPart(key, rest, classicLocale)), ...);
    return key;
}

} // namespace vorda::comparisons
