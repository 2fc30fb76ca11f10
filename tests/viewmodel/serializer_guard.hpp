/*
 * Puts a serializer into the shared registry for one type and sets that entry to null when the
 * scope ends, so it does not reach later tests.
 */
#pragma once

#include <kz/core/meta/property_serializer.hpp>

#include <memory>
#include <string>
#include <utility>

namespace viewmodel_test {

// Registers a serializer for a type while it lives.
class SerializerGuard {
public:
    SerializerGuard(kz::core::meta::Type type, std::shared_ptr<kz::core::meta::PropertySerializer const> serializer)
        : type_(std::move(type))
    {
        // Uses the member because the parameter has already been moved from.
        registry().setPropertySerializer(type_, "", std::move(serializer));
    }
    ~SerializerGuard() { registry().setPropertySerializer(type_, "", nullptr); }
    // A copy's destructor would clear the entry while the first guard is still alive.
    SerializerGuard(SerializerGuard const&) = delete;
    SerializerGuard& operator=(SerializerGuard const&) = delete;

private:
    static kz::core::meta::PropertySerializerRegistry& registry()
    {
        return kz::core::meta::PropertySerializerRegistry::getInstance();
    }

    kz::core::meta::Type type_;
};

} // namespace viewmodel_test
