#include "zippackage/ZipArchive.hpp"

#include "opc/PackageError.hpp"
#include "zippackage/ZipItemStream.hpp"

namespace opc::zippackage {

std::shared_ptr<ZipArchive const> ZipArchive::open(std::string const& path, ReadLimits limits)
{
    return std::shared_ptr<ZipArchive const>(new ZipArchive(path, limits));
}

ZipArchive::ZipArchive(std::string const& path, ReadLimits limits) : file_(path), path_(path), limits_(limits)
{
    zip_source_t* source = file_.makeZipSource();
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (!archive) {
        zip_source_free(source);
        bool const duplicate = zip_error_code_zip(&error) == ZIP_ER_EXISTS;
        std::string const reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        // libzip refuses a central directory naming one item twice.
        if (duplicate)
            throw PackageError("package has two items with one name", path);
        throw PackageError("the package is not a readable zip archive (" + reason + ")", path);
    }
    zip_error_fini(&error);
    archive_.reset(archive);
}

std::uint64_t ZipArchive::itemCount() const
{
    return static_cast<std::uint64_t>(zip_get_num_entries(archive_.get(), 0));
}

ZipItemInfo ZipArchive::item(std::uint64_t index) const
{
    zip_stat_t stat;
    if (zip_stat_index(archive_.get(), index, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
        throw PackageError("cannot read the central directory entry of an item", path_);
    ZipItemInfo info;
    info.name = stat.name;
    info.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    info.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    return info;
}

InputStreamPtr ZipArchive::openItem(std::uint64_t index, std::string label) const
{
    std::uint64_t const declaredSize = item(index).size;
    zip_file_t* file = zip_fopen_index(archive_.get(), index, 0);
    if (!file)
        throw PackageError(std::string("cannot read the item (") + zip_strerror(archive_.get()) + ")", label);
    return std::make_shared<ZipItemStream>(shared_from_this(), file, declaredSize, std::move(label));
}

} // namespace opc::zippackage
