#include "kb/printable.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    }
}

} // namespace
