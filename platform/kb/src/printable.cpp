#include "kb/printable.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace kb {
namespace {

bool isControl(std::uint32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The length of the well-formed UTF-8 sequence at the start of bytes and its
// code point; length 0 when there is none.
std::size_t decodeOne(std::string_view bytes, std::uint32_t& c)
{
    auto const byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    unsigned char const lead = byte(0);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        c = lead & 0x1Fu;
        length = 2;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        c = lead & 0x0Fu;
        length = 3;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        c = lead & 0x07u;
        length = 4;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(k) & 0x3Fu);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

void appendEscaped(std::string& text, unsigned char byte)
{
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    text += escaped;
}

} // namespace

std::string printable(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        std::uint32_t c = 0;
        std::size_t const length = decodeOne(bytes, c);
        if (length == 0) {
            appendEscaped(text, static_cast<unsigned char>(bytes.front()));
            bytes.remove_prefix(1);
            continue;
        }
        if (isControl(c)) {
            for (std::size_t k = 0; k < length; ++k)
                appendEscaped(text, static_cast<unsigned char>(bytes[k]));
        } else {
            text.append(bytes.data(), length);
        }
        bytes.remove_prefix(length);
    }
    return text;
}

} // namespace kb
