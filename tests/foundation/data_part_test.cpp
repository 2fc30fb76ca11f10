/*
 * Follows a data model from an OPC package into memory: which part is accepted as the data part,
 * how it becomes a model, which error a bad input gives, and how link type names are filled in
 * afterwards. Most tests turn a spec into XML, let the fixture write it to a package and reopen
 * it, and pass the accepted parts to readDataModel as a PartRange. The vector of parts is kept in
 * a named variable because the range is built over it. The name test makes its parts by hand, and
 * the damage test writes its own package so that it can be corrupted before opening.
 */
#include "foundation/data_part.hpp"

#include "support/data_part_builder.hpp"
#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <kb/i18n.hpp>
#include <kz/core/io/xml_parser.hpp>
#include <kz/core/model.hpp>
#include <opc/PackageError.hpp>
#include <opc/model/Package.hpp>
#include <opc/zippackage/ZipPhysicalPackage.hpp>
#include <vorda/datamodel/datamodel.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace vorda::testing;
using vorda::comparisons::fillMissingLinkTypeNames;
using vorda::comparisons::isDataPart;
using vorda::comparisons::kDataPartName;
using vorda::comparisons::kDataPartOpcName;
using vorda::comparisons::readDataModel;
using ::testing::HasSubstr;

class DataPartTest : public ::testing::Test {
protected:
    // The parts of a package holding `entries` that isDataPart accepts.
    std::vector<opc::model::Part> acceptedParts(std::vector<PackageEntry> const& entries)
    {
        std::string const path = dir.file("package.zip");
        writeOpcPackage(path, entries);
        opc::model::Package package(opc::zippackage::ZipPhysicalPackage(kb::i18n::to_ustring(path), true));
        package.open(opc::model::OpenMode::Read);
        // Accepted parts are copied out and returned after the local package has gone out of
        // scope, so the tests read them without holding a package themselves.
        std::vector<opc::model::Part> accepted;
        for (opc::model::Part const& part : package.getParts())
            if (isDataPart(part))
                accepted.push_back(part);
        return accepted;
    }

    // Shortcut for a package whose one entry bears the data part's name. The ZIP entry has no
    // leading slash, whereas the part name made from it does.
    std::vector<opc::model::Part> dataPart(std::string const& xml)
    {
        return acceptedParts({{"vordastore/data.xml", xml}});
    }

    // GoogleTest makes a new fixture object for each test, so tests do not share a directory.
    TempDir dir;
};

TEST_F(DataPartTest, OnlyTheExactNameIsTheDataPart)
{
    // The name exists as a part name and as plain text; this keeps the two in step.
    EXPECT_EQ(kDataPartOpcName.toString(), kDataPartName);
    struct Case {
        std::u16string name;
        bool isData;
    };
    // Each rejected name departs from the right one in one way: letter case, an encoded trailing
    // space, a missing last letter or a missing folder. OPC treats part names that differ only in
    // ASCII case as equivalent, but isDataPart is stricter.
    for (Case const& c : std::vector<Case>{{u"/vordastore/data.xml", true},
                                           {u"/VORDASTORE/DATA.XML", false},
                                           {u"/vordastore/Data.xml", false},
                                           {u"/vordastore/data.xml%20", false},
                                           {u"/vordastore/data.xm", false},
                                           {u"/data.xml", false}}) {
        // The content source yields nullptr because the decision rests on the name and no content
        // is needed.
        opc::model::Part const part(opc::model::PartName(c.name), "application/xml", [] { return nullptr; });
        EXPECT_EQ(isDataPart(part), c.isData) << kb::i18n::to_string(c.name);
    }
}

TEST_F(DataPartTest, ReadsTheSingleTopLevelElementIntoAFreshModel)
{
    RequirementSetSpec set;
    set.displayText = "Brakes";
    set.rootItems = {item(1, "REQ-1")};
    std::vector<opc::model::Part> const parts = dataPart(toXml(set));

    auto const [root, model] = readDataModel(comparisons::opc::PartRange(parts));
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->getClass()->isKindOf(vorda::datamodel::RequirementSet::metaClass()));
    EXPECT_EQ(root->getModel(), model);
    EXPECT_EQ(model->getTopLevelElements(), std::vector<kz::core::ModelElement>{root});

    // Reading the same parts again must work and must give another model, so that two loaded sides
    // never share one.
    auto const again = readDataModel(comparisons::opc::PartRange(parts));
    EXPECT_NE(again.second, model);
}

TEST_F(DataPartTest, FailuresComeInTheirOrder)
{
    std::string const valid = toXml(RequirementSetSpec{});
    std::string const onlyOne = "VORDA OPC package must contain only one data.xml file";
    std::string const notEmpty = "data.xml from VORDA OPC package can not be empty";
    std::string const oneElement = "There should be one model element";
    struct Case {
        char const* label;
        std::vector<opc::model::Part> parts;
        std::string message;
    };
    std::vector<opc::model::Part> twoEmpty = dataPart("");
    // The same empty part twice breaks two rules at once. Getting the count message shows that the
    // number of parts is checked before their content.
    twoEmpty.push_back(twoEmpty.front());
    // The rows follow the order of the checks: number of parts, then emptiness, then number of
    // top-level elements. An empty model wrapper is not empty text, so it passes the second check
    // and fails the third.
    for (Case const& c : std::vector<Case>{
             {"no data part", acceptedParts({{"vordastore/other.xml", valid}}), onlyOne},
             {"two data parts, both empty", twoEmpty, onlyOne},
             {"empty data part", dataPart(""), notEmpty},
             {"no top-level element", dataPart(wrapInModel("")), oneElement},
             {"two top-level elements",
              dataPart(wrapInModel(toElementXml(RequirementSetSpec{}) + toElementXml(LinkSetSpec{}))), oneElement},
         }) {
        SCOPED_TRACE(c.label);
        EXPECT_THAT([&] { readDataModel(comparisons::opc::PartRange(c.parts)); },
                    ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq(c.message)));
    }
}

TEST_F(DataPartTest, ReaderErrorsPassThrough)
{
    // The model element is never closed. The text is not empty, so it reaches the parser, whose
    // own exception type must arrive unwrapped.
    std::vector<opc::model::Part> const parts = dataPart("<kz:model xmlns:kz=\"urn:kz:core:xml:1\">");
    EXPECT_THROW(readDataModel(comparisons::opc::PartRange(parts)), kz::core::io::XmlParseError);
}

// A part found damaged only while it is read (the package opened) names its package file, so that
// the bad one of two or three packages can be told.
TEST_F(DataPartTest, DamageFoundWhileReadingNamesThePackageFile)
{
    std::string const path = dir.file("damaged.zip");
    writeDataPackage(path, toXml(RequirementSetSpec{}));
    // Changes the recorded checksum after the package is written, so the package still opens and
    // the mismatch surfaces when the part is read.
    patchEntryCrc(path, "vordastore/data.xml", 0x12345678);
    opc::model::Package package(opc::zippackage::ZipPhysicalPackage(kb::i18n::to_ustring(path), true));
    package.open(opc::model::OpenMode::Read);
    // Fetched by name, since acceptedParts would write a fresh, undamaged package.
    std::vector<opc::model::Part> const parts{package.getPart(kDataPartOpcName)};
    EXPECT_THAT([&] { readDataModel(comparisons::opc::PartRange(parts)); },
                ::testing::ThrowsMessage<opc::PackageError>(HasSubstr(
                    "CRC mismatch in part: \"/vordastore/data.xml\" in package \"" + path + "\"")));
}

TEST_F(DataPartTest, FillsOnlyEmptyTypeNamesFromValidLinkTypes)
{
    LinkSetSpec set;
    set.linkTypes = {linkType(testUuid(1), "derives")};
    // This link leaves its type name at the helper's default while the next one sets it to empty
    // text; both must end up as "derives".
    LinkSpec named = link(1, 1, "named");
    named.linkType = testUuid(1);
    LinkSpec unnamed = link(2, 2, "unnamed");
    unnamed.linkType = testUuid(1);
    unnamed.typeName = "";
    LinkSpec kept = link(3, 3, "kept");
    kept.linkType = testUuid(1);
    kept.typeName = "refines";
    LinkSpec untyped = link(4, 4, "untyped");
    LinkSpec dangling = link(5, 5, "dangling");
    // No link type with this UUID is in the set, so there is no name to take; the name stays empty
    // and nothing is thrown.
    dangling.linkType = testUuid(99);
    set.links = {named, unnamed, kept, untyped, dangling};

    std::vector<opc::model::Part> const parts = dataPart(toXml(set));
    auto const loaded = readDataModel(comparisons::opc::PartRange(parts));
    vorda::datamodel::LinkSet const links(loaded.first);
    // The names are filled in the loaded model itself, through a const handle, and are read back
    // below through that same handle.
    fillMissingLinkTypeNames(links);

    std::vector<std::string> names;
    for (vorda::datamodel::Link const& l : links->getLinks())
        names.push_back(kb::i18n::to_string(l->getTypeName()));
    EXPECT_THAT(names, ::testing::ElementsAre("derives", "derives", "refines", "", ""));
}

} // namespace
