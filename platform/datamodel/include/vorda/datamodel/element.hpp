#pragma once

#include "vorda/datamodel/handles.hpp"

#include "kz/core/model_element.hpp"

#include <string_view>

namespace vorda::datamodel {

// Base of every kind's implementation (class vorda.datamodel.Element, with
// the properties owner and modifiedAt). Its helpers reach a property of the
// element's own class by name, so the typed accessors of the kinds stay one
// line each and a subclass of a kind keeps them.
class ElementImpl : public kz::core::ModelElementImpl {
public:
    using ModelElementImpl::ModelElementImpl;

protected:
    // The property of the element's class; std::logic_error if it has none.
    kz::core::meta::Property property(std::u16string_view name) const;

    template <class T>
    T const& read(std::u16string_view name) const
    {
        return getAttribute<T>(property(name));
    }
    template <class T>
    void write(std::u16string_view name, T const& value)
    {
        setAttribute<T>(property(name), value);
    }
    template <class Handle>
    Handle readElement(std::u16string_view name) const
    {
        return Handle(getElement(property(name)));
    }
    void writeElement(std::u16string_view name, kz::core::ModelElement const& element)
    {
        setElement(property(name), element);
    }
    template <class Collection>
    Collection const& collection(std::u16string_view name) const
    {
        return getCollectionAs<Collection>(property(name));
    }
    template <class Collection>
    Collection& mutableCollection(std::u16string_view name)
    {
        return getCollectionAs<Collection>(property(name));
    }
    // Whether the element carries the collection (even empty).
    bool carries(std::u16string_view name) const { return isPropertySet(property(name)); }
};

} // namespace vorda::datamodel
