/*
 * Converts primitive values to text and back. Writing appends to a UTF-16 string and picks the
 * form by the alternative the item holds; reading takes UTF-8, picks the parser by the requested
 * kind, and answers malformed text with an empty optional. Numbers and dates are handled without a
 * locale, digits being formed in small stack buffers before they are appended. Uuids have a parser
 * of their own, whose UTF-16 overload narrows the text and passes it to the other.
 */
#include "lexical.hpp"

#include "kz/core/model_element.hpp"

#include "kb/i18n.hpp"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace kz::core::lexical {

namespace {

// Appends ASCII characters.
void appendAscii(std::u16string& text, char const* first, char const* last) { text.append(first, last); }

// Writes a number that is not negative in decimal, zero-padded to `width`
// digits, and gives the end.
char* putDecimal(char* out, unsigned long long value, int width)
{
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // Pads by the digits missing: 7 at width 2 gives "07". A value longer than the width is
    // written whole, so the caller's buffer must have room for it.
    for (auto count = end - digits; count < width; ++count) *out++ = '0';
    return std::copy(digits, end, out);
}

template <class Integer>
void appendInteger(std::u16string& text, Integer value)
{
    // The longest 64-bit value takes 20 characters, sign included, so to_chars cannot run out of
    // room and its error code is not looked at.
    char buffer[24];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    appendAscii(text, buffer, end);
}

void appendDateTime(std::u16string& text, boost::posix_time::ptime const& time)
{
    // Special values have no calendar fields, so they must be dealt with before the date is taken
    // apart.
    if (time.is_special()) {
        text.append(time.is_not_a_date_time() ? u"not-a-date-time"
                    : time.is_neg_infinity()  ? u"-infinity"
                                              : u"+infinity");
        return;
    }
    boost::gregorian::date const date = time.date();
    boost::posix_time::time_duration const clock = time.time_of_day();
    // YYYY-MM-DDTHH:MM:SS and, when not zero, the microseconds.
    char buffer[48];
    char* out = putDecimal(buffer, static_cast<unsigned long long>(date.year()), 4);
    *out++ = '-';
    out = putDecimal(out, date.month().as_number(), 2);
    *out++ = '-';
    out = putDecimal(out, date.day().as_number(), 2);
    *out++ = 'T';
    out = putDecimal(out, static_cast<unsigned long long>(clock.hours()), 2);
    *out++ = ':';
    out = putDecimal(out, static_cast<unsigned long long>(clock.minutes()), 2);
    *out++ = ':';
    out = putDecimal(out, static_cast<unsigned long long>(clock.seconds()), 2);
    // This counts clock ticks, not microseconds. At a billion ticks per second, 123456789 becomes
    // 123456 and is written ".123456"; what is finer than a microsecond is cut off, not rounded.
    long long const fraction = clock.fractional_seconds();
    if (fraction != 0) {
        // Microseconds, whatever resolution the clock has.
        long long const micro = fraction * 1000000 / boost::posix_time::time_duration::ticks_per_second();
        *out++ = '.';
        out = putDecimal(out, static_cast<unsigned long long>(micro), 6);
    }
    appendAscii(text, buffer, out);
}

template <class Integer>
std::optional<ValueItem> parseInteger(std::string_view text)
{
    Integer value{};
    char const* const end = text.data() + text.size();
    // from_chars takes a leading minus but neither a plus nor spaces. It stops at the first
    // character that does not fit, so "12x" is caught by comparing stop with end, and 2147483648
    // as a 32-bit integer by the error code.
    auto const [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    // Naming the alternative stores exactly this integer type, with no conversion choosing
    // another.
    return ValueItem(std::in_place_type<Integer>, value);
}

// Reads exactly count decimal digits starting at from, and fails on any other character or at the
// end of the text. The value is overwritten even on failure, and count must stay small enough for
// an int; the callers here ask for six at most.
bool digits(std::string_view text, std::size_t from, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

std::optional<ValueItem> parseDateTime(std::string_view text)
{
    using boost::posix_time::ptime;
    if (text == "not-a-date-time") return ValueItem(ptime(boost::date_time::not_a_date_time));
    if (text == "-infinity") return ValueItem(ptime(boost::date_time::neg_infin));
    if (text == "+infinity") return ValueItem(ptime(boost::date_time::pos_infin));
    // YYYY-MM-DDTHH:MM:SS[.f{1,6}]
    int year, month, day, hours, minutes, seconds;
    // The length test comes first because the separators after it are read by index without a
    // further check.
    if (text.size() < 19 || !digits(text, 0, 4, year) || text[4] != '-' || !digits(text, 5, 2, month) ||
        text[7] != '-' || !digits(text, 8, 2, day) || text[10] != 'T' || !digits(text, 11, 2, hours) ||
        text[13] != ':' || !digits(text, 14, 2, minutes) || text[16] != ':' || !digits(text, 17, 2, seconds))
        return std::nullopt;
    long long micro = 0;
    if (text.size() > 19) {
        // The 20 covers the 19 fixed characters and the dot, so a dot with nothing after it gives
        // a count of 0 and is refused.
        std::size_t const count = text.size() - 20;
        int fraction;
        if (text[19] != '.' || count < 1 || count > 6 || !digits(text, 20, count, fraction)) return std::nullopt;
        micro = fraction;
        // Missing places count as trailing zeros: ".5" has one digit, so 5 is multiplied by ten
        // five times and becomes 500000.
        for (std::size_t i = count; i < 6; ++i) micro *= 10;
    }
    // The durations below would carry an hour of 24 into the next day without complaint, so the
    // ranges are checked here. A leap second, 60, is refused too.
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    // The date constructor throws for a day the month lacks, such as 2021-02-30, and for a year
    // outside 1400 to 9999.
    try {
        boost::gregorian::date const date(year, month, day);
        return ValueItem(ptime(date, boost::posix_time::hours(hours) + boost::posix_time::minutes(minutes) +
                                         boost::posix_time::seconds(seconds) +
                                         boost::posix_time::microseconds(micro)));
    } catch (std::exception const&) {
        return std::nullopt; // no such day
    }
}

} // namespace

void appendText(std::u16string& text, ValueItem const& item)
{
    // The overloads match the alternatives exactly. Without the one for bool, true would be
    // promoted to an integer and written as "1".
    struct Appender {
        std::u16string& text;
        void operator()(std::u16string const& value) const { text.append(value); }
        void operator()(std::int32_t value) const { appendInteger(text, value); }
        void operator()(std::int64_t value) const { appendInteger(text, value); }
        void operator()(bool value) const { text.append(value ? u"true" : u"false"); }
        void operator()(boost::posix_time::ptime const& time) const { appendDateTime(text, time); }
        void operator()(ModelElement const& element) const
        {
            if (element) boost::uuids::to_chars(element->getUuid(), std::back_inserter(text));
        }
    };
    std::visit(Appender{text}, item);
}

std::optional<ValueItem> parse(meta::PrimitiveKind kind, std::string_view text)
{
    switch (kind) {
    case meta::PrimitiveKind::String:
        try {
            return ValueItem(kb::i18n::to_ustring(std::string(text)));
        } catch (kb::i18n::ConversionError const&) {
            // A failed conversion is reported like any other unreadable text; other exceptions
            // pass through to the caller.
            return std::nullopt;
        }
    case meta::PrimitiveKind::Integer: return parseInteger<std::int32_t>(text);
    case meta::PrimitiveKind::Long: return parseInteger<std::int64_t>(text);
    case meta::PrimitiveKind::Boolean:
        // The match is exact and case-sensitive, so "True" and "1" give nothing.
        if (text == "true") return ValueItem(true);
        if (text == "false") return ValueItem(false);
        return std::nullopt;
    case meta::PrimitiveKind::DateTime: return parseDateTime(text);
    }
    return std::nullopt;
}

std::optional<boost::uuids::uuid> parseUuid(std::string_view text)
{
    // The fixed length is what allows the loop to read text[i + 1] unchecked. Without the 4
    // dashes, 32 digits remain, which fill the 16 bytes exactly.
    if (text.size() != 36) return std::nullopt;
    boost::uuids::uuid uuid{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < 36;) {
        // Each group between dashes has an even number of digits, so a pair never straddles a
        // dash.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        int high, low;
        auto nibble = [](char c, int& value) {
            if (c >= '0' && c <= '9') value = c - '0';
            else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
            else return false;
            return true;
        };
        if (!nibble(text[i], high) || !nibble(text[i + 1], low)) return std::nullopt;
        // The first digit is the high half of the byte: "a7" gives 10 * 16 + 7 = 167.
        uuid.data[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return uuid;
}

std::optional<boost::uuids::uuid> parseUuid(std::u16string_view text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (char16_t c : text) {
        // Refusing non-ASCII before the cast matters: U+0130 would be cut to 0x30 and pass for the
        // digit 0.
        if (c > 0x7f) return std::nullopt;
        narrow.push_back(static_cast<char>(c));
    }
    return parseUuid(std::string_view(narrow));
}

} // namespace kz::core::lexical
