/*
 * Registers the entry class with its two sequences, contained optional parameters and plain
 * edit-type values, and gives typed access to both. Each accessor finds its property through a
 * helper that caches it, and the first use of a helper calls Entry::metaClass(), so the class is
 * registered before the lookup.
 */
#include "comparisons/viewmodel/parameter/kzcore/entry.hpp"

#include "viewmodel_element_class.hpp"

namespace comparisons::viewmodel::parameter::kzcore {

namespace {

// The name must match the one declared in Entry::metaClass(); otherwise propertyOf throws
// std::logic_error when the property is first used.
kz::core::meta::Property const& parametersProperty()
{
    static kz::core::meta::Property const property = detail::propertyOf(Entry::metaClass(), u"parameters");
    return property;
}

kz::core::meta::Property const& editTypesProperty()
{
    static kz::core::meta::Property const property = detail::propertyOf(Entry::metaClass(), u"editTypes");
    return property;
}

} // namespace

kz::core::meta::Class Entry::metaClass()
{
    using namespace kz::core::meta;
    static Class const entryClass = detail::defineElementClass<EntryImpl>(
        u"Entry", {containmentSequence<OptionalParameter>(u"parameters"),
                   attributeSequence<utils::kzcore::EditType>(u"editTypes")});
    return entryClass;
}

EntryImpl::Parameters const& EntryImpl::getParameters() const
{
    return getCollectionAs<Parameters>(parametersProperty());
}

// Shares its property with the const accessor, so both reach the same collection.
EntryImpl::Parameters& EntryImpl::getParametersMutable() { return getCollectionAs<Parameters>(parametersProperty()); }

EntryImpl::EditTypes const& EntryImpl::getEditTypes() const
{
    return getCollectionAs<EditTypes>(editTypesProperty());
}

EntryImpl::EditTypes& EntryImpl::getEditTypesMutable() { return getCollectionAs<EditTypes>(editTypesProperty()); }

} // namespace comparisons::viewmodel::parameter::kzcore
