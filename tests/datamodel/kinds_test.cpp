/*
 * Parses small XML documents and builds elements in memory to check how the typed handles of the
 * data model read, resolve and change what a model holds. Each test makes a model of its own. The
 * parsing tests hand it to parseOne together with an XML body, wrap the element that comes back in
 * a typed set handle and walk down from there through the getters, while valueOf reads the same
 * elements by property name for comparison. The in-memory test goes the other way: it creates
 * elements, joins them through setters and mutable collections, and then reads them back.
 */
#include "vorda/datamodel/datamodel.hpp"

#include "kz/core/io/xml_parser.hpp"
#include "kz/core/model.hpp"
#include "kz/core/traversal/traversal.hpp"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/uuid/nil_generator.hpp>

#include <gtest/gtest.h>

namespace {

using namespace vorda::datamodel;
using boost::posix_time::time_from_string;
using kz::core::Model;
using kz::core::ModelElement;
using kz::core::Value;
using Tag = kz::core::ModelElementImpl::ReflectionPrivateTag;

// A separate model per call keeps the elements of one test out of the next. BuildInMemory relies
// on this when it compares the whole top-level list with its single set.
Model newModel() { return Model::create(boost::uuids::nil_uuid(), {}, kz::core::DefaultWorkQueueFactory()); }
boost::uuids::uuid const nil = boost::uuids::nil_uuid();

// The wrapper declares the kz prefix, so a body can use kz:key, kz:id and kz:v without declaring
// it. The body must hold exactly one top-level element, and that element is read into the caller's
// model, which outlives the parser made here.
ModelElement parseOne(Model const& model, std::string const& body)
{
    kz::core::io::XmlParser parser;
    parser.setModel(model);
    parser.parseString("<kz:model xmlns:kz='urn:kz:core:xml:1'>" + body + "</kz:model>");
    // EXPECT and not ASSERT, because ASSERT can only stand in a function that returns void. A
    // wrong count is therefore reported, and at(0) still runs.
    EXPECT_EQ(parser.getTopLevelElements().size(), 1u);
    return parser.getTopLevelElements().at(0);
}

// Finds the property by name in the element's own class and reads it without a typed getter. The
// result keeps its kind, so a reference that was not set can be recognised by NoValue, as with the
// linkType of a link below.
Value valueOf(ModelElement const& element, std::u16string const& property)
{
    return element->getPropertyValue(element->getClass()->findProperty(property), Tag::PUBLIC_ACCESS);
}

// The outer item sets most of its fields and its child only a number and a key text, so one
// document covers both set and unset properties. Presence and emptiness are separate answers: the
// empty comments tag gives hasComments true with an empty list, the absent attributeItems gives
// false.
TEST(RequirementSet, ReadsItsItemsAndTheirAnnotations)
{
    Model const model = newModel();
    RequirementSet const set(parseOne(model, R"(
<vorda.datamodel.RequirementSet displayText="Brakes" owner="anna">
  <rootItems>
    <vorda.datamodel.RequirementItem number="1" keyText="A" keyTime="2021-03-04T10:22:33" changeStamp="7"
        changeText="first" displayText="Alpha">
      <children><vorda.datamodel.RequirementItem number="2" keyText="B"/></children>
      <comments/>
      <keywords><kz:v>x</kz:v></keywords>
    </vorda.datamodel.RequirementItem>
  </rootItems>
  <attributeRegistry/>
</vorda.datamodel.RequirementSet>)"));
    // The handle is empty if the parsed element is of another class, and the getters below need an
    // element, so the test must stop here.
    ASSERT_TRUE(set);
    EXPECT_EQ(set->getDisplayText(), u"Brakes");
    EXPECT_TRUE(set->hasAttributeRegistry()); // carried, though empty
    EXPECT_TRUE(set->getAttributeRegistry().empty());
    // Compares type and text together: the same text under another primitive type would not be
    // equal.
    EXPECT_EQ(valueOf(set, u"owner"), Value(kz::core::meta::PrimitiveType::String(), std::u16string(u"anna")));

    RequirementItem const alpha = *set->getRootItems().begin();
    EXPECT_EQ(alpha->getNumber(), 1);
    EXPECT_EQ(alpha->getKeyText(), u"A");
    // time_from_string wants a blank between date and time where the XML has a T.
    EXPECT_EQ(alpha->getKeyTime(), time_from_string("2021-03-04 10:22:33"));
    EXPECT_EQ(alpha->getChangeStamp(), 7);
    EXPECT_EQ(alpha->getChangeText(), u"first");
    EXPECT_EQ(alpha->getDisplayText(), u"Alpha");
    EXPECT_TRUE(alpha->hasComments());
    EXPECT_TRUE(alpha->getComments().empty());
    EXPECT_TRUE(alpha->hasKeywords());
    EXPECT_FALSE(alpha->hasAttributeItems());

    RequirementItem const beta = *alpha->getChildren().begin();
    EXPECT_EQ(beta->getKeyText(), u"B");
    // Unset fields read as their defaults.
    EXPECT_TRUE(beta->getKeyTime().is_not_a_date_time());
    EXPECT_EQ(beta->getChangeStamp(), 0);
    EXPECT_EQ(beta->getDisplayText(), u"");
    EXPECT_FALSE(beta->hasComments());
    EXPECT_FALSE(beta->hasKeywords());

    // Walks the containment tree from the set and yields the requirement items in it. The set is
    // the starting point but not part of the result, and a parent comes before its children, so
    // alpha precedes beta.
    kz::core::traversal::ElementResult<RequirementItem> const items(
        kz::core::traversal::Spec::compositionTraversal(), set);
    EXPECT_EQ(std::vector<RequirementItem>(items.begin(), items.end()), (std::vector<RequirementItem>{alpha, beta}));
}

TEST(LinkSet, ResolvesLinkTypesAndKeepsTypeNames)
{
    Model const model = newModel();
    // The first link names its type by id before that type appears in the document, so the
    // reference can only be resolved once the later linkTypes part has been read.
    LinkSet const set(parseOne(model, R"(
<vorda.datamodel.LinkSet displayText="Traces">
  <links>
    <vorda.datamodel.Link kz:key="3" number="3" linkType="#aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa">
      <source><vorda.datamodel.LinkableItem displayText="src"/></source>
      <dest><vorda.datamodel.Reference targetKey="T-1"/></dest>
      <attributeItems><vorda.datamodel.IntegerAttributeItem kz:key="n" keyText="n" value="5"/></attributeItems>
    </vorda.datamodel.Link>
    <vorda.datamodel.Link kz:key="1" typeName="given">
      <source><vorda.datamodel.LinkableItem/></source><dest><vorda.datamodel.Reference/></dest>
    </vorda.datamodel.Link>
  </links>
  <linkTypes><vorda.datamodel.LinkType kz:id="aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa" name="verifies"/></linkTypes>
</vorda.datamodel.LinkSet>)"));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->getDisplayText(), u"Traces");
    EXPECT_FALSE(set->hasAttributeRegistry());
    ASSERT_EQ(set->getLinkTypes().size(), 1u);

    // Copied into a vector to reach the links by index. Iteration follows the map key and not the
    // document: key 3 is written first and key 1 second, yet links[0] is the link with key 1 and
    // links[1] the one with key 3.
    std::vector<Link> const links(set->getLinks().begin(), set->getLinks().end());
    ASSERT_EQ(links.size(), 2u);
    Link const given = links[0];
    Link const typed = links[1];
    EXPECT_EQ(given->getTypeName(), u"given");
    EXPECT_FALSE(given->getLinktype());
    EXPECT_EQ(valueOf(given, u"linkType").getKindCode(), Value::NoValue);
    // Resolving leads to the very element held in the set's linkTypes, not to a copy of it.
    EXPECT_EQ(typed->getLinktype(), *set->getLinkTypes().begin());
    EXPECT_EQ(typed->getLinktype()->getName(), u"verifies");
    EXPECT_EQ(valueOf(typed, u"linkType").getValue<ModelElement>(), ModelElement(typed->getLinktype()));

    // Filling in a missing type name from the link type, as loading does.
    for (Link const& link : set->getLinks())
        if (link->getTypeName().empty() && link->getLinktype()) link->setTypeName(link->getLinktype()->getName());
    // The typed link had a type but no name, so the loop gave it the name of its type. The other
    // link fails both conditions, having a name and no type, and keeps what it had.
    EXPECT_EQ(typed->getTypeName(), u"verifies");
    EXPECT_EQ(given->getTypeName(), u"given");

    EXPECT_EQ(typed->getSource()->getDisplayText(), u"src");
    EXPECT_EQ(typed->getSource(), typed->getSource());
    EXPECT_EQ(typed->getDest()->getTargetKey(), u"T-1");
    EXPECT_EQ(typed->getSource()->getContainer(), ModelElement(typed));
    ASSERT_TRUE(typed->hasAttributeItems());
    // The lookup goes by the map key given as kz:key, which is stored apart from the keyText
    // property; here both happen to be n.
    AttributeItem const item = *typed->getAttributeItems().find(u"n");
    EXPECT_EQ(item->getKeyText(), u"n");
    EXPECT_EQ(item->getValue().getValue<std::int32_t>(), 5);
}

// Making a typed handle from a general element doubles as a type test: a fitting class gives a
// handle equal to the original, another class gives an empty handle and no exception.
TEST(Handles, MadeFromAnElementOfAnotherClassAreEmpty)
{
    Model const model = newModel();
    Comment const comment = Comment::create(model, nil);
    ModelElement const element = comment;
    EXPECT_TRUE(Comment(element));
    EXPECT_EQ(Comment(element), comment);
    EXPECT_FALSE(RequirementItem(element));
    EXPECT_FALSE(Link(element));
    EXPECT_FALSE(AttributeItem(element));
    EXPECT_FALSE(RequirementSet(ModelElement()));
    // Attribute items are created with a concrete class, here the date item, and the general
    // AttributeItem handle has to accept such an element too.
    EXPECT_TRUE(AttributeItem(ModelElement(AttributeItem::create(model, nil, AttributeItem::dateItemClass()))));
    EXPECT_TRUE(comment->getClass()->isKindOf(Comment::metaClass()));
}

TEST(Kinds, BuildInMemory)
{
    Model const model = newModel();
    RequirementSet const set = RequirementSet::create(model, nil);
    set->setDisplayText(u"Set");
    RequirementItem const item = RequirementItem::create(model, nil);
    item->setNumber(-4);
    item->setKeyText(u"K");
    item->setKeyTime(time_from_string("2020-01-02 03:04:05"));
    // 1LL << 40 is 1099511627776, which does not fit in 32 bits, so a stamp narrowed to int on the
    // way would fail the check below.
    item->setChangeStamp(1LL << 40);
    item->setChangeText(u"C");
    item->setDisplayText(u"D");
    set->getRootItemsMutable().push_back(item);
    RequirementItem const child = RequirementItem::create(model, nil);
    item->getChildrenMutable().push_back(child);
    item->getCommentsMutable().setPresent(true); // has comments, none listed
    item->getKeywordsMutable().push_back(u"kw");
    AttributeItem const attribute = AttributeItem::create(model, nil, AttributeItem::stringItemClass());
    attribute->setKeyText(u"a");
    attribute->setValue(Value(kz::core::meta::PrimitiveType::String(), std::u16string(u"v")));
    // The map key is passed separately from the key text set above, so the caller has to keep the
    // two in step.
    item->getAttributeItemsMutable().insert(u"a", attribute);
    AttributeRegistry const registry = AttributeRegistry::create(model, nil);
    registry->setKeyText(u"a");
    registry->setIntegerField(3);
    registry->setDescription(u"d");
    set->getAttributeRegistryMutable().insert(u"a", registry);

    // Five elements exist in the model by now, but the item, its child, the attribute and the
    // registry each have a container, which leaves the set as the only top-level one.
    EXPECT_EQ(model->getTopLevelElements(), std::vector<ModelElement>{set});
    EXPECT_EQ(item->getNumber(), -4);
    EXPECT_EQ(item->getChangeStamp(), 1LL << 40);
    EXPECT_TRUE(item->hasComments());
    EXPECT_TRUE(item->getComments().empty());
    EXPECT_EQ(*item->getKeywords().begin(), u"kw");
    EXPECT_EQ((*item->getAttributeItems().begin())->getValue().getValue<std::u16string>(), u"v");
    EXPECT_EQ((*set->getAttributeRegistry().begin())->getIntegerField(), 3);
    EXPECT_EQ(child->getContainer(), ModelElement(item));

    LinkSet const links = LinkSet::create(model, nil);
    Link const link = Link::create(model, nil);
    LinkType const type = LinkType::create(model, nil);
    type->setName(u"t");
    links->getLinkTypesMutable().push_back(type);
    LinkableItem const source = LinkableItem::create(model, nil);
    source->setSetName(u"s");
    source->setItemKey(u"k");
    Reference const dest = Reference::create(model, nil);
    dest->setTargetSet(u"1");
    dest->setTargetText(u"3");
    link->setSource(source);
    link->setDest(dest);
    // The type is already contained in the set's linkTypes and is merely referred to here, while
    // setSource makes the link the container of its source, as checked below.
    link->setLinktype(type);
    link->setTypeName(u"n");
    links->getLinksMutable().insert(7, link);
    EXPECT_EQ(link->getSource(), source);
    EXPECT_EQ(link->getDest()->getTargetText(), u"3");
    EXPECT_EQ(link->getLinktype(), type);
    EXPECT_EQ(link->getTypeName(), u"n");
    EXPECT_EQ(source->getContainer(), ModelElement(link));
    // The key 7 comes from the insert call; the test gives the link no number.
    EXPECT_EQ(links->getLinks().find(7).key(), 7);

    // Replacing a contained end takes the old one out of the model.
    link->setSource(LinkableItem::create(model, nil));
    // The local handle keeps the replaced element reachable, so it can still be asked about its
    // state after it has left the link.
    EXPECT_FALSE(source->isInModel());
    EXPECT_FALSE(source->getContainer());
}

} // namespace
