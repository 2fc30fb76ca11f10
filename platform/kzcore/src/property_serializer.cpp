/*
 * Turns property values into text and keeps a process-wide registry of serializers by type and
 * key, with a plain base serializer where none fits.
 */
#include "kz/core/meta/property_serializer.hpp"

#include "lexical.hpp"

#include "kz/core/meta/type.hpp"

#include <stdexcept>

namespace kz::core::meta {

std::u16string PropertySerializer::serialize(Value const& value) const
{
    std::u16string text;
    bool first = true;
    for (ValueItem const& item : value.getItems()) {
        // The separator goes between items: 1, 2 and 3 give "1, 2, 3", and no items give an empty
        // text.
        if (!first) text += u", ";
        lexical::appendText(text, item);
        first = false;
    }
    return text;
}

boost::optional<std::u16string> PropertySerializer::serializeOptionalValue(Value const&) const
{
    return boost::none;
}

PropertySerializerRegistry& PropertySerializerRegistry::getInstance()
{
    static PropertySerializerRegistry registry;
    return registry;
}

PropertySerializer const& PropertySerializerRegistry::getPropertySerializer(Type const& type,
                                                                           std::string const& key) const
{
    static PropertySerializer const base;
    // Mostly nothing is registered: no key is built then.
    if (serializers_.empty()) return base;
    // Looks for the exact key first; the null candidate then stands for the empty key, the type's
    // general entry. An empty key needs one round.
    for (std::string const* candidate : {&key, static_cast<std::string const*>(nullptr)}) {
        auto const found = serializers_.find({type.get(), candidate != nullptr ? *candidate : std::string()});
        if (found != serializers_.end()) return *found->second.second;
        if (key.empty()) break;
    }
    return base;
}

void PropertySerializerRegistry::setPropertySerializer(Type const& type, std::string const& key,
                                                       std::shared_ptr<PropertySerializer const> serializer)
{
    // Registering null removes the entry. The type handle is stored beside the serializer, as the
    // map key has just a bare pointer.
    if (!type) throw std::invalid_argument("a serializer is registered for a type");
    std::pair<TypeImpl const*, std::string> entry{type.get(), key};
    if (serializer)
        serializers_[entry] = {type, std::move(serializer)};
    else
        serializers_.erase(entry);
}

} // namespace kz::core::meta
