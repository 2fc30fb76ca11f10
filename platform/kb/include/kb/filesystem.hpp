#pragma once

#include <string>

namespace kb::filesystem {
namespace detail {

// Character types of a path: the narrow form is UTF-8, the wide form UTF-16.
template <class NarrowChar, class WideChar>
struct path_traits {
    using narrow_type = std::basic_string<NarrowChar>;
    using wide_type = std::basic_string<WideChar>;
};

} // namespace detail

// A file system path held as UTF-16 text.
template <class NarrowChar, class WideChar, class Traits>
class basic_path {
public:
    using narrow_string = typename Traits::narrow_type;
    using wide_string = typename Traits::wide_type;

    basic_path() = default;
    basic_path(wide_string text) : text_(std::move(text)) {}
    basic_path(WideChar const* text) : text_(text) {}

    wide_string const& u16string() const { return text_; }
    bool empty() const { return text_.empty(); }

    friend bool operator==(basic_path const& a, basic_path const& b) { return a.text_ == b.text_; }
    friend bool operator!=(basic_path const& a, basic_path const& b) { return !(a == b); }

private:
    wide_string text_;
};

using path = basic_path<char, char16_t, detail::path_traits<char, char16_t>>;

// The path in the file system's own encoding (UTF-8).
std::string native(path const& p);

// True when something exists at the path. Throws std::filesystem::filesystem_error
// when the file system cannot tell (a permission error, say); a missing entry
// is false, not an error, and so is a path holding a NUL, which names no file.
bool exists(path const& p);

} // namespace kb::filesystem
