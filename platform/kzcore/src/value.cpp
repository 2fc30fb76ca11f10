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
constexpr std::size_t elementAlternative = std::variant_size_v<ValueItem> - 1;
static_assert(std::is_same_v<std::variant_alternative_t<elementAlternative, ValueItem>, ModelElement>);

} // namespace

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
Value::Value(meta::Type type, ValueItem item) : kind_(SingleValue), type_(std::move(type)), items_{std::move(item)} {}
Value::Value(meta::Type type, std::vector<ValueItem> items)
    : kind_(SequenceValue), type_(std::move(type)), items_(std::move(items))
{
}
Value::Value(Value const& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value const& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

void Value::checkCompatibleAlternative(std::size_t alternative) const
{
    bool compatible = kind_ <= SingleValue;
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
        throw foundation::core::except::Exception<Message, std::exception, void>(
            Message(type_ ? type_->getQualifiedName() : std::u16string()));
    }
}

bool Value::operator==(Value const& other) const
{
    if (type_ != other.type_ || kind_ != other.kind_ || items_.size() != other.items_.size()) return false;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (!itemsEqual(items_[i], other.items_[i])) return false;
    return true;
}

} // namespace kz::core
