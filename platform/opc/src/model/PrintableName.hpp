#pragma once

#include <kb/i18n.hpp>

#include <cstdio>
#include <string>

namespace opc::model {

// An item name as it may appear in a message: control bytes, and every byte
// above 0x7F when the name is not UTF-8, written as \xHH.
inline std::string printableName(std::string const& name)
{
    bool utf8 = true;
    try {
        kb::i18n::to_ustring(name);
    } catch (kb::i18n::ConversionError const&) {
        utf8 = false;
    }
    std::string text;
    for (unsigned char const c : name) {
        if (c < 0x20 || c == 0x7F || (c > 0x7F && !utf8)) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            text += escaped;
        } else {
            text += static_cast<char>(c);
        }
    }
    return text;
}

} // namespace opc::model
