#pragma once

#include "vorda/datamodel/handles.hpp"

#include "kz/core/meta/property_name.hpp"
#include "kz/core/model_element.hpp"

namespace vorda::datamodel {

// Base of every kind's implementation (class vorda.datamodel.Element, with
// the properties owner and modifiedAt). Its helpers reach a property of the
// element's own class by name, through the name's number (no text is
// compared), so the typed accessors of the kinds stay one line each and a
// subclass of a kind keeps them.
class ElementImpl : public kz::core::ModelElementImpl {
public:
    using ModelElementImpl::ModelElementImpl;

protected:
    // The property of the element's class; std::logic_error if it has none.
    kz::core::meta::Property const& property(kz::core::meta::PropertyName const& name) const;

    template <class T>
    T const& read(kz::core::meta::PropertyName const& name) const
    {
        return getAttribute<T>(property(name));
    }
    template <class T>
    void write(kz::core::meta::PropertyName const& name, T const& value)
    {
        setAttribute<T>(property(name), value);
    }
    template <class Handle>
    Handle readElement(kz::core::meta::PropertyName const& name) const
    {
        return Handle(getElement(property(name)));
    }
    void writeElement(kz::core::meta::PropertyName const& name, kz::core::ModelElement const& element)
    {
        setElement(property(name), element);
    }
    template <class Collection>
    Collection const& collection(kz::core::meta::PropertyName const& name) const
    {
        return getCollectionAs<Collection>(property(name));
    }
    template <class Collection>
    Collection& mutableCollection(kz::core::meta::PropertyName const& name)
    {
        return getCollectionAs<Collection>(property(name));
    }
    // Whether the element carries the collection (even empty).
    bool carries(kz::core::meta::PropertyName const& name) const { return isPropertySet(property(name)); }
};

} // namespace vorda::datamodel
