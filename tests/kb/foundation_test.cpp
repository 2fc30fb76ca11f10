/*
 * Checks the file existence query, the message-carrying exception and the terminating diagnostic.
 * SampleMessage supplies the catalog, id and arguments from which the exception builds its text
 * and its identifiers.
 */
#include "foundation/core/diag.hpp"
#include "foundation/core/except.hpp"
#include "kb/filesystem.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace {

// The second argument is outside ASCII, so what() has to turn UTF-16 into UTF-8: U+00E4 becomes
// the bytes C3 A4.
struct SampleMessage {
    static std::string catalog() { return "test:messages"; }
    static std::string id() { return "Sample"; }
    std::vector<std::u16string> arguments() const { return {u"first", u"\u00e4"}; }
};

} // namespace

TEST(Filesystem, ExistsTellsPresentFromMissing)
{
    char name[] = "/tmp/kb-exists-XXXXXX";
    // mkstemp creates the file and overwrites the X's in place, which is why the name is a
    // writable array.
    int fd = mkstemp(name);
    ASSERT_NE(fd, -1);
    std::string const narrow = name;
    // Widening byte by byte is correct only because this name is pure ASCII.
    kb::filesystem::path const present(std::u16string(narrow.begin(), narrow.end()));
    EXPECT_TRUE(kb::filesystem::exists(present));
    std::remove(name);
    EXPECT_FALSE(kb::filesystem::exists(present));
    EXPECT_FALSE(kb::filesystem::exists(kb::filesystem::path(u"/no/such/dir/\u00e4.vordax")));
}

TEST(Filesystem, APathHoldingANulNamesNoFile)
{
    // The part before the NUL exists; the path as a whole names nothing.
    EXPECT_TRUE(kb::filesystem::exists(kb::filesystem::path(u"/tmp")));
    // The explicit length keeps the NUL in the string; without it the text would end at "/tmp",
    // which exists.
    EXPECT_FALSE(kb::filesystem::exists(kb::filesystem::path(std::u16string(u"/tmp\0/x", 7))));
    EXPECT_FALSE(kb::filesystem::exists(kb::filesystem::path(std::u16string(u"/tmp\0", 5))));
}

TEST(Exception, CarriesMessageArgumentsAndStableId)
{
    using Error = foundation::core::except::Exception<SampleMessage, std::runtime_error, void>;
    Error const error{SampleMessage{}};
    EXPECT_STREQ(error.what(), "test:messages:Sample(first, \xC3\xA4)");
    EXPECT_EQ(error.GetBaseMsgIDObj(), foundation::core::except::MessageId("test:messages", "Sample"));
    EXPECT_EQ(error.GetArguments().size(), 2u);
    EXPECT_EQ(error.GetID(), Error{SampleMessage{}}.GetID());

    auto copy = error.clone();
    EXPECT_THROW(copy->rethrow(), Error);
    // The same clone is thrown a second time, now caught through its standard base.
    EXPECT_THROW(copy->rethrow(), std::runtime_error);
}

TEST(DiagDeathTest, TerminatePrintsItsFourArgumentsAndAborts)
{
    // The pattern "(.|\n)*" lets the four arguments stand on separate lines, but fixes their
    // order.
    EXPECT_DEATH(foundation::core::diag::terminate("broken", "some/file", 42, "void f()"),
                 "broken(.|\n)*some/file(.|\n)*42(.|\n)*void f\\(\\)");
}
