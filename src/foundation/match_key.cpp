#include "foundation/match_key.hpp"

#include <kb/i18n.hpp>

#include <boost/date_time/posix_time/posix_time_io.hpp>
#include <boost/lexical_cast.hpp>

namespace vorda::comparisons {

std::string matchKeyPart(int number)
{
    return boost::lexical_cast<std::string>(number);
}

std::string matchKeyPart(std::u16string const& text)
{
    return kb::i18n::to_string(text);
}

std::string matchKeyPart(boost::posix_time::ptime const& time)
{
    return boost::lexical_cast<std::string>(time);
}

} // namespace vorda::comparisons
