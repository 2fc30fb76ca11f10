#pragma once
// A GoogleTest fixture for tests that compare packages by path: each test
// writes its data packages into a temporary directory of its own.

#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <kb/i18n.hpp>

#include <gtest/gtest.h>

#include <string>

namespace vorda::testing {

class DataPackageTest : public ::testing::Test {
protected:
    // Writes xml as the data part of a package called name in the test's
    // directory and returns the package's path as UTF-16 text.
    std::u16string package(std::string const& name, std::string const& xml)
    {
        std::string const path = dir.file(name);
        writeDataPackage(path, xml);
        return kb::i18n::to_ustring(path);
    }

    TempDir dir;
};

} // namespace vorda::testing
