// A refusal tells its reason and its package file apart from the message that joins them.
#include "opc_test_support.hpp"

#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <opc/PackageError.hpp>
#include <opc/model/PartName.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using opc::model::PartName;

// Each case runs an action that must throw a PackageError, then compares the joined message, the
// reason and the package file one by one.
TEST(PackageError, ReasonAndPackageFileAreTheMessageApart)
{
    vorda::testing::TempDir dir;
    // A line break in the path: escaped in the message, as given in packageFile.
    std::string const path = dir.file("p\n.zip");
    // The message shows the line break as the four characters \x0A, so the expected text is built
    // from a file name that spells them out. packageFile is compared with the unescaped path
    // instead.
    std::string const inPackage = " in package \"" + dir.file("p\\x0A.zip") + "\"";
    std::string const badName = "part name has an empty segment: \"/a//b.xml\"";
    std::string const missingFile = "cannot open the package file (No such file or directory)";

    struct Case {
        char const* label;
        std::function<void()> refuse;
        std::string what;
        std::string reason;
        // Empty when the error was thrown before a package was known.
        std::string packageFile;
    };
    for (Case const& c : std::initializer_list<Case>{
             {"part name, not yet in a package", [] { PartName(u"/a//b.xml"); }, badName, badName, ""},
             {"part name in a package",
              [&] {
                  try {
                      PartName(u"/a//b.xml");
                  } catch (opc::PackageError const& error) {
                      // inPackage yields an error that keeps the reason and adds the path, so
                      // what() grows by inPackage while reason() stays badName.
                      throw error.inPackage(path);
                  }
              },
              badName + inPackage, badName, path},
             {"absent part of an open package",
              [&] {
                  vorda::testing::writeDataPackage(path, "<a/>");
                  opctest::openPackage(path).getPart(PartName(u"/none.xml"));
              },
              "package has no part of that name: \"/none.xml\"" + inPackage,
              "package has no part of that name: \"/none.xml\"", path},
             {"missing package file",
              [&] {
                  // The case before this one wrote a package at the same path, so the file has to
                  // go before opening can fail for want of it. The refusal here puts ": " and the
                  // quoted path after the reason, not " in package ".
                  std::filesystem::remove(path);
                  opctest::openPackage(path);
              },
              missingFile + ": \"" + dir.file("p\\x0A.zip") + "\"", missingFile, path},
             {"message of its own, in a package",
              [&] { throw opc::PackageError("cannot read the package file (Read error)").inPackage(path); },
              "cannot read the package file (Read error)" + inPackage, "cannot read the package file (Read error)",
              path},
         }) {
        SCOPED_TRACE(c.label);
        try {
            c.refuse();
            // Records the failure and goes on, so the remaining cases still run. An exception of
            // another type is not caught here and ends the whole test.
            ADD_FAILURE() << "no refusal";
        } catch (opc::PackageError const& error) {
            EXPECT_EQ(error.what(), c.what);
            EXPECT_EQ(error.reason(), c.reason);
            EXPECT_EQ(error.packageFile(), c.packageFile);
        }
    }
}

} // namespace
