/*
 * Converts between UTF-16 and UTF-8 in both directions, letting lone surrogates through so that
 * any UTF-16 text survives the round trip. Encoding joins surrogate pairs into one code point and
 * cannot meet bad input; decoding checks every sequence and throws at the first malformed one.
 */
#include "kb/i18n.hpp"

#include <cstdint>

namespace kb::i18n {
namespace {

bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Expects a code point up to 0x10FFFF and does not reject surrogates. U+20AC takes the three-byte
// branch and becomes E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The offset is that of the sequence's first byte, not of the byte that failed.
[[noreturn]] void malformed(std::size_t offset)
{
    throw ConversionError("malformed UTF-8 at byte " + std::to_string(offset));
}

} // namespace

std::string to_string(std::u16string const& text)
{
    std::string out;
    append_string(out, text);
    return out;
}

void append_string(std::string& out, std::u16string const& text)
{
    // One byte per code unit is the least the result can need; other text grows the buffer
    // further.
    out.reserve(out.size() + text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            std::uint32_t low = text[++i];
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            appendUtf8(out, unit); // lone surrogates included
        }
    }
}

std::u16string to_ustring(std::string const& text)
{
    std::u16string out;
    // Enough for any input, as no sequence yields more code units than it has bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    bool lastWasLoneHigh = false;
    while (i < text.size()) {
        std::size_t const start = i;
        auto const lead = static_cast<unsigned char>(text[i++]);
        std::uint32_t cp = 0;
        int continuation = 0;
        std::uint32_t minimum = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            cp = lead & 0x1F; continuation = 1; minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            cp = lead & 0x0F; continuation = 2; minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // Leads 80 to BF are continuation bytes, C0 and C1 could only start overlong forms,
            // and F5 and up would exceed U+10FFFF, so all of them fall through to the error.
            cp = lead & 0x07; continuation = 3; minimum = 0x10000;
        } else {
            malformed(start);
        }
        for (int k = 0; k < continuation; ++k) {
            if (i >= text.size()) malformed(start);
            auto const byte = static_cast<unsigned char>(text[i++]);
            if ((byte & 0xC0) != 0x80) malformed(start);
            cp = (cp << 6) | (byte & 0x3F);
        }
        // Catches what the lead byte alone cannot: E0 80 80 decodes to 0, below 0x800, and F4 90
        // 80 80 to 0x110000.
        if (cp < minimum || cp > 0x10FFFF) malformed(start);
        // ED A0 BD ED B8 80 would decode to the same two units as F0 9F 98 80, so accepting it
        // would give one text two encodings.
        if (isLowSurrogate(cp) && lastWasLoneHigh) malformed(start);
        // Any character in between clears the flag, so a high and a low surrogate that are not
        // adjacent both pass.
        lastWasLoneHigh = isHighSurrogate(cp);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            // Reverses the joining in append_string: 0x1F600 leaves 0xF600, which splits into D83D
            // and DE00.
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

} // namespace kb::i18n
