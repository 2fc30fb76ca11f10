#include "foundation/match_key.hpp"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <gtest/gtest.h>

#include <string>

using boost::posix_time::ptime;
using vorda::comparisons::matchKey;

namespace {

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
    EXPECT_NE(matchKey(1, high, march4th), matchKey(1, low, march4th));
    EXPECT_NE(matchKey(1, u"A", march4th), matchKey(1, u"a", march4th));
}

TEST(MatchKey, PartsFollowArgumentOrder)
{
    EXPECT_EQ(matchKey(march4th, std::u16string(u"anna")), "2021-Mar-04 10:22:33::anna");
}
