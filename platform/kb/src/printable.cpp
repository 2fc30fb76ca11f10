#include "kb/printable.hpp"

#include <boost/locale/utf.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace kb {
namespace {

bool isEscaped(std::uint32_t c)
{
    bool const control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    // U+2028 and U+2029 break lines; U+202A to U+202E and U+2066 to U+2069
    // reorder the text displayed after them.
    bool const layout = (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    return control || layout;
}

bool isPrintableAscii(char16_t unit) { return unit >= 0x20 && unit <= 0x7E; }
bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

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

void appendEscaped(std::string& out, std::uint32_t byte)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    char const escaped[] = {'\\', 'x', kHexDigits[(byte >> 4) & 0xF], kHexDigits[byte & 0xF]};
    out.append(escaped, sizeof escaped);
}

} // namespace

std::string printable(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    appendPrintable(text, bytes);
    return text;
}

void appendPrintable(std::string& out, std::string_view bytes)
{
    while (!bytes.empty()) {
        std::uint32_t c = 0;
        std::size_t const length = decodeOne(bytes, c);
        if (length == 0) {
            appendEscaped(out, static_cast<unsigned char>(bytes.front()));
            bytes.remove_prefix(1);
            continue;
        }
        if (isEscaped(c)) {
            for (std::size_t k = 0; k < length; ++k)
                appendEscaped(out, static_cast<unsigned char>(bytes[k]));
        } else {
            out.append(bytes.data(), length);
        }
        bytes.remove_prefix(length);
    }
}

void appendPrintable(std::string& out, std::u16string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Printable ASCII, the bulk of most texts, is one byte per code unit.
        std::size_t const runEnd =
            std::find_if_not(text.begin() + i, text.end(), isPrintableAscii) - text.begin();
        std::size_t const start = out.size();
        out.resize(start + (runEnd - i));
        std::transform(text.begin() + i, text.begin() + runEnd, out.begin() + start,
                       [](char16_t unit) { return static_cast<char>(unit); });
        i = runEnd;
        if (i == text.size())
            break;

        // Any other character goes the UTF-8 road, in the bytes to_string gives it.
        std::uint32_t c = text[i++];
        if (isHighSurrogate(c) && i < text.size() && isLowSurrogate(text[i])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00u);
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            // Lone: to_string writes the three-byte form of its value, which is
            // not well-formed UTF-8, so each of the three bytes is escaped.
            appendEscaped(out, 0xE0 | (c >> 12));
            appendEscaped(out, 0x80 | ((c >> 6) & 0x3F));
            appendEscaped(out, 0x80 | (c & 0x3F));
            continue;
        }
        char bytes[4];
        char const* const end = boost::locale::utf::utf_traits<char>::encode(c, bytes);
        appendPrintable(out, std::string_view(bytes, static_cast<std::size_t>(end - bytes)));
    }
}

} // namespace kb
