#include "model/ItemNameRules.hpp"

#include "model/AsciiCase.hpp"
#include "opc/PackageError.hpp"

#include <kb/i18n.hpp>
#include <kb/printable.hpp>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace opc::model {

void checkNoEquivalentItemNames(std::vector<std::string> const& itemNames)
{
    std::unordered_map<std::string, std::string const*> firstByKey;
    for (std::string const& name : itemNames) {
        std::string key = foldAsciiCase(name);
        std::replace(key.begin(), key.end(), '\\', '/');
        auto const [found, inserted] = firstByKey.emplace(std::move(key), &name);
        if (!inserted)
            throw PackageError("two items with equivalent names: \"" + kb::printable(*found->second) + "\" and \"" +
                               kb::printable(name) + "\"");
    }
}

void checkNoPartNameExtendsAnother(std::vector<PartName> const& partNames)
{
    // With "/" read as the lowest code unit (a valid name holds no NUL), every name that extends
    // another by further segments sorts right after it or after another name that extends it, so
    // comparing neighbours finds every case in n log n comparisons, however long the names.
    std::vector<std::pair<std::u16string, PartName const*>> sorted;
    sorted.reserve(partNames.size());
    for (PartName const& name : partNames) {
        std::u16string key = name.folded();
        std::replace(key.begin(), key.end(), u'/', u'\0');
        sorted.emplace_back(std::move(key), &name);
    }
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        std::u16string const& shorter = sorted[i - 1].first;
        std::u16string const& longer = sorted[i].first;
        if (longer.size() > shorter.size() && longer[shorter.size()] == u'\0' &&
            longer.compare(0, shorter.size(), shorter) == 0)
            throw PackageError("part name extends another part name by further segments: \"" +
                               kb::i18n::to_string(sorted[i].second->toString()) + "\" extends \"" +
                               kb::i18n::to_string(sorted[i - 1].second->toString()) + "\"");
    }
}

} // namespace opc::model
