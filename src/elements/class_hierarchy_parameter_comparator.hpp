#pragma once
// The parameter comparator of element kinds whose rows cover the attributes
// of the element's own class and of all its superclasses: the attribute
// items and the attribute registries, whose classes may derive from the
// kind's class.

#include "foundation/parameter_comparison.hpp"
#include "foundation/parameter_rows.hpp"

#include "comparisons/core/stateful_edit.hpp"
#include "comparisons/core/type_erased_comparison.hpp"
#include "comparisons/subcomparator.hpp"

#include <kz/core/handles.hpp>
#include <kz/core/meta/property.hpp>

#include <boost/optional.hpp>

#include <cstddef>
#include <future>
#include <vector>

namespace vorda::comparisons {

// The attributes that element's own class declares, then those of each
// superclass in turn up to the root class, each class's in declaration order.
std::vector<kz::core::meta::Property> classHierarchyAttributes(kz::core::ModelElement const& element);

template <class T, std::size_t N>
class ClassHierarchyParameterComparator
    : public ::comparisons::Subcomparator<::comparisons::StatefulEdit<boost::optional<T>, N>> {
public:
    using Edit = ::comparisons::StatefulEdit<boost::optional<T>, N>;

    // Every edit gets a parameter comparison.
    bool isApplicable(Edit const&) override { return true; }

    // One row per attribute of the class hierarchy of the first side's
    // element (in side order); every side is read with that one list. No
    // element on any side gives no rows.
    std::future<::comparisons::TypeErasedComparison> compare(Edit const& edit) override
    {
        std::vector<kz::core::meta::Property> properties;
        for (boost::optional<T> const& side : edit.sides) {
            if (side) {
                properties = classHierarchyAttributes(*side);
                break;
            }
        }
        return makeParameterComparison<N>(collectParameterItems(properties, edit.sides));
    }
};

} // namespace vorda::comparisons
