#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/value.hpp"

#include <boost/optional.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace kz::core::meta {

// Turns values into text. The base serializer serves every type: primitive
// items in their lexical forms (decimal numbers, true/false, ISO 8601 date
// and time or not-a-date-time/-infinity/+infinity, the text itself), an
// element as its uuid (an empty element as empty text), and a sequence as
// its items' texts joined by ", "; kind 0 gives empty text.
class PropertySerializer {
public:
    virtual ~PropertySerializer() = default;

    virtual std::u16string serialize(Value const& value) const;
    // The text of a value of kind 0 (an unset optional property); the base
    // has none to give.
    virtual boost::optional<std::u16string> serializeOptionalValue(Value const& value) const;
};

// The process-wide table of serializers by type and key.
class PropertySerializerRegistry {
public:
    static PropertySerializerRegistry& getInstance();

    // The serializer registered for (type, key), else for (type, ""), else
    // the base serializer: never absent.
    PropertySerializer const& getPropertySerializer(Type const& type, std::string const& key) const;
    // Registers a serializer for (type, key); an empty pointer removes the
    // registration.
    void setPropertySerializer(Type const& type, std::string const& key,
                               std::shared_ptr<PropertySerializer const> serializer);

private:
    PropertySerializerRegistry() = default;

    std::map<std::pair<TypeImpl const*, std::string>, std::pair<Type, std::shared_ptr<PropertySerializer const>>>
        serializers_;
};

} // namespace kz::core::meta
