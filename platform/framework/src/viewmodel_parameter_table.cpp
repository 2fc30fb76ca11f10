/*
 * Registers the table class with its one contained sequence of entries and serves both accessors
 * from it through a cached property.
 */
#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"

#include "viewmodel_element_class.hpp"

namespace comparisons::viewmodel::parameter::kzcore {

namespace {

kz::core::meta::Property const& entriesProperty()
{
    static kz::core::meta::Property const property = detail::propertyOf(ParameterTable::metaClass(), u"entries");
    return property;
}

} // namespace

kz::core::meta::Class ParameterTable::metaClass()
{
    using namespace kz::core::meta;
    // The static makes registration run once, on the first call; later calls return the same
    // class.
    static Class const tableClass =
        detail::defineElementClass<ParameterTableImpl>(u"ParameterTable", {containmentSequence<Entry>(u"entries")});
    return tableClass;
}

ParameterTableImpl::Entries const& ParameterTableImpl::getEntries() const
{
    return getCollectionAs<Entries>(entriesProperty());
}

// Callers change the table in place through this reference; there is no separate step to store the
// entries back.
ParameterTableImpl::Entries& ParameterTableImpl::getEntriesMutable()
{
    return getCollectionAs<Entries>(entriesProperty());
}

} // namespace comparisons::viewmodel::parameter::kzcore
