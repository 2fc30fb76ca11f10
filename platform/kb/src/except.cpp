/*
 * Derives a message's numeric identifier and its readable text from catalog and id.
 */
#include "foundation/core/except.hpp"

#include "kb/i18n.hpp"

namespace foundation::core::except {

std::uint64_t errorIdOf(MessageId const& id)
{
    // FNV-1a over "catalog/id": the same message always has the same id.
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::string const& text) {
        // Unsigned, so bytes from 0x80 up are not sign-extended before the XOR.
        for (unsigned char c : text) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
    };
    mix(id.catalog());
    // The separator keeps "ab" with "c" apart from "a" with "bc".
    mix("/");
    mix(id.id());
    return hash;
}

std::string describe(MessageId const& id, std::vector<std::u16string> const& arguments)
{
    // Catalog "c", id "i" and arguments 1 and 2 give "c:i(1, 2)"; no arguments give "c:i()".
    std::string text = id.catalog() + ":" + id.id() + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i != 0) text += ", ";
        text += kb::i18n::to_string(arguments[i]);
    }
    return text + ")";
}

} // namespace foundation::core::except
