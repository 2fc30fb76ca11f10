/*
 * Collects the elements reachable from a start element through the properties that Spec::follows
 * accepts, the composite ones. Each element taken off the stack is tested against the wanted class
 * and then expanded, so elements of another class are left out of the result but still searched
 * below. The start itself is not reported, and an empty start gives an empty result.
 */
#include "kz/core/traversal/traversal.hpp"

#include "kz/core/abstract_owned_collection.hpp"
#include "kz/core/reference_collection.hpp"

#include <boost/unordered/unordered_flat_set.hpp>

#include <utility>

namespace kz::core::traversal {

Spec Spec::compositionTraversal() { return Spec(); }

bool Spec::follows(meta::Property const& property) const { return property->isComposite(); }

std::vector<ModelElement> reachableElements(Spec const& spec, ModelElement const& start, meta::Class const& kind)
{
    std::vector<ModelElement> result;
    if (!start) return result;
    boost::unordered_flat_set<ModelElementImpl const*> seen{start.get()};
    // Depth first with an explicit stack (nesting may be deep); children are
    // pushed in reverse so that they come off in their stored order.
    std::vector<ModelElement> pending{start};
    std::vector<ModelElement> children;
    while (!pending.empty()) {
        ModelElement const element = std::move(pending.back());
        pending.pop_back();
        if (element != start && element->getClass()->isKindOf(kind)) result.push_back(element);
        children.clear();
        for (meta::Property const& property : element->getClass()->getAllAttributes()) {
            if (!property->holdsElements() || !spec.follows(property)) continue;
            auto take = [&](ModelElement const& child) {
                // An element is marked when first found, not when taken off the stack, so one
                // reached by two paths or on a cycle is queued once.
                if (child && seen.insert(child.get()).second) children.push_back(child);
            };
            if (property->isMany()) {
                // Read only: an element without the collection makes none.
                auto const& collection =
                    dynamic_cast<ReferenceCollection const&>(std::as_const(*element).getCollection(property));
                collection.forEachElement(take);
            } else {
                take(element->getPropertyValue(property, ModelElementImpl::ReflectionPrivateTag::PUBLIC_ACCESS)
                         .getValue<ModelElement>());
            }
        }
        // With children A and B, B goes in first and A comes off next, so everything newly found
        // below A is visited before B.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return result;
}

} // namespace kz::core::traversal
