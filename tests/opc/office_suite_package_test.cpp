// A package saved by an office suite (tests/opc/data/saved_by_office_suite.docx,
// a short text converted to a word-processing document by an office suite run
// headless), read as any other OPC package.
#include "opc_test_support.hpp"

#include <opc/model/PartName.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using opc::model::PartName;
using opctest::openPackage;
using opctest::readPart;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

TEST(ForeignPackages, ReadsADocumentSavedByAnOfficeSuite)
{
    opc::model::Package package = openPackage(opctest::fixture("saved_by_office_suite.docx"));

    std::vector<std::u16string> names;
    for (opc::model::Part const& part : package.getParts())
        names.push_back(part.getName().toString());
    // The order is left open; what matters is that no part is missing and none is extra. The
    // relationship items count as parts, while [Content_Types].xml is absent from the list: it
    // gives the parts their types and is not a part itself.
    EXPECT_THAT(names, UnorderedElementsAre(u"/_rels/.rels", u"/docProps/core.xml", u"/docProps/app.xml",
                                            u"/word/_rels/document.xml.rels", u"/word/document.xml",
                                            u"/word/styles.xml", u"/word/fontTable.xml", u"/word/settings.xml"));

    opc::model::Part const& document = package.getPart(PartName(u"/word/document.xml"));
    EXPECT_EQ(document.getContentType(),
              "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    EXPECT_THAT(readPart(document), HasSubstr("The pedal response shall be below 150 ms."));
    // The search text has no leading "/", so it matches a relationship target written with or
    // without one.
    EXPECT_THAT(readPart(package.getPart(PartName(u"/_rels/.rels"))), HasSubstr("word/document.xml"));
    // hasPart answers false for a name the package lacks, where getPart would throw a
    // PackageError.
    EXPECT_FALSE(package.hasPart(PartName(u"/vordastore/data.xml")));
}

} // namespace
