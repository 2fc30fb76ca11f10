#pragma once

// Text-level checks of the XML reader: what pugixml accepts silently.

#include <cstddef>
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
// within `raw`).
std::optional<TextFault> decodeReferences(std::string_view raw, std::string& decoded);

// Line and column (from 1; the column in bytes) of byte offsets of a text.
class TextPositions {
public:
    explicit TextPositions(std::string_view text);
    std::pair<std::size_t, std::size_t> lineAndColumn(std::size_t offset) const;

private:
    std::vector<std::size_t> lineStarts_;
};

} // namespace kz::core::io::detail
