#include "kz/core/meta/class.hpp"

#include "internal.hpp"
#include "type_registry.hpp"

#include "kz/core/abstract_owned_collection.hpp"
#include "kz/core/model.hpp"

#include "kb/i18n.hpp"

#include <boost/uuid/uuid_io.hpp>

#include <stdexcept>

namespace kz::core::meta {

namespace {

std::string text(std::u16string const& utf16) { return kb::i18n::to_string(utf16); }

} // namespace

ClassImpl::ClassImpl(ClassDefinition definition)
    : StructuredTypeImpl(std::move(definition.qualifiedName)),
      superclass_(std::move(definition.superclass)),
      isAbstract_(definition.isAbstract),
      factory_(std::move(definition.factory))
{
    if (superclass_) {
        if (!factory_) factory_ = superclass_->factory_;
        allAttributes_ = superclass_->allAttributes_;
    }
    for (std::size_t index = 0; index < definition.properties.size(); ++index) {
        PropertyDefinition& property = definition.properties[index];
        std::string const where = "property '" + text(property.name) + "' of class '" + text(getQualifiedName()) + "'";
        if (property.name.empty()) throw std::invalid_argument("a property of class '" + text(getQualifiedName()) + "' has no name");
        if (findProperty(property.name)) throw std::invalid_argument(where + " repeats an inherited or earlier name");
        if (!property.type) throw std::invalid_argument(where + " has no type");
        bool const many = static_cast<std::uint32_t>(property.upper) > 1u;
        if (many && !property.collectionFactory) throw std::invalid_argument(where + " has no collection factory");
        if (property.mapKey != MapKeyKind::None && (!many || property.role == PropertyRole::Attribute))
            throw std::invalid_argument(where + ": only multi-valued element properties can be maps");
        Property const made(new PropertyImpl(std::move(property), *this, allAttributes_.size()));
        allAttributes_.push_back(made);
        ownedAttributes_.emplace(index, made);
    }
}

Class ClassImpl::getSuperclass() const { return superclass_; }

bool ClassImpl::isKindOf(Type const& type) const
{
    for (ClassImpl const* current = this; current != nullptr; current = current->superclass_.get())
        if (current == type.get()) return true;
    return false;
}

Property ClassImpl::findProperty(std::u16string_view name) const
{
    for (Property const& property : allAttributes_)
        if (property->getName() == name) return property;
    return Property();
}

ModelElementImpl* ClassImpl::instantiate(ElementConstruction const& construction) const
{
    ModelElementImpl* const element = factory_ ? factory_(construction) : new ModelElementImpl(construction);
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
    boost::uuids::uuid const id = uuid.is_nil() ? internal::freshUuid() : uuid;
    if (internal::ModelAccess::holds(target, id))
        throw std::invalid_argument("the model holds an element with uuid " + boost::uuids::to_string(id) +
                                    " already");
    ElementConstruction construction;
    construction.elementClass = Class(const_cast<ClassImpl*>(this));
    construction.model = &target;
    construction.uuid = id;
    ModelElement const element(instantiate(construction));
    internal::ModelAccess::insert(target, element);
    internal::ModelAccess::recordUndo(target, [model, element] { internal::ModelAccess::remove(*model, *element); });
    return element;
}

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
    Class const made(new ClassImpl(std::move(definition)));
    TypeRegistry::instance().add(made);
    return made;
}

PropertyImpl::PropertyImpl(PropertyDefinition definition, ClassImpl const& owningClass, std::size_t slotIndex)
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
      slotIndex_(slotIndex)
{
}

Type PropertyImpl::getType() const
{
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
        oppositeResolved_ = true;
    }
    return opposite_ != nullptr ? Property(const_cast<PropertyImpl*>(opposite_)) : Property();
}

std::unique_ptr<AbstractOwnedCollection> PropertyImpl::createCollection(ModelElementImpl& owner) const
{
    return collectionFactory_(owner, Property(const_cast<PropertyImpl*>(this)));
}

} // namespace kz::core::meta
