#include "kz/core/meta/property_name.hpp"

#include <boost/unordered/unordered_flat_map.hpp>

#include <functional>
#include <string_view>

namespace kz::core::meta {

namespace {

// Looks names up without making a string of them.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const noexcept { return std::hash<std::u16string_view>()(text); }
};
struct TextEqual {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const noexcept { return a == b; }
};
using NumberTable = boost::unordered_flat_map<std::u16string, std::size_t, TextHash, TextEqual>;

// The numbers of every name so far. Never destroyed: class objects, which
// live as long as the process, keep numbers from it.
NumberTable& numbers()
{
    static auto* const table = new NumberTable;
    return *table;
}

} // namespace

std::size_t PropertyName::numberOf(std::u16string_view text)
{
    auto& table = numbers();
    auto const found = table.find(text);
    if (found != table.end()) return found->second;
    std::size_t const number = table.size();
    table.emplace(std::u16string(text), number);
    return number;
}

std::size_t PropertyName::findNumber(std::u16string_view text)
{
    auto const& table = numbers();
    auto const found = table.find(text);
    return found != table.end() ? found->second : unnumbered;
}

} // namespace kz::core::meta
