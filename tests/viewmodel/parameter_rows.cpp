/*
 * Defines one sample metamodel class whose properties vary in value type, optionality, role and
 * upper bound, and turns a filled parameter table into plain names, values and edit types.
 * sample() builds the class on its first call and hands out the looked-up properties, which tests
 * place on the sides of comparison rows. After a view model has been filled from such rows,
 * entriesOf() copies its table into EntryView objects, which compare by value and which PrintTo()
 * makes readable in failure messages.
 */
#include "parameter_rows.hpp"

#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"

#include <kb/i18n.hpp>
#include <kz/core/meta/class.hpp>
#include <kz/core/meta/property_definitions.hpp>
#include <kz/core/model_element.hpp>

namespace viewmodel_test {

namespace {

using namespace kz::core::meta;

// Overrides the upper bound the attribute helper chose, so an Optional text attribute passed with
// 0 keeps its name and type but ends with upper bound 0.
PropertyDefinition withUpper(PropertyDefinition definition, std::int32_t upper)
{
    definition.upper = upper;
    return definition;
}

PropertyDefinition elementReference(std::u16string name)
{
    // The string attribute only supplies the name and the optional multiplicity; its type and role
    // are replaced below.
    PropertyDefinition definition = attribute<std::u16string>(std::move(name), Optional);
    definition.type = [] { return Type(kz::core::ModelElement::metaClass()); };
    definition.role = PropertyRole::Reference;
    return definition;
}

} // namespace

SampleProperties const& sample()
{
    // The static local runs the lambda once, so the class is defined a single time and later calls
    // return the same properties.
    static SampleProperties const properties = [] {
        ClassDefinition definition;
        definition.qualifiedName = u"viewmodel_test.Sample";
        definition.superclass = kz::core::ModelElement::metaClass();
        definition.properties = {
            attribute<std::u16string>(u"text"),
            attribute<std::int32_t>(u"integer"),
            attribute<std::int64_t>(u"longNumber"),
            attribute<bool>(u"boolean"),
            attribute<boost::posix_time::ptime>(u"dateTime"),
            attribute<std::u16string>(u"optionalText", Optional),
            elementReference(u"reference"),
            attributeSequence<std::u16string>(u"sequence"),
            withUpper(attribute<std::u16string>(u"upperZero", Optional), 0),
            withUpper(attributeSequence<std::u16string>(u"upperTwo"), 2),
        };
        Class const sampleClass = defineClass(std::move(definition));
        auto const find = [&](std::u16string const& name) { return sampleClass->findProperty(name); };
        // The lookups fill the members by position. All members have the type Property, so
        // swapping two of them would still compile and silently mix up the properties.
        return SampleProperties{find(u"text"),         find(u"integer"),   find(u"longNumber"),
                                find(u"boolean"),      find(u"dateTime"),  find(u"optionalText"),
                                find(u"reference"),    find(u"sequence"),  find(u"upperZero"),
                                find(u"upperTwo")};
    }();
    return properties;
}

Value text(std::u16string const& value) { return Value(PrimitiveType::String(), kz::core::ValueItem(value)); }

void PrintTo(EntryView const& entry, std::ostream* out)
{
    *out << "{";
    // A dash keeps the place of a side without a parameter: text "v" on the second of two sides
    // prints as - text="v".
    for (auto const& parameter : entry.parameters) {
        if (parameter)
            *out << " " << kb::i18n::to_string(parameter->first) << "=\"" << kb::i18n::to_string(parameter->second)
                 << "\"";
        else
            *out << " -";
    }
    *out << " |";
    for (EditType const code : entry.editTypes) *out << " " << static_cast<int>(code);
    *out << " }";
}

std::vector<EntryView> entriesOf(::comparisons::viewmodel::UnfilteredParamViewModel const& viewModel)
{
    std::vector<EntryView> views;
    for (auto const& entry : viewModel.getParameterTable()->getEntries()) {
        EntryView view;
        for (auto const& optional : entry->getParameters()) {
            // A side without a parameter still gets an element, so index 1 in the view is always
            // the second side.
            auto const parameter = optional->getParameter();
            if (parameter)
                view.parameters.emplace_back(std::make_pair(parameter->getName(), parameter->getValue()));
            else
                view.parameters.emplace_back(boost::none);
        }
        view.editTypes.assign(entry->getEditTypes().begin(), entry->getEditTypes().end());
        views.push_back(std::move(view));
    }
    return views;
}

} // namespace viewmodel_test
