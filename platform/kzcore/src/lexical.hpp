#pragma once

// The lexical forms of primitive values and uuids, shared by the XML reader
// and the serializers.

#include "kz/core/handles.hpp"
#include "kz/core/value.hpp"

#include <boost/uuid/uuid.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace kz::core::lexical {

// Appends the text of an item: decimal numbers, "true"/"false", an ISO 8601
// date and time ("2021-03-04T10:22:33", a fraction ".123456" when it is not
// zero) or "not-a-date-time"/"-infinity"/"+infinity", the text itself, and an
// element as its uuid (nothing for an empty element).
void appendText(std::u16string& text, ValueItem const& item);

// The item a UTF-8 text gives for a primitive kind; nothing when the text is
// not in the kind's lexical form or out of its range.
std::optional<ValueItem> parse(meta::PrimitiveKind kind, std::string_view text);

// A uuid in canonical 8-4-4-4-12 hexadecimal form (either letter case).
std::optional<boost::uuids::uuid> parseUuid(std::string_view text);
std::optional<boost::uuids::uuid> parseUuid(std::u16string_view text);

} // namespace kz::core::lexical
