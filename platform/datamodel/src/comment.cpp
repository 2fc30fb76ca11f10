#include "vorda/datamodel/comment.hpp"

#include "kind_definition.hpp"

namespace vorda::datamodel {

using namespace kz::core::meta;

Class Comment::metaClass()
{
    static Class const defined = detail::defineKind<CommentImpl>(u"vorda.datamodel.Comment", {
        attribute<boost::posix_time::ptime>(u"keyTime"),
        attribute<std::u16string>(u"keyText"),
        attribute<std::u16string>(u"displayText"),
    });
    return defined;
}

boost::posix_time::ptime const& CommentImpl::getKeyTime() const { return read<boost::posix_time::ptime>(u"keyTime"); }
void CommentImpl::setKeyTime(boost::posix_time::ptime const& keyTime) { write(u"keyTime", keyTime); }
std::u16string const& CommentImpl::getKeyText() const { return read<std::u16string>(u"keyText"); }
void CommentImpl::setKeyText(std::u16string const& keyText) { write(u"keyText", keyText); }
std::u16string const& CommentImpl::getDisplayText() const { return read<std::u16string>(u"displayText"); }
void CommentImpl::setDisplayText(std::u16string const& displayText) { write(u"displayText", displayText); }

} // namespace vorda::datamodel
