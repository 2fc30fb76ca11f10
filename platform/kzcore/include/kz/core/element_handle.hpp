#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/meta/class.hpp"

#include <boost/uuid/uuid.hpp>

namespace kz::core {

// The handle of a kind of element, with creation of new elements of the
// kind's class. Self is the handle class itself and provides the static
// metaClass(); ImplT is the kind's implementation class, derived from
// ModelElement::Impl. A handle made from an element of another kind is empty.
template <class Self, class ImplT>
class ElementHandle : public NarrowHandle<ImplT, ModelElement> {
public:
    using NarrowHandle<ImplT, ModelElement>::NarrowHandle;

    // A new, top-level element of the kind in the model; the nil uuid gives
    // it a fresh one.
    static Self create(Model const& model, boost::uuids::uuid const& uuid)
    {
        return Self(Self::metaClass()->createElement(model, uuid));
    }
};

} // namespace kz::core
