/*
 * Feeds XML texts to XmlParser and checks either the model elements that come out or the error
 * that is raised. Bodies are mostly wrapped by document(), which fixes the line numbers that error
 * checks rely on, and mostly read through parse(), which runs a fresh parser over a model supplied
 * by the test. One large example covers the whole format and is later the raw material for random
 * byte mutations. A table of malformed texts drives a parameterised test that checks message, line
 * and an untouched model. The tests share constant texts and the registration of the test classes,
 * and otherwise work on models of their own.
 */
#include "test_classes.hpp"

#include "kz/core/io/xml_parser.hpp"
#include "kz/core/model.hpp"
#include "vorda/datamodel/datamodel.hpp"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/uuid/string_generator.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace vorda::datamodel;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;
using kz::core::Model;
using kz::core::ModelElement;
using kz::core::io::XmlParseError;
using kz::core::io::XmlParser;

// Turns the usual hyphenated text into a uuid so that ids can be compared as values. The Boost
// generator throws on text that is no uuid, so a typing mistake in a test surfaces as an exception
// and not as a failed comparison.
boost::uuids::uuid uuid(char const* text) { return boost::uuids::string_generator()(text); }

// A document around body lines; the first body line is line 3.
std::string document(std::string const& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kz:model xmlns:kz=\"urn:kz:core:xml:1\">\n" +
           body + "\n</kz:model>\n";
}

// Reads a text into the given model and returns the top-level elements of that text. The model is
// filled although it is passed as const, because the constness covers the handle and not the
// elements behind it. A parse error passes through to the caller.
std::vector<ModelElement> parse(Model const& model, std::string const& text)
{
    XmlParser parser;
    // The model has to be set before parseString, which otherwise throws std::logic_error, as
    // NeedsAModel checks.
    parser.setModel(model);
    parser.parseString(text);
    // Lists what this parse added and not what the model held before. After a second parse into
    // the same model the result has one entry while the model has two, see
    // ReadsIntoAModelThatHoldsElementsAlready. The list is returned by value, so it outlives the
    // local parser.
    return parser.getTopLevelElements();
}

// One document with the constructs that ReadsEveryConstructOfTheFormat checks one by one. Several
// are placed on purpose for an order of resolution: the proxy in rootItems and the linkType of
// link 2 both name elements that come later, link key 2 stands before key -1, and one linkType
// names an id that no element has. MutatedDocumentsAreReadOrRefusedCleanly starts from the same
// text, so an edit here changes all of its mutated inputs and also the element count expected
// below.
std::string const fullExample = document(R"(  <vorda.datamodel.RequirementSet kz:id="7c9e6679-7425-40de-944b-e07fc1f90ae7" displayText="Brakes &amp; more">
    <rootItems>
      <vorda.datamodel.RequirementItem kz:id="11111111-1111-4111-8111-111111111111" number="12" keyText="REQ-12"
          keyTime="2021-03-04T10:22:33" changeStamp="3" changeText="The brake shall &#x2603;&#10;stop" displayText="Brake">
        <children>
          <vorda.datamodel.RequirementItem kz:id="22222222-2222-4222-8222-222222222222" number="-7" keyText="REQ-7"
              keyTime="2021-03-04T10:22:33.5" changeStamp="9000000000" changeText="" displayText="Pad"/>
        </children>
        <comments>
          <vorda.datamodel.Comment keyTime="2021-03-05T08:00:00" keyText="anna" displayText="Needs a figure"/>
          <vorda.datamodel.Comment keyTime="2021-03-06T09:30:00" keyText="bert" displayText="&lt;done&gt;"/>
        </comments>
        <keywords><kz:v>safety</kz:v><kz:v><![CDATA[a<b]]></kz:v><kz:v/></keywords>
        <attributeItems>
          <vorda.datamodel.StringAttributeItem kz:key="ASIL" keyText="ASIL" value="D"/>
          <vorda.datamodel.IntegerAttributeItem kz:key="Cost" keyText="Cost" value="42"/>
          <vorda.datamodel.DateAttributeItem kz:key="Due" keyText="Due"/>
        </attributeItems>
      </vorda.datamodel.RequirementItem>
      <kz:proxy class="vorda.datamodel.RequirementItem" href="#33333333-3333-4333-8333-333333333333"/>
    </rootItems>
    <attributeRegistry>
      <vorda.datamodel.AttributeRegistry kz:key="ASIL" keyText="ASIL" integerField="4" description="Safety level"/>
    </attributeRegistry>
  </vorda.datamodel.RequirementSet>
  <vorda.datamodel.RequirementItem kz:id="33333333-3333-4333-8333-333333333333" number="5" keyText="REQ-5"/>
  <vorda.datamodel.LinkSet displayText="Traces">
    <links>
      <vorda.datamodel.Link kz:key="2" number="2" keyText="L-2" linkType="#aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa">
        <source><vorda.datamodel.LinkableItem displayText="REQ-12 Brake" setName="Brakes" itemKey="12"/></source>
        <dest><vorda.datamodel.Reference targetSet="Tests" targetKey="T-1" targetText="Brake test"/></dest>
        <comments/>
      </vorda.datamodel.Link>
      <vorda.datamodel.Link kz:key="-1" number="1" typeName="refines" linkType="#bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb">
        <source><vorda.datamodel.LinkableItem/></source>
        <dest><vorda.datamodel.Reference/></dest>
      </vorda.datamodel.Link>
    </links>
    <linkTypes>
      <vorda.datamodel.LinkType kz:id="aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa" name="verifies"/>
    </linkTypes>
  </vorda.datamodel.LinkSet>)");

TEST(XmlParser, ReadsEveryConstructOfTheFormat)
{
    Model const model = kztest::newModel();
    std::vector<ModelElement> const topLevel = parse(model, fullExample);
    // The three are the set, the item whose id starts with 3333 and the link set. Nested elements
    // are reached through their containers and are not listed. The assertion has to stop the test
    // here, since the code below indexes topLevel up to 2.
    ASSERT_EQ(topLevel.size(), 3u);
    EXPECT_EQ(model->getTopLevelElements(), topLevel);

    // The typed handle is built from a general ModelElement, and the assertion that follows keeps
    // the test from going through an empty handle.
    RequirementSet const set(topLevel[0]);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->getUuid(), uuid("7c9e6679-7425-40de-944b-e07fc1f90ae7"));
    EXPECT_EQ(set->getDisplayText(), u"Brakes & more");
    ASSERT_EQ(set->getRootItems().size(), 2u);

    // Takes the first root item, which is written out in full. The second one is the proxy and is
    // checked further down, once the top-level item it names is at hand.
    RequirementItem const item = *set->getRootItems().begin();
    EXPECT_EQ(item->getNumber(), 12);
    EXPECT_EQ(item->getKeyText(), u"REQ-12");
    EXPECT_EQ(item->getKeyTime(), time_from_string("2021-03-04 10:22:33"));
    EXPECT_EQ(item->getChangeStamp(), 3);
    // Both character references are replaced by their characters: &#x2603; becomes the single
    // character U+2603 and &#10; a real line feed. XML turns a line feed typed directly into an
    // attribute value into a space, so the reference is the way to keep one.
    EXPECT_EQ(item->getChangeText(), u"The brake shall \u2603\nstop");
    EXPECT_EQ(item->getContainer(), ModelElement(set));

    ASSERT_EQ(item->getChildren().size(), 1u);
    RequirementItem const child = *item->getChildren().begin();
    EXPECT_EQ(child->getNumber(), -7);
    // The fraction of a second is a decimal part and not a count of small units: ".5" gives 500000
    // microseconds, not 5.
    EXPECT_EQ(child->getKeyTime(), time_from_string("2021-03-04 10:22:33.500000"));
    // 9000000000 is above 2147483647, the largest 32-bit signed value, so this shows that
    // changeStamp is read as a wider integer than number, for which the table refuses 2147483648.
    EXPECT_EQ(child->getChangeStamp(), 9000000000);
    EXPECT_EQ(child->getContainer(), ModelElement(item));
    // A contained element knows its container and also the property that holds it. Both are set by
    // the parser from the nesting alone, as the document has no attribute for either.
    EXPECT_EQ(child->getContainingProperty()->getName(), u"children");
    EXPECT_FALSE(child->hasComments());

    ASSERT_TRUE(item->hasComments());
    // Copied into a vector so that the comments can be indexed, in document order.
    std::vector<Comment> const comments(item->getComments().begin(), item->getComments().end());
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0]->getKeyText(), u"anna");
    EXPECT_EQ(comments[0]->getKeyTime(), time_from_string("2021-03-05 08:00:00"));
    EXPECT_EQ(comments[1]->getDisplayText(), u"<done>");
    // The comments carry no kz:id, so the uuids seen here are generated by the read, and they
    // differ from one another.
    EXPECT_FALSE(comments[0]->getUuid().is_nil());
    EXPECT_NE(comments[0]->getUuid(), comments[1]->getUuid());

    ASSERT_TRUE(item->hasKeywords());
    // Keywords are plain strings wrapped in kz:v elements and keep their document order. The
    // second one is a CDATA section, in which "a<b" is text and the less-than sign starts no tag.
    EXPECT_EQ(std::vector<std::u16string>(item->getKeywords().begin(), item->getKeywords().end()),
              (std::vector<std::u16string>{u"safety", u"a<b", u""}));

    ASSERT_TRUE(item->hasAttributeItems());
    std::vector<std::u16string> keys;
    std::vector<std::u16string> classes;
    // An explicit iterator is used because the map key is available from the iterator through
    // key(), while dereferencing it gives the element alone.
    for (auto it = item->getAttributeItems().begin(); it != item->getAttributeItems().end(); ++it) {
        keys.push_back(it.key());
        classes.push_back((*it)->getClass()->getName());
    }
    EXPECT_EQ(keys, (std::vector<std::u16string>{u"ASIL", u"Cost", u"Due"}));
    // The property is declared for attribute items in general, yet each entry keeps the concrete
    // class that its tag names. The class decides how the value attribute is read: "42" becomes a
    // 32-bit integer in an IntegerAttributeItem, while "D" stays text in a StringAttributeItem.
    EXPECT_EQ(classes, (std::vector<std::u16string>{u"StringAttributeItem", u"IntegerAttributeItem",
                                                    u"DateAttributeItem"}));
    auto const& items = item->getAttributeItems();
    EXPECT_EQ((*items.find(u"ASIL"))->getValue().getValue<std::u16string>(), u"D");
    EXPECT_EQ((*items.find(u"Cost"))->getValue().getValue<std::int32_t>(), 42);
    // The Due item has no value attribute. It is still created and found by its key, and its value
    // reports the kind NoValue instead of some default date.
    EXPECT_EQ((*items.find(u"Due"))->getValue().getKindCode(), kz::core::Value::NoValue);

    ASSERT_TRUE(set->hasAttributeRegistry());
    AttributeRegistry const registry = *set->getAttributeRegistry().begin();
    EXPECT_EQ(registry->getKeyText(), u"ASIL");
    EXPECT_EQ(registry->getIntegerField(), 4);
    EXPECT_EQ(registry->getDescription(), u"Safety level");

    // The proxy stands for the top-level item and resolves to it.
    RequirementItem const topItem(topLevel[1]);
    ASSERT_TRUE(topItem);
    EXPECT_EQ(*std::next(set->getRootItems().begin()), topItem);

    LinkSet const links(topLevel[2]);
    ASSERT_TRUE(links);
    std::vector<int> linkKeys;
    for (auto it = links->getLinks().begin(); it != links->getLinks().end(); ++it) linkKeys.push_back(it.key());
    // The document gives key 2 first and key -1 second, but iteration yields -1, 2. The keys are
    // thus ordered as integers and not by their place in the document.
    EXPECT_EQ(linkKeys, (std::vector<int>{-1, 2}));
    Link const verified = *links->getLinks().find(2);
    Link const dangling = *links->getLinks().find(-1);
    // The link type comes later in the document than the link referring to it.
    ASSERT_TRUE(verified->getLinktype());
    EXPECT_EQ(verified->getLinktype()->getName(), u"verifies");
    // The id that starts with bbbb belongs to no element. A reference to an unknown uuid is no
    // error: the link is read and its type stays empty. A reference to an existing element of the
    // wrong class is refused, see ReferenceToAnElementOfAnotherClass.
    EXPECT_FALSE(dangling->getLinktype());
    EXPECT_EQ(dangling->getTypeName(), u"refines");
    EXPECT_EQ(verified->getSource()->getDisplayText(), u"REQ-12 Brake");
    EXPECT_EQ(verified->getSource()->getSetName(), u"Brakes");
    EXPECT_EQ(verified->getSource()->getItemKey(), u"12");
    EXPECT_EQ(verified->getDest()->getTargetSet(), u"Tests");
    EXPECT_EQ(verified->getDest()->getTargetKey(), u"T-1");
    EXPECT_EQ(verified->getDest()->getTargetText(), u"Brake test");
    // Two calls have to return the same element, which would fail if the getter built a new one on
    // each access.
    EXPECT_EQ(verified->getSource(), verified->getSource());
    // Being present and being empty are different states. The link with key 2 has an empty
    // comments element, so hasComments is true and the collection has no entries, while the other
    // link omits the element and reports false.
    EXPECT_TRUE(verified->hasComments());
    EXPECT_TRUE(verified->getComments().empty());
    EXPECT_FALSE(dangling->hasComments());
    EXPECT_FALSE(verified->hasKeywords());

    // The child is two levels below a top-level element and is still found by its id, so the
    // lookup covers contained elements as well.
    EXPECT_EQ(model->findElement(uuid("22222222-2222-4222-8222-222222222222")), ModelElement(child));
    // Every element but the proxy: set, 2 items, 2 comments, 3 attribute
    // items, 1 registry, the top-level item, link set, 2 links with 2 ends
    // each, 1 link type.
    EXPECT_EQ(model->getElementCount(), 18u);
}

TEST(XmlParser, ReadsTextsOfEveryLengthOfUtf8Sequence)
{
    Model const model = kztest::newModel();
    // The literal is split after \x9F because a hexadecimal escape takes as many hex digits as
    // follow, and the letter e would become part of it. The text mixes characters of one, two,
    // three and four bytes, in an attribute and in element text.
    std::vector<ModelElement> const read = parse(model, document(
        "<vorda.datamodel.RequirementItem displayText='Gr\xC3\xB6\xC3\x9F" "e \xE2\x98\x83 \xF0\x9D\x84\x9E!' "
        "keyText='plain'><keywords><kz:v>\xF0\x9D\x84\x9E&amp;\xC3\xA9</kz:v></keywords>"
        "</vorda.datamodel.RequirementItem>"));
    RequirementItem const item(read.at(0));
    // The 17 bytes of UTF-8 become 11 UTF-16 units. U+1D11E takes four bytes in the document and
    // two units, a surrogate pair, in the string.
    EXPECT_EQ(item->getDisplayText(), u"Gr\u00F6\u00DFe \u2603 \U0001D11E!");
    EXPECT_EQ(item->getKeyText(), u"plain");
    // An entity reference stands directly between a four-byte and a two-byte character, so the
    // replacement of &amp; must leave the neighbouring sequences intact.
    EXPECT_EQ(*item->getKeywords().begin(), u"\U0001D11E&\u00E9");
}

TEST(XmlParser, ReadsIntoAModelThatHoldsElementsAlready)
{
    Model const model = kztest::newModel();
    parse(model, document(R"(<vorda.datamodel.LinkType kz:id="aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa" name="x"/>)"));
    // The linkType names an element that came with the first document. The link below gets its
    // type only if references are looked up in the whole model and not just among the elements of
    // the current text.
    std::vector<ModelElement> const second = parse(model, document(R"(<vorda.datamodel.LinkSet><links>
  <vorda.datamodel.Link kz:key="1" linkType="#aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa">
    <source><vorda.datamodel.LinkableItem/></source><dest><vorda.datamodel.Reference/></dest>
  </vorda.datamodel.Link></links></vorda.datamodel.LinkSet>)"));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ((*LinkSet(second[0])->getLinks().begin())->getLinktype()->getName(), u"x");
    EXPECT_EQ(model->getTopLevelElements().size(), 2u);
}

TEST(XmlParser, AnEmptyModelElementListsNothing)
{
    Model const model = kztest::newModel();
    EXPECT_TRUE(parse(model, "<kz:model xmlns:kz='urn:kz:core:xml:1'/>").empty());
    // The prefix differs from the usual kz but is bound to the same namespace, and that binding
    // decides whether the document element is accepted. The table has the opposite case,
    // WrongNamespace, where the usual prefix is bound to another namespace and is refused.
    EXPECT_TRUE(parse(model, "<k:model xmlns:k='urn:kz:core:xml:1'><!-- nothing --></k:model>").empty());
    // Comments may begin with an extra hyphen, hold single hyphens or be empty. Only a double
    // hyphen inside, or an end in three hyphens, is refused, as the table cases on comments show.
    EXPECT_TRUE(parse(model, "<?xml version='1.0' encoding='utf-8' standalone='yes' ?><!--- a - b -->"
                             "<kz:model xmlns:kz='urn:kz:core:xml:1'><!----></kz:model>")
                    .empty());
}

TEST(XmlParser, NeedsAModel)
{
    XmlParser parser;
    EXPECT_THROW(parser.parseString(document("")), std::logic_error);
}

// One faulty text with the error it has to cause. The name becomes part of the test name, so it
// must be unique in the table and made of ASCII letters and digits, as GoogleTest requires. Line
// is counted from 1 over the whole text, including the two lines that document() puts in front.
struct MalformedCase {
    char const* name;
    std::string text;
    char const* fault; // a part of the message
    std::size_t line;
};

// A link with both its ends, with the given key attribute.
std::string linkWith(std::string const& keyAttribute)
{
    // The key attribute is pasted straight after the tag name, so a non-empty argument has to
    // start with a space. Source and dest are both present because a link without its source is
    // refused for that reason, and the map key cases would then not isolate the fault in the key.
    return "<vorda.datamodel.Link" + keyAttribute + "><source><vorda.datamodel.LinkableItem/></source>" +
           "<dest><vorda.datamodel.Reference/></dest></vorda.datamodel.Link>";
}

// Defined before malformedCases because objects in one source file are initialised in the order of
// their definitions, and the table builds one of its texts from this string.
std::string const link = linkWith(" kz:key='1'");

std::vector<MalformedCase> const malformedCases = {
    {"MalformedXml", document("<vorda.datamodel.LinkType>\n</kz:model>"), "malformed XML", 4},
    {"Empty", "", "document element", 1},
    {"WrongDocumentElement", "<model xmlns:kz='urn:kz:core:xml:1'/>", "not kz:model", 1},
    {"WrongNamespace", "<kz:model xmlns:kz='urn:other'/>", "not kz:model", 1},
    {"TwoDocumentElements", "<kz:model xmlns:kz='urn:kz:core:xml:1'/>\n<kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "more than one document element", 2},
    {"TextOutsideDocumentElement", "<kz:model xmlns:kz='urn:kz:core:xml:1'/>\ntext", "", 2},
    {"DocumentType",
     "<?xml version='1.0'?>\n<!DOCTYPE kz:model [<!ENTITY x 'y'>]>\n<kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "document type declaration", 2},
    {"OtherEncoding", "<?xml version='1.0' encoding='ISO-8859-1'?>\n<kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "encoding 'ISO-8859-1'", 1},
    {"UnknownClass", document("\n<vorda.datamodel.Nope/>"), "unknown class 'vorda.datamodel.Nope'", 4},
    {"AbstractClass", document("<vorda.datamodel.AttributeItem/>"), "abstract", 3},
    {"ElementInUnknownNamespace", document("<x:Foo xmlns:x='urn:x'/>"), "unknown namespace", 3},
    {"UndeclaredPrefix", document("<x:Foo/>"), "prefix 'x' is not declared", 3},
    {"KzElementOutOfPlace", document("<kz:v/>"), "not allowed here", 3},
    {"UnknownPropertyAttribute", document("<vorda.datamodel.LinkType\n foo='1'/>"), "no property 'foo'", 4},
    {"UnknownPropertyElement", document("<vorda.datamodel.LinkSet>\n<bogus/></vorda.datamodel.LinkSet>"),
     "no property 'bogus'", 4},
    {"UnknownKzAttribute", document("<vorda.datamodel.LinkType kz:name='x'/>"), "unknown attribute 'kz:name'", 3},
    {"AttributeInUnknownNamespace", document("<vorda.datamodel.LinkType xmlns:x='urn:x' x:name='x'/>"),
     "unknown namespace", 3},
    {"IntegerThatIsNoNumber", document("<vorda.datamodel.RequirementItem number='12a'/>"),
     "value '12a' does not fit property 'number'", 3},
    {"IntegerOutOfRange", document("<vorda.datamodel.RequirementItem number='2147483648'/>"), "does not fit", 3},
    {"LongWithPlusSign", document("<vorda.datamodel.RequirementItem changeStamp='+1'/>"), "does not fit", 3},
    {"NoSuchDay", document("<vorda.datamodel.Comment keyTime='2021-02-30T00:00:00'/>"), "does not fit", 3},
    {"DateWithoutTime", document("<vorda.datamodel.Comment keyTime='2021-02-03'/>"), "does not fit", 3},
    {"BooleanThatIsNoBoolean", document("<test.Folder flag='yes'/>"), "value 'yes' does not fit property 'flag'", 3},
    {"KeywordNotInKzV", document("<vorda.datamodel.RequirementItem><keywords>\n<v/></keywords>"
                                 "</vorda.datamodel.RequirementItem>"),
     "holds <kz:v> values", 4},
    {"KzVHoldingAnElement", document("<vorda.datamodel.RequirementItem><keywords><kz:v>\n<b/></kz:v></keywords>"
                                     "</vorda.datamodel.RequirementItem>"),
     "holds text only", 4},
    {"IdThatIsNoUuid", document("<vorda.datamodel.LinkType kz:id='123'/>"), "kz:id '123' is not a uuid", 3},
    {"IdTwice", document("<vorda.datamodel.LinkType kz:id='aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa'/>\n"
                         "<vorda.datamodel.LinkType kz:id='AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA'/>"),
     "occurs twice", 4},
    {"MapKeyMissing", document("<vorda.datamodel.LinkSet><links>\n" + linkWith("") +
                               "</links></vorda.datamodel.LinkSet>"),
     "has no kz:key", 4},
    {"MapKeyTwice", document("<vorda.datamodel.LinkSet><links>" + link + "\n" + link + "</links></vorda.datamodel.LinkSet>"),
     "kz:key '1' occurs twice in property 'links'", 4},
    {"IntegerMapKeyThatIsNoNumber", document("<vorda.datamodel.LinkSet><links>" + linkWith(" kz:key='x'") +
                                             "</links></vorda.datamodel.LinkSet>"),
     "kz:key 'x' is not an integer", 3},
    {"MapKeyOutsideAMap", document("<vorda.datamodel.LinkType kz:key='x'/>"), "kz:key is only allowed", 3},
    {"AttributeTwice", document("<vorda.datamodel.LinkType name='a'\n name='b'/>"), "attribute 'name' is given twice", 4},
    {"PropertyElementTwice", document("<vorda.datamodel.RequirementItem><comments/>\n<comments/>"
                                      "</vorda.datamodel.RequirementItem>"),
     "property 'comments' is given twice", 4},
    {"PrimitiveWrittenAsElement", document("<vorda.datamodel.LinkType><name/></vorda.datamodel.LinkType>"),
     "written as an attribute", 3},
    {"CollectionWrittenAsAttribute", document("<vorda.datamodel.RequirementItem children='x'/>"),
     "written as a child element", 3},
    {"ClassThatDoesNotFitTheProperty", document("<vorda.datamodel.RequirementSet><rootItems>\n"
                                                "<vorda.datamodel.Comment/></rootItems></vorda.datamodel.RequirementSet>"),
     "does not fit property 'rootItems'", 4},
    {"TwoElementsInASingleProperty",
     document("<vorda.datamodel.LinkSet><links><vorda.datamodel.Link kz:key='1'><source>"
              "<vorda.datamodel.LinkableItem/>\n<vorda.datamodel.LinkableItem/></source></vorda.datamodel.Link>"
              "</links></vorda.datamodel.LinkSet>"),
     "holds a single element", 4},
    {"RequiredElementMissing", document("<vorda.datamodel.LinkSet><links>\n<vorda.datamodel.Link kz:key='1'>"
                                        "<dest><vorda.datamodel.Reference/></dest></vorda.datamodel.Link>"
                                        "</links></vorda.datamodel.LinkSet>"),
     "lacks its required property 'source'", 4},
    {"ReferenceThatIsNoReference", document("<vorda.datamodel.LinkSet><links><vorda.datamodel.Link kz:key='1'\n"
                                            " linkType='aaaa'/></links></vorda.datamodel.LinkSet>"),
     "reference 'aaaa' of property 'linkType'", 4},
    {"ReferenceToAnElementOfAnotherClass",
     document("<vorda.datamodel.LinkSet><links>\n<vorda.datamodel.Link kz:key='1' "
              "linkType='#aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa'><source><vorda.datamodel.LinkableItem "
              "kz:id='aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa'/></source><dest><vorda.datamodel.Reference/></dest>"
              "</vorda.datamodel.Link></links></vorda.datamodel.LinkSet>"),
     "names an element of class 'vorda.datamodel.LinkableItem'", 4},
    {"ProxyInAMap", document("<vorda.datamodel.RequirementItem><attributeItems>\n<kz:proxy "
                             "class='vorda.datamodel.StringAttributeItem' href='#x'/></attributeItems>"
                             "</vorda.datamodel.RequirementItem>"),
     "kz:proxy is only allowed", 4},
    {"ProxyWithoutHref", document("<vorda.datamodel.RequirementSet><rootItems>\n<kz:proxy "
                                  "class='vorda.datamodel.RequirementItem'/></rootItems></vorda.datamodel.RequirementSet>"),
     "no attribute 'href'", 4},
    {"ProxyOfUnknownClass", document("<vorda.datamodel.RequirementSet><rootItems>\n<kz:proxy class='Nope' href='#x'/>"
                                     "</rootItems></vorda.datamodel.RequirementSet>"),
     "unknown class 'Nope'", 4},
    {"ProxyThatDoesNotFit", document("<vorda.datamodel.RequirementSet><rootItems>\n<kz:proxy "
                                     "class='vorda.datamodel.Comment' href='#x'/></rootItems></vorda.datamodel.RequirementSet>"),
     "does not fit property 'rootItems'", 4},
    {"TextInAnElement", document("<vorda.datamodel.RequirementSet><rootItems>\nhello</rootItems>"
                                 "</vorda.datamodel.RequirementSet>"),
     "unexpected text", 4},
    {"InvalidUtf8", document("<vorda.datamodel.LinkType\n name='\xC3\x28'/>"), "invalid UTF-8", 4},
    // The text is parsed in place, which overwrites some line feeds (after a
    // name, inside a value); lines still count them all.
    {"FaultAfterLineFeedsTheParseOverwrites", document("<vorda.datamodel.LinkType\nname='a\nb'\n foo='1'/>"),
     "no property 'foo'", 6},
    {"EncodedSurrogate", document("<vorda.datamodel.LinkType name='\xED\xA0\x80'/>"), "surrogate", 3},
    {"ControlCharacter", document("<vorda.datamodel.LinkType name='\x01'/>"), "U+0001 is not allowed", 3},
    {"UnknownEntity", document("<vorda.datamodel.LinkType\n name='&nbsp;'/>"), "entity reference '&nbsp;'", 4},
    {"BareAmpersand", document("<vorda.datamodel.LinkType name='a & b'/>"), "'&' that starts no entity", 3},
    {"ReferenceToAForbiddenCharacter", document("<vorda.datamodel.LinkType name='&#0;'/>"),
     "names a character XML does not allow", 3},
    {"LessThanInAttribute", document("<vorda.datamodel.LinkType name='a<b'/>"), "", 3},
    {"NamespaceDeclaredTwice", "<kz:model xmlns:kz='urn:kz:core:xml:1'\n xmlns:kz='urn:kz:core:xml:1'/>",
     "attribute 'xmlns:kz' is given twice", 2},
    {"NameWithEmptyPrefix", document("<vorda.datamodel.LinkType\n :name='x'/>"), "':name' is not a valid qualified name", 4},
    {"NameWithEmptyLocalPart", document("<vorda.datamodel.LinkType\n xmlns:='urn:x'/>"), "not a valid qualified name", 4},
    {"NameWithTwoColons", document("<x:a:b xmlns:x='urn:x'/>"), "'x:a:b' is not a valid qualified name", 3},
    {"ReservedPrefixRebound", document("<vorda.datamodel.LinkType xmlns:xml='urn:x'/>"), "reserved prefix", 3},
    {"DeclarationAfterAComment", "<!-- c -->\n<?xml version='1.0'?><kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "XML declaration is not at the start", 2},
    {"DeclarationAfterWhiteSpace", "\n<?xml version='1.0'?><kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "XML declaration is not at the start", 2},
    {"DeclarationTwice", "<?xml version='1.0'?>\n<?xml version='1.0'?><kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "XML declaration is not at the start", 2},
    {"DeclarationWithoutVersion", "<?xml encoding='UTF-8'?><kz:model xmlns:kz='urn:kz:core:xml:1'/>", "no version", 1},
    {"EncodingBeforeVersion", "<?xml encoding='UTF-8'\n version='1.0'?><kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "'version' comes after 'encoding'", 2},
    {"StandaloneBeforeEncoding",
     "<?xml version='1.0' standalone='yes'\n encoding='UTF-8'?><kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "'encoding' comes after 'standalone'", 2},
    {"PseudoAttributeTwice", "<?xml version='1.0'\n version='1.0'?><kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "'version' is given twice", 2},
    {"UnknownPseudoAttribute", "<?xml version='1.0'\n author='x'?><kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "unknown pseudo-attribute 'author'", 2},
    {"StandaloneNeitherYesNorNo", "<?xml version='1.0'\n standalone='Yes'?><kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "standalone 'Yes' is neither 'yes' nor 'no'", 2},
    {"DoubleHyphenInAComment", document("<vorda.datamodel.LinkType/><!-- a\n-- b -->"), "'--' within a comment", 4},
    {"DoubleHyphenInACommentBeforeTheDocumentElement", "<!-- a -- b -->\n<kz:model xmlns:kz='urn:kz:core:xml:1'/>",
     "'--' within a comment", 1},
    {"CommentEndingInThreeHyphens", document("<vorda.datamodel.RequirementItem><keywords><kz:v>a<!-- b\n--->"
                                             "</kz:v></keywords></vorda.datamodel.RequirementItem>"),
     "a comment ends with '--->'", 4},
    // Control characters from the document are escaped in messages.
    {"ValueWithALineBreak", document("<vorda.datamodel.RequirementItem number='1&#10;&#x9B;2J'/>"),
     "value '1\\x0A\\xC2\\x9B2J' does not fit", 3},
    {"NameWithAControlCharacter", document("<vorda.datamodel.\xC2\x9B/>"), "unknown class 'vorda.datamodel.\\xC2\\x9B'", 3},
    {"EntityReferenceWithALineBreak", document("<vorda.datamodel.RequirementItem><keywords><kz:v>&a\nb;</kz:v>"
                                               "</keywords></vorda.datamodel.RequirementItem>"),
     "entity reference '&a\\x0Ab;'", 3},
};

bool hasControlCharacter(std::string const& message)
{
    // The cast is needed because char may be signed. The byte 0xC3 would then be negative and less
    // than 0x20, and ordinary UTF-8 text in a message would count as control characters.
    return std::any_of(message.begin(), message.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Has no state of its own. It turns every row of malformedCases into a separate test, so one
// failing row does not hide the others.
class XmlParserRefuses : public testing::TestWithParam<MalformedCase> {};

// The class registration has to come before the parse because BooleanThatIsNoBoolean uses
// test.Folder. Without it the parser could report an unknown class in place of the value that does
// not fit.
TEST_P(XmlParserRefuses, NamingTheFaultAndItsPlaceAndLeavingTheModelEmpty)
{
    kztest::Folder::metaClass(); // the test classes are registered on first use
    MalformedCase const& malformed = GetParam();
    Model const model = kztest::newModel();
    XmlParser parser;
    parser.setModel(model);
    try {
        parser.parseString(malformed.text);
        // Reached only if parseString returns normally. FAIL ends the test at once, so the checks
        // on the empty model do not add follow-up failures.
        FAIL() << "no error";
    } catch (XmlParseError const& error) {
        // The expected fault is searched as a part of the message, so the wording around it can
        // change without breaking the table.
        EXPECT_NE(std::string(error.what()).find(malformed.fault), std::string::npos) << error.what();
        EXPECT_FALSE(hasControlCharacter(error.what())) << error.what();
        EXPECT_EQ(error.getLine(), malformed.line) << error.what();
        // The line is checked twice, once as a number from getLine and once in the message, since
        // a user may see the message alone.
        EXPECT_NE(std::string(error.what()).find("line " + std::to_string(malformed.line)), std::string::npos);
    }
    // A refusal drops everything the parse had built before it met the fault, in the model and in
    // the parser's own list. In IdTwice, for example, the first link type is complete when the
    // second is refused, and the count is still 0.
    EXPECT_EQ(model->getElementCount(), 0u);
    EXPECT_TRUE(model->getTopLevelElements().empty());
    EXPECT_TRUE(parser.getTopLevelElements().empty());
}

// The last argument replaces the running number in the test name by the name of the case, so a
// failure can be found in the table directly.
INSTANTIATE_TEST_SUITE_P(Cases, XmlParserRefuses, testing::ValuesIn(malformedCases),
                         [](testing::TestParamInfo<MalformedCase> const& info) { return info.param.name; });

// The text is checked in blocks of bytes: a fault is found, and placed, at
// any distance from the start, behind white space, line breaks and
// characters of several bytes alike.
TEST(XmlParser, FindsAFaultyCharacterWhereverItLies)
{
    struct Fault {
        std::string bytes;
        char const* description;
    };
    // Each entry fails for another reason: two control characters, a byte that starts no sequence,
    // a lead byte followed by the plain character "(", and a well-formed sequence for a character
    // that XML does not allow.
    std::vector<Fault> const faults = {{"\x01", "U+0001 is not allowed"},
                                       {"\x1F", "U+001F is not allowed"},
                                       {"\xFF", "cannot start a character"},
                                       {"\xC3(", "bad continuation byte"},
                                       {"\xEF\xBF\xBE", "U+FFFE is not allowed"}};
    std::vector<std::string> const fillers = {"a", " ", "\t", "\xC3\xA9", "\xE2\x98\x83", "\xF0\x9F\x98\x80"};
    for (Fault const& fault : faults)
        for (std::string const& filler : fillers)
            for (std::size_t count = 0; count < 70; ++count) {
                std::string before;
                for (std::size_t i = 0; i < count; ++i) before += filler;
                std::string const text = document("<vorda.datamodel.LinkType\r\n name='" + before + fault.bytes + "'/>");
                Model const model = kztest::newModel();
                try {
                    parse(model, text);
                    // Unlike FAIL this does not leave the test, so the remaining combinations are
                    // still tried.
                    ADD_FAILURE() << "no error with " << count << " fillers";
                } catch (XmlParseError const& error) {
                    EXPECT_NE(std::string(error.what()).find(fault.description), std::string::npos) << error.what();
                    EXPECT_EQ(error.getLine(), 4u) << error.what();
                    // Columns are counted in bytes from 1. The text " name='" takes columns 1 to
                    // 7, so the value begins at column 8. Two snowman fillers of three bytes each
                    // give 8 + 6 = 14. For a broken sequence the column is that of its first byte,
                    // not of the byte that does not fit.
                    EXPECT_EQ(error.getColumn(), 8 + before.size()) << error.what();
                }
            }
}

TEST(XmlParser, FailureLeavesAModelThatHeldElementsAsItWas)
{
    Model const model = kztest::newModel();
    parse(model, document("<vorda.datamodel.LinkType kz:id='aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa'/>"));
    // The second document is faulty at its very end, after elements that
    // refer to one another.
    EXPECT_THROW(parse(model, document(R"(<vorda.datamodel.LinkSet><links>)" + link +
                                       R"(</links></vorda.datamodel.LinkSet>
<vorda.datamodel.LinkType kz:id='aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa'/>)")),
                 XmlParseError);
    // Only the link type of the first document remains. Its id occurs once in each document, so
    // the clash shows that ids have to be unique across the model and not just within one text.
    EXPECT_EQ(model->getElementCount(), 1u);
    EXPECT_EQ(model->getTopLevelElements().size(), 1u);
}

TEST(XmlParser, RefusesDeepNestingWithoutRunningOutOfStack)
{
    // A level adds two nested elements, the item and its children property, and kz:model adds one
    // more. 499 levels give 499 * 2 + 1 = 999, just inside the limit of 1000, while 50000 give
    // 100001.
    for (std::size_t const levels : {499u, 50000u}) {
        std::string body;
        for (std::size_t i = 0; i < levels; ++i) body += "<vorda.datamodel.RequirementItem><children>";
        for (std::size_t i = 0; i < levels; ++i) body += "</children></vorda.datamodel.RequirementItem>";
        Model const model = kztest::newModel();
        if (levels * 2 + 1 <= 1000) {
            EXPECT_EQ(parse(model, document(body)).size(), 1u);
        } else {
            // EXPECT_THROW checks the type alone, so the inner handler looks at the message and
            // then throws the error on for the macro to see.
            EXPECT_THROW(
                {
                    try {
                        parse(model, document(body));
                    } catch (XmlParseError const& error) {
                        EXPECT_NE(std::string(error.what()).find("deeper than 1000"), std::string::npos);
                        throw;
                    }
                },
                XmlParseError);
            EXPECT_EQ(model->getElementCount(), 0u);
        }
    }
}

// The nil uuid names no element: an element read with it gets a fresh uuid,
// as one read without kz:id, and references to it stay empty.
TEST(XmlParser, ANilIdGivesAFreshUuid)
{
    std::string const nil = "00000000-0000-0000-0000-000000000000";
    Model const model = kztest::newModel();
    std::vector<ModelElement> const read = parse(
        model, document("<vorda.datamodel.LinkType kz:id='" + nil + "'/><vorda.datamodel.LinkType kz:id='" + nil +
                        "'/><vorda.datamodel.LinkSet><links><vorda.datamodel.Link kz:key='1' linkType='#" + nil +
                        "'><source><vorda.datamodel.LinkableItem/></source><dest><vorda.datamodel.Reference/>"
                        "</dest></vorda.datamodel.Link></links></vorda.datamodel.LinkSet>"));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_FALSE(read[0]->getUuid().is_nil());
    EXPECT_FALSE(read[1]->getUuid().is_nil());
    // The document gives both elements the same id, yet neither is refused as a repetition, in
    // contrast to the case IdTwice, and their generated uuids differ.
    EXPECT_NE(read[0]->getUuid(), read[1]->getUuid());
    EXPECT_FALSE((*LinkSet(read[2])->getLinks().begin())->getLinktype());
}

TEST(XmlParser, QuotesOnlyTheStartOfAHugeValueInItsMessage)
{
    // 1 << 20 is 1048576 digits, far beyond what the integer property number can hold but
    // acceptable as text for keyText.
    std::string const huge(1 << 20, '7');
    Model const model = kztest::newModel();
    try {
        parse(model, document("<vorda.datamodel.RequirementItem number='" + huge + "'/>"));
        FAIL() << "no error";
    } catch (XmlParseError const& error) {
        EXPECT_NE(std::string(error.what()).find("value '777"), std::string::npos) << error.what();
        // Since the value alone is over a million bytes, a bound of 300 holds only if the message
        // cuts the quotation short.
        EXPECT_LT(std::string(error.what()).size(), 300u);
    }
    // A huge value that fits is read whole.
    std::vector<ModelElement> const read =
        parse(model, document("<vorda.datamodel.RequirementItem keyText='" + huge + "'/>"));
    // The digits are ASCII, so one byte of the document gives one UTF-16 unit and the two sizes
    // can be compared directly.
    EXPECT_EQ(RequirementItem(read.at(0))->getKeyText().size(), huge.size());
}

// Byte-level mutations of the full example: each text is read or refused
// with XmlParseError, and a refused text leaves the model empty. Under the
// sanitizers this also shows that no input reads or leaks memory wrongly.
TEST(XmlParser, MutatedDocumentsAreReadOrRefusedCleanly)
{
    kztest::Folder::metaClass();
    std::mt19937 random(20210304); // fixed: every run reads the same texts
    // Gives a number from 0 to bound - 1, and 0 for a bound of 0, where the remainder would be
    // undefined. That happens when an earlier edit has emptied the text. The engine's sequence is
    // fixed by the C++ standard and the plain remainder keeps the results equal everywhere, which
    // the standard distributions do not promise.
    auto below = [&](std::size_t bound) { return bound == 0 ? 0 : std::size_t(random() % bound); };
    std::string const alphabet = "<>/&;#'\"=:!?-[]x kz01\n\t\x80\xC3\xEF\xBB\xBF\xFF\0";
    std::size_t read = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = fullExample;
        // Applies one to three edits, each to the result of the one before. The number is drawn
        // once, when the loop starts.
        for (std::size_t edits = 1 + below(3); edits > 0; --edits) {
            // The position may equal the size of the text, so that an insertion can also append.
            // Replacing needs a check for this, while erasing there removes nothing and truncating
            // there changes nothing.
            std::size_t const at = below(text.size() + 1);
            switch (below(5)) {
            case 0: // replace a byte
                if (at < text.size()) text[at] = alphabet[below(alphabet.size())];
                break;
            case 1: // insert a byte
                text.insert(at, 1, alphabet[below(alphabet.size())]);
                break;
            case 2: // delete a few bytes
                text.erase(at, 1 + below(8));
                break;
            case 3: { // copy a piece of the document elsewhere
                std::size_t const from = below(text.size());
                // substr makes a copy of 1 to 40 bytes, fewer at the end of the text, so the
                // insertion does not read from the string it is changing. Copied pieces can repeat
                // ids, keys or tags and so get past the syntax into the later checks.
                text.insert(at, text.substr(from, 1 + below(40)));
                break;
            }
            default: // truncate
                text.resize(at);
                break;
            }
        }
        // A new model per round keeps the rounds independent. With a shared one, the ids of an
        // accepted text would clash in the next round and the count of 0 after a refusal would
        // mean nothing.
        Model const model = kztest::newModel();
        try {
            parse(model, text);
            ++read;
        } catch (XmlParseError const& error) {
            ASSERT_EQ(model->getElementCount(), 0u) << text;
            ASSERT_FALSE(hasControlCharacter(error.what())) << error.what();
        } catch (std::exception const& error) {
            FAIL() << "unexpected " << typeid(error).name() << ": " << error.what() << "\n" << text;
        }
    }
    // Many mutations hit white space or text and still give a document.
    EXPECT_GT(read, 100u);
}

// Proxies that do not resolve stay in their sequence, as proxies.
TEST(XmlParser, ProxiesThatCannotResolveStay)
{
    Model const model = kztest::newModel();
    // The three proxies fail to resolve for different reasons: the first id is unknown, the second
    // belongs to a link type and not to a requirement item, and the third points into another
    // document although its id exists here. None of them is an error, whereas an attribute
    // reference such as linkType is refused when it names an element of the wrong class.
    std::vector<ModelElement> const topLevel = parse(model, document(R"(
<vorda.datamodel.LinkType kz:id="aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa"/>
<vorda.datamodel.RequirementSet><rootItems>
  <kz:proxy class="vorda.datamodel.RequirementItem" href="#bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb"/>
  <kz:proxy class="vorda.datamodel.RequirementItem" href="#aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa"/>
  <kz:proxy class="vorda.datamodel.RequirementItem" href="other.xml#aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa"/>
</rootItems></vorda.datamodel.RequirementSet>)"));
    RequirementSet const set(topLevel[1]);
    std::vector<std::u16string> hrefs;
    // The second pass shows that reading the sequence, which may try to resolve its entries,
    // neither removes nor changes a proxy. The list is cleared first, so the comparison below sees
    // the second pass alone.
    for (int pass = 0; pass < 2; ++pass) {
        hrefs.clear();
        for (RequirementItem const& item : set->getRootItems()) {
            EXPECT_TRUE(item->isProxy());
            // A proxy can be asked for its properties like an element. As nothing was read for it,
            // number gives 0.
            EXPECT_EQ(item->getNumber(), 0);
            hrefs.push_back(item->getHref());
        }
    }
    EXPECT_EQ(hrefs, (std::vector<std::u16string>{u"#bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb",
                                                  u"#aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa",
                                                  u"other.xml#aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa"}));
    EXPECT_EQ(model->getElementCount(), 2u); // proxies are not elements of the model
}

} // namespace
