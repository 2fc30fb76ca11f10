#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace opc::model {

// The name of a part: "/" followed by segments of URI path characters, for
// example "/word/document.xml". Construction validates the text against the
// part-name grammar and throws PackageError naming the broken rule. Names are
// equal when they are equal under ASCII case folding; the hash agrees.
class PartName {
public:
    explicit PartName(std::u16string text);

    // The name as it was given, letter case kept.
    std::u16string const& toString() const { return text_; }

    // The ASCII-lowercased name: the form equality and hashing work on.
    std::u16string const& folded() const { return folded_; }

    friend bool operator==(PartName const& a, PartName const& b) { return a.folded_ == b.folded_; }
    friend bool operator!=(PartName const& a, PartName const& b) { return !(a == b); }

private:
    std::u16string text_;
    std::u16string folded_;
};

} // namespace opc::model

template <>
struct std::hash<opc::model::PartName> {
    std::size_t operator()(opc::model::PartName const& name) const noexcept
    {
        return std::hash<std::u16string>()(name.folded());
    }
};
