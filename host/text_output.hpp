#pragma once
// Text output through one large buffer: pieces are appended without a
// stream's per-call work, and reach the file in a few large writes.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace vorda_diff {

class TextOutput {
public:
    // Writes to file, named in messages as fileName; without a file, keeps
    // all the text (see text()).
    explicit TextOutput(std::FILE* file = nullptr, std::string fileName = "standard output");

    TextOutput(TextOutput const&) = delete;
    TextOutput& operator=(TextOutput const&) = delete;

    // The program's own text, as it is.
    void put(char c) { buffer_.push_back(c); }
    void put(std::string_view text) { buffer_.append(text); }
    void putSpaces(std::size_t count) { buffer_.append(count, ' '); }

    // Text from outside the program (what a package holds): UTF-8, or UTF-16
    // written as UTF-8, with every character that could forge a line or
    // steer a terminal escaped (kb::printable).
    void putPrintable(std::string_view text);
    void putPrintable(std::u16string_view text);

    // Ends a line; hands the buffer to the file once it is large.
    void endLine()
    {
        buffer_.push_back('\n');
        if (file_ != nullptr && buffer_.size() >= flushSize)
            writeBuffer();
    }

    // Writes what is buffered and flushes the file. Throws std::runtime_error
    // with the system's reason when the file does not take it.
    void flush();

    // All the text, when there is no file.
    std::string const& text() const { return buffer_; }

private:
    static constexpr std::size_t flushSize = std::size_t(1) << 20;

    void writeBuffer();
    [[noreturn]] void throwWriteError(int error) const;

    std::FILE* file_;
    std::string fileName_;
    std::string buffer_;
};

} // namespace vorda_diff
