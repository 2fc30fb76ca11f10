#pragma once
// The rows of a parameter comparison: for each property of a list, the
// property and its value on every side that has an element, and which side
// pairs differ.

#include "foundation/parameter_comparison.hpp"

#include "comparisons/core/side_pairs.hpp"

#include <kz/core/meta/class.hpp>
#include <kz/core/meta/property.hpp>
#include <kz/core/model_element.hpp>
#include <kz/core/value.hpp>

#include <boost/optional.hpp>

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace vorda::comparisons {

// The property and its value on one side's element; empty where the side has
// no element (the element is then not touched).
template <class T>
boost::optional<std::pair<kz::core::meta::Property, kz::core::Value>>
readPropertyValue(kz::core::meta::Property const& property, boost::optional<T> const& side)
{
    if (!side)
        return boost::none;
    auto const access = kz::core::ModelElementImpl::ReflectionPrivateTag::PUBLIC_ACCESS;
    kz::core::Value value = (*side)->getPropertyValue(property, access);
    return std::make_pair(property, std::move(value));
}

namespace parameter_rows_detail {

inline kz::core::meta::Property const& propertyOf(kz::core::meta::Property const& property) { return property; }

// An entry of an associative container of properties, such as the owned attributes.
template <class Key>
kz::core::meta::Property const& propertyOf(std::pair<Key const, kz::core::meta::Property> const& entry)
{
    return entry.second;
}

} // namespace parameter_rows_detail

// One row per property of `properties` (a range of properties, or of
// associative entries holding them), in the range's order, whatever the
// values; sides[i] is the element of side i. A flag of `differs` is set when
// both sides of its pair are present and the first one's value is not equal
// (kz::core::Value::operator==) to the second one's.
template <class T, std::size_t N, class PropertyList>
std::vector<ParameterComparisonItem<N>> collectParameterItems(PropertyList const& properties,
                                                              std::array<boost::optional<T>, N> const& sides)
{
    std::vector<ParameterComparisonItem<N>> rows;
    rows.reserve(static_cast<std::size_t>(std::distance(std::begin(properties), std::end(properties))));
    for (auto const& entry : properties) {
        kz::core::meta::Property const& property = parameter_rows_detail::propertyOf(entry);
        ParameterComparisonItem<N> row;
        for (std::size_t index = 0; index < N; ++index)
            row.sides[index] = readPropertyValue(property, sides[index]);
        row.differs = ::comparisons::pairwiseFlags<N>([&](std::size_t first, std::size_t second) {
            return row.sides[first] && row.sides[second] && !(row.sides[first]->second == row.sides[second]->second);
        });
        rows.push_back(std::move(row));
    }
    return rows;
}

// The properties that the class of T itself declares (not those of its
// superclasses), in declaration order. The class and its attributes live as
// long as the process.
template <class T>
kz::core::meta::OwnedAttributes const& ownAttributesOf()
{
    return T::metaClass()->getOwnedAttributes();
}

} // namespace vorda::comparisons
