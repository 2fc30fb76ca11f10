#pragma once

#include <string>
#include <string_view>

namespace kb {

// Bytes from outside the program (names and values read from a file, a path
// given by a user) as they may appear in a message or on a terminal: every
// control character (U+0000 to U+001F, U+007F to U+009F), the line and
// paragraph separators (U+2028, U+2029), the bidirectional embeddings and
// overrides (U+202A to U+202E) and isolates (U+2066 to U+2069), and every byte
// that is not part of a well-formed UTF-8 sequence (surrogates, overlong forms
// and code points above U+10FFFF are not) is written as \xHH, one escape per
// byte, so that no message can carry a line break, a terminal escape sequence
// or text that shows in another order than it is stored. Every other
// character is kept as it is.
std::string printable(std::string_view bytes);

// printable(bytes), appended to out.
void appendPrintable(std::string& out, std::string_view bytes);

// printable(kb::i18n::to_string(text)), appended to out with no UTF-8 copy in
// between: a lone surrogate, which to_string writes as its own three-byte
// sequence, comes out as the three escapes of those bytes.
void appendPrintable(std::string& out, std::u16string_view text);

} // namespace kb
