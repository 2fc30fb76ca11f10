/*
 * Builds the runtime description of model classes and creates elements from it. A class definition
 * is checked, each property gets a place in a per-element field block that extends the
 * superclass's block, and property objects are made and indexed by name number. Layout comes
 * before the property objects, because building those moves the definitions away. Elements and
 * proxies are then made through one shared instantiation step, but only elements are entered in
 * the model. Element property types and opposites are looked up on first use and cached, so
 * classes can refer to one another whatever order they are defined in.
 */
#include "kz/core/meta/class.hpp"

#include "internal.hpp"
#include "type_registry.hpp"

#include "kz/core/abstract_owned_collection.hpp"
#include "kz/core/model.hpp"

#include "kb/i18n.hpp"

#include <boost/uuid/uuid_io.hpp>

#include <boost/date_time/posix_time/ptime.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace kz::core::meta {

namespace {

std::string text(std::u16string const& utf16) { return kb::i18n::to_string(utf16); }

struct FieldShape {
    std::size_t size;
    std::size_t alignment;
};

// A collection field is only an owning pointer, so the collection's items never affect the block's
// size. That shape is also the fallback for a kind the switch does not list.
FieldShape shapeOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::String: return {sizeof(std::u16string), alignof(std::u16string)};
    case FieldKind::Integer: return {sizeof(std::int32_t), alignof(std::int32_t)};
    case FieldKind::Long: return {sizeof(std::int64_t), alignof(std::int64_t)};
    case FieldKind::Boolean: return {sizeof(bool), alignof(bool)};
    case FieldKind::DateTime: return {sizeof(boost::posix_time::ptime), alignof(boost::posix_time::ptime)};
    case FieldKind::Element: return {sizeof(ModelElement), alignof(ModelElement)};
    case FieldKind::Collection: break;
    }
    return {sizeof(std::unique_ptr<AbstractOwnedCollection>), alignof(std::unique_ptr<AbstractOwnedCollection>)};
}

// Every field, and so the block, is aligned to at most this.
constexpr std::size_t fieldAlignment = alignof(std::uint64_t);
// Offsets are aligned only relative to the start of the block, so a field type with a stricter
// alignment than the block could end up misaligned. The build stops instead.
static_assert(alignof(std::u16string) <= fieldAlignment && alignof(boost::posix_time::ptime) <= fieldAlignment &&
              alignof(ModelElement) <= fieldAlignment);

// Rounds up to the next multiple: offset 13 with alignment 8 gives 20 / 8 * 8 = 16, while 16 stays
// 16. The alignment must not be zero.
std::size_t alignUp(std::size_t offset, std::size_t alignment) { return (offset + alignment - 1) / alignment * alignment; }

} // namespace

// Appends one field to the end of the block and advances the layout counters, so the order of
// calls decides the offsets. Only single primitive attributes get a set bit; elements and
// collections get none.
FieldPlace ClassImpl::placeField(PropertyDefinition const& property)
{
    FieldPlace place;
    // The unsigned comparison makes a negative upper bound count as many: -1 becomes 4294967295.
    // Bounds 0 and 1 are single-valued.
    bool const many = static_cast<std::uint32_t>(property.upper) > 1u;
    if (many) {
        place.kind = FieldKind::Collection;
    } else if (property.role != PropertyRole::Attribute) {
        place.kind = FieldKind::Element;
    } else {
        PrimitiveType const primitive(property.type());
        if (!primitive)
            throw std::invalid_argument("property '" + text(property.name) + "' of class '" +
                                        text(getQualifiedName()) + "' is an attribute of no primitive type");
        // The cast relies on the primitive kinds and FieldKind using the same numbers; a change to
        // either enumeration has to keep them in step.
        place.kind = static_cast<FieldKind>(primitive->getKind());
        // A full word of 64 set bits starts another one, placed ahead of the field that needs it.
        // With 20 bytes used, the word goes to offset 24 and the field can start at 32.
        if (setBitsTaken_ == 64) {
            fieldBlockSize_ = alignUp(fieldBlockSize_, alignof(std::uint64_t));
            setWordOffset_ = static_cast<std::uint32_t>(fieldBlockSize_);
            fieldBlockSize_ += sizeof(std::uint64_t);
            setBitsTaken_ = 0;
        }
        place.setWordOffset = setWordOffset_;
        // Bits continue in a word the superclass left partly used: after three inherited bits, the
        // next mask is 1 << 3 = 8.
        place.setMask = std::uint64_t(1) << setBitsTaken_++;
    }
    FieldShape const shape = shapeOf(place.kind);
    fieldBlockSize_ = alignUp(fieldBlockSize_, shape.alignment);
    place.offset = static_cast<std::uint32_t>(fieldBlockSize_);
    fieldBlockSize_ += shape.size;
    return place;
}

ClassImpl::ClassImpl(ClassDefinition definition)
    : StructuredTypeImpl(std::move(definition.qualifiedName)),
      superclass_(std::move(definition.superclass)),
      isAbstract_(definition.isAbstract),
      factory_(std::move(definition.factory))
{
    // Starting from copies of the superclass's tables and counters keeps every inherited slot,
    // offset and set bit the same in this class, so an inherited property works on elements of
    // both.
    if (superclass_) {
        if (!factory_) factory_ = superclass_->factory_;
        allAttributes_ = superclass_->allAttributes_;
        slotByNameNumber_ = superclass_->slotByNameNumber_;
        fieldBlockSize_ = superclass_->fieldBlockSize_;
        setWordOffset_ = superclass_->setWordOffset_;
        setBitsTaken_ = superclass_->setBitsTaken_;
    }
    std::vector<std::size_t> numbers;
    for (PropertyDefinition const& property : definition.properties) {
        std::string const where = "property '" + text(property.name) + "' of class '" + text(getQualifiedName()) + "'";
        if (property.name.empty()) throw std::invalid_argument("a property of class '" + text(getQualifiedName()) + "' has no name");
        std::size_t const number = PropertyName::numberOf(property.name);
        // The name table covers only inherited properties at this point, so repeats within this
        // definition are caught through the local list.
        if (propertyNumbered(number) || std::find(numbers.begin(), numbers.end(), number) != numbers.end())
            throw std::invalid_argument(where + " repeats an inherited or earlier name");
        numbers.push_back(number);
        if (!property.type) throw std::invalid_argument(where + " has no type");
        bool const many = static_cast<std::uint32_t>(property.upper) > 1u;
        if (many && !property.collectionFactory) throw std::invalid_argument(where + " has no collection factory");
        if (property.mapKey != MapKeyKind::None && (!many || property.role == PropertyRole::Attribute))
            throw std::invalid_argument(where + ": only multi-valued element properties can be maps");
    }
    // Fields are placed widest first, so that little padding is left between
    // them; the properties keep their declaration order.
    std::vector<std::size_t> placing(definition.properties.size());
    for (std::size_t index = 0; index < placing.size(); ++index) placing[index] = index;
    std::vector<FieldPlace> places(placing.size());
    // Pointer alignment stands for collections and element handles, which the loop below skips. It
    // therefore never calls their type source, which may name a class that is not defined yet.
    std::vector<std::size_t> alignments(placing.size(), alignof(void*));
    for (std::size_t index = 0; index < placing.size(); ++index) {
        PropertyDefinition const& property = definition.properties[index];
        if (static_cast<std::uint32_t>(property.upper) > 1u || property.role != PropertyRole::Attribute) continue;
        if (PrimitiveType const primitive{property.type()})
            alignments[index] = shapeOf(static_cast<FieldKind>(primitive->getKind())).alignment;
    }
    // With 8 bytes used, and a Boolean, a Long and an Integer declared in that order, the Long
    // goes to 8, the Integer to 16 and the Boolean to 20, ending at 21. Declaration order would
    // end at 28. The stable sort keeps equally aligned fields in declaration order.
    std::stable_sort(placing.begin(), placing.end(),
                     [&](std::size_t a, std::size_t b) { return alignments[a] > alignments[b]; });
    // Places are stored by declaration index although they are assigned in sorted order, so the
    // loop below can pair them with their properties.
    for (std::size_t index : placing) places[index] = placeField(definition.properties[index]);
    fieldBlockSize_ = alignUp(fieldBlockSize_, fieldAlignment);

    for (std::size_t index = 0; index < definition.properties.size(); ++index) {
        // The slot index is the size before the append, and so the property's position in
        // allAttributes_; slots continue after the inherited ones.
        Property const made(
            new PropertyImpl(std::move(definition.properties[index]), *this, allAttributes_.size(), places[index]));
        allAttributes_.push_back(made);
        ownedAttributes_.emplace(index, made);
        std::size_t const number = made->getNameNumber();
        if (slotByNameNumber_.size() <= number) slotByNameNumber_.resize(number + 1, 0);
        // Slots are stored plus one so that 0 can mean that the class has no such property: slot 0
        // is kept as 1.
        slotByNameNumber_[number] = made->getSlotIndex() + 1;
    }
}

// Gives an empty property for a number beyond the table or with a zero entry. The static object
// lets that case return a reference too.
Property const& ClassImpl::propertyNumbered(std::size_t nameNumber) const
{
    static Property const none;
    if (nameNumber >= slotByNameNumber_.size() || slotByNameNumber_[nameNumber] == 0) return none;
    return allAttributes_[slotByNameNumber_[nameNumber] - 1];
}

Property const& ClassImpl::findProperty(std::u16string_view name) const
{
    return propertyNumbered(PropertyName::findNumber(name));
}

Class ClassImpl::getSuperclass() const { return superclass_; }

bool ClassImpl::isKindOf(Type const& type) const
{
    // Types are compared by identity, not by name, and a class is a kind of itself.
    for (ClassImpl const* current = this; current != nullptr; current = current->superclass_.get())
        if (current == type.get()) return true;
    return false;
}

ModelElementImpl* ClassImpl::instantiate(ElementConstruction const& construction) const
{
    // With no factory here or inherited, a plain ModelElementImpl is made. Its allocation receives
    // the construction data as well as its constructor.
    ModelElementImpl* const element =
        factory_ ? factory_(construction) : new (construction) ModelElementImpl(construction);
    if (element == nullptr)
        throw std::logic_error("the element factory of class '" + text(getQualifiedName()) + "' made nothing");
    return element;
}

ModelElement ClassImpl::createElement(Model const& model, boost::uuids::uuid const& uuid) const
{
    if (!model) throw std::invalid_argument("an element needs a model to be created in");
    if (isAbstract_)
        throw std::invalid_argument("class '" + text(getQualifiedName()) + "' is abstract and has no elements");
    ModelImpl& target = *model;
    internal::ModelAccess::beginChange(target);
    // A fresh uuid is not looked up: the element draws it when it is first
    // asked for (see ModelElementImpl::getUuid); a model's index refuses it in
    // the astronomically rare case that it is taken.
    if (!uuid.is_nil() && internal::ModelAccess::holds(target, uuid))
        throw std::invalid_argument("the model holds an element with uuid " + boost::uuids::to_string(uuid) +
                                    " already");
    ElementConstruction construction;
    construction.elementClass = Class(const_cast<ClassImpl*>(this));
    construction.model = &target;
    construction.uuid = uuid;
    ModelElement const element(instantiate(construction));
    internal::ModelAccess::insert(target, element);
    // If recording fails, the element is taken out again; otherwise the model would keep an
    // element that no transaction could undo.
    try {
        internal::ModelAccess::recordMade(target, *element);
    } catch (...) {
        internal::ModelAccess::remove(target, *element);
        throw;
    }
    return element;
}

// Unlike createElement, this neither inserts the proxy into the model nor records a change, and it
// accepts an abstract class. The uuid is drawn at once.
ModelElement ClassImpl::createProxy(Model const& model, std::u16string const& href) const
{
    if (!model) throw std::invalid_argument("a proxy needs a model to be created in");
    ElementConstruction construction;
    construction.elementClass = Class(const_cast<ClassImpl*>(this));
    construction.model = model.get();
    construction.uuid = internal::freshUuid();
    construction.proxy = true;
    construction.href = href;
    return ModelElement(instantiate(construction));
}

Class ClassImpl::getMetaClass() const { return Class::metaClass(); }

Class defineClass(ClassDefinition definition)
{
    // The class is registered only once it is fully built, so a rejected definition never reaches
    // the registry.
    Class const made(new ClassImpl(std::move(definition)));
    TypeRegistry::instance().add(made);
    return made;
}

// The name is moved into the base class, so its number is taken from getName() rather than from
// the emptied definition.
PropertyImpl::PropertyImpl(PropertyDefinition definition, ClassImpl const& owningClass, std::size_t slotIndex,
                           FieldPlace const& place)
    : TypedElementImpl(std::move(definition.name)),
      typeSource_(std::move(definition.type)),
      oppositeName_(std::move(definition.opposite)),
      role_(definition.role),
      lower_(definition.lower),
      upper_(definition.upper),
      ordered_(definition.ordered),
      mapKey_(definition.mapKey),
      collectionFactory_(std::move(definition.collectionFactory)),
      owningClass_(&owningClass),
      slotIndex_(slotIndex),
      place_(place),
      nameNumber_(PropertyName::numberOf(getName()))
{
    // The type of a primitive attribute was asked for when its field was placed.
    if (role_ == PropertyRole::Attribute) type_ = typeSource_();
}

PropertyImpl::~PropertyImpl() = default;

Type PropertyImpl::getType() const
{
    // A failed lookup leaves the cache empty, so a later call asks the source again.
    if (!type_) {
        type_ = typeSource_();
        if (!type_) throw std::logic_error("the type of property '" + text(getName()) + "' is unknown");
    }
    return type_;
}

Class PropertyImpl::getOwningClass() const { return Class(const_cast<ClassImpl*>(owningClass_)); }

Property PropertyImpl::getOpposite() const
{
    if (!oppositeResolved_) {
        if (!oppositeName_.empty()) {
            Class const target(getType());
            Property const found = target ? target->findProperty(oppositeName_) : Property();
            if (!found)
                throw std::logic_error("the opposite '" + text(oppositeName_) + "' of property '" + text(getName()) +
                                       "' does not exist");
            opposite_ = found.get();
        }
        // Set only after success: a missing opposite throws on each call until it can be found,
        // while a property without an opposite is remembered as having none.
        oppositeResolved_ = true;
    }
    return opposite_ != nullptr ? Property(const_cast<PropertyImpl*>(opposite_)) : Property();
}

std::unique_ptr<AbstractOwnedCollection> PropertyImpl::createCollection(ModelElementImpl& owner) const
{
    return collectionFactory_(&owner, Property(const_cast<PropertyImpl*>(this)));
}

AbstractOwnedCollection const& PropertyImpl::emptyCollection() const
{
    // One ownerless collection per property, made on first request and shared by later callers,
    // hence the const reference.
    if (!emptyCollection_) emptyCollection_ = collectionFactory_(nullptr, Property(const_cast<PropertyImpl*>(this)));
    return *emptyCollection_;
}

} // namespace kz::core::meta
