#pragma once

#include <string>

namespace opc::model {

// Text with ASCII capitals lowered and every other code unit kept: the case
// folding under which part names and extensions are compared.
template <class Char>
std::basic_string<Char> foldAsciiCase(std::basic_string<Char> text)
{
    for (Char& c : text) {
        if (c >= Char('A') && c <= Char('Z'))
            c = static_cast<Char>(c - Char('A') + Char('a'));
    }
    return text;
}

} // namespace opc::model
