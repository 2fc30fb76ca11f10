#pragma once

#include <string>
#include <string_view>

namespace kb {

// Bytes from outside the program (names and values read from a file, a path
// given by a user) as they may appear in a message or on a terminal: every
// control character (U+0000 to U+001F, U+007F to U+009F) and every byte that
// is not part of a well-formed UTF-8 sequence (surrogates, overlong forms and
// code points above U+10FFFF are not) is written as \xHH, one escape per
// byte, so that no message can carry a line break or a terminal escape
// sequence. Every other character is kept as it is.
std::string printable(std::string_view bytes);

} // namespace kb
