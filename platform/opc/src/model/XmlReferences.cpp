/*
 * Expands the references of an attribute value in one pass from left to right. expandXmlReferences
 * copies plain bytes, and for each "&" takes the body up to the next ";", which is either one of
 * five names or a number that characterReference decodes, isXmlChar admits and appendUtf8 writes.
 * The output is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<". Any failure gives no
 * value instead of partial text.
 */
#include "model/XmlReferences.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace opc::model {
namespace {

// The XML 1.0 Char production.
bool isXmlChar(std::uint32_t c)
{
    // The gap from 0xD800 to 0xDFFF leaves out the surrogates, which have no UTF-8 form, so
    // appendUtf8 is not given one.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a code point that isXmlChar has admitted. 0x20AC, for example, takes the three-byte
// branch and becomes E2 82 AC.
void appendUtf8(std::string& text, std::uint32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point of a character reference's body ("#65" or "#x41"), or none.
std::optional<std::uint32_t> characterReference(std::string_view body)
{
    // The body must start with "#", as the caller has checked. Only a small "x" marks hex, so
    // "#X41" fails at its "X".
    bool const hex = body.size() > 1 && body[1] == 'x';
    std::string_view const digits = body.substr(hex ? 2 : 1);
    // Refuses "#" and "#x", which would otherwise count as code point 0.
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (char const c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // "#x41" gives 4, then 4 * 16 + 1 = 65.
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        // Tested after each digit so that value cannot overflow: it is at most 0x10FFFF before a
        // step, and 16 times that still fits in 32 bits.
        if (value > 0x10FFFF)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::string> expandXmlReferences(std::string_view raw)
{
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            text += raw[i];
            continue;
        }
        // The nearest ";" ends the body, however far off: "a & b; c" gives the body " b", which
        // matches no name and is refused.
        std::size_t const end = raw.find(';', i + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view const body = raw.substr(i + 1, end - i - 1);
        if (!body.empty() && body[0] == '#') {
            std::optional<std::uint32_t> const c = characterReference(body);
            if (!c || !isXmlChar(*c))
                return std::nullopt;
            appendUtf8(text, *c);
        } else {
            auto const* const entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                                    [&](auto const& e) { return e.first == body; });
            // Names match exactly, so "&LT;" is refused, and so is "&;" with its empty body.
            if (entity == std::end(kEntities))
                return std::nullopt;
            text += entity->second;
        }
        // Leaves i on the ";", which the loop's step then passes.
        i = end;
    }
    return text;
}

} // namespace opc::model
