/*
 * Exercises TextOutput both with a C file behind it and without one. Given a file, the text must
 * arrive there byte for byte, and a refused write must surface as an exception from flush. Without
 * a file, the text is read back through text() and compared with what kb::printable makes of the
 * same input. The tests open and close the files themselves.
 */
#include "text_output.hpp"

#include "support/temp_dir.hpp"

#include <kb/i18n.hpp>
#include <kb/printable.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vorda_diff::TextOutput;

TEST(TextOutput, ReachesTheFileWhole)
{
    vorda::testing::TempDir const dir;
    std::string const path = dir.file("out.txt");
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::string expected;
    {
        // The inner block ends the writer's life before the file it points to is closed.
        TextOutput out(file);
        // Several times the buffer, so it is handed over in pieces.
        for (int line = 0; line < 300000; ++line) {
            std::string const text = "line " + std::to_string(line);
            out.putSpaces(line % 5);
            out.put(text);
            out.endLine();
            expected += std::string(line % 5, ' ') + text + "\n";
        }
        out.flush();
    }
    // Closing hands over whatever stdio still holds, so the file is read only afterwards.
    std::fclose(file);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);
}

TEST(TextOutput, WritesTheReasonWhenTheFileDoesNotTakeTheText)
{
    // On Linux this device opens normally but refuses written data with "no space left".
    std::FILE* const full = std::fopen("/dev/full", "wb");
    if (full == nullptr)
        GTEST_SKIP() << "no /dev/full";
    TextOutput failing(full, "the listing");
    failing.put("text");
    failing.endLine();
    try {
        // The short text must be accepted without an error until here, since put and endLine stand
        // outside the try block.
        failing.flush();
        ADD_FAILURE() << "no error";
    } catch (std::runtime_error const& error) {
        EXPECT_STREQ(error.what(), "cannot write to the listing: No space left on device");
    }
    std::fclose(full);
}

TEST(TextOutput, PutsPackageTextEscapedAsMessagesAre)
{
    // ASCII is copied unit by unit, anything else goes through the escaping.
    for (std::u16string const& text : std::vector<std::u16string>{
             u"", u"1 : Line pressure reporting", u"\u007f", u"\u0080", u"Pr\u00fcfung", u"A \u2192 B",
             u"\U0001F697 car", std::u16string(1, char16_t(0xD800)) + u"lone", u"end " + std::u16string(1, char16_t(0xDC00)),
             u"forged\n[P P] 99 : line", u"\u009b31m", u"\u202eevil", u"a\u2028b",
         }) {
        // A fresh writer for each text, so that text() holds this case alone.
        TextOutput out;
        out.put("> ");
        out.putPrintable(text);
        EXPECT_EQ(out.text(), "> " + kb::printable(kb::i18n::to_string(text))) << kb::i18n::to_string(text);
        EXPECT_EQ(out.text().find('\n'), std::string::npos);
    }
}

} // namespace
