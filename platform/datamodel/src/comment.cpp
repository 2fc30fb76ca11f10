#include "vorda/datamodel/comment.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

using namespace kz::core::meta;

Class Comment::metaClass()
{
    static Class const defined = detail::defineKind<CommentImpl>(u"vorda.datamodel.Comment", {
        attribute<boost::posix_time::ptime>(names::keyTime),
        attribute<std::u16string>(names::keyText),
        attribute<std::u16string>(names::displayText),
    });
    return defined;
}

boost::posix_time::ptime const& CommentImpl::getKeyTime() const { return read<boost::posix_time::ptime>(names::keyTime); }
void CommentImpl::setKeyTime(boost::posix_time::ptime const& keyTime) { write(names::keyTime, keyTime); }
std::u16string const& CommentImpl::getKeyText() const { return read<std::u16string>(names::keyText); }
void CommentImpl::setKeyText(std::u16string const& keyText) { write(names::keyText, keyText); }
std::u16string const& CommentImpl::getDisplayText() const { return read<std::u16string>(names::displayText); }
void CommentImpl::setDisplayText(std::u16string const& displayText) { write(names::displayText, displayText); }

} // namespace vorda::datamodel
