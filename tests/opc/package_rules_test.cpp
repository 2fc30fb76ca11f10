// Packages that break a packaging rule do not open; the message names the rule, the item and the
// package file, with the control characters of names escaped.
#include "opc_test_support.hpp"

#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <opc/PackageError.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using testing::HasSubstr;
using vorda::testing::PackageEntry;

// Every call gives a complete document with its own XML declaration and root element, so joining
// two results makes a text with two roots.
std::string types(std::string const& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">" +
           body + "</Types>";
}

// ASCII text as UTF-16LE with a byte order mark.
std::string utf16le(std::string const& ascii)
{
    std::string text = "\xFF\xFE";
    // ASCII characters need only a zero high byte: "<" becomes 3C 00. The pair is appended as a
    // std::string of two characters, since a C string would end at the zero byte. A NUL in the
    // input becomes 00 00.
    for (char const c : ascii)
        text += std::string{c, '\0'};
    return text;
}

// kFaultyPackages uses this string while it is being initialized, and objects of one source file
// are initialized in the order of their definitions, so this one has to stay above it.
std::string const kXmlDefault = "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";

// A package of the given content types and parts.
std::function<void(std::string const&)> packageOf(std::string contentTypes, std::vector<PackageEntry> parts)
{
    // Captures by copy, because the function is called long after the arguments of packageOf are
    // gone.
    return [=](std::string const& path) {
        // Here the case supplies the content-types item itself, as its first item, and so can make
        // it faulty.
        std::vector<PackageEntry> entries{{"[Content_Types].xml", contentTypes}};
        entries.insert(entries.end(), parts.begin(), parts.end());
        vorda::testing::writeZip(path, entries);
    };
}

std::function<void(std::string const&)> opcPackageOf(std::vector<PackageEntry> parts)
{
    // writeOpcPackage brings its own content types, which leaves the given items as the source of
    // the fault.
    return [=](std::string const& path) { vorda::testing::writeOpcPackage(path, parts); };
}

// A package whose items are given the names the zip writer refuses (control characters), by
// renaming items written under names of the same length.
std::function<void(std::string const&)> opcPackageRenamed(std::vector<PackageEntry> parts,
                                                          std::vector<std::string> newNames, bool encrypt = false)
{
    return [=](std::string const& path) {
        vorda::testing::writeOpcPackage(path, parts);
        // Old and new names are paired by index, so newNames needs at least as many entries as
        // parts, each as long as the name it replaces: "a12345.xml" and "a\n\x1B[2J.xml" are both
        // 10 bytes.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            vorda::testing::renameEntry(path, parts[i].name, newNames[i]);
            // Has to follow the renaming, as the item is looked up by its new name.
            if (encrypt)
                vorda::testing::markEntryEncrypted(path, newNames[i]);
        }
    };
}

bool hasControlCharacter(std::string const& message)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass as smaller than 0x20.
    // With the cast, 0x1B (27) counts as a control character and 0x9B (155) does not.
    return std::any_of(message.begin(), message.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

struct FaultyPackage {
    // Also becomes the name of the test, so it has to be unique in the table and made of letters
    // and digits.
    char const* label;
    // Writes the package to the path it is given; called in the test body, not when the table is
    // built.
    std::function<void(std::string const&)> write;
    // Looked for as a part of the whole message, so it may leave out the item or the package file.
    std::string message; // rule and item
};

// GoogleTest prints a parameter through this operator. Without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, FaultyPackage const& p) { return out << p.label; }

class PackageRules : public testing::TestWithParam<FaultyPackage> {};

TEST_P(PackageRules, RefusesWithRuleAndItem)
{
    vorda::testing::TempDir dir;
    std::string const path = dir.file("faulty.zip");
    GetParam().write(path);

    // Built by hand because openPackage opens before it returns, and the checks below need the
    // package after the failed open. Constructing it must not throw, even for a faulty file.
    opc::model::Package package(opc::zippackage::ZipPhysicalPackage(kb::i18n::to_ustring(path), true));
    // One message has to meet all three conditions: it holds the rule and item, it holds the
    // quoted path, and it has no raw control character.
    EXPECT_THAT([&] { package.open(opc::model::OpenMode::Read); },
                testing::ThrowsMessage<opc::PackageError>(testing::AllOf(
                    HasSubstr(GetParam().message), HasSubstr("\"" + path + "\""),
                    testing::Not(testing::Truly(hasControlCharacter)))));
    EXPECT_FALSE(package.isOpen());
    // A refused package shows no parts, not even those that came before the faulty item.
    EXPECT_TRUE(package.getParts().empty());
}

// Some packages break two rules, and the expected message then fixes which one is reported.
// word\document.xml beside word/document.xml is refused for equivalent names, not for its
// backslash, and an encrypted item with a control character in its name is refused for the
// encryption. When a Default or an Override repeats an earlier one, the message gives the later
// spelling, such as "/A.xml" after "/a.xml". In the messages a doubled backslash stands for the
// escaped text, as in \x0A, not for the character.
std::vector<FaultyPackage> const kFaultyPackages = {
    {"NoContentTypes", [](std::string const& p) { vorda::testing::writeZip(p, {{"a.xml", "<a/>"}}); },
     "package has no [Content_Types].xml item"},
    {"NoContentTypeForExtension", packageOf(types(kXmlDefault), {{"a.xml", "<a/>"}, {"data.bin", "x"}}),
     "part has no content type: \"/data.bin\""},
    {"NoContentTypeWithoutExtension", packageOf(types(kXmlDefault), {{"docs/README", "x"}}),
     "part has no content type: \"/docs/README\""},
    {"OverrideElsewhereDoesNotCount",
     packageOf(types("<Override PartName=\"/b.xml\" ContentType=\"text/plain\"/>"), {{"a.xml", "<a/>"}}),
     "part has no content type: \"/a.xml\""},
    {"TwoDefaultsForOneExtension",
     packageOf(types(kXmlDefault + "<Default Extension=\"XML\" ContentType=\"text/xml\"/>"), {{"a.xml", "<a/>"}}),
     "two Default content types for one extension: \"XML\""},
    {"TwoOverridesForOneName",
     packageOf(types(kXmlDefault + "<Override PartName=\"/a.xml\" ContentType=\"text/a\"/>"
                                   "<Override PartName=\"/A.xml\" ContentType=\"text/b\"/>"),
               {{"a.xml", "<a/>"}}),
     "two Override content types for one part name: \"/A.xml\""},
    {"OverrideWithBadPartName",
     packageOf(types(kXmlDefault + "<Override PartName=\"a.xml\" ContentType=\"text/a\"/>"), {{"a.xml", "<a/>"}}),
     "part name does not start with \"/\": \"a.xml\""},
    {"ContentTypesNotXml", packageOf("<Types", {{"a.xml", "<a/>"}}), "[Content_Types].xml is not well-formed XML"},
    // What pugixml would not read: a second root element, and anything after a NUL character.
    {"ContentTypesWithTwoRoots",
     packageOf(types(kXmlDefault) + types("<Override PartName=\"/a.bin\" ContentType=\"text/a\"/>"),
               {{"a.xml", "<a/>"}, {"a.bin", "x"}}),
     "[Content_Types].xml is not well-formed XML (more than one root element): \"[Content_Types].xml\""},
    {"ContentTypesWithNul", packageOf(types(kXmlDefault) + std::string(1, '\0') + "<Override/>", {{"a.xml", "<a/>"}}),
     "[Content_Types].xml is not well-formed XML (a NUL character)"},
    {"Utf16ContentTypesWithNul", packageOf(utf16le(types(kXmlDefault) + std::string(1, '\0')), {{"a.xml", "<a/>"}}),
     "[Content_Types].xml is not well-formed XML (a NUL character)"},
    {"ContentTypesWithDtd",
     packageOf("<!DOCTYPE Types [<!ENTITY e \"application/xml\">]>" + types(kXmlDefault), {{"a.xml", "<a/>"}}),
     "[Content_Types].xml declares a DTD"},
    {"ContentTypesWrongRoot", packageOf("<Types>" + kXmlDefault + "</Types>", {{"a.xml", "<a/>"}}),
     "no Types root element in the content-types namespace"},
    {"ContentTypesUnexpectedElement", packageOf(types(kXmlDefault + "<Fallback/>"), {{"a.xml", "<a/>"}}),
     "[Content_Types].xml has an unexpected element: \"Fallback\""},
    // A reference pugixml would pass through as text, or expand to a NUL that cuts the value short.
    {"OverrideNameWithNulReference",
     packageOf(types(kXmlDefault + "<Override PartName=\"/a.bin&#0;.xml\" ContentType=\"text/a\"/>"),
               {{"a.bin", "x"}}),
     "reference that is not allowed in attribute PartName: \"[Content_Types].xml\""},
    {"ContentTypeWithUndeclaredEntity",
     packageOf(types("<Default Extension=\"xml\" ContentType=\"&appxml;\"/>"), {{"a.xml", "<a/>"}}),
     "reference that is not allowed in attribute ContentType"},
    {"ExtensionWithBareAmpersand",
     packageOf(types("<Default Extension=\"x&ml\" ContentType=\"a/b\"/>"), {{"a.xml", "<a/>"}}),
     "reference that is not allowed in attribute Extension"},
    {"NamespaceWithControlCharacterReference",
     packageOf("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types&#x1;\">" + kXmlDefault +
                   "</Types>",
               {{"a.xml", "<a/>"}}),
     "reference that is not allowed in attribute xmlns"},
    {"DefaultWithoutContentType", packageOf(types("<Default Extension=\"xml\"/>"), {{"a.xml", "<a/>"}}),
     "Default element without ContentType"},
    {"EmptySegment", opcPackageOf({{"word//document.xml", "<a/>"}}),
     "part name has an empty segment: \"/word//document.xml\""},
    {"DotSegment", opcPackageOf({{"word/../document.xml", "<a/>"}}), "segment of dots only"},
    {"TrailingDotInSegment", opcPackageOf({{"word./document.xml", "<a/>"}}), "segment ending with \".\""},
    {"TrailingSlashWithContent", opcPackageOf({{"word/document.xml/", "<a/>"}}),
     "part name ends with \"/\": \"/word/document.xml/\""},
    {"BadPercent", opcPackageOf({{"a%4.xml", "<a/>"}}), "\"%\" not followed by two hex digits: \"/a%4.xml\""},
    {"EncodedSlash", opcPackageOf({{"a%2fb.xml", "<a/>"}}), "percent-encoded \"/\" or \"\\\""},
    {"EncodedUnreserved", opcPackageOf({{"%61.xml", "<a/>"}}), "percent-encoded unreserved character"},
    {"Backslash", opcPackageOf({{"word\\document.xml", "<a/>"}}), "character that is not allowed"},
    {"NonAsciiName", opcPackageOf({{"d\xC3\xA9j\xC3\xA0.xml", "<a/>"}}), "character that is not allowed"},
    {"NotUtf8Name",
     [](std::string const& p) {
         vorda::testing::writeOpcPackage(p, {{"ab.xml", "<a/>"}});
         // The byte FF cannot occur in UTF-8 text. The message must still show it, written as
         // \xFF.
         vorda::testing::renameEntry(p, "ab.xml", "\xFF\x01.xml");
     },
     "part name has a character that is not allowed: \"\\xFF\\x01.xml\""},
    {"SameNameTwice",
     [](std::string const& p) {
         vorda::testing::writeOpcPackage(p, {{"a.xml", "<a/>"}, {"b.xml", "<b/>"}});
         // Makes the two names identical byte for byte. Names that differ only in case have a
         // message of their own, about equivalent names.
         vorda::testing::renameEntry(p, "b.xml", "a.xml");
     },
     "package has two items with one name: \"a.xml\" in package"},
    // Names with control characters, which must not reach a terminal raw.
    {"SameNameTwiceWithControlCharacters",
     opcPackageRenamed({{"a12345.xml", "<a/>"}, {"b12345.xml", "<b/>"}}, {"a\n\x1B[2J.xml", "a\n\x1B[2J.xml"}),
     "package has two items with one name: \"a\\x0A\\x1B[2J.xml\""},
    {"ItemNameWithControlCharacters", opcPackageRenamed({{"a.xml-ok-1234567", "<a/>"}}, {"a.xml\nok: \x1B[2J\xC2\x9B"}),
     "part name has a character that is not allowed: \"/a.xml\\x0Aok: \\x1B[2J\\xC2\\x9B\""},
    {"EquivalentNamesWithControlCharacters",
     opcPackageRenamed({{"A1.xml", "<a/>"}, {"a2.xml", "<b/>"}}, {"A\x1B.xml", "a\x1B.xml"}),
     "two items with equivalent names: \"A\\x1B.xml\" and \"a\\x1B.xml\""},
    {"EncryptedItemWithControlCharacters", opcPackageRenamed({{"secret1.xml", "<a/>"}}, {"secret\x1B.xml"}, true),
     "item is encrypted: \"secret\\x1B.xml\""},
    {"ExtensionWithControlCharacters",
     packageOf(types("<Default Extension=\"b&#10;\x1B\" ContentType=\"a/b\"/><Default Extension=\"b&#10;\x1B\" "
                     "ContentType=\"a/c\"/>"),
               {{"a.b", "x"}}),
     "two Default content types for one extension: \"b\\x0A\\x1B\""},
    {"OverridePartNameWithControlCharacters",
     packageOf(types(kXmlDefault + "<Override PartName=\"/a&#10;b\" ContentType=\"a/b\"/>"), {{"a.xml", "<a/>"}}),
     "part name has a character that is not allowed: \"/a\\x0Ab\""},
    {"ElementNameWithControlCharacters",
     packageOf(types(kXmlDefault + "<Fallback\xC2\x9B/><Fall\xFF/>"), {{"a.xml", "<a/>"}}),
     "[Content_Types].xml has an unexpected element: \"Fallback\\xC2\\x9B\""},
    {"NamesEqualUnderCaseFolding", opcPackageOf({{"Word/Document.xml", "<a/>"}, {"word/DOCUMENT.XML", "<b/>"}}),
     "two items with equivalent names: \"Word/Document.xml\" and \"word/DOCUMENT.XML\""},
    {"NamesEqualWithBackslash", opcPackageOf({{"word/document.xml", "<a/>"}, {"word\\document.xml", "<b/>"}}),
     "two items with equivalent names"},
    {"TwoContentTypesItems", opcPackageOf({{"[content_types].XML", types(kXmlDefault)}, {"a.xml", "<a/>"}}),
     "two items with equivalent names: \"[Content_Types].xml\""},
    {"PartExtendsAnother", opcPackageOf({{"word", "x"}, {"word/document.xml", "<a/>"}}),
     "extends another part name by further segments: \"/word/document.xml\" extends \"/word\""},
    {"PartExtendsAnotherInOtherCase", opcPackageOf({{"Word/document.xml", "<a/>"}, {"word", "x"}}),
     "\"/Word/document.xml\" extends \"/word\""},
    {"EncryptedItem",
     [](std::string const& p) {
         vorda::testing::writeOpcPackage(p, {{"secret.xml", "<a/>"}});
         // The item is written as usual and marked afterwards, so the mark alone has to bring
         // about the refusal.
         vorda::testing::markEntryEncrypted(p, "secret.xml");
     },
     "item is encrypted: \"secret.xml\""},
    {"TooManyItems",
     [](std::string const& p) {
         std::vector<PackageEntry> parts;
         for (int i = 0; i < 9999; ++i) // with [Content_Types].xml and _rels/.rels: 10,001 items
             parts.push_back({"p" + std::to_string(i) + ".xml", "", false});
         vorda::testing::writeOpcPackage(p, parts);
     },
     "package has more than 10000 items"},
};

// The label ends the name of the test, as in
// Refused/PackageRules.RefusesWithRuleAndItem/NoContentTypes, so a single case can be picked with
// a filter.
INSTANTIATE_TEST_SUITE_P(Refused, PackageRules, testing::ValuesIn(kFaultyPackages),
                         [](testing::TestParamInfo<FaultyPackage> const& info) { return info.param.label; });

TEST(PackageRules, ReadsUtf16ContentTypes)
{
    vorda::testing::TempDir dir;
    // types() still declares UTF-8 although the bytes are UTF-16, so the byte order mark has to
    // win over the declaration.
    packageOf(utf16le(types(kXmlDefault)), {{"a.xml", "<a/>"}})(dir.file("p.zip"));
    EXPECT_EQ(opctest::openPackage(dir.file("p.zip")).getPart(opc::model::PartName(u"/a.xml")).getContentType(),
              "application/xml");
}

TEST(PackageRules, ExpandsReferencesInContentTypes)
{
    vorda::testing::TempDir dir;
    // References stand in every attribute that is read: &#116; is the "t" of the namespace, &#x78;
    // the "x" of the extension, and &amp; the "&" in the part name. The package opens only if they
    // are expanded before the values are compared.
    packageOf("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-&#116;ypes\">"
              "<Default Extension=\"&#x78;ml\" ContentType=\"text/&quot;x&quot;\"/>"
              "<Override PartName=\"/a&amp;b.bin\" ContentType=\"text/&#x10FFFF;&lt;&gt;&apos;\"/></Types>",
              {{"a.xml", "<a/>"}, {"a&b.bin", "x"}})(dir.file("p.zip"));
    opc::model::Package const package = opctest::openPackage(dir.file("p.zip"));
    EXPECT_EQ(package.getPart(opc::model::PartName(u"/a.xml")).getContentType(), "text/\"x\"");
    // No Default covers .bin, so this type can only come from the Override. U+10FFFF, the highest
    // code point, takes the four bytes F4 8F BF BF in UTF-8.
    EXPECT_EQ(package.getPart(opc::model::PartName(u"/a&b.bin")).getContentType(), "text/\xF4\x8F\xBF\xBF<>'");
}

// Names of many segments: finding one name extended by another takes time in proportion to the
// names' length, not its square.
// Long names of many segments, one of them extended by another: the check
// must find that pair (it compares neighbours in sorted order, not every
// prefix of every name, which made such a package take seconds to open).
TEST(PackageRules, FindsTheExtendedNameAmongLongNamesOfManySegments)
{
    std::string longName;
    // Gives 60,000 characters. The longest item name, "b19/" + longName + "c.xml", has 60,009,
    // which still fits the 16-bit name length of a zip entry. Looking up every prefix of 20 such
    // names would mean about 600,000 prefixes of 30,000 characters on average.
    for (int i = 0; i < 30000; ++i)
        longName += "a/";
    std::vector<PackageEntry> parts;
    for (int i = 0; i < 20; ++i)
        parts.push_back({"b" + std::to_string(i) + "/" + longName + "c.xml", "x"});
    // Without its last "/" this name is exactly the b7 name above up to "/c.xml", which makes it
    // the extended one. It is added last, so the two are not neighbours in item order.
    parts.push_back({"b7/" + longName.substr(0, longName.size() - 1), "x"});
    vorda::testing::TempDir dir;
    vorda::testing::writeOpcPackage(dir.file("p.zip"), parts);
    EXPECT_THAT([&] { opctest::openPackage(dir.file("p.zip")); },
                testing::ThrowsMessage<opc::PackageError>(HasSubstr("extends another part name by further segments")));
}

TEST(PackageRules, AcceptsTenThousandItems)
{
    vorda::testing::TempDir dir;
    std::vector<PackageEntry> parts;
    // With [Content_Types].xml and _rels/.rels this makes 10,000 items, the most that are
    // accepted; the TooManyItems case has one more.
    for (int i = 0; i < 9998; ++i)
        parts.push_back({"p" + std::to_string(i) + ".xml", "", false});
    vorda::testing::writeOpcPackage(dir.file("full.zip"), parts);
    // One less than the items, because [Content_Types].xml is not a part.
    EXPECT_EQ(opctest::openPackage(dir.file("full.zip")).getParts().size(), 9999u);
}

TEST(PackageRules, RefusesWritingAndUnknownOpenModes)
{
    // The constructor itself refuses false, with std::invalid_argument and not a PackageError. No
    // x.zip is written for this.
    EXPECT_THROW(opc::zippackage::ZipPhysicalPackage(u"x.zip", false), std::invalid_argument);

    vorda::testing::TempDir dir;
    vorda::testing::writeDataPackage(dir.file("p.zip"), "<a/>");
    opc::model::Package package(opc::zippackage::ZipPhysicalPackage(kb::i18n::to_ustring(dir.file("p.zip")), true));
    // The file is a good package, so the refusal can only come from the mode, and the package must
    // stay closed after it.
    EXPECT_THROW(package.open(static_cast<opc::model::OpenMode>(1)), opc::PackageError);
    EXPECT_FALSE(package.isOpen());
}

} // namespace
