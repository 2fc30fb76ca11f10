/*
 * Ties a collection to the element that owns it. Changes are checked against and recorded in the
 * innermost open transaction of the owner's model. A mutation calls beginChange first, since that
 * may throw, then alters its state and records how to take the change back. For references, admit
 * decides whether an element may join, while adopt and release pass containment to the shared
 * bookkeeping in kz::core::internal.
 */
#include "kz/core/abstract_owned_collection.hpp"
#include "kz/core/reference_collection.hpp"

#include "internal.hpp"
#include "lexical.hpp"

#include "kz/core/model.hpp"

#include <stdexcept>

namespace kz::core {

AbstractOwnedCollection::AbstractOwnedCollection(ModelElementImpl* owner, meta::Property property)
    : owner_(owner), property_(std::move(property))
{
}

AbstractOwnedCollection::~AbstractOwnedCollection() = default;

ModelElement AbstractOwnedCollection::getOwner() const { return ModelElement(owner_); }

void AbstractOwnedCollection::setPresent(bool present)
{
    // An unchanged flag returns before beginChange, so such a call succeeds even in a read-only
    // transaction or without an owner.
    if (present_ == present) return;
    beginChange();
    present_ = present;
    // The flag has just flipped, so the negation of the new value is the old one.
    if (isRecording()) recordUndo([this, present] { present_ = !present; });
}

void AbstractOwnedCollection::beginChange() const
{
    if (owner_ == nullptr) throw std::logic_error("the empty stand-in of a collection does not change");
    internal::ElementAccess::beginChange(*owner_);
}

bool AbstractOwnedCollection::isRecording() const
{
    return owner_ != nullptr && internal::ElementAccess::isRecording(*owner_);
}

void AbstractOwnedCollection::recordUndo(std::function<void()> undo) const
{
    if (owner_ != nullptr) internal::ElementAccess::recordUndo(*owner_, std::move(undo));
}

ModelElement ReferenceCollection::resolveProxy(ModelElement const& stored) const
{
    if (!stored || !stored->isProxy()) return ModelElement();
    std::u16string const& href = stored->getHref();
    if (href.empty() || href.front() != u'#') return ModelElement();
    std::optional<boost::uuids::uuid> const uuid = lexical::parseUuid(std::u16string_view(href).substr(1));
    ModelImpl* model = isStandIn() ? nullptr : internal::ElementAccess::model(owner());
    if (model == nullptr) model = internal::ElementAccess::model(*stored);
    if (!uuid || model == nullptr) return ModelElement();
    return model->findElement(*uuid);
}

bool ReferenceCollection::isComposite() const { return getProperty() && getProperty()->isComposite(); }

bool ReferenceCollection::admit(ModelElement const& element) const
{
    if (!element) throw std::invalid_argument("an empty element cannot be added to a collection");
    meta::Property const opposite = getProperty()->getOpposite();
    // A single-valued opposite already names its holder, so one read of it replaces a search
    // through the collection.
    if (opposite && !opposite->isMany()) {
        Value const held = element->getPropertyValue(opposite, ModelElementImpl::ReflectionPrivateTag::PRIVATE_ACCESS);
        if (held.getValue<ModelElement>().get() == &owner()) return false;
    } else if (isComposite()) {
        // The owner may contain the element through another property, so the property must match
        // too before the element counts as present.
        if (internal::ElementAccess::container(*element) == &owner() &&
            internal::ElementAccess::containingProperty(*element) == getProperty().get())
            return false;
    } else if (contains(element)) {
        return false;
    }
    internal::checkJoinable(owner(), *getProperty(), element);
    return true;
}

void ReferenceCollection::adopt(ModelElement const& element)
{
    internal::adoptChild(owner(), *getProperty(), element);
}

void ReferenceCollection::release(ModelElement const& element)
{
    internal::releaseChild(owner(), *getProperty(), element);
}

void ReferenceCollection::forgetProxy(ModelElement const& proxy) const
{
    if (internal::ElementAccess::container(*proxy) == &owner())
        internal::ElementAccess::setContainer(*proxy, nullptr, nullptr);
}

void ReferenceCollection::disown(ModelElement const& element) const noexcept
{
    // An element that has since moved to another owner or property keeps its new container.
    if (element && internal::ElementAccess::container(*element) == &owner() &&
        internal::ElementAccess::containingProperty(*element) == getProperty().get())
        internal::ElementAccess::setContainer(*element, nullptr, nullptr);
}

// The resolved element must not be empty, as it is dereferenced at once. If it is itself a proxy,
// the stored proxy stays.
bool ReferenceCollection::keepsProxyFor(ModelElement const& resolved) const
{
    if (resolved->isProxy()) return true;
    return !isComposite() && getProperty() && !owner()._inverseContainsThis(resolved, getProperty());
}

} // namespace kz::core
