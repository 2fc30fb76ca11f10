#include "kz/core/model_element.hpp"

#include "internal.hpp"

#include "kz/core/abstract_owned_collection.hpp"
#include "kz/core/model.hpp"
#include "kz/core/primitive_sequence.hpp"
#include "kz/core/reference_collection.hpp"

#include "kb/i18n.hpp"

#include <stdexcept>

namespace kz::core {

namespace {

std::string text(std::u16string const& utf16) { return kb::i18n::to_string(utf16); }

std::string describe(meta::Property const& property)
{
    return "property '" + text(property->getName()) + "'";
}

// The value an unset required primitive property reads as.
ValueItem defaultItem(meta::PrimitiveKind kind)
{
    switch (kind) {
    case meta::PrimitiveKind::String: return std::u16string();
    case meta::PrimitiveKind::Integer: return std::int32_t(0);
    case meta::PrimitiveKind::Long: return std::int64_t(0);
    case meta::PrimitiveKind::Boolean: return false;
    case meta::PrimitiveKind::DateTime: break;
    }
    return boost::posix_time::ptime();
}

// Throws std::invalid_argument unless a primitive item has the kind of the
// property's type.
void checkPrimitiveFits(meta::Property const& property, ValueItem const& item)
{
    meta::PrimitiveType const type(property->getType());
    if (!type || static_cast<std::size_t>(type->getKind()) != item.index())
        throw std::invalid_argument("the value does not fit the type of " + describe(property));
}

} // namespace

ModelElementImpl::ModelElementImpl(ElementConstruction const& construction)
    : class_(construction.elementClass),
      model_(construction.model),
      uuid_(construction.uuid),
      proxy_(construction.proxy),
      href_(construction.href)
{
    if (!class_) throw std::invalid_argument("an element needs a class");
    std::vector<meta::Property> const& properties = class_->getAllAttributes();
    slots_.resize(properties.size());
    for (meta::Property const& property : properties)
        if (property->isMany()) slots_[property->getSlotIndex()].collection = property->createCollection(*this);
    if (model_ != nullptr) internal::ModelAccess::addMember(*model_, *this);
}

ModelElementImpl::~ModelElementImpl()
{
    if (model_ != nullptr) {
        internal::ModelAccess::removeMember(*model_, *this);
        model_ = nullptr;
    }
    internal::ElementAccess::dropValues(*this);
}

Model ModelElementImpl::getModel() const { return Model(model_); }

ModelElement ModelElementImpl::getContainer() const { return ModelElement(container_); }

meta::Property ModelElementImpl::getContainingProperty() const
{
    return meta::Property(const_cast<meta::PropertyImpl*>(containingProperty_));
}

ModelElementImpl::Slot const* ModelElementImpl::findSlot(meta::Property const& property) const
{
    if (!property || !class_->isKindOf(property->getOwningClass())) return nullptr;
    return &slots_[property->getSlotIndex()];
}

ModelElementImpl::Slot& ModelElementImpl::slotFor(meta::Property const& property)
{
    Slot const* slot = findSlot(property);
    if (slot == nullptr)
        throw std::invalid_argument((property ? describe(property) : std::string("an empty property")) +
                                    " is not a property of class '" + text(class_->getQualifiedName()) + "'");
    return const_cast<Slot&>(*slot);
}

ValueItem const* ModelElementImpl::findItem(meta::Property const& property) const
{
    Slot const* slot = findSlot(property);
    return slot != nullptr && slot->item ? &*slot->item : nullptr;
}

Value ModelElementImpl::getPropertyValue(meta::Property const& property, ReflectionPrivateTag const& tag) const
{
    Slot const* slot = findSlot(property);
    if (slot == nullptr) return Value();
    meta::Type type = property->getType();
    if (property->isMany()) return Value(std::move(type), slot->collection->getItems(tag));
    if (slot->item) return Value(std::move(type), *slot->item);
    if (property->getLower() >= 1 && !property->holdsElements()) {
        meta::PrimitiveType const primitive(type);
        if (primitive) return Value(std::move(type), defaultItem(primitive->getKind()));
    }
    return Value(std::move(type));
}

void ModelElementImpl::storeItem(meta::Property const& property, std::optional<ValueItem> item)
{
    Slot& slot = slotFor(property);
    if (property->isMany()) throw std::invalid_argument(describe(property) + " holds several values");
    ModelElement const* element = item ? std::get_if<ModelElement>(&*item) : nullptr;
    if (element != nullptr && !*element) {
        item.reset();
        element = nullptr;
    }
    ModelElement const* current = slot.item ? std::get_if<ModelElement>(&*slot.item) : nullptr;
    if (element != nullptr && current != nullptr && *element == *current) return;
    if (item) {
        if (property->holdsElements()) {
            if (element == nullptr) throw std::invalid_argument(describe(property) + " holds elements");
            internal::checkJoinable(*this, *property, *element);
        } else {
            checkPrimitiveFits(property, *item);
        }
    }
    internal::ElementAccess::beginChange(*this);
    std::optional<ValueItem> previous = std::move(slot.item);
    slot.item = std::move(item);
    std::size_t const index = property->getSlotIndex();
    if (internal::ElementAccess::isRecording(*this))
        internal::ElementAccess::recordUndo(*this, [self = ModelElement(this), index, previous] {
            self->slots_[index].item = previous;
        });
    if (property->isComposite()) {
        if (previous)
            if (ModelElement const* released = std::get_if<ModelElement>(&*previous))
                internal::releaseChild(*this, *property, *released);
        if (slot.item) internal::adoptChild(*this, *property, std::get<ModelElement>(*slot.item));
    }
}

void ModelElementImpl::setPropertyValue(meta::Property const& property, Value const& value)
{
    Slot& slot = slotFor(property);
    std::int32_t const kind = value.getKindCode();
    if (!property->isMany()) {
        if (kind == Value::NoValue)
            storeItem(property, std::nullopt);
        else if (kind == Value::SingleValue)
            storeItem(property, value.getItems().front());
        else
            throw std::invalid_argument(describe(property) + " takes a single value");
        return;
    }
    if (property->isMap()) throw std::invalid_argument(describe(property) + " is a map and cannot be set from a value");
    if (kind != Value::NoValue && kind != Value::SequenceValue)
        throw std::invalid_argument(describe(property) + " takes a sequence");
    AbstractOwnedCollection& collection = *slot.collection;
    AbstractOwnedCollection::Operation const operation(collection);
    collection.clear();
    if (kind == Value::NoValue) {
        collection.setPresent(false);
        return;
    }
    for (ValueItem const& item : value.getItems()) {
        if (property->holdsElements()) {
            ModelElement const* element = std::get_if<ModelElement>(&item);
            if (element == nullptr) throw std::invalid_argument(describe(property) + " holds elements");
            dynamic_cast<AbstractElementSequence&>(collection).appendElement(*element);
        } else {
            checkPrimitiveFits(property, item);
            dynamic_cast<AbstractPrimitiveSequence&>(collection).appendItem(item);
        }
    }
    collection.setPresent(true);
}

bool ModelElementImpl::isPropertySet(meta::Property const& property) const
{
    Slot const* slot = findSlot(property);
    if (slot == nullptr) return false;
    return property->isMany() ? slot->collection->isPresent() : slot->item.has_value();
}

AbstractOwnedCollection& ModelElementImpl::getCollection(meta::Property const& property)
{
    return const_cast<AbstractOwnedCollection&>(std::as_const(*this).getCollection(property));
}

AbstractOwnedCollection const& ModelElementImpl::getCollection(meta::Property const& property) const
{
    Slot const* slot = findSlot(property);
    if (slot == nullptr || !slot->collection)
        throw std::invalid_argument((property ? describe(property) : std::string("an empty property")) +
                                    " is not a multi-valued property of class '" +
                                    text(class_->getQualifiedName()) + "'");
    return *slot->collection;
}

ModelElement ModelElementImpl::getElement(meta::Property const& property) const
{
    ValueItem const* item = findItem(property);
    ModelElement const* element = item != nullptr ? std::get_if<ModelElement>(item) : nullptr;
    return element != nullptr ? *element : ModelElement();
}

void ModelElementImpl::setElement(meta::Property const& property, ModelElement const& element)
{
    storeItem(property, element ? std::optional<ValueItem>(element) : std::nullopt);
}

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

bool ElementAccess::isRecording(ModelElementImpl const& element)
{
    return element.inModel_ && element.model_ != nullptr && ModelAccess::isRecording(*element.model_);
}

void ElementAccess::beginChange(ModelElementImpl const& element)
{
    if (element.inModel_ && element.model_ != nullptr) ModelAccess::beginChange(*element.model_);
}

void ElementAccess::recordUndo(ModelElementImpl const& element, std::function<void()> undo)
{
    if (isRecording(element)) ModelAccess::recordUndo(*element.model_, std::move(undo));
}

void ElementAccess::storeUnchecked(ModelElementImpl& element, meta::Property const& property, ValueItem item)
{
    element.slotFor(property).item = std::move(item);
}

void ElementAccess::dropValues(ModelElementImpl& element)
{
    for (ModelElementImpl::Slot& slot : element.slots_) {
        if (slot.item) {
            ModelElement const* child = std::get_if<ModelElement>(&*slot.item);
            if (child != nullptr && *child && (*child)->container_ == &element) setContainer(**child, nullptr, nullptr);
            slot.item.reset();
        }
        if (slot.collection) slot.collection->clear();
    }
}

std::vector<ModelElement> ElementAccess::containedElements(ModelElementImpl const& element)
{
    std::vector<ModelElement> contained;
    auto take = [&](ValueItem const& item) {
        ModelElement const* child = std::get_if<ModelElement>(&item);
        if (child != nullptr && *child && (*child)->container_ == &element) contained.push_back(*child);
    };
    for (ModelElementImpl::Slot const& slot : element.slots_) {
        if (slot.item) take(*slot.item);
        if (slot.collection && slot.collection->getProperty()->isComposite())
            for (ValueItem const& item : slot.collection->getItems(ModelElementImpl::ReflectionPrivateTag::PRIVATE_ACCESS))
                take(item);
    }
    return contained;
}

void checkJoinable(ModelElementImpl const& owner, meta::PropertyImpl const& property, ModelElement const& element)
{
    std::string const where = "property '" + text(property.getName()) + "'";
    if (!element) throw std::invalid_argument("an empty element cannot be added to " + where);
    if (!element->getClass()->isKindOf(property.getType()))
        throw std::invalid_argument("an element of class '" + text(element->getClass()->getQualifiedName()) +
                                    "' does not fit " + where + " of type '" +
                                    text(property.getType()->getQualifiedName()) + "'");
    if (ElementAccess::model(*element) != ElementAccess::model(owner))
        throw std::invalid_argument("an element of another model cannot be added to " + where);
    if (owner.isInModel() && !element->isInModel() && !element->isProxy())
        throw std::invalid_argument("an element the model does not hold cannot be added to " + where);
    if (property.isComposite()) {
        if (ElementAccess::container(*element) != nullptr)
            throw std::invalid_argument("an element contained elsewhere cannot be added to " + where);
        for (ModelElementImpl const* ancestor = &owner; ancestor != nullptr; ancestor = ElementAccess::container(*ancestor))
            if (ancestor == element.get())
                throw std::invalid_argument("an element cannot be contained in itself (" + where + ")");
    }
}

void adoptChild(ModelElementImpl& owner, meta::PropertyImpl const& property, ModelElement const& child)
{
    if (!property.isComposite()) return;
    ElementAccess::setContainer(*child, &owner, &property);
    if (ElementAccess::isRecording(owner))
        ElementAccess::recordUndo(owner, [child] { ElementAccess::setContainer(*child, nullptr, nullptr); });
}

void releaseChild(ModelElementImpl& owner, meta::PropertyImpl const& property, ModelElement const& child)
{
    if (!property.isComposite() || !child || ElementAccess::container(*child) != &owner ||
        ElementAccess::containingProperty(*child) != &property)
        return;
    ElementAccess::setContainer(*child, nullptr, nullptr);
    ModelImpl* const model = ElementAccess::model(owner);
    std::vector<ModelElement> taken;
    if (model != nullptr && child->isInModel()) taken = takeOutOfModel(*model, *child);
    if (ElementAccess::isRecording(owner))
        ElementAccess::recordUndo(owner, [model, child, owner = ModelElement(&owner), property = &property, taken] {
            if (!taken.empty()) restoreToModel(*model, taken);
            ElementAccess::setContainer(*child, owner.get(), property);
        });
}

} // namespace internal

} // namespace kz::core
