#include "vorda/comparisons/file.hpp"

#include "foundation/data_part.hpp"

#include <kz/core/io/xml_parser.hpp>
#include <kz/core/model.hpp>
#include <opc/InputStreamSource.hpp>
#include <opc/model/Package.hpp>
#include <opc/zippackage/ZipPhysicalPackage.hpp>
#include <vorda/datamodel/link_set.hpp>

#include <boost/iostreams/stream.hpp>

#include <iterator>
#include <string>

namespace vorda::comparisons::file {

namespace {

using vorda::comparisons::kDataPartOpcName;

std::string const kLinkSetNeedle = "datamodel.LinkSet";
std::string const kRequirementSetNeedle = "datamodel.RequirementSet";
constexpr std::streamsize kSniffLength = 200;

bool existsNoThrow(PackagePath const& path)
{
    try {
        return kb::filesystem::exists(path);
    } catch (...) {
        return false;
    }
}

// The package's data part; empty when the package is not open or has none.
// Throws what opening the package throws.
boost::optional<::opc::model::Part> findDataPart(std::u16string const& path)
{
    ::opc::model::Package package(::opc::zippackage::ZipPhysicalPackage(path, true));
    package.open(::opc::model::OpenMode::Read);
    if (!package.isOpen() || !package.hasPart(kDataPartOpcName))
        return boost::none;
    return package.getPart(kDataPartOpcName);
}

bool packageDataContains(std::u16string const& path, std::string const& needle)
{
    try {
        boost::optional<::opc::model::Part> const part = findDataPart(path);
        if (!part)
            return false;
        boost::iostreams::stream<::opc::InputStreamSource> in(part->getInputStream());
        in.exceptions(std::ios::badbit);
        std::string head(kSniffLength, '\0');
        in.read(head.data(), kSniffLength);
        head.resize(static_cast<std::size_t>(in.gcount()));
        return head.find(needle) != std::string::npos;
    } catch (...) {
        return false;
    }
}

} // namespace

bool isLinkSetFile(PackagePath const& path)
{
    return existsNoThrow(path) && packageDataContains(path.u16string(), kLinkSetNeedle);
}

bool isRequirementSetFile(PackagePath const& path)
{
    return existsNoThrow(path) && packageDataContains(path.u16string(), kRequirementSetNeedle);
}

boost::optional<kz::core::ModelElement> getRootElement(kz::core::Model model, std::u16string const& path)
{
    try {
        boost::optional<::opc::model::Part> const part = findDataPart(path);
        if (!part)
            return boost::none;
        boost::iostreams::stream<::opc::InputStreamSource> in(part->getInputStream());
        std::string const text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (text.empty())
            return boost::none;

        kz::core::io::XmlParser parser;
        parser.setModel(model);
        parser.parseString(text);
        if (parser.getTopLevelElements().size() != 1)
            return boost::none;
        kz::core::ModelElement const root = parser.getTopLevelElements().front();
        if (root->getClass()->isKindOf(vorda::datamodel::LinkSet::metaClass())) {
            vorda::datamodel::LinkSet const set(root);
            if (set)
                fillMissingLinkTypeNames(set);
        }
        return root;
    } catch (...) {
        return boost::none;
    }
}

} // namespace vorda::comparisons::file
