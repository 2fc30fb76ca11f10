#pragma once

// Text-level checks of the XML reader: what pugixml accepts silently.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kz::core::io::detail {

// A fault found in a text, at a byte offset.
struct TextFault {
    std::size_t offset;
    std::string description;
};

// The first byte sequence that is not valid UTF-8, or a character XML does
// not allow (C0 controls but tab, line feed and carriage return; U+FFFE,
// U+FFFF).
std::optional<TextFault> findInvalidCharacter(std::string_view text);

// Decodes the references of XML character data: the five predefined entities
// and decimal or hexadecimal character references. Any other entity, a bare
// '&' and a reference to a character XML does not allow are faults (offset
// within `raw`). `decoded` is replaced.
std::optional<TextFault> decodeReferences(std::string_view raw, std::string& decoded);

// Replaces `out` by the UTF-16 form of a UTF-8 text that findInvalidCharacter
// passed (or that decodeReferences made of one), in one allocation at most.
void assignUtf16(std::string_view utf8, std::u16string& out);

// Line and column (from 1; the column in bytes) of byte offsets of a text.
// It keeps one bit per byte of where the line feeds are, taken before the
// text is parsed in place, which overwrites some of them.
class TextPositions {
public:
    explicit TextPositions(std::string_view text);
    std::pair<std::size_t, std::size_t> lineAndColumn(std::size_t offset) const;

private:
    std::vector<std::uint64_t> lineFeeds_;
};

} // namespace kz::core::io::detail
