/*
 * Turns the items of a zip archive into parts: it collects the items, checks their names against
 * each other, sets the content types item apart and pairs each remaining name with its content
 * type. Only the content types item is read here. A part gets an opener that fetches its bytes
 * from the archive on request.
 */
#include "model/PackageReader.hpp"

#include "model/AsciiCase.hpp"
#include "model/ContentTypes.hpp"
#include "model/ItemNameRules.hpp"
#include "opc/PackageError.hpp"
#include "zippackage/ZipArchive.hpp"

#include <kb/i18n.hpp>

#include <algorithm>
#include <optional>

namespace opc::model {
namespace {

// In lower case because it is compared with a name that foldAsciiCase has folded.
constexpr char const* kContentTypesItem = "[content_types].xml";

// index is the item's place in the archive, which differs from its place in the list once a
// directory entry is passed over: after "a/", the item "a/b.xml" is first in the list but keeps
// index 1.
struct Item {
    std::uint64_t index;
    std::string name;
};

// Directory entries, as common zip tools write them (a name ending in "/" and
// no content), name no part and are passed over.
bool isDirectoryEntry(zippackage::ZipItemInfo const& info)
{
    // A name ending in "/" that declares content stays in the list, and PartName then refuses it
    // for its last character.
    return !info.name.empty() && info.name.back() == '/' && info.size == 0;
}

std::string readAll(InputStream& stream)
{
    std::string bytes;
    char buffer[64 * 1024];
    // A count of 0 ends the loop; ZipItemStream returns it only once the item's size has been
    // checked, so a damaged item throws instead of giving short text.
    while (std::size_t count = stream.read(buffer, sizeof buffer))
        bytes.append(buffer, count);
    return bytes;
}

// The part name of an item: "/" followed by the item name.
PartName partNameOf(std::string const& itemName)
{
    std::u16string text;
    try {
        // Turned into a PackageError because that is the type Package::open catches to add the
        // package path.
        text = kb::i18n::to_ustring(itemName);
    } catch (kb::i18n::ConversionError const&) {
        throw PackageError("part name has a character that is not allowed", itemName);
    }
    return PartName(u"/" + text);
}

} // namespace

std::vector<Part> readPackageParts(std::shared_ptr<zippackage::ZipArchive const> const& archive,
                                   std::string const& packagePath)
{
    std::uint64_t const itemCount = archive->itemCount();
    // Tested before the loop, so a huge directory costs no work per item; 10000 items pass and
    // 10001 do not.
    if (itemCount > kMaxPackageItems)
        throw PackageError::ofPackageFile("package has more than " + std::to_string(kMaxPackageItems) + " items",
                                          packagePath);

    std::vector<Item> items;
    for (std::uint64_t index = 0; index < itemCount; ++index) {
        zippackage::ZipItemInfo info = archive->item(index);
        if (info.encrypted)
            throw PackageError("item is encrypted", info.name);
        if (!isDirectoryEntry(info))
            items.push_back({index, std::move(info.name)});
    }

    std::vector<std::string> names;
    for (Item const& item : items)
        names.push_back(item.name);
    // Runs before the search below, so at most one item can match the content types name in
    // whatever case it is written.
    checkNoEquivalentItemNames(names);

    auto const contentTypesItem = std::find_if(items.begin(), items.end(), [](Item const& item) {
        return foldAsciiCase(item.name) == kContentTypesItem;
    });
    if (contentTypesItem == items.end())
        throw PackageError::ofPackageFile("package has no [Content_Types].xml item", packagePath);

    // Two lists in step: partIndexes[i] is the archive index of partNames[i].
    std::vector<std::uint64_t> partIndexes;
    std::vector<PartName> partNames;
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (item != contentTypesItem) {
            partIndexes.push_back(item->index);
            partNames.push_back(partNameOf(item->name));
        }
    }
    checkNoPartNameExtendsAnother(partNames);

    ContentTypes const contentTypes =
        ContentTypes::parse(readAll(*archive->openItem(contentTypesItem->index, contentTypesItem->name)));

    std::vector<Part> parts;
    parts.reserve(partNames.size());
    for (std::size_t i = 0; i < partNames.size(); ++i) {
        std::string label = kb::i18n::to_string(partNames[i].toString());
        std::optional<std::string> contentType = contentTypes.lookup(partNames[i]);
        if (!contentType)
            throw PackageError("part has no content type", label);
        // The opener holds its own shared pointer to the archive, so a part can still be opened
        // after the caller has let the archive go.
        parts.emplace_back(partNames[i], std::move(*contentType),
                           [archive, index = partIndexes[i], label] { return archive->openItem(index, label); });
    }
    return parts;
}

} // namespace opc::model
