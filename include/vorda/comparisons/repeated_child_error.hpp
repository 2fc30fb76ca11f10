#pragma once
// The refusal of input that lists one element twice in one list of one side.

#include "vorda/export.hpp"

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace vorda::comparisons {

// Thrown by a comparison when one list of one side (an element's children, a
// set's top-level elements, or an owner's list of one family's elements, such
// as an item's comments) holds the same element twice: it would take two
// places among the same siblings and leave a gap in their positions. Such
// input can only come from proxies that resolve to an element listed
// already. It is the std::bad_alloc that an edge's full side list would
// throw, with a message that names the side, the element and the list.
// Copies share the message, so copying never throws.
class VORDA_EXPORT RepeatedChildError : public std::bad_alloc {
public:
    enum class Repetition {
        UnderOneParent, // twice among one element's children
        AmongTopLevel,  // twice among a set's top-level elements
        InOwnersList,   // twice in one owner's list of a family's elements
    };

    // The texts are display texts of comparison nodes; they come from a
    // package, so the message writes them through kb::printable. side is the
    // side's index in side order.
    static RepeatedChildError underOneParent(std::size_t side, std::u16string_view element,
                                             std::u16string_view parent);
    static RepeatedChildError amongTopLevel(std::size_t side, std::u16string_view element);
    // list: the name of the owner's list, in lower case ("comments").
    static RepeatedChildError inOwnersList(std::size_t side, std::u16string_view element, std::string_view list,
                                           std::u16string_view owner);

    Repetition repetition() const noexcept;

    // The index of the side in side order (the index of the per-side arrays).
    std::size_t side() const noexcept;

    char const* what() const noexcept override;

private:
    RepeatedChildError(Repetition repetition, std::size_t side, std::string message);

    Repetition repetition_;
    std::size_t side_;
    std::shared_ptr<std::string const> message_;
};

} // namespace vorda::comparisons
