/*
 * Pins down the text matchKey builds from its arguments: each is turned into text and the texts
 * are joined by "::" in argument order. Numbers and times must read as boost::lexical_cast writes
 * them, even under a global locale that groups digits, and UTF-16 text comes out as UTF-8.
 */
#include "foundation/match_key.hpp"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_io.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/lexical_cast.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <string>

using boost::posix_time::ptime;
using vorda::comparisons::matchKey;

namespace {

// Has no fraction of a second, so its text ends at the seconds; tests that need a fraction add
// one.
ptime const march4th(boost::gregorian::date(2021, 3, 4), boost::posix_time::time_duration(10, 22, 33));

} // namespace

TEST(MatchKey, JoinsNumberKeyTextAndKeyTimeByDoubleColon)
{
    struct Case {
        int number;
        std::u16string keyText;
        ptime keyTime;
        std::string key;
    };
    // An empty text keeps both of its separators: "0", "::", nothing, "::" and the time give
    // "0::::not-a-date-time". A fraction is written with six digits, so 120 microseconds become
    // ".000120".
    Case const cases[] = {
        {7, u"abc", march4th, "7::abc::2021-Mar-04 10:22:33"},
        {-3, u"abc", march4th, "-3::abc::2021-Mar-04 10:22:33"},
        {0, u"", ptime(), "0::::not-a-date-time"},
        {1, u"x", ptime(boost::posix_time::neg_infin), "1::x::-infinity"},
        {1, u"x", ptime(boost::posix_time::pos_infin), "1::x::+infinity"},
        {1, u"x", march4th + boost::posix_time::microseconds(120), "1::x::2021-Mar-04 10:22:33.000120"},
        // Nothing is escaped: a separator inside the text stays as it is.
        {1, u"a::b", march4th, "1::a::b::2021-Mar-04 10:22:33"},
        {2, u"\u00e9\u20ac", march4th, "2::\xc3\xa9\xe2\x82\xac::2021-Mar-04 10:22:33"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(matchKey(c.number, c.keyText, c.keyTime), c.key);
}

TEST(MatchKey, DifferentTextsGiveDifferentKeys)
{
    // Lone surrogates must not collapse into one replacement text.
    std::u16string const high(1, char16_t(0xD800));
    std::u16string const low(1, char16_t(0xDC00));
    // Neither surrogate is valid UTF-16 alone, and a converter that substitutes U+FFFD would give
    // both the same key.
    EXPECT_NE(matchKey(1, high, march4th), matchKey(1, low, march4th));
    EXPECT_NE(matchKey(1, u"A", march4th), matchKey(1, u"a", march4th));
}

TEST(MatchKey, PartsFollowArgumentOrder)
{
    EXPECT_EQ(matchKey(march4th, std::u16string(u"anna")), "2021-Mar-04 10:22:33::anna");
}

// The key's texts of numbers and times are what boost::lexical_cast writes,
// though they are not written through it under the classic locale.
TEST(MatchKey, NumbersAndTimesReadAsLexicalCastWritesThem)
{
    using boost::gregorian::date;
    using boost::posix_time::time_duration;
    // Covers the special values, midnight, fractions from 1 to 999999 microseconds, a leap day,
    // and the first and last dates Boost supports.
    ptime const times[] = {
        ptime(),
        ptime(boost::posix_time::neg_infin),
        ptime(boost::posix_time::pos_infin),
        ptime(date(2021, 3, 4)),
        march4th,
        march4th + boost::posix_time::microseconds(1),
        march4th + boost::posix_time::microseconds(999999),
        march4th + boost::posix_time::milliseconds(500),
        ptime(date(1400, 1, 1), time_duration(0, 0, 0)),
        ptime(date(9999, 12, 31), time_duration(23, 59, 59) + boost::posix_time::microseconds(999999)),
        ptime(date(2000, 2, 29), time_duration(7, 5, 9)),
        ptime(date(2024, 11, 30), time_duration(12, 0, 1)),
    };
    for (ptime const& time : times)
        EXPECT_EQ(matchKey(time), boost::lexical_cast<std::string>(time));
    for (int const number : {0, 7, -3, 1234567, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(matchKey(number), boost::lexical_cast<std::string>(number));
}

namespace {

// Groups digits by threes with an apostrophe.
struct GroupingPunctuation : std::numpunct<char> {
    char do_thousands_sep() const override { return '\''; }
    // The string holds a byte of value 3, not the digit '3'. The last group size repeats, so
    // 1234567 becomes 1'234'567.
    std::string do_grouping() const override { return "\3"; }
};

// Sets a global locale for one test and puts the previous one back.
class GlobalLocaleScope {
public:
    // std::locale::global returns the locale it replaces, so saving and setting happen in one
    // step.
    explicit GlobalLocaleScope(std::locale const& locale) : previous_(std::locale::global(locale)) {}
    ~GlobalLocaleScope() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

} // namespace

TEST(MatchKey, FollowsAGlobalLocaleThatGroupsDigits)
{
    // The locale owns the facet and deletes it. The scope object needs a name: a temporary would
    // restore the old locale before the checks run.
    GlobalLocaleScope const scope(std::locale(std::locale::classic(), new GroupingPunctuation));
    EXPECT_EQ(matchKey(1234567, std::u16string(u"k"), march4th),
              boost::lexical_cast<std::string>(1234567) + "::k::" + boost::lexical_cast<std::string>(march4th));
    // The check above compares two computed texts and would also pass if neither were grouped;
    // this one proves that the separator is there.
    EXPECT_EQ(matchKey(1234567).substr(0, 5), "1'234");
}
