#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kzc::messages {

// "A value of type <qualified name> cannot be read as the requested type."
// The message object of foundation::core::except::Exception.
class CannotCastIncompatibleTypes {
public:
    explicit CannotCastIncompatibleTypes(std::u16string typeName) : typeName_(std::move(typeName)) {}

    static std::string catalog() { return "kzc:messages"; }
    static std::string id() { return "CannotCastIncompatibleTypes"; }
    std::vector<std::u16string> arguments() const { return {typeName_}; }

private:
    std::u16string typeName_;
};

} // namespace kzc::messages
