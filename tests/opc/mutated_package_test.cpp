// Byte-level mutations and truncations of a valid package: opening it and reading every part
// either succeeds or throws opc::PackageError, never anything else (and, under the sanitizers,
// never touches memory it should not).
#include "opc_test_support.hpp"

#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <opc/PackageError.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace {

std::string readFile(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(std::string const& path, std::string const& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Opens the package and reads all of every part; true when that succeeded.
bool openAndReadAll(std::string const& path)
{
    try {
        opc::model::Package const package = opctest::openPackage(path);
        for (opc::model::Part const& part : package.getParts())
            opctest::readPart(part);
        return true;
    } catch (opc::PackageError const&) {
        return false;
    }
}

// One deterministic mutation of bytes: a truncation, or one to four bytes overwritten, most
// of them in the headers at the end of the file, where the archive's structure is described.
std::string mutate(std::string bytes, std::mt19937& random)
{
    auto const pick = [&](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
    if (pick(8) == 0) {
        bytes.resize(pick(bytes.size()));
        return bytes;
    }
    std::size_t const tail = std::min<std::size_t>(bytes.size(), 400);
    for (std::size_t n = 1 + pick(4); n > 0; --n) {
        std::size_t const at = pick(3) == 0 ? pick(bytes.size()) : bytes.size() - 1 - pick(tail);
        static constexpr unsigned char kValues[] = {0x00, 0xFF, 0x7F, 0x80, 0x01, 0x2F, 0x5C};
        switch (pick(3)) {
        case 0: bytes[at] = static_cast<char>(kValues[pick(sizeof kValues)]); break;
        case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << pick(8))); break;
        default: bytes[at] = static_cast<char>(random()); break;
        }
    }
    return bytes;
}

TEST(MutatedPackages, OpenAndReadEitherSucceedOrThrowPackageError)
{
    vorda::testing::TempDir dir;
    std::string const original = dir.file("original.zip");
    vorda::testing::writeOpcPackage(original, {
                                                  {"vordastore/data.xml", "<kz:model><item number=\"1\"/></kz:model>"},
                                                  {"vordastore/notes.bin", std::string(300, 'n'), false},
                                                  {"docs/a.xml", "<a/>"},
                                              });
    ASSERT_TRUE(openAndReadAll(original));
    std::string const bytes = readFile(original);

    std::mt19937 random(20240101);
    std::string const path = dir.file("mutated.zip");
    int opened = 0;
    for (int i = 0; i < 3000; ++i) {
        writeFile(path, mutate(bytes, random));
        try {
            opened += openAndReadAll(path);
        } catch (std::exception const& e) {
            ADD_FAILURE() << "mutation " << i << " threw something other than opc::PackageError: " << e.what();
        }
    }
    // Mutations of bytes that libzip does not check (times, attributes, comments) still open.
    EXPECT_GT(opened, 0);
}

} // namespace
