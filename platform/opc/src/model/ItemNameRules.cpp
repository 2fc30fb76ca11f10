#include "model/ItemNameRules.hpp"

#include "model/AsciiCase.hpp"
#include "model/PrintableName.hpp"
#include "opc/PackageError.hpp"

#include <kb/i18n.hpp>

#include <algorithm>
#include <unordered_map>

namespace opc::model {

void checkNoEquivalentItemNames(std::vector<std::string> const& itemNames)
{
    std::unordered_map<std::string, std::string const*> firstByKey;
    for (std::string const& name : itemNames) {
        std::string key = foldAsciiCase(name);
        std::replace(key.begin(), key.end(), '\\', '/');
        auto const [found, inserted] = firstByKey.emplace(std::move(key), &name);
        if (!inserted)
            throw PackageError("two items with equivalent names: \"" + printableName(*found->second) + "\" and \"" +
                               printableName(name) + "\"");
    }
}

void checkNoPartNameExtendsAnother(std::vector<PartName> const& partNames)
{
    std::unordered_map<std::u16string, PartName const*> byFoldedName;
    for (PartName const& name : partNames)
        byFoldedName.emplace(name.folded(), &name);
    for (PartName const& name : partNames) {
        std::u16string const& folded = name.folded();
        for (std::size_t slash = folded.find(u'/', 1); slash != std::u16string::npos; slash = folded.find(u'/', slash + 1)) {
            if (auto found = byFoldedName.find(folded.substr(0, slash)); found != byFoldedName.end())
                throw PackageError("part name extends another part name by further segments: \"" +
                                   kb::i18n::to_string(name.toString()) + "\" extends \"" +
                                   kb::i18n::to_string(found->second->toString()) + "\"");
        }
    }
}

} // namespace opc::model
