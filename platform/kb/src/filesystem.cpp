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
    // No file name holds a NUL; the C string of such a path would name the
    // file before it instead.
    if (p.u16string().find(u'\0') != std::u16string::npos)
        return false;
    return std::filesystem::exists(std::filesystem::path(native(p)));
}

} // namespace kb::filesystem
