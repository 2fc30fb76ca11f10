/*
 * Lets a PartName exist only for well-formed text. The constructor stores the text and its
 * case-folded copy, then partNameFault checks the slashes and hands each segment to segmentFault.
 * Both return the first broken rule as a message, and the constructor throws it together with the
 * name.
 */
#include "opc/model/PartName.hpp"

#include "model/AsciiCase.hpp"
#include "opc/PackageError.hpp"

#include <kb/i18n.hpp>

#include <string_view>

namespace opc::model {
namespace {

bool isAlpha(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value 0 to 15, or -1, which no digit can give, for any other character.
int hexValue(char16_t c)
{
    if (isDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool isUnreserved(char16_t c)
{
    return isAlpha(c) || isDigit(c) || c == u'-' || c == u'.' || c == u'_' || c == u'~';
}

// The URI path characters other than unreserved ones and "%": sub-delims, ":" and "@".
bool isOtherPathChar(char16_t c) { return std::u16string_view(u"!$&'()*+,;=:@").find(c) != std::u16string_view::npos; }

// Checks one segment (the text between two slashes) and returns the broken
// rule, or nullptr when the segment is well formed.
char const* segmentFault(std::u16string_view segment)
{
    if (segment.empty())
        return "part name has an empty segment";
    // Comes before the test for a final ".", which would also catch "." and ".." but with a less
    // exact message.
    if (segment.find_first_not_of(u'.') == std::u16string_view::npos)
        return "part name has a segment of dots only";
    if (segment.back() == u'.')
        return "part name has a segment ending with \".\"";
    for (std::size_t i = 0; i < segment.size(); ++i) {
        char16_t const c = segment[i];
        if (c == u'%') {
            // The bounds tests make a "%" near the end fail as a bad digit instead of reading past
            // the segment: in "a%4" low is -1.
            int const high = i + 1 < segment.size() ? hexValue(segment[i + 1]) : -1;
            int const low = i + 2 < segment.size() ? hexValue(segment[i + 2]) : -1;
            if (high < 0 || low < 0)
                return "part name has \"%\" not followed by two hex digits";
            // "%41" gives 4 * 16 + 1 = 65, the letter "A", and is refused below; "%20" gives 32, a
            // space, and passes.
            auto const decoded = static_cast<char16_t>(high * 16 + low);
            if (decoded == u'/' || decoded == u'\\')
                return "part name has a percent-encoded \"/\" or \"\\\"";
            // Otherwise "/a" and "/%61" would be two spellings of one name that a comparison of
            // the texts keeps apart.
            if (isUnreserved(decoded))
                return "part name has a percent-encoded unreserved character";
            // Moves to the second hex digit; the loop's own step then passes it.
            i += 2;
        } else if (!isUnreserved(c) && !isOtherPathChar(c)) {
            // Characters beyond ASCII end here too, since neither test admits them.
            return "part name has a character that is not allowed";
        }
    }
    return nullptr;
}

char const* partNameFault(std::u16string_view text)
{
    if (text.empty())
        return "part name is empty";
    if (text.front() != u'/')
        return "part name does not start with \"/\"";
    if (text.back() == u'/')
        return "part name ends with \"/\"";
    // Starts after the leading slash. "/a/b" gives "a" from 1 to 2, then "b" from 3 to the end;
    // "/a//b" gives an empty segment at 3, which segmentFault refuses.
    std::size_t start = 1;
    while (true) {
        std::size_t const end = text.find(u'/', start);
        std::u16string_view const segment = text.substr(start, end == std::u16string_view::npos ? end : end - start);
        if (char const* fault = segmentFault(segment))
            return fault;
        if (end == std::u16string_view::npos)
            return nullptr;
        start = end + 1;
    }
}

} // namespace

// folded_ is made from text_ because the parameter has been moved from by then, so the class must
// declare text_ before folded_.
PartName::PartName(std::u16string text) : text_(std::move(text)), folded_(foldAsciiCase(text_))
{
    if (char const* fault = partNameFault(text_))
        throw PackageError(fault, kb::i18n::to_string(text_));
}

} // namespace opc::model
