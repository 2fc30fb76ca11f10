/*
 * Gives a parameter view model its own model with a table created in it, and defines the
 * destructors of the view model classes.
 */
#include "comparisons/viewmodel/two_param_view_model.hpp"
#include "comparisons/viewmodel/unfiltered_param_view_model.hpp"
#include "comparisons/viewmodel/view_model.hpp"

#include <kz/core/model.hpp>

#include <boost/uuid/nil_generator.hpp>

namespace comparisons::viewmodel {

ViewModel::~ViewModel() = default;

// The table is created in model_, so model_ must stay declared before table_: members are
// initialised in declaration order and destroyed in reverse.
UnfilteredParamViewModel::UnfilteredParamViewModel()
    : model_(kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation{},
                                     kz::core::DefaultWorkQueueFactory{})),
      table_(parameter::kzcore::ParameterTable::create(model_, boost::uuids::nil_uuid()))
{
}

UnfilteredParamViewModel::~UnfilteredParamViewModel() = default;

} // namespace comparisons::viewmodel
