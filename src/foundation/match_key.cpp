#include "foundation/match_key.hpp"

#include <kb/i18n.hpp>

#include <boost/date_time/posix_time/posix_time_io.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/lexical_cast.hpp>

#include <charconv>
#include <locale>

namespace vorda::comparisons {

namespace {

char const* const kMonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void appendDigits(std::string& text, long value, int width)
{
    char digits[24];
    auto const written = std::to_chars(digits, digits + sizeof digits, value).ptr - digits;
    text.append(width > written ? static_cast<std::size_t>(width - written) : 0, '0');
    text.append(digits, static_cast<std::size_t>(written));
}

// What the default Boost.Date_Time time facet writes under the classic
// locale: "%Y-%b-%d %H:%M:%S%F", the fraction with its point only when it is
// not zero, and the names of the special values.
void appendClassicTime(std::string& key, boost::posix_time::ptime const& time)
{
    if (time.is_not_a_date_time()) {
        key += "not-a-date-time";
        return;
    }
    if (time.is_neg_infinity()) {
        key += "-infinity";
        return;
    }
    if (time.is_pos_infinity()) {
        key += "+infinity";
        return;
    }
    auto const date = time.date().year_month_day();
    auto const timeOfDay = time.time_of_day();
    appendDigits(key, date.year, 4);
    key += '-';
    key += kMonthAbbreviations[date.month - 1];
    key += '-';
    appendDigits(key, date.day, 2);
    key += ' ';
    appendDigits(key, timeOfDay.hours(), 2);
    key += ':';
    appendDigits(key, timeOfDay.minutes(), 2);
    key += ':';
    appendDigits(key, timeOfDay.seconds(), 2);
    if (auto const fraction = timeOfDay.fractional_seconds(); fraction != 0) {
        key += '.';
        appendDigits(key, static_cast<long>(fraction), boost::posix_time::time_duration::num_fractional_digits());
    }
}

} // namespace

bool isClassicGlobalLocale()
{
    return std::locale() == std::locale::classic();
}

void appendMatchKeyPart(std::string& key, int number, bool classicLocale)
{
    if (!classicLocale) {
        key += boost::lexical_cast<std::string>(number);
        return;
    }
    char digits[16];
    key.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits));
}

void appendMatchKeyPart(std::string& key, std::u16string const& text, bool)
{
    kb::i18n::append_string(key, text);
}

void appendMatchKeyPart(std::string& key, boost::posix_time::ptime const& time, bool classicLocale)
{
    if (classicLocale)
        appendClassicTime(key, time);
    else
        key += boost::lexical_cast<std::string>(time);
}

} // namespace vorda::comparisons
