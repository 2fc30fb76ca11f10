/*
 * Checks UTF-8 text for XML, expands its references, converts it to UTF-16 and turns byte offsets
 * into line and column numbers. The first two jobs stop at the first fault and return its byte
 * offset with a message, or nullopt on success; they share one rule for which code points XML
 * permits. Conversion to UTF-16 does no checking of its own, so the text must already be
 * well-formed UTF-8. Positions come from a bitmap of line feeds built once per text, which later
 * lookups only read.
 */
#include "xml_text.hpp"

#include "kb/printable.hpp"

#include <boost/core/bit.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <cstring>

namespace kz::core::io::detail {

namespace {

// Besides three control characters, this turns away surrogates, U+FFFE, U+FFFF and everything
// above U+10FFFF. U+007F passes.
bool isXmlCharacter(std::uint32_t c)
{
    if (c < 0x20) return c == 0x9 || c == 0xA || c == 0xD;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

std::string hex(std::uint32_t c)
{
    char buffer[16];
    // A 32-bit value has at most eight hex digits, so the buffer always suffices and the error can
    // be ignored. to_chars writes lower case and no padding: 0xb becomes "b", then "B", then
    // "U+000B".
    auto const [end, error] = std::to_chars(buffer, buffer + sizeof buffer, c, 16);
    (void)error;
    std::string digits(buffer, end);
    std::transform(digits.begin(), digits.end(), digits.begin(), [](char d) { return char(std::toupper(d)); });
    return "U+" + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

std::string byteHex(unsigned char byte)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", byte);
    return buffer;
}

// Does not check c, so the caller must first rule out surrogates and values beyond U+10FFFF.
// U+00E9 takes the two-byte form: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void appendUtf8(std::uint32_t c, std::string& out)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

constexpr std::uint64_t highBits = 0x8080808080808080ull;
constexpr std::uint64_t lowSevenBits = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t everyByte = 0x0101010101010101ull;

std::uint64_t wordAt(char const* bytes)
{
    // Copying with memcpy allows any alignment, which matters because blocks start wherever the
    // previous character ended. Byte order varies by platform, but the tests on these words treat
    // each byte alone.
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The high bit of each byte of a word that equals `c`.
std::uint64_t bytesEqual(std::uint64_t word, unsigned char c)
{
    // The product repeats c in all eight bytes, so the XOR leaves zero exactly where a byte
    // matches. Adding 0x7F to the low seven bits sets the high bit unless they are all zero, and
    // never carries into the next byte. OR-ing x adds bytes whose own high bit was set, and the
    // inversion leaves 0x80 for matches and 0 elsewhere.
    std::uint64_t const x = word ^ (everyByte * c);
    return ~(((x & lowSevenBits) + lowSevenBits) | x | lowSevenBits);
}

// The bytes checked at once: a block that is all ASCII characters XML allows
// is passed over whole.
constexpr std::size_t blockSize = 32;

// Whether a block's bytes are all ASCII characters XML allows: none has its
// high bit set, and none below a space is other than tab, line feed and
// carriage return.
bool isPlainAsciiBlock(char const* bytes)
{
    std::uint64_t words[blockSize / sizeof(std::uint64_t)];
    std::uint64_t high = 0;
    for (std::size_t k = 0; k < std::size(words); ++k) {
        words[k] = wordAt(bytes + k * sizeof(std::uint64_t));
        high |= words[k];
    }
    // This must come before the additions below: with bytes up to 0x7F the largest sum is 0x7F +
    // 0x60 = 0xDF, so nothing carries into a neighbouring byte.
    if ((high & highBits) != 0) return false;
    // With no high bit set, adding 0x60 sets it exactly in the bytes from a
    // space on.
    constexpr std::uint64_t toSpace = everyByte * 0x60;
    std::uint64_t controls = 0;
    for (std::uint64_t const word : words) controls |= ~(word + toSpace) & highBits;
    if (controls == 0) return true;
    // Reached only when some byte is below a space, so blocks without line breaks or tabs skip the
    // three comparisons.
    for (std::uint64_t const word : words) {
        std::uint64_t const allowed = bytesEqual(word, '\t') | bytesEqual(word, '\n') | bytesEqual(word, '\r');
        if ((~(word + toSpace) & highBits & ~allowed) != 0) return false;
    }
    return true;
}

// Checks the character that starts at byte i and steps past it.
std::optional<TextFault> checkCharacter(std::string_view text, std::size_t& i)
{
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    auto const byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char const lead = byte(i);
    std::uint32_t c;
    std::size_t length;
    // The lead byte gives the length and the top bits of the code point. 0xC0 and 0xC1 are left
    // out because they could only begin overlong forms of ASCII, and 0xF5 upwards would exceed
    // U+10FFFF.
    if (lead < 0x80) {
        c = lead;
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        c = lead & 0x1F;
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        c = lead & 0x0F;
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        c = lead & 0x07;
        length = 4;
    } else {
        return TextFault{i, "invalid UTF-8: byte " + byteHex(lead) + " cannot start a character"};
    }
    // Must precede the loop, which reads up to length - 1 bytes beyond the lead.
    if (i + length > text.size()) return TextFault{i, "invalid UTF-8: truncated character"};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return TextFault{i, "invalid UTF-8: bad continuation byte"};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Two-byte forms need no test here, since the lead range already excludes their overlong
    // cases. E0 80 AF, for instance, decodes to 0x2F, which is below 0x800 and so is refused.
    bool const overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong) return TextFault{i, "invalid UTF-8: overlong encoding"};
    // Surrogates and values that are too large would also fail isXmlCharacter; testing them first
    // gives a message about the encoding. ED A0 80 decodes to 0xD800 and stops here.
    if (c >= 0xD800 && c <= 0xDFFF) return TextFault{i, "invalid UTF-8: encoded surrogate " + hex(c)};
    if (c > 0x10FFFF) return TextFault{i, "invalid UTF-8: code point beyond U+10FFFF"};
    if (!isXmlCharacter(c)) return TextFault{i, "character " + hex(c) + " is not allowed in XML"};
    // i moves only on success, so on a fault it still marks the start of the offending character.
    i += length;
    return std::nullopt;
}

} // namespace

std::optional<TextFault> findInvalidCharacter(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // The bounds test comes first because isPlainAsciiBlock always reads 32 bytes; a shorter
        // tail goes through the character loop.
        if (i + blockSize <= text.size() && isPlainAsciiBlock(text.data() + i)) {
            i += blockSize;
            continue;
        }
        // The block character by character (the last one may reach past it).
        for (std::size_t const end = std::min(i + blockSize, text.size()); i < end;)
            if (auto fault = checkCharacter(text, i)) return fault;
    }
    return std::nullopt;
}

std::optional<TextFault> decodeReferences(std::string_view raw, std::string& decoded)
{
    // The output is cleared before raw is read, so raw must not view the same string. After a
    // fault, decoded holds whatever was expanded up to that point.
    decoded.clear();
    // No reference is shorter than what it stands for (the four bytes of "&lt;" become one), so
    // the result never outgrows raw.
    decoded.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        std::size_t const amp = raw.find('&', i);
        if (amp == std::string_view::npos) {
            decoded.append(raw.substr(i));
            break;
        }
        decoded.append(raw.substr(i, amp - i));
        std::size_t const semicolon = raw.find(';', amp);
        // Limits the name to 15 characters, so a stray '&' is not paired with a semicolon far
        // along in the text.
        if (semicolon == std::string_view::npos || semicolon - amp > 16)
            return TextFault{amp, "'&' that starts no entity or character reference"};
        std::string_view const name = raw.substr(amp + 1, semicolon - amp - 1);
        auto const quoted = [name] { return "'&" + kb::printable(name) + ";'"; };
        if (name == "amp") decoded.push_back('&');
        else if (name == "lt") decoded.push_back('<');
        else if (name == "gt") decoded.push_back('>');
        else if (name == "apos") decoded.push_back('\'');
        else if (name == "quot") decoded.push_back('"');
        else if (name.size() > 1 && name[0] == '#') {
            // Only a lower-case x selects hexadecimal. "&#X41;" is read as decimal, fails at the X
            // and is reported as malformed.
            bool const hexadecimal = name[1] == 'x';
            std::string_view const digits = name.substr(hexadecimal ? 2 : 1);
            std::uint32_t c = 0;
            auto const [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), c, hexadecimal ? 16 : 10);
            // The end check refuses trailing characters as in "&#12a;", and the error check covers
            // numbers that overflow 32 bits.
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
                return TextFault{amp, "malformed character reference " + quoted()};
            // Also keeps surrogates and values beyond U+10FFFF away from appendUtf8.
            if (!isXmlCharacter(c))
                return TextFault{amp, "character reference " + quoted() + " names a character XML does not allow"};
            appendUtf8(c, decoded);
        } else {
            return TextFault{amp, "entity reference " + quoted() +
                                      " is not allowed (only the five predefined entities and character references)"};
        }
        // Resumes after the semicolon and never rescans the output, so "&amp;lt;" yields the text
        // "&lt;" and not '<'.
        i = semicolon + 1;
    }
    return std::nullopt;
}

void assignUtf16(std::string_view utf8, std::u16string& out)
{
    // A lead byte makes one code unit, a four-byte lead two; continuation
    // bytes none.
    std::size_t units = 0;
    for (char const c : utf8) {
        auto const byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0;
    }
    out.resize(units);
    char16_t* target = out.data();
    // Every multi-byte character yields fewer units than it has bytes (2 to 1, 3 to 1, 4 to 2), so
    // equal counts mean one byte per character.
    if (units == utf8.size()) { // ASCII
        std::transform(utf8.begin(), utf8.end(), target, [](char c) { return char16_t(static_cast<unsigned char>(c)); });
        return;
    }
    // Continuation bytes are read without bounds or validity tests, and target relies on the count
    // above, so both depend on well-formed input.
    for (std::size_t i = 0; i < utf8.size();) {
        auto const byte = [&](std::size_t at) { return std::uint32_t(static_cast<unsigned char>(utf8[at])); };
        std::uint32_t const lead = byte(i);
        if (lead < 0x80) {
            *target++ = char16_t(lead);
            i += 1;
        } else if (lead < 0xE0) {
            *target++ = char16_t(((lead & 0x1F) << 6) | (byte(i + 1) & 0x3F));
            i += 2;
        } else if (lead < 0xF0) {
            *target++ = char16_t(((lead & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F));
            i += 3;
        } else {
            // Characters above U+FFFF become a surrogate pair. U+1F600 less 0x10000 is 0xF600,
            // whose upper part 0x3D gives D83D and lower ten bits 0x200 give DE00.
            std::uint32_t const c = ((lead & 0x07) << 18) | ((byte(i + 1) & 0x3F) << 12) |
                                    ((byte(i + 2) & 0x3F) << 6) | (byte(i + 3) & 0x3F);
            *target++ = char16_t(0xD800 + ((c - 0x10000) >> 10));
            *target++ = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
            i += 4;
        }
    }
}

// Holds one bit per byte of text. The extra word means an offset equal to the text's size still
// has a word to look in, even for empty text.
TextPositions::TextPositions(std::string_view text) : lineFeeds_(text.size() / 64 + 1, 0)
{
    char const* const end = text.data() + text.size();
    for (char const* at = text.data(); at < end; ++at) {
        at = static_cast<char const*>(std::memchr(at, '\n', std::size_t(end - at)));
        if (at == nullptr) break;
        std::size_t const offset = std::size_t(at - text.data());
        // Offset 70, for example, sets bit 6 of word 1. The loop's increment then moves past this
        // line feed.
        lineFeeds_[offset / 64] |= std::uint64_t(1) << (offset % 64);
    }
}

std::pair<std::size_t, std::size_t> TextPositions::lineAndColumn(std::size_t offset) const
{
    // Line feeds before the offset, and the last of them.
    std::size_t const words = std::min(offset / 64, lineFeeds_.size());
    std::size_t feeds = 0;
    for (std::size_t word = 0; word < words; ++word) feeds += std::size_t(boost::core::popcount(lineFeeds_[word]));
    std::uint64_t const partial =
        words < lineFeeds_.size() ? lineFeeds_[words] & ((std::uint64_t(1) << (offset % 64)) - 1) : 0;
    feeds += std::size_t(boost::core::popcount(partial));
    std::size_t lineStart = 0;
    if (partial != 0) {
        lineStart = words * 64 + std::size_t(63 - boost::core::countl_zero(partial)) + 1;
    } else {
        // No feed in the offset's own word, so walk back to the nearest earlier word that has one.
        // If none does, lineStart stays 0, the first line.
        for (std::size_t word = words; word-- > 0;)
            if (lineFeeds_[word] != 0) {
                lineStart = word * 64 + std::size_t(63 - boost::core::countl_zero(lineFeeds_[word])) + 1;
                break;
            }
    }
    // Both numbers start at 1, and the column counts bytes, not characters.
    return {feeds + 1, offset - lineStart + 1};
}

} // namespace kz::core::io::detail
