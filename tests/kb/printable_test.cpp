#include "kb/printable.hpp"

#include "kb/i18n.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// What both forms of appendPrintable append after existing content.
std::string appendedUtf16(std::u16string const& text)
{
    std::string out = "kept|";
    kb::appendPrintable(out, text);
    return out;
}

std::string appendedUtf8(std::string const& bytes)
{
    std::string out = "kept|";
    kb::appendPrintable(out, bytes);
    return out;
}

TEST(Printable, EscapesControlCharactersAndBytesThatAreNoUtf8)
{
    struct Case {
        std::string bytes;
        std::string printed;
    };
    for (Case const& c : {
             Case{"word/document.xml", "word/document.xml"},
             Case{"", ""},
             // A forged line with a terminal escape sequence.
             Case{"a.xml\n\x1B[2Jok: \"b.xml\"", "a.xml\\x0A\\x1B[2Jok: \"b.xml\""},
             Case{std::string("a\0b", 3), "a\\x00b"},
             Case{"\t\r\x7F", "\\x09\\x0D\\x7F"},
             // C1 controls (here CSI, U+009B) are escaped byte by byte; other letters stay.
             Case{"\xC2\x9B" "2J d\xC3\xA9j\xC3\xA0 \xE2\x98\x83 \xF0\x9F\x98\x80", "\\xC2\\x9B2J d\xC3\xA9j\xC3\xA0 \xE2\x98\x83 \xF0\x9F\x98\x80"},
             Case{"\xC2\xA0", "\xC2\xA0"},
             // Not UTF-8: stray continuation, bad lead, truncated, overlong, surrogate, beyond U+10FFFF.
             Case{"\x80x\xFF\x01", "\\x80x\\xFF\\x01"},
             Case{"\xC3" "a\xE2\x98", "\\xC3a\\xE2\\x98"},
             Case{"\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},
             Case{"\xED\xA0\x80", "\\xED\\xA0\\x80"},
             Case{"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
             // Valid characters right after an invalid byte are kept.
             Case{"\xFF\xC3\xA9", "\\xFF\xC3\xA9"},
         }) {
        EXPECT_EQ(kb::printable(c.bytes), c.printed);
        EXPECT_EQ(appendedUtf8(c.bytes), "kept|" + c.printed);
    }
}

TEST(Printable, EscapesLineSeparatorsDirectionControlsAndLoneSurrogatesInBothForms)
{
    struct Case {
        std::u16string text;
        std::string printed;
    };
    for (Case const& c : {
             Case{u"a\u2028b", "a\\xE2\\x80\\xA8b"},
             Case{u"\u2029", "\\xE2\\x80\\xA9"},
             Case{u"\u202A", "\\xE2\\x80\\xAA"},
             Case{u"abc\u202Eexe.txt", "abc\\xE2\\x80\\xAEexe.txt"},
             Case{u"\u2066", "\\xE2\\x81\\xA6"},
             Case{u"\u2069", "\\xE2\\x81\\xA9"},
             // The neighbours of those ranges are kept.
             Case{u"\u2027\u202F\u2065\u206A", "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
             // Controls, C1 included, as in UTF-8.
             Case{u"\t\u007F\u0080\u009F\u00A0", "\\x09\\x7F\\xC2\\x80\\xC2\\x9F\xC2\xA0"},
             // A lone high and a lone low surrogate, each its three-byte form escaped.
             Case{std::u16string{u'a', char16_t(0xD83D), u'b'}, "a\\xED\\xA0\\xBDb"},
             Case{std::u16string{char16_t(0xDE00), u'x'}, "\\xED\\xB8\\x80x"},
             // Low before high: two lone surrogates, not a pair.
             Case{std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, "\\xED\\xB8\\x80\\xED\\xA0\\xBD"},
             // A pair is a character and is kept.
             Case{u"\U0001F600!", "\xF0\x9F\x98\x80!"},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(kb::printable(kb::i18n::to_string(c.text)), c.printed);
        EXPECT_EQ(appendedUtf16(c.text), "kept|" + c.printed);
    }
}

TEST(Printable, Utf16AndUtf8FormsAgree)
{
    std::u16string mixed = u"plain ASCII, \u00e9t\u00e9 \u20ac \U0001F600\r\n\u202Eevil\u202C\u2066iso\u2069\u2028~ end";
    mixed += std::u16string{char16_t(0), char16_t(0xD800), u'z', char16_t(0xDBFF)};
    EXPECT_EQ(appendedUtf16(mixed), appendedUtf8(kb::i18n::to_string(mixed)));

    // Every code unit alone and between printable ASCII.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        std::u16string const text{u'<', static_cast<char16_t>(unit), u'>'};
        ASSERT_EQ(appendedUtf16(text), appendedUtf8(kb::i18n::to_string(text))) << "U+" << std::hex << unit;
    }
}

} // namespace
