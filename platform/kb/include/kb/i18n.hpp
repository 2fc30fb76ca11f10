#pragma once

#include <stdexcept>
#include <string>

namespace kb::i18n {

// Raised by to_ustring for bytes that are not a text this layer writes.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-16 to UTF-8. A lone surrogate is written as its own three-byte sequence
// (the generalised UTF-8 of WTF-8), so every code unit sequence converts, the
// conversion is injective and to_ustring gives the input back.
std::string to_string(std::u16string const& text);
// The same conversion, appended to out.
void append_string(std::string& out, std::u16string const& text);

// UTF-8 (with lone surrogates as above) to UTF-16. Throws ConversionError for
// malformed bytes: bad lead or continuation bytes, truncated or overlong
// sequences, code points above U+10FFFF, and a high surrogate followed by a
// low one written as two sequences (its only form is the four-byte one).
std::u16string to_ustring(std::string const& text);

} // namespace kb::i18n
