#include "elements/class_hierarchy_parameter_comparator.hpp"

#include <kz/core/meta/class.hpp>
#include <kz/core/model_element.hpp>

namespace vorda::comparisons {

std::vector<kz::core::meta::Property> classHierarchyAttributes(kz::core::ModelElement const& element)
{
    std::vector<kz::core::meta::Property> properties;
    for (kz::core::meta::Class type = element->getClass(); type; type = type->getSuperclass())
        for (auto const& entry : type->getOwnedAttributes())
            properties.push_back(entry.second);
    return properties;
}

} // namespace vorda::comparisons
