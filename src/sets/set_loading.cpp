#include "sets/set_loading.hpp"

#include "foundation/data_part.hpp"

#include <kz/core/model_element.hpp>

#include <stdexcept>

namespace vorda::comparisons::common {

namespace {

// The data part's model and its root as a Set, or `wrongKind` as the error
// when the root's class does not conform to the Set's.
template <class Set>
std::tuple<kz::core::Model, Set> loadSet(::comparisons::opc::PartRange const& parts, char const* wrongKind)
{
    auto [root, model] = readDataModel(parts);
    if (!root->getClass()->isKindOf(Set::metaClass()))
        throw std::runtime_error(wrongKind);
    // A class derived from the set's whose elements are not sets of this
    // library would give an empty handle, which the driver cannot read.
    Set set(root);
    if (!set)
        throw std::runtime_error(wrongKind);
    return {model, set};
}

} // namespace

std::tuple<kz::core::Model, vorda::datamodel::RequirementSet> loadRequirementSet(
    ::comparisons::opc::PartRange const& parts)
{
    return loadSet<vorda::datamodel::RequirementSet>(parts, "Input should be a requirement set kzc object");
}

std::tuple<kz::core::Model, vorda::datamodel::LinkSet> loadLinkSet(::comparisons::opc::PartRange const& parts)
{
    auto loaded = loadSet<vorda::datamodel::LinkSet>(parts, "Input should be a link set kzc object");
    fillMissingLinkTypeNames(std::get<vorda::datamodel::LinkSet>(loaded));
    return loaded;
}

} // namespace vorda::comparisons::common
