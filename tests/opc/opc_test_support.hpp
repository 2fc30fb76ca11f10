#pragma once

#include <opc/InputStreamSource.hpp>
#include <opc/model/Package.hpp>
#include <opc/zippackage/ZipPhysicalPackage.hpp>

#include <kb/i18n.hpp>

#include <boost/iostreams/stream.hpp>

#include <iterator>
#include <string>

namespace opctest {

// The package at path, opened for reading.
inline opc::model::Package openPackage(std::string const& path, opc::ReadLimits limits = {})
{
    opc::model::Package package(opc::zippackage::ZipPhysicalPackage(kb::i18n::to_ustring(path), true, limits));
    package.open(opc::model::OpenMode::Read);
    return package;
}

// All bytes of a part, read the way the system reads a data part.
inline std::string readPart(opc::model::Part const& part)
{
    boost::iostreams::stream<opc::InputStreamSource> in(part.getInputStream());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string fixture(std::string const& name) { return std::string(OPC_TEST_DATA_DIR) + "/" + name; }

} // namespace opctest
