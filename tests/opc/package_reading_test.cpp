/*
 * Opens packages that keep the packaging rules and compares the names, order, content types and
 * bytes of their parts with what was put in. The fixture tests write a package into a temporary
 * directory of their own, open it with openPackage and look at it through getPart, getParts and
 * the part streams; the ForeignPackages tests read files from the test data directory instead.
 * Packages written by writeOpcPackage and writeDataPackage hold /_rels/.rels ahead of the given
 * parts, and both the expected lists and the index used on getParts count on that.
 */
#include "opc_test_support.hpp"

#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <opc/PackageError.hpp>

#include <boost/range/any_range.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using opc::model::PartName;
using opctest::openPackage;
using opctest::readPart;
using testing::ElementsAre;
using testing::HasSubstr;
using vorda::testing::PackageEntry;

using PartRange = boost::any_range<opc::model::Part, boost::forward_traversal_tag, opc::model::Part const&, std::ptrdiff_t>;

// Takes a type-erased range, so it does not depend on the container getParts returns. The names
// are copied out as strings, which lets a caller pass the parts of a temporary package.
std::vector<std::u16string> namesOf(PartRange const& parts)
{
    std::vector<std::u16string> names;
    for (opc::model::Part const& part : parts)
        names.push_back(part.getName().toString());
    return names;
}

// Gives the same bytes at every call, so a test can write one result and compare with another.
std::string binaryBytes()
{
    std::string bytes;
    // 7 and 256 have no common factor, so the first 256 bytes hold each byte value once, NUL and
    // line breaks included, before the pattern repeats. At i = 37 the value is 259 % 256 = 3. A
    // reader that stopped at a NUL or translated line ends would change the result.
    for (int i = 0; i < 3000; ++i)
        bytes.push_back(static_cast<char>(i * 7 % 256));
    return bytes;
}

class PackageReading : public testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so tests can reuse the name p.zip
    // without meeting each other's files.
    vorda::testing::TempDir dir;
};

TEST_F(PackageReading, ReadsPartsInItemOrderWithTheirBytes)
{
    std::string const xml = "<?xml version=\"1.0\"?><kz:model/>";
    vorda::testing::writeOpcPackage(dir.file("p.zip"), {{"vordastore/data.xml", xml},
                                                        {"media/blob.bin", binaryBytes(), false},
                                                        {"empty.xml", ""}});
    opc::model::Package package = openPackage(dir.file("p.zip"));

    ASSERT_TRUE(package.isOpen());
    // ElementsAre fixes the order: first the relationships part that writeOpcPackage adds, then
    // the given items as written. [Content_Types].xml is in the file but not among the parts.
    EXPECT_THAT(namesOf(package.getParts()),
                ElementsAre(u"/_rels/.rels", u"/vordastore/data.xml", u"/media/blob.bin", u"/empty.xml"));
    EXPECT_EQ(readPart(package.getPart(PartName(u"/vordastore/data.xml"))), xml);
    EXPECT_EQ(readPart(package.getPart(PartName(u"/media/blob.bin"))), binaryBytes());
    EXPECT_EQ(readPart(package.getPart(PartName(u"/empty.xml"))), "");
    EXPECT_EQ(package.getPart(PartName(u"/media/blob.bin")).getContentType(), "application/octet-stream");
    EXPECT_EQ(package.getPart(PartName(u"/_rels/.rels")).getContentType(),
              "application/vnd.openxmlformats-package.relationships+xml");
}

TEST_F(PackageReading, LooksPartsUpIgnoringAsciiCaseAndKeepsTheStoredName)
{
    vorda::testing::writeOpcPackage(dir.file("p.zip"), {{"VordaStore/Data.xml", "<a/>"}});
    opc::model::Package package = openPackage(dir.file("p.zip"));

    EXPECT_TRUE(package.hasPart(PartName(u"/vordastore/data.xml")));
    // The lookup ignores case, but the part found reports the spelling stored in the package, not
    // the one asked for.
    EXPECT_EQ(package.getPart(PartName(u"/VORDASTORE/DATA.XML")).getName().toString(), u"/VordaStore/Data.xml");
    EXPECT_FALSE(package.hasPart(PartName(u"/vordastore/data.xm")));
    EXPECT_THAT([&] { package.getPart(PartName(u"/missing.xml")); },
                testing::ThrowsMessage<opc::PackageError>(
                    HasSubstr("no part of that name: \"/missing.xml\" in package \"" + dir.file("p.zip") + "\"")));
}

TEST_F(PackageReading, OverrideComesBeforeDefaultBothIgnoringCase)
{
    std::string const contentTypes =
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"XML\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"Bin\" ContentType=\"application/x-bin\"/>"
        "<Override PartName=\"/DOCS/Main.xml\" ContentType=\"text/main\"/>"
        "</Types>";
    // The content-types item stands after two of the parts it describes, so types cannot be
    // settled while walking the items once in order. The spellings differ in case on purpose:
    // /DOCS/Main.xml has to match docs/main.xml, XML has to match .xml, and Bin has to match .BIN.
    vorda::testing::writeZip(dir.file("p.zip"), {{"docs/main.xml", "<m/>"},
                                                 {"docs/other.xml", "<o/>"},
                                                 {"[Content_Types].xml", contentTypes},
                                                 {"data.BIN", "x"}});
    opc::model::Package package = openPackage(dir.file("p.zip"));

    // Both the Override and the Default for xml fit this part, and the Override wins;
    // docs/other.xml has only the Default to fall back on.
    EXPECT_EQ(package.getPart(PartName(u"/docs/main.xml")).getContentType(), "text/main");
    EXPECT_EQ(package.getPart(PartName(u"/docs/other.xml")).getContentType(), "application/xml");
    EXPECT_EQ(package.getPart(PartName(u"/data.BIN")).getContentType(), "application/x-bin");
}

TEST_F(PackageReading, PassesOverDirectoryEntries)
{
    // The entry ending with "/" is empty, so it is taken as a directory and skipped. An item with
    // such a name and some content is refused, as the TrailingSlashWithContent case of the package
    // rules shows.
    vorda::testing::writeOpcPackage(dir.file("p.zip"), {{"vordastore/", "", false}, {"vordastore/data.xml", "<a/>"}});
    EXPECT_THAT(namesOf(openPackage(dir.file("p.zip")).getParts()), ElementsAre(u"/_rels/.rels", u"/vordastore/data.xml"));
}

TEST_F(PackageReading, PartsStayReadableAfterThePackageAndStreamsAreIndependent)
{
    std::string const text(10000, 'x');
    vorda::testing::writeDataPackage(dir.file("p.zip"), text);
    // The package is a temporary that is gone after this statement, so the parts must hold on to
    // whatever their streams read from.
    std::vector<opc::model::Part> parts = openPackage(dir.file("p.zip")).getParts();
    // Index 0 is /_rels/.rels; the data part follows it.
    opc::model::Part const& part = parts.at(1);

    opc::InputStreamPtr first = part.getInputStream();
    char buffer[100];
    ASSERT_EQ(first->read(buffer, sizeof buffer), sizeof buffer);
    // Reads the whole part while the first stream stands at byte 100. If the two shared a
    // position, this text would be short or the remainder below would have a gap.
    EXPECT_EQ(readPart(part), text); // a second stream starts at the first byte
    std::string rest(buffer, sizeof buffer);
    // A read gives the number of bytes delivered and 0 at the end. The 100 bytes already taken and
    // the 9900 collected here must add up to the original text.
    while (std::size_t count = first->read(buffer, sizeof buffer))
        rest.append(buffer, count);
    EXPECT_EQ(rest, text);
    EXPECT_EQ(first->read(buffer, sizeof buffer), 0u); // stays at its end
}

TEST_F(PackageReading, BufferedStreamReadsTheFirstBytes)
{
    // The text is 5048 characters long, so the 200 asked for end well inside it: the 37 characters
    // of the two tags, then 163 spaces.
    std::string const text = "<kz:model><datamodel.RequirementSet/>" + std::string(5000, ' ') + "</kz:model>";
    vorda::testing::writeDataPackage(dir.file("p.zip"), text);
    opc::model::Package package = openPackage(dir.file("p.zip"));

    boost::iostreams::stream<opc::InputStreamSource> in(package.getPart(PartName(u"/vordastore/data.xml")).getInputStream());
    std::string head(200, '\0');
    in.read(head.data(), 200);
    // A short read would leave the tail of head as NUL characters; the count shows that directly.
    EXPECT_EQ(in.gcount(), 200);
    EXPECT_EQ(head, text.substr(0, 200));
}

// Packages written by another tool (tests/opc/data/make_fixtures.py).
TEST(ForeignPackages, ReadsAnOfficeDocumentLikePackage)
{
    opc::model::Package package = openPackage(opctest::fixture("document_package.zip"));
    EXPECT_THAT(namesOf(package.getParts()), ElementsAre(u"/_rels/.rels", u"/docProps/core.xml", u"/word/document.xml",
                                                         u"/word/_rels/document.xml.rels"));
    opc::model::Part const& document = package.getPart(PartName(u"/word/document.xml"));
    EXPECT_EQ(document.getContentType(), "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    std::string const text = readPart(document);
    // The size catches a truncated or padded part, which the search for one sentence would miss.
    EXPECT_EQ(text.size(), 3209u);
    EXPECT_THAT(text, HasSubstr("The brake pedal shall respond within 50 ms."));
    EXPECT_EQ(package.getPart(PartName(u"/docProps/core.xml")).getContentType(),
              "application/vnd.openxmlformats-package.core-properties+xml");
    EXPECT_THAT(readPart(package.getPart(PartName(u"/_rels/.rels"))), HasSubstr("Target=\"word/document.xml\""));
}

TEST(ForeignPackages, ReadsAStreamedPackageWithStoredAndDeflatedMembers)
{
    opc::model::Package package = openPackage(opctest::fixture("minimal_package.zip"));
    // This package has no /_rels/.rels, and it opens all the same.
    EXPECT_THAT(namesOf(package.getParts()), ElementsAre(u"/vordastore/data.xml", u"/media/logo.PNG"));

    std::string expectedData;
    for (int i = 0; i < 20; ++i)
        expectedData += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kz:model xmlns:kz=\"urn:example\"/>\n";
    opc::model::Part const& data = package.getPart(PartName(u"/vordastore/data.xml"));
    EXPECT_EQ(data.getContentType(), "application/xml");
    EXPECT_EQ(readPart(data), expectedData);

    std::string expectedLogo;
    for (int i = 0; i < 1024; ++i)
        expectedLogo.push_back(static_cast<char>(i % 256));
    // Asked for in lower case although the item is stored as logo.PNG. The expected bytes run from
    // 0 to 255 four times.
    opc::model::Part const& logo = package.getPart(PartName(u"/media/logo.png"));
    EXPECT_EQ(logo.getContentType(), "image/png");
    EXPECT_EQ(readPart(logo), expectedLogo);
}

} // namespace
