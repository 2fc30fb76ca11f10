#include "kb/filesystem.hpp"

#include "kb/i18n.hpp"

#include <filesystem>

namespace kb::filesystem {

std::string native(path const& p)
{
    return kb::i18n::to_string(p.u16string());
}

bool exists(path const& p)
{
    return std::filesystem::exists(std::filesystem::path(native(p)));
}

} // namespace kb::filesystem
