/*
 * Opens a zip file through libzip, describes its items and opens streams on them. The constructor
 * opens the file with consistency checks and turns a failure into a PackageError, asking
 * repeatedItemName for the name when libzip reports a duplicate. openItem takes the declared size
 * from item and gives the stream a shared pointer to this archive, which is why an archive is
 * created through open.
 */
#include "zippackage/ZipArchive.hpp"

#include "opc/PackageError.hpp"
#include "zippackage/ZipItemStream.hpp"

#include <optional>
#include <unordered_set>

namespace opc::zippackage {
namespace {

// The first item name that the file's central directory holds twice. libzip's
// consistency checks refuse such an archive without saying which name, so
// the directory is read once more without them; empty when that fails too.
std::optional<std::string> repeatedItemName(CountingFileSource& file)
{
    zip_source_t* source = file.makeZipSource();
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive) {
        // libzip takes over the source only when opening succeeds; on success zip_discard releases
        // it with the archive.
        zip_source_free(source);
        return std::nullopt;
    }
    std::optional<std::string> repeated;
    std::unordered_set<std::string> seen;
    zip_int64_t const count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count && !repeated; ++index) {
        // The raw flag gives the stored bytes, so names are compared without any conversion.
        char const* name = zip_get_name(archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
        // insert reports false for a name already seen: with "a", "b", "a" the loop stops at index
        // 2 with "a".
        if (name && !seen.insert(name).second)
            repeated = name;
    }
    // name points into memory that goes with the archive, but repeated holds its own copy by now.
    zip_discard(archive);
    return repeated;
}

} // namespace

std::shared_ptr<ZipArchive const> ZipArchive::open(std::string const& path, ReadLimits limits)
{
    // std::make_shared cannot reach the private constructor.
    return std::shared_ptr<ZipArchive const>(new ZipArchive(path, limits));
}

ZipArchive::ZipArchive(std::string const& path, ReadLimits limits) : file_(path), path_(path), limits_(limits)
{
    zip_source_t* source = file_.makeZipSource();
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (!archive) {
        // Released before repeatedItemName makes a second source over the same file, as both would
        // share its position.
        zip_source_free(source);
        // The code and the text are taken before zip_error_fini, which frees what the error holds.
        bool const duplicate = zip_error_code_zip(&error) == ZIP_ER_EXISTS;
        std::string const reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        // libzip refuses a central directory naming one item twice.
        if (duplicate) {
            if (std::optional<std::string> const name = repeatedItemName(file_))
                throw PackageError("package has two items with one name", *name).inPackage(path);
            throw PackageError::ofPackageFile("package has two items with one name", path);
        }
        throw PackageError::ofPackageFile("the package is not a readable zip archive (" + reason + ")", path);
    }
    zip_error_fini(&error);
    archive_.reset(archive);
}

std::uint64_t ZipArchive::itemCount() const
{
    // libzip returns -1 only for a null archive, which a constructed object does not have, so the
    // cast cannot wrap.
    return static_cast<std::uint64_t>(zip_get_num_entries(archive_.get(), 0));
}

ZipItemInfo ZipArchive::item(std::uint64_t index) const
{
    zip_stat_t stat;
    // Reads the name as stored bytes. The valid bits say which fields libzip filled in: an entry
    // without a name is refused.
    if (zip_stat_index(archive_.get(), index, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
        throw PackageError::ofPackageFile(
            "cannot read the central directory entry of item " + std::to_string(index), path_);
    ZipItemInfo info;
    info.name = stat.name;
    // A field not marked valid must not be read, so without its bit an item counts as not
    // encrypted, and its size as 0.
    info.encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    info.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    return info;
}

InputStreamPtr ZipArchive::openItem(std::uint64_t index, std::string label) const
{
    // Throws for an index the directory does not have, before libzip is asked to open it.
    std::uint64_t const declaredSize = item(index).size;
    zip_file_t* file = zip_fopen_index(archive_.get(), index, 0);
    if (!file)
        throw PackageError(std::string("cannot read the item (") + zip_strerror(archive_.get()) + ")", label)
            .inPackage(path_);
    // shared_from_this needs an existing shared owner, which open provides; the stream also takes
    // over file and closes it.
    return std::make_shared<ZipItemStream>(shared_from_this(), file, declaredSize, std::move(label));
}

} // namespace opc::zippackage
