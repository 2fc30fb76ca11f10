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
#include <kz/core/meta/class.hpp>
#include <kz/core/meta/property.hpp>

#include <boost/optional.hpp>

#include <cstddef>
#include <future>
#include <iterator>
#include <utility>

namespace vorda::comparisons {

// The attributes that element's own class declares, then those of each
// superclass in turn up to the root class, each class's in declaration order:
// a view of the classes' own attribute lists, nothing copied.
class ClassHierarchyAttributes {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = kz::core::meta::Property;
        using difference_type = std::ptrdiff_t;
        using pointer = kz::core::meta::Property const*;
        using reference = kz::core::meta::Property const&;

        Iterator() = default;
        explicit Iterator(kz::core::meta::Class type);

        reference operator*() const { return entry_->second; }
        Iterator& operator++();
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(Iterator const& other) const;
        bool operator!=(Iterator const& other) const { return !(*this == other); }

    private:
        // Moves on to the first attribute of this or a later class.
        void skipExhaustedClasses(bool atClassStart);

        kz::core::meta::Class class_; // empty at the end
        kz::core::meta::OwnedAttributes::const_iterator entry_;
    };

    ClassHierarchyAttributes() = default;
    explicit ClassHierarchyAttributes(kz::core::ModelElement const& element);

    Iterator begin() const { return Iterator(class_); }
    Iterator end() const { return Iterator(); }

private:
    kz::core::meta::Class class_;
};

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
        ClassHierarchyAttributes properties;
        for (boost::optional<T> const& side : edit.sides) {
            if (side) {
                properties = ClassHierarchyAttributes(*side);
                break;
            }
        }
        return makeParameterComparison<N>(collectParameterItems(properties, edit.sides));
    }
};

} // namespace vorda::comparisons
