/*
 * Rebuilds a parameter table from comparison rows inside one model transaction. Each row that
 * passes the row filter becomes an entry, built from one cell per side plus the edit types
 * computed for its side pairs. Every object is created in the view model's own model, so the
 * transaction must be open before the first of them is made.
 */
#include "viewmodel/parameter_table_filling.hpp"

#include "viewmodel/edit_type_codes.hpp"
#include "viewmodel/row_filter.hpp"
#include "viewmodel/value_text.hpp"

#include "comparisons/viewmodel/parameter/kzcore/entry.hpp"
#include "comparisons/viewmodel/parameter/kzcore/optional_parameter.hpp"
#include "comparisons/viewmodel/parameter/kzcore/parameter.hpp"
#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"

#include <kz/core/model.hpp>
#include <kz/core/transaction.hpp>

#include <boost/none.hpp>
#include <boost/uuid/nil_generator.hpp>

namespace vorda::comparisons::viewmodel {

namespace {

using ::comparisons::viewmodel::parameter::kzcore::Entry;
using ::comparisons::viewmodel::parameter::kzcore::OptionalParameter;
using ::comparisons::viewmodel::parameter::kzcore::Parameter;

using PropertyValue = std::pair<kz::core::meta::Property, kz::core::Value>;

// One side's cell: a parameter with the property's name and the value text
// where the side is present, empty otherwise.
OptionalParameter makeOptionalParameter(kz::core::Model const& model, boost::optional<PropertyValue> const& side)
{
    OptionalParameter const optional = OptionalParameter::create(model, boost::uuids::nil_uuid());
    // An absent side still yields an object, only without a parameter, so the cells of an entry
    // keep their places.
    if (side) {
        Parameter const parameter = Parameter::create(model, boost::uuids::nil_uuid());
        parameter->setName(side->first->getName());
        parameter->setValue(valueText(side->second)); // moved in, not copied
        optional->setParameter(parameter);
    }
    return optional;
}

template <std::size_t N>
Entry makeEntry(kz::core::Model const& model, ParameterComparisonItem<N> const& row)
{
    Entry const entry = Entry::create(model, boost::uuids::nil_uuid());
    auto& parameters = entry->getParametersMutable();
    parameters.reserve(N);
    // The index in this list is the side index, so absent sides must not be skipped.
    for (std::size_t side = 0; side < N; ++side) parameters.push_back(makeOptionalParameter(model, row.sides[side]));

    // A three-way row present on sides 0 and 1 but not 2 gives Changed or Unchanged for (1, 0),
    // then FirstOnly for (1, 2) and FirstOnly for (0, 2).
    EditTypeCodes<N> const codes = editTypeCodes(row);
    auto& editTypes = entry->getEditTypesMutable();
    editTypes.reserve(codes.size());
    for (EditType const code : codes) editTypes.push_back(code);
    return entry;
}

} // namespace

template <std::size_t N>
void fillParameterTable(::comparisons::viewmodel::UnfilteredParamViewModel& viewModel,
                        std::vector<ParameterComparisonItem<N>> const& rows)
{
    kz::core::Model const& model = viewModel.getModel();
    kz::core::Transaction transaction = model->beginTransaction(false);

    auto& entries = viewModel.getParameterTable()->getEntriesMutable();
    entries.erase(entries.begin(), entries.end());
    // Room for one entry per row at once: most rows are shown, and counting
    // them first would cost more than the few slots left over.
    entries.reserve(rows.size());
    for (ParameterComparisonItem<N> const& row : rows)
        if (isShownRow(row)) entries.push_back(makeEntry(model, row));

    // Must stay the last step: an exception thrown above leaves the function before the commit.
    transaction.commit(boost::none);
}

// The header declares these instantiations extern, so they have to be provided here.
template void fillParameterTable<2>(::comparisons::viewmodel::UnfilteredParamViewModel&,
                                    std::vector<ParameterComparisonItem<2>> const&);
template void fillParameterTable<3>(::comparisons::viewmodel::UnfilteredParamViewModel&,
                                    std::vector<ParameterComparisonItem<3>> const&);

} // namespace vorda::comparisons::viewmodel
