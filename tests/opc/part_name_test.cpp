/*
 * Builds part names from UTF-16 text and checks which ones the constructor accepts, which rule a
 * refusal names and how names compare. A PartName that exists has passed the grammar, since a bad
 * name makes the constructor throw a PackageError. The spelling given is kept for toString, while
 * equality and the hash ignore ASCII case, so the two must change together.
 */
#include <opc/PackageError.hpp>
#include <opc/model/PartName.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unordered_set>

namespace {

using opc::model::PartName;
using testing::HasSubstr;

TEST(PartName, AcceptsNamesOfTheGrammar)
{
    // Some of these sit close to a refused form: dots may start a segment or stand inside it but
    // not end it, and a space is accepted as %20 though not as itself.
    for (char16_t const* text :
         {u"/a", u"/vordastore/data.xml", u"/_rels/.rels", u"/word/_rels/document.xml.rels", u"/a-b_c~d.e",
          u"/!$&'()*+,;=:@", u"/%C3%A9t%C3%A9.xml", u"/%20", u"/.hidden", u"/a..b"}) {
        EXPECT_EQ(PartName(text).toString(), text);
    }
}

TEST(PartName, RefusesNamesBreakingTheGrammarWithTheRule)
{
    struct Case {
        char16_t const* text;
        char const* rule;
    };
    // Where a name breaks several rules, the expected text settles which is reported: "/" counts
    // as ending with "/" and not as an empty segment, and "/./a.xml" as dots only and not as
    // ending with ".". %41 is "A" and %2e is ".", characters that need no encoding.
    for (Case const& c : std::initializer_list<Case>{
             {u"", "is empty"},
             {u"a.xml", "does not start with \"/\""},
             {u"/a/", "ends with \"/\""},
             {u"/", "ends with \"/\""},
             {u"//a.xml", "empty segment"},
             {u"/a//b.xml", "empty segment"},
             {u"/./a.xml", "dots only"},
             {u"/a/../b.xml", "dots only"},
             {u"/a./b.xml", "ending with \".\""},
             {u"/a.", "ending with \".\""},
             {u"/a%2.xml", "\"%\" not followed by two hex digits"},
             {u"/a%", "\"%\" not followed by two hex digits"},
             {u"/a%zz", "\"%\" not followed by two hex digits"},
             {u"/a%2Fb", "percent-encoded \"/\" or \"\\\""},
             {u"/a%5cb", "percent-encoded \"/\" or \"\\\""},
             {u"/%41.xml", "percent-encoded unreserved character"},
             {u"/a%2e", "percent-encoded unreserved character"},
             {u"/a b", "not allowed"},
             {u"/a\\b", "not allowed"},
             {u"/a?b", "not allowed"},
             {u"/a#b", "not allowed"},
             {u"/\u00e9t\u00e9.xml", "not allowed"},
         }) {
        try {
            PartName name(c.text);
            ADD_FAILURE() << "accepted " << testing::PrintToString(std::u16string(c.text));
        } catch (opc::PackageError const& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.rule));
        }
    }
}

TEST(PartName, MessageNamesTheItem)
{
    EXPECT_THAT([] { PartName(u"/Word//Doc.xml"); },
                testing::ThrowsMessage<opc::PackageError>(HasSubstr("\"/Word//Doc.xml\"")));
}

TEST(PartName, EqualityAndHashIgnoreAsciiCaseOnly)
{
    PartName const stored(u"/VordaStore/Data.XML");
    EXPECT_EQ(stored.toString(), u"/VordaStore/Data.XML");
    EXPECT_EQ(stored, PartName(u"/vordastore/data.xml"));
    EXPECT_NE(stored, PartName(u"/vordastore/data.xm"));
    // Percent-encoded bytes that differ keep names apart.
    EXPECT_NE(PartName(u"/%C3%A9"), PartName(u"/%C3%A8"));

    std::unordered_set<PartName> names{stored};
    // Finds the name only if both spellings have the same hash; equality alone would not be
    // enough.
    EXPECT_EQ(names.count(PartName(u"/VORDASTORE/DATA.XML")), 1u);
    EXPECT_FALSE(names.insert(PartName(u"/vordastore/data.xml")).second);
}

} // namespace
