/*
 * Implements a typed value whose payload is a single item, a sequence or neither. getItems()
 * presents these as one range, which operator== compares pairwise through itemsEqual(). The
 * assertions at the top tie the numbers of PrimitiveKind to the positions of ValueItem's
 * alternatives, and checkCompatibleAlternative() depends on that match when it compares the two as
 * plain numbers.
 */
#include "kz/core/value.hpp"

#include "kz/core/meta/class.hpp"
#include "kz/core/meta/type.hpp"
#include "kz/core/model_element.hpp"
#include "kzc/messages/cannot_cast_incompatible_types.hpp"

#include "foundation/core/except.hpp"

#include <exception>

namespace kz::core {

namespace {

using meta::PrimitiveKind;

// The item alternative that holds each primitive kind.
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(PrimitiveKind::String), ValueItem>,
                             std::u16string>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(PrimitiveKind::Integer), ValueItem>,
                             std::int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(PrimitiveKind::Long), ValueItem>,
                             std::int64_t>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(PrimitiveKind::Boolean), ValueItem>,
                             bool>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(PrimitiveKind::DateTime), ValueItem>,
                             boost::posix_time::ptime>);
// The element alternative has to stay last: adding one behind it makes the assertion below fail.
constexpr std::size_t elementAlternative = std::variant_size_v<ValueItem> - 1;
static_assert(std::is_same_v<std::variant_alternative_t<elementAlternative, ValueItem>, ModelElement>);

} // namespace

// Elements are equal when their uuids are, even as separate objects; two empty handles are equal,
// an empty and a filled one are not. Items of different alternatives are never equal, so an
// Integer 1 differs from a Long 1.
bool itemsEqual(ValueItem const& a, ValueItem const& b)
{
    if (a.index() != b.index()) return false;
    if (ModelElement const* first = std::get_if<ModelElement>(&a)) {
        ModelElement const& second = std::get<ModelElement>(b);
        if (!*first || !second) return !*first && !second;
        return (*first)->getUuid() == second->getUuid();
    }
    return a == b;
}

Value::Value() = default;
Value::Value(meta::Type type) : type_(std::move(type)) {}
Value::Value(meta::Type type, ValueItem item)
    : type_(std::move(type)), payload_(std::in_place_index<SingleValue>, std::move(item))
{
}
Value::Value(meta::Type type, std::vector<ValueItem> const& items)
    : type_(std::move(type)), payload_(std::in_place_index<SequenceValue>)
{
    SharedItems& shared = std::get<SequenceValue>(payload_);
    // Three items get a block for exactly three, so no push_back has to grow it; an empty vector
    // allocates nothing.
    shared.reserve(items.size());
    for (ValueItem const& item : items) shared.push_back(item);
}
Value::Value(meta::Type type, SharedItems items)
    : type_(std::move(type)), payload_(std::in_place_index<SequenceValue>, std::move(items))
{
}
Value::Value(Value const& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value const& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// The range is built from pointers into this value's payload, so it must not be used after the
// value is changed or destroyed.
ValueItemRange Value::getItems() const
{
    if (ValueItem const* single = std::get_if<SingleValue>(&payload_)) return {single, single + 1};
    if (SharedItems const* items = std::get_if<SequenceValue>(&payload_)) return {items->begin(), items->end()};
    return {};
}

// Throws unless the value's own type matches the alternative asked for. Kinds are not converted:
// on a value of type Integer the Long alternative is refused, although the number would fit. An
// element needs a type that is ModelElement's class or derives from it.
void Value::checkCompatibleAlternative(std::size_t alternative) const
{
    bool compatible = getKindCode() <= SingleValue;
    if (compatible) {
        if (alternative == elementAlternative) {
            meta::Class const typeClass(type_);
            compatible = typeClass && typeClass->isKindOf(ModelElement::metaClass());
        } else {
            meta::PrimitiveType const primitive(type_);
            compatible = primitive && static_cast<std::size_t>(primitive->getKind()) == alternative;
        }
    }
    if (!compatible) {
        using Message = kzc::messages::CannotCastIncompatibleTypes;
        // A value without a type is reported with an empty type name.
        throw foundation::core::except::Exception<Message, std::exception, void>(
            Message(type_ ? type_->getQualifiedName() : std::u16string()));
    }
}

bool Value::operator==(Value const& other) const
{
    // Comparing the payload alternatives keeps a single item unequal to a sequence that holds just
    // that item.
    if (type_ != other.type_ || payload_.index() != other.payload_.index()) return false;
    ValueItemRange const mine = getItems();
    ValueItemRange const theirs = other.getItems();
    if (mine.size() != theirs.size()) return false;
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (!itemsEqual(mine[i], theirs[i])) return false;
    return true;
}

} // namespace kz::core
