/*
 * Checks what isRequirementSetFile, isLinkSetFile and getRootElement answer for packages written
 * to a temporary folder. The first two look for a type name within the first 200 bytes of the data
 * part, while getRootElement parses the part into a model passed by the caller, so they can
 * disagree about one file. The fixture holds XML for a requirement set and for a link set; the
 * tests alter these texts, write them as packages and compare the answers. Several tests also
 * count the model's elements, because a load that returns nothing may still leave elements behind.
 */
#include "vorda/comparisons/file.hpp"

#include "support/data_part_builder.hpp"
#include "support/faulty_packages.hpp"
#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <kb/i18n.hpp>
#include <kz/core/model.hpp>
#include <vorda/datamodel/datamodel.hpp>

#include <boost/uuid/nil_generator.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vorda::testing;
using vorda::comparisons::file::getRootElement;
using vorda::comparisons::file::isLinkSetFile;
using vorda::comparisons::file::isRequirementSetFile;

// The result of getRootElement reduced to a value that a table can hold and EXPECT_EQ can compare.
enum class Root { None, RequirementSet, LinkSet };

// Returns a new model on each call, so element counts checked after a load start from zero.
kz::core::Model newModel()
{
    return kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation{},
                                   [] { return kz::core::DefaultWorkQueueFactory{}(); });
}

// Tells the kind by trying the typed wrappers in turn: one made from an element of another kind
// tests false. The optional has to be checked first, since it is dereferenced for the wrappers.
Root kindOf(boost::optional<kz::core::ModelElement> const& root)
{
    if (!root)
        return Root::None;
    if (vorda::datamodel::RequirementSet(*root))
        return Root::RequirementSet;
    if (vorda::datamodel::LinkSet(*root))
        return Root::LinkSet;
    // Records the failure without stopping the test, so a value must still be returned; None alone
    // would hide the unexpected element in cases that expect no root.
    ADD_FAILURE() << "a root of another kind";
    return Root::None;
}

// movedNeedle cuts this many bytes off the front of its input, so the XML passed there has to
// begin with a declaration of exactly this length.
std::string const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// xml with a comment after its declaration that moves `needle` to end at byte `end`.
std::string movedNeedle(std::string const& xml, std::string const& needle, std::size_t end)
{
    std::string const body = xml.substr(kDeclaration.size());
    // The offset the needle would have with an empty comment inserted: 39 bytes of declaration, 7
    // of comment marks, then its place in the body. The needle must occur in the body, and `end`
    // must be at least this offset plus the needle's length, or the unsigned subtraction below
    // wraps. For the 24-byte "datamodel.RequirementSet" and end 200, the padding is 200 - 24 - 46
    // = 130 spaces, less the needle's place in the body.
    std::size_t const start = kDeclaration.size() + std::string("<!---->").size() + body.find(needle);
    return kDeclaration + "<!--" + std::string(end - needle.size() - start, ' ') + "-->" + body;
}

class FileFunctionsTest : public ::testing::Test {
protected:
    FileFunctionsTest()
    {
        RequirementSetSpec requirements;
        requirements.displayText = "Brakes";
        requirements.rootItems = {item(1, "REQ-1"), item(2, "REQ-2")};
        requirementXml = toXml(requirements);

        LinkSetSpec links;
        links.displayText = "Trace";
        links.linkTypes = {linkType(testUuid(1), "derives")};
        LinkSpec unnamed = link(1, 1, "L-1");
        // The link refers to its type by the id declared above and sets no type name, which lets a
        // later test see "derives" being filled in on load.
        unnamed.linkType = testUuid(1);
        links.links = {unnamed};
        linkXml = toXml(links);
    }

    std::string path(std::string const& xml)
    {
        // The counter gives each call a file of its own (package1.vordax, package2.vordax), so one
        // test can hold several packages at once.
        std::string const file = dir.file("package" + std::to_string(++count) + ".vordax");
        writeDataPackage(file, xml);
        return file;
    }

    std::string requirementXml;
    std::string linkXml;
    TempDir dir;
    int count = 0;
};

TEST_F(FileFunctionsTest, KindAndRootOfReadablePackages)
{
    std::string const reqNeedle = "datamodel.RequirementSet";
    std::string const linkNeedle = "datamodel.LinkSet";
    struct Case {
        char const* label;
        std::string xml;
        bool requirementSet;
        bool linkSet;
        Root root;
    };
    // With its end at byte 200 the name just fits into the bytes searched; at 201 its last letter
    // falls outside and the kind is missed, though the root still loads. A name inside an XML
    // comment counts too, so both kind tests can be true for one file. Cutting off the last 20
    // bytes leaves the head intact but makes parsing fail.
    for (Case const& c : std::vector<Case>{
             {"requirement set", requirementXml, true, false, Root::RequirementSet},
             {"link set", linkXml, false, true, Root::LinkSet},
             {"needle ends at byte 200", movedNeedle(requirementXml, reqNeedle, 200), true, false,
              Root::RequirementSet},
             {"needle ends at byte 201", movedNeedle(requirementXml, reqNeedle, 201), false, false,
              Root::RequirementSet},
             {"link needle beyond 200 bytes", movedNeedle(linkXml, linkNeedle, 260), false, false, Root::LinkSet},
             {"part shorter than 200 bytes", wrapInModel("<vorda.datamodel.LinkSet/>"), false, true, Root::LinkSet},
             {"both names in the head", kDeclaration + "<!-- datamodel.LinkSet -->" +
                                            requirementXml.substr(kDeclaration.size()),
              true, true, Root::RequirementSet},
             {"two top-level elements",
              wrapInModel(toElementXml(RequirementSetSpec{}) + toElementXml(LinkSetSpec{})), true, true, Root::None},
             {"malformed XML", requirementXml.substr(0, requirementXml.size() - 20), true, false, Root::None},
         }) {
        SCOPED_TRACE(c.label);
        std::string const file = path(c.xml);
        kb::filesystem::path const packagePath(kb::i18n::to_ustring(file));
        EXPECT_EQ(isRequirementSetFile(packagePath), c.requirementSet);
        EXPECT_EQ(isLinkSetFile(packagePath), c.linkSet);
        // A new model per case keeps elements left by a refused document out of the next one.
        EXPECT_EQ(kindOf(getRootElement(newModel(), kb::i18n::to_ustring(file))), c.root);
    }
}

TEST_F(FileFunctionsTest, RootOfALinkSetHasItsTypeNamesFilled)
{
    kz::core::Model const model = newModel();
    auto const root = getRootElement(model, kb::i18n::to_ustring(path(linkXml)));
    ASSERT_EQ(kindOf(root), Root::LinkSet);
    vorda::datamodel::LinkSet const set(*root);
    // The root belongs to the model passed in, not to one made inside the call.
    EXPECT_EQ(root->get()->getModel(), model);
    ASSERT_EQ(set->getLinks().size(), 1u);
    EXPECT_EQ(set->getLinks().begin()->get()->getTypeName(), u"derives");

    // The model already holds the link set here. A root is still returned, so the demand for a
    // single top-level element concerns the document being read, not the whole model.
    auto const requirements = getRootElement(model, kb::i18n::to_ustring(path(requirementXml)));
    ASSERT_EQ(kindOf(requirements), Root::RequirementSet);
    EXPECT_EQ(vorda::datamodel::RequirementSet(*requirements)->getDisplayText(), u"Brakes");
}

TEST_F(FileFunctionsTest, RefusedDataLeavesWhatWasReadInTheModel)
{
    kz::core::Model const model = newModel();
    // The empty part goes first because it adds nothing; the two elements counted at the end
    // therefore come from the second document alone.
    EXPECT_FALSE(getRootElement(model, kb::i18n::to_ustring(path(""))));
    EXPECT_EQ(model->getElementCount(), 0u);

    std::string const two = wrapInModel(toElementXml(RequirementSetSpec{}) + toElementXml(LinkSetSpec{}));
    EXPECT_FALSE(getRootElement(model, kb::i18n::to_ustring(path(two))));
    EXPECT_EQ(model->getTopLevelElements().size(), 2u);
}

TEST_F(FileFunctionsTest, APathHoldingANulNamesNoFile)
{
    // The part before the NUL names a good package; the path as a whole names none.
    std::u16string const good = kb::i18n::to_ustring(path(requirementXml));
    // Proves that the package is readable under its plain name, so the refusals below are due to
    // the NUL.
    ASSERT_TRUE(isRequirementSetFile(kb::filesystem::path(good)));
    // The NUL is appended as a character, since a literal converted to a string would end at it.
    // One path ends in the NUL, the other continues after it.
    for (std::u16string const& withNul : {good + u'\0', good + u'\0' + u"x.vordax"}) {
        EXPECT_FALSE(isRequirementSetFile(kb::filesystem::path(withNul)));
        EXPECT_FALSE(isLinkSetFile(kb::filesystem::path(withNul)));
        kz::core::Model const model = newModel();
        EXPECT_FALSE(getRootElement(model, withNul));
        EXPECT_EQ(model->getElementCount(), 0u);
    }
}

TEST_F(FileFunctionsTest, FaultyPackagesAnswerFalseAndEmpty)
{
    for (PackageFault const fault : allPackageFaults()) {
        SCOPED_TRACE(describe(fault));
        std::string const file = dir.file(std::string("faulty-") + describe(fault));
        // Each faulty package is built from the requirement set XML, which is why isLinkSetFile
        // must be false whatever the fault.
        writeFaultyPackage(file, fault, requirementXml);
        kb::filesystem::path const packagePath(kb::i18n::to_ustring(file));
        // The kind tests read the head of the data part only, so a fault
        // further in (malformed XML, a CRC mismatch, a bomb) may still show
        // the kind; these must answer all the same.
        bool const requirementSet = isRequirementSetFile(packagePath);
        bool const faultInTheHead = fault != PackageFault::MalformedXml && fault != PackageFault::CrcMismatch &&
                                    fault != PackageFault::ZipBomb;
        if (faultInTheHead) {
            EXPECT_FALSE(requirementSet);
        }
        EXPECT_FALSE(isLinkSetFile(packagePath));
        kz::core::Model const model = newModel();
        EXPECT_FALSE(getRootElement(model, packagePath.u16string()));
        // Unlike a document with two top-level elements, a faulty package must leave no partial
        // content in the model.
        EXPECT_EQ(model->getElementCount(), 0u);
    }
}

} // namespace
