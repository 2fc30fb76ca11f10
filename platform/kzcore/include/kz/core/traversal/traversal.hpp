#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/meta/class.hpp"
#include "kz/core/model_element.hpp"

#include <cstddef>
#include <vector>

namespace kz::core::traversal {

// Which properties a traversal follows from an element to the next ones.
class Spec {
public:
    // Follows the composite (containment) properties.
    static Spec compositionTraversal();

    bool follows(meta::Property const& property) const;

private:
    Spec() = default;
};

// Every element the spec reaches below `start` (depth first, pre-order,
// properties in slot order, collections in their order, element sequences
// resolving proxies as their iterators do), each element once, whose class
// is a kind of `kind`. The start element itself is not among them.
std::vector<ModelElement> reachableElements(Spec const& spec, ModelElement const& start, meta::Class const& kind);

// The elements of kind T (a handle type with a static metaClass()) that the
// spec reaches below a start element, as a forward range of T.
template <class T>
class ElementResult {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    ElementResult(Spec const& spec, ModelElement const& start)
    {
        std::vector<ModelElement> const reached = reachableElements(spec, start, T::metaClass());
        elements_.reserve(reached.size());
        for (ModelElement const& element : reached) elements_.emplace_back(element);
    }

    const_iterator begin() const { return elements_.begin(); }
    const_iterator end() const { return elements_.end(); }
    std::size_t size() const { return elements_.size(); }
    bool empty() const { return elements_.empty(); }

private:
    std::vector<T> elements_;
};

} // namespace kz::core::traversal
