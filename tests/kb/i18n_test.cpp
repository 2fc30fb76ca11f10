#include "kb/i18n.hpp"

#include <gtest/gtest.h>

#include <set>

using kb::i18n::to_string;
using kb::i18n::to_ustring;

TEST(I18n, RoundTripsEveryKindOfCodeUnitSequence)
{
    std::u16string const cases[] = {
        u"",
        u"plain ASCII",
        u"Bremse \u00e4\u00f6\u00fc \u20ac",
        u"\U0001F600 pair",
        std::u16string{char16_t(0xD800)},                        // lone high
        std::u16string{char16_t(0xDC00)},                        // lone low
        std::u16string{char16_t(0xDC00), char16_t(0xD800)},      // low then high: two lone ones
        std::u16string{u'a', char16_t(0xDBFF), u'b'},
        std::u16string{char16_t(0xD800), char16_t(0xD800), char16_t(0xDC00)},
        std::u16string{char16_t(0), u'x'},
        std::u16string{char16_t(0xFFFF)},
    };
    for (auto const& text : cases)
        EXPECT_EQ(to_ustring(to_string(text)), text);
}

TEST(I18n, DifferentTextsNeverGiveOneString)
{
    // Every sequence of two units drawn from a set that mixes plain units,
    // both surrogate halves and their boundaries.
    std::u16string const units = {u'a', char16_t(0x7F), char16_t(0x80), char16_t(0x7FF),
                                  char16_t(0xD7FF), char16_t(0xD800), char16_t(0xDBFF),
                                  char16_t(0xDC00), char16_t(0xDFFF), char16_t(0xE000),
                                  char16_t(0xFFFF)};
    std::set<std::string> seen;
    std::size_t count = 0;
    for (char16_t a : units)
        for (char16_t b : units) {
            seen.insert(to_string(std::u16string{a, b}));
            ++count;
        }
    for (char16_t a : units) {
        seen.insert(to_string(std::u16string{a}));
        ++count;
    }
    EXPECT_EQ(seen.size(), count);
}

TEST(I18n, WritesStandardUtf8ForValidText)
{
    EXPECT_EQ(to_string(u"\u00e4"), "\xC3\xA4");
    EXPECT_EQ(to_string(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(to_ustring("\xE2\x82\xAC"), u"\u20ac");
}

TEST(I18n, RefusesMalformedBytes)
{
    char const* const cases[] = {
        "\x80",             // continuation without lead
        "\xC3",             // truncated
        "\xC0\xAF",         // overlong
        "\xE0\x80\xAF",     // overlong three-byte
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xFF",
        "\xED\xA0\x80\xED\xB0\x80", // a pair written as two surrogate sequences
    };
    for (char const* bytes : cases)
        EXPECT_THROW(to_ustring(bytes), kb::i18n::ConversionError) << bytes;
}
