/*
 * Checks the class descriptions of the data model: names, inheritance, and which attributes each
 * class declares itself. A table lists the expected values for the classes directly below Element,
 * and one parameterised test runs once per row. A separate test covers the attribute item classes,
 * which sit one level deeper and are reached by creating an item of each in an empty model. Both
 * compare attribute names as ordered lists, so reordering a declaration fails them just as a
 * rename does.
 */
#include "vorda/datamodel/datamodel.hpp"

#include "kz/core/model.hpp"

#include <boost/uuid/nil_generator.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vorda::datamodel;
using kz::core::ModelElement;
using kz::core::meta::Class;

std::vector<std::u16string> ownedAttributeNames(Class const& owner)
{
    std::vector<std::u16string> names;
    // Entries are pairs, and the name is read from the attribute itself rather than from the key.
    // Inherited attributes are not included, which is why the tests below look at superclasses
    // separately.
    for (auto const& entry : owner->getOwnedAttributes()) names.push_back(entry.second->getName());
    return names;
}

struct ClassTable {
    char const* name;
    // Holds the function, not its result, so building the table during static initialisation asks
    // for no class. The pointer also identifies the row when rows are compared with each other.
    Class (*metaClass)();
    std::u16string qualifiedName;
    std::vector<std::u16string> ownedAttributes;
};

// Attribute names must be listed in declaration order. A class placed here must derive directly
// from Element and must not derive from another class in the table, because the test below checks
// both.
std::vector<ClassTable> const classTables = {
    {"RequirementSet", &RequirementSet::metaClass, u"vorda.datamodel.RequirementSet",
     {u"displayText", u"rootItems", u"attributeRegistry"}},
    {"RequirementItem", &RequirementItem::metaClass, u"vorda.datamodel.RequirementItem",
     {u"number", u"keyText", u"keyTime", u"changeStamp", u"changeText", u"displayText", u"children", u"comments",
      u"keywords", u"attributeItems"}},
    {"LinkSet", &LinkSet::metaClass, u"vorda.datamodel.LinkSet",
     {u"displayText", u"links", u"linkTypes", u"attributeRegistry"}},
    {"Link", &Link::metaClass, u"vorda.datamodel.Link",
     {u"number", u"keyText", u"keyTime", u"changeStamp", u"changeText", u"typeName", u"linkType", u"source",
      u"dest", u"comments", u"keywords", u"attributeItems"}},
    {"LinkType", &LinkType::metaClass, u"vorda.datamodel.LinkType", {u"name"}},
    {"LinkableItem", &LinkableItem::metaClass, u"vorda.datamodel.LinkableItem",
     {u"displayText", u"setName", u"itemKey"}},
    {"Reference", &Reference::metaClass, u"vorda.datamodel.Reference", {u"targetSet", u"targetKey", u"targetText"}},
    {"Comment", &Comment::metaClass, u"vorda.datamodel.Comment", {u"keyTime", u"keyText", u"displayText"}},
    {"AttributeItem", &AttributeItem::metaClass, u"vorda.datamodel.AttributeItem", {u"keyText"}},
    {"AttributeRegistry", &AttributeRegistry::metaClass, u"vorda.datamodel.AttributeRegistry",
     {u"keyText", u"integerField", u"description"}},
};

class DataModelClass : public testing::TestWithParam<ClassTable> {};

TEST_P(DataModelClass, DerivesFromElementAndOwnsItsAttributesInDeclarationOrder)
{
    ClassTable const& table = GetParam();
    Class const kind = table.metaClass();
    // Stops the test on an empty class, since the following lines dereference it.
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->getQualifiedName(), table.qualifiedName);
    // Looking the class up by its qualified name must give the same class that metaClass()
    // returns.
    EXPECT_EQ(kind, Class::find(table.qualifiedName));
    EXPECT_EQ(ownedAttributeNames(kind), table.ownedAttributes);
    Class const element = kind->getSuperclass();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->getQualifiedName(), u"vorda.datamodel.Element");
    EXPECT_EQ(ownedAttributeNames(element), (std::vector<std::u16string>{u"owner", u"modifiedAt"}));
    EXPECT_EQ(element->getSuperclass(), ModelElement::metaClass());
    EXPECT_TRUE(kind->isKindOf(ModelElement::metaClass()));
    EXPECT_EQ(kind->getMetaClass(), Class::metaClass());
    for (ClassTable const& other : classTables) {
        // A row is not checked against itself. The nine others must be unrelated: Link, for
        // example, must not count as a kind of LinkType or LinkSet.
        if (other.metaClass != table.metaClass) {
            EXPECT_FALSE(kind->isKindOf(other.metaClass())) << other.name;
        }
    }
}

// The name column becomes the end of each test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DataModelClass, testing::ValuesIn(classTables),
                         [](testing::TestParamInfo<ClassTable> const& info) { return info.param.name; });

TEST(AttributeItemClasses, DeriveFromTheAbstractAttributeItemClass)
{
    kz::core::Model const model =
        kz::core::Model::create(boost::uuids::nil_uuid(), {}, kz::core::DefaultWorkQueueFactory());
    EXPECT_TRUE(AttributeItem::metaClass()->isAbstract());
    // Creation is refused in two cases: for the abstract class itself, and below for Comment,
    // which does not derive from AttributeItem.
    EXPECT_THROW(AttributeItem::create(model, boost::uuids::nil_uuid(), AttributeItem::metaClass()),
                 std::invalid_argument);
    EXPECT_THROW(AttributeItem::create(model, boost::uuids::nil_uuid(), Comment::metaClass()), std::invalid_argument);

    struct Concrete {
        Class itemClass;
        std::u16string qualifiedName;
        std::u16string valueType;
    };
    for (Concrete const& concrete : {
             Concrete{AttributeItem::stringItemClass(), u"vorda.datamodel.StringAttributeItem", u"kz.core.String"},
             Concrete{AttributeItem::integerItemClass(), u"vorda.datamodel.IntegerAttributeItem", u"kz.core.Integer"},
             Concrete{AttributeItem::dateItemClass(), u"vorda.datamodel.DateAttributeItem", u"kz.core.DateTime"},
         }) {
        AttributeItem const item = AttributeItem::create(model, boost::uuids::nil_uuid(), concrete.itemClass);
        ASSERT_TRUE(item);
        // The element's own class, and the walk up to the top with each
        // class's own attributes: what the attribute-item rows list.
        EXPECT_EQ(item->getClass()->getQualifiedName(), concrete.qualifiedName);
        std::vector<std::u16string> walk;
        // Climbs from the concrete class until getSuperclass() gives an empty Class. "value" comes
        // from the concrete class, "keyText" from AttributeItem, and "owner" and "modifiedAt" from
        // Element. ModelElement is on the path too, so an attribute declared there would lengthen
        // the list and fail the comparison.
        for (Class level = item->getClass(); level; level = level->getSuperclass())
            for (auto const& entry : level->getOwnedAttributes()) walk.push_back(entry.second->getName());
        EXPECT_EQ(walk, (std::vector<std::u16string>{u"value", u"keyText", u"owner", u"modifiedAt"}));
        // The three classes share the attribute name "value" but differ in its type, so the type
        // is what tells them apart here.
        EXPECT_EQ(item->getClass()->findProperty(u"value")->getType()->getQualifiedName(), concrete.valueType);
        EXPECT_TRUE(item->getClass()->isKindOf(AttributeItem::metaClass()));
    }
}

} // namespace
