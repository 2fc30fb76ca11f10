#include "text_output.hpp"

#include <kb/i18n.hpp>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace vorda_diff {

TextOutput::TextOutput(std::FILE* file) : file_(file)
{
    if (file_ != nullptr)
        buffer_.reserve(flushSize + flushSize / 4);
}

void TextOutput::putUtf8(std::u16string const& text)
{
    // ASCII, the common case, is its own UTF-8, one byte per code unit.
    if (std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; })) {
        std::size_t const end = buffer_.size();
        buffer_.resize(end + text.size());
        std::transform(text.begin(), text.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(end),
                       [](char16_t unit) { return static_cast<char>(unit); });
        return;
    }
    kb::i18n::append_string(buffer_, text);
}

void TextOutput::writeBuffer()
{
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        throw std::runtime_error("cannot write the edit graph to standard output");
    buffer_.clear();
}

void TextOutput::flush()
{
    if (file_ == nullptr)
        return;
    writeBuffer();
    if (std::fflush(file_) != 0)
        throw std::runtime_error("cannot write the edit graph to standard output");
}

} // namespace vorda_diff
