/*
 * Gives typed access to a comment's time, author and text, with no data members beyond those of
 * ElementImpl.
 */
#pragma once

#include "vorda/datamodel/element.hpp"

#include <boost/date_time/posix_time/ptime.hpp>

#include <string>

namespace vorda::datamodel {

class CommentImpl : public ElementImpl {
public:
    using ElementImpl::ElementImpl;

    // A ptime carries no time zone and can be not_a_date_time, so test for that before taking its
    // date.
    boost::posix_time::ptime const& getKeyTime() const;
    void setKeyTime(boost::posix_time::ptime const& keyTime);
    // The author.
    std::u16string const& getKeyText() const;
    void setKeyText(std::u16string const& keyText);
    // The comment's text.
    std::u16string const& getDisplayText() const;
    void setDisplayText(std::u16string const& displayText);
};

} // namespace vorda::datamodel
