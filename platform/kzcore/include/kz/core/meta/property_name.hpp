#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kz::core::meta {

// A property name with a number of its own: every name a class table or an
// accessor uses gets one number per process, so a class finds its property
// of a name by that number instead of comparing texts. Construction is a
// constant initialisation (the text must outlive the object: a literal); the
// number is drawn on first use. It converts to text for the class tables:
//   attribute<std::int32_t>(names::number)
class PropertyName {
public:
    constexpr explicit PropertyName(std::u16string_view text) noexcept : text_(text) {}

    std::u16string_view text() const noexcept { return text_; }
    operator std::u16string() const { return std::u16string(text_); }

    std::size_t number() const
    {
        if (number_ == unnumbered) number_ = numberOf(text_);
        return number_;
    }

    // The number of a name, drawn when the name is new.
    static std::size_t numberOf(std::u16string_view text);
    // The number of a name that has one; `unnumbered` for any other.
    static std::size_t findNumber(std::u16string_view text);

    static constexpr std::size_t unnumbered = static_cast<std::size_t>(-1);

private:
    std::u16string_view text_;
    mutable std::size_t number_ = unnumbered;
};

} // namespace kz::core::meta
