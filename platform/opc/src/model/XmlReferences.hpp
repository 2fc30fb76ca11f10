#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace opc::model {

// An attribute value as read without reference expansion, with its references
// (&lt; &gt; &amp; &apos; &quot;, &#N; and &#xN;) replaced by the characters
// they stand for. Empty when the value has any other reference, an "&" that
// starts none, or a character reference to a code point XML does not allow
// (such as &#0;, which would otherwise cut the value short).
std::optional<std::string> expandXmlReferences(std::string_view raw);

} // namespace opc::model
