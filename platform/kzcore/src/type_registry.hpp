#pragma once

#include "kz/core/meta/class.hpp"
#include "kz/core/meta/type.hpp"

#include <string>
#include <unordered_map>

namespace kz::core::meta {

// Every type of the process by qualified name, with the primitive types and
// the classes of the meta-model itself. It is never destroyed: type objects
// refer to one another and live as long as the process.
class TypeRegistry {
public:
    static TypeRegistry& instance();

    Type find(std::u16string const& qualifiedName) const;
    // Throws std::invalid_argument when the name is taken.
    void add(Type const& type);

    PrimitiveType const string;
    PrimitiveType const integer;
    PrimitiveType const long64;
    PrimitiveType const boolean;
    PrimitiveType const dateTime;

    Class const typeClass;
    Class const primitiveTypeClass;
    Class const structuredTypeClass;
    Class const classClass;
    Class const modelElementClass;

private:
    TypeRegistry();

    std::unordered_map<std::u16string, Type> types_;
};

} // namespace kz::core::meta
