/*
 * Stores and changes the property values of a model element, whose fields lie in a block allocated
 * right behind the implementation object and laid out by its class. Writes of single values come
 * together in storeItem, which checks first, then writes the field, records an undo step and
 * finally moves containment; sequences go through their owned collection instead. Reading a
 * foreign property gives an empty result, while writing one throws. The internal functions at the
 * end keep three things in step: a child's container, its membership in the model and the undo
 * steps that restore both.
 */
#include "kz/core/model_element.hpp"

#include "internal.hpp"

#include "kz/core/abstract_owned_collection.hpp"
#include "kz/core/model.hpp"
#include "kz/core/primitive_sequence.hpp"
#include "kz/core/reference_collection.hpp"

#include "kb/i18n.hpp"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace kz::core {

namespace {

using meta::FieldKind;
using meta::FieldPlace;

std::string text(std::u16string const& utf16) { return kb::i18n::to_string(utf16); }

std::string describe(meta::PropertyImpl const& property) { return "property '" + text(property.getName()) + "'"; }

std::string describe(meta::Property const& property)
{
    return property ? describe(*property) : std::string("an empty property");
}

// Throws std::invalid_argument unless a primitive item has the kind of the
// property's type.
void checkPrimitiveFits(meta::PropertyImpl const& property, ValueItem const& item)
{
    meta::PrimitiveType const type(property.getType());
    // The number of a primitive kind is compared with the index of the variant alternative, so the
    // two orders have to stay equal. A type that is not primitive converts to an empty handle and
    // is refused as well.
    if (!type || static_cast<std::size_t>(type->getKind()) != item.index())
        throw std::invalid_argument("the value does not fit the type of " + describe(property));
}

constexpr std::size_t fieldBlockAlignment = alignof(std::uint64_t);

// Where a proxy's href lies after a field block of that size.
std::size_t hrefOffset(std::size_t fieldBlockSize)
{
    // Rounds up to the next multiple of the string's alignment: with an alignment of 8, a block of
    // 13 bytes puts the href at 16, and one of 16 bytes leaves it at 16.
    return (fieldBlockSize + alignof(std::u16string) - 1) / alignof(std::u16string) * alignof(std::u16string);
}

} // namespace

// Allocates the object, its field block and, for a proxy, the href string in one piece. The same
// construction object has to be passed to the constructor, which picks up the offset left in it.
void* ModelElementImpl::operator new(std::size_t size, ElementConstruction const& construction)
{
    if (!construction.elementClass) throw std::invalid_argument("an element needs a class");
    // Rounds the object size up so that the block starts aligned for 64-bit fields: with an
    // alignment of 8, a size of 52 gives the offset 56.
    std::size_t const offset = (size + fieldBlockAlignment - 1) / fieldBlockAlignment * fieldBlockAlignment;
    // The offset is kept in 16 bits in the element, so a larger one would be cut off by the cast
    // in the constructor.
    if (offset > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("an element implementation object is too large");
    construction.fieldBlockOffset = offset;
    std::size_t const fieldBlockSize = construction.elementClass->getFieldBlockSize();
    if (construction.proxy) return ::operator new(offset + hrefOffset(fieldBlockSize) + sizeof(std::u16string));
    return ::operator new(offset + fieldBlockSize);
}

// Called by the language when a constructor throws after the matching operator new; without it the
// memory would not be freed.
void ModelElementImpl::operator delete(void* memory, ElementConstruction const&) noexcept { ::operator delete(memory); }

void ModelElementImpl::operator delete(void* memory) noexcept { ::operator delete(memory); }

// Builds the parts in the order they depend on each other: the offset first, since each field
// access adds it to this, then the href and the fields, and the entry in the model last.
ModelElementImpl::ModelElementImpl(ElementConstruction const& construction)
    : class_(construction.elementClass),
      model_(construction.model),
      uuid_(construction.uuid),
      fieldBlockOffset_(static_cast<std::uint16_t>(construction.fieldBlockOffset)),
      proxy_(construction.proxy)
{
    // Zero means that the operator new above did not run for this construction, for example for an
    // element on the stack, so no field block lies behind the object.
    if (construction.fieldBlockOffset == 0)
        throw std::logic_error("an element is made by the factory of its class, which allocates its fields");
    // Resetting the offset makes a construction good for one element: using it again without a new
    // allocation ends in the exception above.
    construction.fieldBlockOffset = 0;
    if (proxy_)
        new (reinterpret_cast<unsigned char*>(this) + fieldBlockOffset_ + hrefOffset(class_->getFieldBlockSize()))
            std::u16string(construction.href);
    constructFields();
    // Comes last so that the model gets an element whose fields can already be read.
    if (model_ != nullptr) internal::ModelAccess::addMember(*model_, *this);
}

// Undoes construction in reverse: the element leaves its model while its fields are still whole,
// then the fields go, then the href. The model pointer is cleared before destroyFields, so the
// children are let go by an element that has no model any more.
ModelElementImpl::~ModelElementImpl()
{
    if (model_ != nullptr) {
        internal::ModelAccess::removeMember(*model_, *this);
        model_ = nullptr;
    }
    destroyFields();
    if (proxy_) std::destroy_at(&proxyHref());
}

void ModelElementImpl::constructFields()
{
    // Zeroes the whole block, including bytes that belong to no field built below. The loop then
    // starts the lifetime of each typed field by placement new, which strings, handles and
    // collection pointers need before they can be assigned or destroyed.
    std::memset(&field<unsigned char>(0), 0, class_->getFieldBlockSize());
    for (meta::Property const& property : class_->getAllAttributes()) {
        FieldPlace const& place = property->getFieldPlace();
        switch (place.kind) {
        case FieldKind::String: new (&field<std::u16string>(place.offset)) std::u16string(); break;
        case FieldKind::Integer: new (&field<std::int32_t>(place.offset)) std::int32_t(0); break;
        case FieldKind::Long: new (&field<std::int64_t>(place.offset)) std::int64_t(0); break;
        case FieldKind::Boolean: new (&field<bool>(place.offset)) bool(false); break;
        case FieldKind::DateTime:
            new (&field<boost::posix_time::ptime>(place.offset)) boost::posix_time::ptime();
            break;
        case FieldKind::Element: new (&field<ModelElement>(place.offset)) ModelElement(); break;
        case FieldKind::Collection:
            // Starts as a null pointer; the collection itself is made by getCollection on first
            // use.
            new (&field<std::unique_ptr<AbstractOwnedCollection>>(place.offset)) std::unique_ptr<AbstractOwnedCollection>();
            break;
        }
    }
}

void ModelElementImpl::destroyFields() noexcept
{
    // Elements this one contains may live on: they leave it first.
    for (meta::Property const& property : class_->getAllAttributes()) {
        FieldPlace const& place = property->getFieldPlace();
        switch (place.kind) {
        case FieldKind::String: std::destroy_at(&field<std::u16string>(place.offset)); break;
        case FieldKind::DateTime: std::destroy_at(&field<boost::posix_time::ptime>(place.offset)); break;
        case FieldKind::Element: {
            ModelElement& element = field<ModelElement>(place.offset);
            // A plain reference is merely released. The container is reset just for a child that
            // names this element as its container, as it would otherwise keep a pointer to a
            // destroyed object.
            if (element && element->container_ == this) internal::ElementAccess::setContainer(*element, nullptr, nullptr);
            std::destroy_at(&element);
            break;
        }
        case FieldKind::Collection:
            // Clearing comes before the destruction of the pointer, so that the items are let go
            // while the collection and this element still exist. A collection that was never made
            // is skipped.
            if (AbstractOwnedCollection* const collection = madeCollection(*property)) collection->clear();
            std::destroy_at(&field<std::unique_ptr<AbstractOwnedCollection>>(place.offset));
            break;
        case FieldKind::Integer:
        case FieldKind::Long:
        case FieldKind::Boolean: break;
        }
    }
}

void ModelElementImpl::drawUuid() const { uuid_ = internal::freshUuid(); }

Model ModelElementImpl::getModel() const { return Model(model_); }

ModelElement ModelElementImpl::getContainer() const { return ModelElement(container_); }

meta::Property ModelElementImpl::getContainingProperty() const
{
    return meta::Property(const_cast<meta::PropertyImpl*>(containingProperty_));
}

std::u16string const& ModelElementImpl::getHref() const
{
    // Elements that are not proxies have no href in their allocation, so they share this empty
    // string, which lets the method return a reference in both cases.
    static std::u16string const none;
    return proxy_ ? proxyHref() : none;
}

std::u16string& ModelElementImpl::proxyHref() const
{
    // Has to use the same offset as operator new and the constructor; it may be called for proxies
    // alone, since for other elements the allocation ends with the field block.
    return field<std::u16string>(static_cast<std::uint32_t>(hrefOffset(class_->getFieldBlockSize())));
}

// Walks from the element's class up through its superclasses and compares each with the owner of
// the property, so inherited properties count and those of subclasses or unrelated classes do not.
bool ModelElementImpl::hasProperty(meta::PropertyImpl const& property) const
{
    meta::ClassImpl const* const owner = property.getOwningClassImpl();
    for (meta::ClassImpl const* current = class_.get(); current != nullptr; current = current->getSuperclassImpl())
        if (current == owner) return true;
    return false;
}

// The lenient lookup behind the reading methods: an empty or foreign property gives null. Writers
// use requireProperty, which turns that null into an exception.
meta::PropertyImpl const* ModelElementImpl::ownProperty(meta::Property const& property) const
{
    return property && hasProperty(*property) ? property.get() : nullptr;
}

meta::PropertyImpl const& ModelElementImpl::requireProperty(meta::Property const& property) const
{
    meta::PropertyImpl const* const found = ownProperty(property);
    if (found == nullptr)
        throw std::invalid_argument(describe(property) + " is not a property of class '" +
                                    text(class_->getQualifiedName()) + "'");
    return *found;
}

// Gives what writeField needs to bring the field back. Unlike getPropertyValue it reports an unset
// required primitive as missing, not as its default, so that undoing a first assignment makes the
// property unset again.
std::optional<ValueItem> ModelElementImpl::storedItem(meta::PropertyImpl const& property) const
{
    FieldPlace const& place = property.getFieldPlace();
    switch (place.kind) {
    case FieldKind::Element: {
        ModelElement const& element = field<ModelElement>(place.offset);
        return element ? std::optional<ValueItem>(element) : std::nullopt;
    }
    case FieldKind::Collection: return std::nullopt;
    default: break;
    }
    if (!isSet(place)) return std::nullopt;
    return internal::ElementAccess::primitiveItem(*this, place);
}

// The bare write, without checks, undo or containment; undo steps call it directly for that
// reason. No item resets the field to its default. An item of the wrong type makes std::get throw,
// so callers check the type beforehand.
void ModelElementImpl::writeField(meta::PropertyImpl const& property, std::optional<ValueItem> item)
{
    FieldPlace const& place = property.getFieldPlace();
    auto assign = [&](auto type) {
        using T = typename decltype(type)::type;
        field<T>(place.offset) = item ? std::get<T>(std::move(*item)) : T();
        // The optional still holds a value after its content was moved out, so has_value tells
        // rightly whether something was written. A place without a mask keeps no set mark.
        if (place.setMask != 0) markSet(place, item.has_value());
    };
    switch (place.kind) {
    case FieldKind::String: assign(std::common_type<std::u16string>()); break;
    case FieldKind::Integer: assign(std::common_type<std::int32_t>()); break;
    case FieldKind::Long: assign(std::common_type<std::int64_t>()); break;
    case FieldKind::Boolean: assign(std::common_type<bool>()); break;
    case FieldKind::DateTime: assign(std::common_type<boost::posix_time::ptime>()); break;
    case FieldKind::Element: assign(std::common_type<ModelElement>()); break;
    case FieldKind::Collection: throw std::logic_error(describe(property) + " holds several values");
    }
}

Value ModelElementImpl::getPropertyValue(meta::Property const& property, ReflectionPrivateTag const& tag) const
{
    meta::PropertyImpl const* const impl = ownProperty(property);
    if (impl == nullptr) return Value();
    FieldPlace const& place = impl->getFieldPlace();
    switch (place.kind) {
    case FieldKind::Collection: {
        AbstractOwnedCollection const* const collection = madeCollection(*impl);
        // Reading does not make a collection: a missing one is shown as an empty list of items.
        return Value(impl->getType(), collection != nullptr ? collection->getItems(tag) : SharedItems());
    }
    case FieldKind::Element: {
        ModelElement const& element = field<ModelElement>(place.offset);
        return element ? Value(impl->getType(), ValueItem(element)) : Value(impl->getType());
    }
    default: break;
    }
    // An unset required primitive reads as its type's default, which its
    // field holds.
    if (!isSet(place) && impl->getLower() < 1) return Value(impl->getType());
    return Value(impl->getType(), internal::ElementAccess::primitiveItem(*this, place));
}

// The common path for storing or unsetting a single value. The checks that can refuse the item
// stand before beginChange and the write, so a refused item leaves the field and the containers as
// they were.
void ModelElementImpl::storeItem(meta::Property const& property, std::optional<ValueItem> item)
{
    meta::PropertyImpl const& impl = requireProperty(property);
    if (impl.isMany()) throw std::invalid_argument(describe(impl) + " holds several values");
    ModelElement const* element = item ? std::get_if<ModelElement>(&*item) : nullptr;
    // An empty handle means the same as no item and unsets the property, so that it does not reach
    // checkJoinable, which refuses empty elements.
    if (element != nullptr && !*element) {
        item.reset();
        element = nullptr;
    }
    FieldPlace const& place = impl.getFieldPlace();
    // Storing the element that is already there has to stop here: under a composite property it
    // has this element as its container, and checkJoinable would refuse it as contained elsewhere.
    if (element != nullptr && place.kind == FieldKind::Element && *element == field<ModelElement>(place.offset))
        return;
    if (item) {
        if (impl.holdsElements()) {
            if (element == nullptr) throw std::invalid_argument(describe(impl) + " holds elements");
            internal::checkJoinable(*this, impl, *element);
        } else {
            checkPrimitiveFits(impl, *item);
        }
    }
    internal::ElementAccess::beginChange(*this);
    bool const recording = internal::ElementAccess::isRecording(*this);
    // The old item is read before the write overwrites it, and just when it is needed, either for
    // the undo step or to release the former child.
    std::optional<ValueItem> const previous =
        recording || impl.isComposite() ? storedItem(impl) : std::optional<ValueItem>();
    // The pointer refers into the item, which is moved away by writeField, so the handle is copied
    // first for adoptChild.
    std::optional<ModelElement> const adopted = element != nullptr ? std::optional<ModelElement>(*element) : std::nullopt;
    writeField(impl, std::move(item));
    // This step restores the field alone. The containers of the old and new child are restored by
    // the steps that releaseChild and adoptChild record themselves.
    if (recording)
        internal::ElementAccess::recordUndo(*this, [this, property = &impl, previous] { writeField(*property, previous); });
    if (impl.isComposite()) {
        if (previous)
            if (ModelElement const* released = std::get_if<ModelElement>(&*previous))
                internal::releaseChild(*this, impl, *released);
        if (adopted) internal::adoptChild(*this, impl, *adopted);
    }
}

// Gives direct access to a field for a write that needs no undo step. Null tells the caller to
// take another path: the property is empty, foreign or of another kind, or a transaction is
// recording. The change is announced here already, even when recording then leads to null.
meta::FieldPlace const* ModelElementImpl::unrecordedAttributePlace(meta::Property const& property,
                                                                   meta::FieldKind kind)
{
    meta::PropertyImpl const* const impl = property.get();
    if (impl == nullptr || impl->getFieldPlace().kind != kind || !hasProperty(*impl)) return nullptr;
    internal::ElementAccess::beginChange(*this);
    return internal::ElementAccess::isRecording(*this) ? nullptr : &impl->getFieldPlace();
}

// Single values are passed to storeItem. A sequence replaces the whole content of the collection:
// it is cleared and the items are appended one by one. Maps are refused, and so is a value of the
// wrong shape, such as a sequence for a single-valued property.
void ModelElementImpl::setPropertyValue(meta::Property const& property, Value const& value)
{
    meta::PropertyImpl const& impl = requireProperty(property);
    std::int32_t const kind = value.getKindCode();
    if (!impl.isMany()) {
        if (kind == Value::NoValue)
            storeItem(property, std::nullopt);
        else if (kind == Value::SingleValue)
            storeItem(property, value.getItems().front());
        else
            throw std::invalid_argument(describe(impl) + " takes a single value");
        return;
    }
    if (impl.isMap()) throw std::invalid_argument(describe(impl) + " is a map and cannot be set from a value");
    if (kind != Value::NoValue && kind != Value::SequenceValue)
        throw std::invalid_argument(describe(impl) + " takes a sequence");
    AbstractOwnedCollection& collection = getCollection(property);
    // Lives until the method returns, so clearing, appending and setting the presence fall within
    // one operation on the collection.
    AbstractOwnedCollection::Operation const operation(collection);
    collection.clear();
    if (kind == Value::NoValue) {
        // No value and an empty sequence both leave the collection empty, but just the latter
        // marks it present; isPropertySet tells them apart by this mark.
        collection.setPresent(false);
        return;
    }
    for (ValueItem const& item : value.getItems()) {
        if (impl.holdsElements()) {
            ModelElement const* element = std::get_if<ModelElement>(&item);
            if (element == nullptr) throw std::invalid_argument(describe(impl) + " holds elements");
            dynamic_cast<AbstractElementSequence&>(collection).appendElement(*element);
        } else {
            checkPrimitiveFits(impl, item);
            dynamic_cast<AbstractPrimitiveSequence&>(collection).appendItem(item);
        }
    }
    collection.setPresent(true);
}

bool ModelElementImpl::isPropertySet(meta::Property const& property) const
{
    meta::PropertyImpl const* const impl = ownProperty(property);
    if (impl == nullptr) return false;
    FieldPlace const& place = impl->getFieldPlace();
    switch (place.kind) {
    case FieldKind::Collection: {
        AbstractOwnedCollection const* const collection = madeCollection(*impl);
        // Presence decides, not the number of items: an empty collection can count as set.
        return collection != nullptr && collection->isPresent();
    }
    case FieldKind::Element: return bool(field<ModelElement>(place.offset));
    default: return isSet(place);
    }
}

// Makes the collection on first access and keeps it in the field, so even a caller that merely
// reads through this overload causes an allocation. The const overload returns the property's own
// empty collection instead.
AbstractOwnedCollection& ModelElementImpl::getCollection(meta::Property const& property)
{
    meta::PropertyImpl const* const impl = ownProperty(property);
    if (impl == nullptr || impl->getFieldPlace().kind != FieldKind::Collection)
        throw std::invalid_argument(describe(property) + " is not a multi-valued property of class '" +
                                    text(class_->getQualifiedName()) + "'");
    auto& collection = field<std::unique_ptr<AbstractOwnedCollection>>(impl->getFieldPlace().offset);
    if (!collection) collection = impl->createCollection(*this);
    return *collection;
}

AbstractOwnedCollection const& ModelElementImpl::getCollection(meta::Property const& property) const
{
    meta::PropertyImpl const* const impl = ownProperty(property);
    if (impl == nullptr || impl->getFieldPlace().kind != FieldKind::Collection)
        throw std::invalid_argument(describe(property) + " is not a multi-valued property of class '" +
                                    text(class_->getQualifiedName()) + "'");
    AbstractOwnedCollection const* const collection = madeCollection(*impl);
    return collection != nullptr ? *collection : impl->emptyCollection();
}

ModelElement ModelElementImpl::getElement(meta::Property const& property) const
{
    meta::PropertyImpl const* const impl = ownProperty(property);
    // A property that is foreign or holds no single element gives an empty handle, without an
    // exception.
    if (impl == nullptr || impl->getFieldPlace().kind != FieldKind::Element) return ModelElement();
    return field<ModelElement>(impl->getFieldPlace().offset);
}

void ModelElementImpl::setElement(meta::Property const& property, ModelElement const& element)
{
    storeItem(property, element ? std::optional<ValueItem>(element) : std::nullopt);
}

// Tells whether the resolved element refers back to this one through the opposite property.
// Without an opposite there is nothing to contradict, so the answer is true; an empty element
// gives false. The opposite may hold one or many elements, as both are read as a list of items.
bool ModelElementImpl::_inverseContainsThis(ModelElement const& resolved, meta::Property const& property) const
{
    meta::Property const opposite = property ? property->getOpposite() : meta::Property();
    if (!opposite) return true;
    if (!resolved) return false;
    Value const value = resolved->getPropertyValue(opposite, ReflectionPrivateTag::PRIVATE_ACCESS);
    for (ValueItem const& item : value.getItems()) {
        ModelElement const* element = std::get_if<ModelElement>(&item);
        if (element != nullptr && element->get() == this) return true;
    }
    return false;
}

namespace internal {

void ElementAccess::recordUndo(ModelElementImpl const& element, std::function<void()> undo)
{
    // Without a recording transaction the step is dropped, so callers need not ask beforehand.
    if (isRecording(element))
        ModelAccess::recordUndo(*element.model_, std::move(undo),
                                ModelElement(const_cast<ModelElementImpl*>(&element)));
}

// Copies the field into an item without looking at the set mark, so an unset field gives its
// default. Element fields are accepted too; a collection throws.
ValueItem ElementAccess::primitiveItem(ModelElementImpl const& element, meta::FieldPlace const& place)
{
    switch (place.kind) {
    case FieldKind::String: return element.field<std::u16string>(place.offset);
    case FieldKind::Integer: return element.field<std::int32_t>(place.offset);
    case FieldKind::Long: return element.field<std::int64_t>(place.offset);
    case FieldKind::Boolean: return element.field<bool>(place.offset);
    case FieldKind::DateTime: return element.field<boost::posix_time::ptime>(place.offset);
    case FieldKind::Element: return element.field<ModelElement>(place.offset);
    case FieldKind::Collection: break;
    }
    throw std::logic_error("a multi-valued property has no single item");
}

// Cuts the element's links straight in the fields, with no undo steps and no checks.
void ElementAccess::dropLinks(ModelElementImpl& element)
{
    for (meta::Property const& property : element.class_->getAllAttributes()) {
        FieldPlace const& place = property->getFieldPlace();
        if (place.kind == FieldKind::Element) {
            ModelElement& child = element.field<ModelElement>(place.offset);
            // The container is cleared before the handle is reset, since resetting may give up the
            // last hold on the child.
            if (child && child->container_ == &element) setContainer(*child, nullptr, nullptr);
            child.reset();
        } else if (place.kind == FieldKind::Collection) {
            if (AbstractOwnedCollection* const collection = element.madeCollection(*property)) collection->dropItems();
        }
    }
}

void ElementAccess::dropValues(ModelElementImpl& element)
{
    dropLinks(element);
    for (meta::Property const& property : element.class_->getAllAttributes())
        if (property->getFieldPlace().kind < FieldKind::Element) element.writeField(*property, std::nullopt);
}

// Goes further than dropValues by also taking back the presence marks, so that collections made
// earlier count as unset again; the collection objects themselves stay.
void ElementAccess::resetToMade(ModelElementImpl& element)
{
    dropValues(element);
    for (meta::Property const& property : element.class_->getAllAttributes())
        if (property->getFieldPlace().kind == FieldKind::Collection)
            if (AbstractOwnedCollection* const collection = element.madeCollection(*property))
                collection->present_ = false;
}

void ElementAccess::forEachContained(ModelElementImpl const& element,
                                     std::function<void(ModelElement const&)> const& visit)
{
    auto take = [&](ModelElement const& child) {
        // Being stored under a composite property is not enough: an element is visited just when
        // it also names this one as its container.
        if (child && child->container_ == &element) visit(child);
    };
    for (meta::Property const& property : element.class_->getAllAttributes()) {
        if (!property->isComposite()) continue;
        FieldPlace const& place = property->getFieldPlace();
        if (place.kind == FieldKind::Element)
            take(element.field<ModelElement>(place.offset));
        else if (AbstractOwnedCollection const* const collection = element.madeCollection(*property))
            dynamic_cast<ReferenceCollection const&>(*collection).forEachStoredElement(take);
    }
}

// Throws unless the element may be stored under the property, and changes nothing. The empty check
// comes first because the later ones dereference the element.
void checkJoinable(ModelElementImpl const& owner, meta::PropertyImpl const& property, ModelElement const& element)
{
    auto const where = [&] { return "property '" + text(property.getName()) + "'"; };
    if (!element) throw std::invalid_argument("an empty element cannot be added to " + where());
    if (!element->getClass()->isKindOf(property.getType()))
        throw std::invalid_argument("an element of class '" + text(element->getClass()->getQualifiedName()) +
                                    "' does not fit " + where() + " of type '" +
                                    text(property.getType()->getQualifiedName()) + "'");
    // Two elements without a model compare equal, so trees can be put together before they join
    // one.
    if (ElementAccess::model(*element) != ElementAccess::model(owner))
        throw std::invalid_argument("an element of another model cannot be added to " + where());
    // Once the owner is held by the model, its new neighbour has to be held too, or be a proxy.
    if (owner.isInModel() && !element->isInModel() && !element->isProxy())
        throw std::invalid_argument("an element the model does not hold cannot be added to " + where());
    if (property.isComposite()) {
        // A contained element has to leave its old container before it can join another; there is
        // no silent move.
        if (ElementAccess::container(*element) != nullptr)
            throw std::invalid_argument("an element contained elsewhere cannot be added to " + where());
        // Walks from the owner upwards, the owner included. If A contains B, adding A to B visits
        // B, then A, and finds the element there; accepting it would close a ring and make such
        // walks endless.
        for (ModelElementImpl const* ancestor = &owner; ancestor != nullptr; ancestor = ElementAccess::container(*ancestor))
            if (ancestor == element.get())
                throw std::invalid_argument("an element cannot be contained in itself (" + where() + ")");
    }
}

void adoptChild(ModelElementImpl& owner, meta::PropertyImpl const& property, ModelElement const& child)
{
    if (!property.isComposite()) return;
    ElementAccess::setContainer(*child, &owner, &property);
    // A child made in the recording transaction leaves its container when it
    // is unmade.
    ChangeLog const* const log = ElementAccess::recordingLog(owner);
    // For an older child the step clears the container again when the transaction is undone.
    if (log != nullptr && !ElementAccess::isMadeIn(*child, *log))
        ModelAccess::recordUndo(*ElementAccess::model(owner),
                                [child = child.get()] { ElementAccess::setContainer(*child, nullptr, nullptr); }, child);
}

// Ends containment after the child has left the property's field or collection. It does nothing
// unless both container and containing property match, so a child that is already held elsewhere
// is not torn out.
void releaseChild(ModelElementImpl& owner, meta::PropertyImpl const& property, ModelElement const& child)
{
    if (!property.isComposite() || !child || ElementAccess::container(*child) != &owner ||
        ElementAccess::containingProperty(*child) != &property)
        return;
    ElementAccess::setContainer(*child, nullptr, nullptr);
    ModelImpl* const model = ElementAccess::model(owner);
    // Recorded whoever made the child: what it contains may be older.
    bool const recording = ElementAccess::recordingLog(owner) != nullptr;
    // Collects the elements that leave the model along with the child, which the undo step needs
    // to put the same ones back. Without recording no list is passed.
    std::vector<ModelElement> taken;
    if (model != nullptr && child->isInModel()) takeOutOfModel(*model, *child, recording ? &taken : nullptr);
    // The step holds child and owner by handle, not by bare pointer. On undo the elements return
    // to the model first, then the child gets its container and property back.
    if (recording)
        ModelAccess::recordUndo(*model, [model, child, owner = ModelElement(&owner), property = &property,
                                         taken = std::move(taken)] {
            restoreToModel(*model, taken);
            ElementAccess::setContainer(*child, owner.get(), property);
        });
}

} // namespace internal

} // namespace kz::core
