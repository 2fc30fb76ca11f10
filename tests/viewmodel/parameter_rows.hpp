#pragma once

// Rows of parameter comparisons over a small sample class, and a readable
// view of the parameter table a factory fills.

#include "foundation/parameter_comparison.hpp"

#include "comparisons/viewmodel/unfiltered_param_view_model.hpp"
#include "comparisons/viewmodel/utils/kzcore/edit_type.hpp"

#include <kz/core/meta/property.hpp>
#include <kz/core/value.hpp>

#include <boost/optional.hpp>

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace viewmodel_test {

using ::comparisons::viewmodel::utils::kzcore::EditType;
using kz::core::Value;
using kz::core::meta::Property;
using vorda::comparisons::ParameterComparisonItem;

// The properties of the sample class "viewmodel_test.Sample".
struct SampleProperties {
    Property text;          // String
    Property integer;       // Integer
    Property longNumber;    // Long
    Property boolean;       // Boolean
    Property dateTime;      // DateTime
    Property optionalText;  // String [0..1]
    Property reference;     // a model element [0..1]
    Property sequence;      // String [*]
    Property upperZero;     // String, upper bound 0
    Property upperTwo;      // String, upper bound 2
};
SampleProperties const& sample();

Value text(std::u16string const& value);

using Side = boost::optional<std::pair<Property, Value>>;
inline Side const absent = boost::none;
inline Side on(Property const& property, Value const& value) { return std::make_pair(property, value); }

template <std::size_t N>
ParameterComparisonItem<N> row(std::array<Side, N> sides, typename ::comparisons::SidePairs<N>::Flags differs = {})
{
    ParameterComparisonItem<N> item;
    item.sides = std::move(sides);
    item.differs = differs;
    return item;
}

// A shown text row with `value` on the sides marked present.
template <std::size_t N>
ParameterComparisonItem<N> textRow(std::array<bool, N> present, typename ::comparisons::SidePairs<N>::Flags differs,
                                   std::u16string const& value = u"v")
{
    std::array<Side, N> sides;
    for (std::size_t s = 0; s < N; ++s)
        if (present[s]) sides[s] = on(sample().text, text(value));
    return row<N>(sides, differs);
}

template <std::size_t N>
::comparisons::TypeErasedComparison comparisonOf(std::vector<ParameterComparisonItem<N>> rows)
{
    return vorda::comparisons::makeParameterComparison<N>(std::move(rows)).get();
}

// One entry as (name, value) per side, none where the side has no
// parameter, and its edit types.
struct EntryView {
    std::vector<boost::optional<std::pair<std::u16string, std::u16string>>> parameters;
    std::vector<EditType> editTypes;

    friend bool operator==(EntryView const& a, EntryView const& b)
    {
        return a.parameters == b.parameters && a.editTypes == b.editTypes;
    }
};
void PrintTo(EntryView const& entry, std::ostream* out);

std::vector<EntryView> entriesOf(::comparisons::viewmodel::UnfilteredParamViewModel const& viewModel);

} // namespace viewmodel_test
