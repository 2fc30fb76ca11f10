#include "foundation/data_part.hpp"

#include <kz/core/io/xml_parser.hpp>
#include <kz/core/model.hpp>
#include <opc/InputStreamSource.hpp>
#include <vorda/datamodel/link_set.hpp>

#include <boost/iostreams/stream.hpp>
#include <boost/range/distance.hpp>
#include <boost/uuid/nil_generator.hpp>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace vorda::comparisons {

std::u16string const kDataPartName = u"/vordastore/data.xml";
::opc::model::PartName const kDataPartOpcName{kDataPartName};

bool isDataPart(::opc::model::Part const& part)
{
    return part.getName().toString() == kDataPartName;
}

namespace {

// Every byte of the part, unchanged, read in blocks and appended to the
// text. Reading through the stream buffer lets a damaged part's error
// through instead of ending the text early.
std::string readWholePart(::opc::model::Part const& part)
{
    boost::iostreams::stream<::opc::InputStreamSource> in(part.getInputStream());
    std::streambuf& buffer = *in.rdbuf();
    std::array<char, 64 * 1024> block;
    std::string text;
    for (;;) {
        std::streamsize const read = buffer.sgetn(block.data(), static_cast<std::streamsize>(block.size()));
        if (read <= 0)
            break;
        text.append(block.data(), static_cast<std::size_t>(read));
    }
    return text;
}

} // namespace

std::pair<kz::core::ModelElement, kz::core::Model> readDataModel(::comparisons::opc::PartRange const& parts)
{
    if (boost::distance(parts) != 1)
        throw std::runtime_error("VORDA OPC package must contain only one data.xml file");
    std::string text = readWholePart(*parts.begin());
    if (text.empty())
        throw std::runtime_error("data.xml from VORDA OPC package can not be empty");

    kz::core::Model model = kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation{},
                                                    [] { return kz::core::DefaultWorkQueueFactory{}(); });
    kz::core::io::XmlParser parser;
    parser.setModel(model);
    parser.parseString(std::move(text));
    if (parser.getTopLevelElements().size() != 1)
        throw std::runtime_error("There should be one model element");
    return {parser.getTopLevelElements().front(), model};
}

void fillMissingLinkTypeNames(vorda::datamodel::LinkSet const& set)
{
    for (vorda::datamodel::Link const& link : set->getLinks()) {
        if (!link->getTypeName().empty())
            continue;
        vorda::datamodel::LinkType const linkType = link->getLinktype();
        if (linkType)
            link->setTypeName(linkType->getName());
    }
}

} // namespace vorda::comparisons
