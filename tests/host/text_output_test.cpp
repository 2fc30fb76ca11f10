#include "text_output.hpp"

#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vorda_diff::TextOutput;

TEST(TextOutput, ReachesTheFileWholeOrReportsThatItCannot)
{
    vorda::testing::TempDir const dir;
    std::string const path = dir.file("out.txt");
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::string expected;
    {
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
    std::fclose(file);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);

    std::FILE* const full = std::fopen("/dev/full", "wb");
    if (full == nullptr)
        GTEST_SKIP() << "no /dev/full";
    TextOutput failing(full);
    failing.put("text");
    failing.endLine();
    EXPECT_THROW(failing.flush(), std::runtime_error);
    std::fclose(full);
}

} // namespace
