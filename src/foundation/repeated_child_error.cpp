#include "vorda/comparisons/repeated_child_error.hpp"

#include <kb/printable.hpp>

#include <type_traits>
#include <utility>

namespace vorda::comparisons {

static_assert(std::is_nothrow_copy_constructible_v<RepeatedChildError>);

namespace {

std::string quoted(std::u16string_view text)
{
    std::string out = "\"";
    kb::appendPrintable(out, text);
    out += '"';
    return out;
}

// The message for element listed twice in the list named list (which holds
// any quoting of its own) on side.
std::string messageFor(std::size_t side, std::u16string_view element, std::string const& list)
{
    return "the element " + quoted(element) + " is listed more than once among the " + list + " on side " +
           std::to_string(side);
}

} // namespace

RepeatedChildError RepeatedChildError::underOneParent(std::size_t side, std::u16string_view element,
                                                      std::u16string_view parent)
{
    return {Repetition::UnderOneParent, side, messageFor(side, element, "children of " + quoted(parent))};
}

RepeatedChildError RepeatedChildError::amongTopLevel(std::size_t side, std::u16string_view element)
{
    return {Repetition::AmongTopLevel, side, messageFor(side, element, "top-level elements")};
}

RepeatedChildError RepeatedChildError::inOwnersList(std::size_t side, std::u16string_view element,
                                                    std::string_view list, std::u16string_view owner)
{
    return {Repetition::InOwnersList, side, messageFor(side, element, std::string(list) + " of " + quoted(owner))};
}

RepeatedChildError::RepeatedChildError(Repetition repetition, std::size_t side, std::string message)
    : repetition_(repetition), side_(side), message_(std::make_shared<std::string const>(std::move(message)))
{
}

RepeatedChildError::Repetition RepeatedChildError::repetition() const noexcept
{
    return repetition_;
}

std::size_t RepeatedChildError::side() const noexcept
{
    return side_;
}

char const* RepeatedChildError::what() const noexcept
{
    return message_->c_str();
}

} // namespace vorda::comparisons
