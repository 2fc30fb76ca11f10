// Damaged files and zip bombs: each is an exception naming what went wrong, the item and the
// package file, never content.
#include "opc_test_support.hpp"

#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <opc/PackageError.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using opc::model::PartName;
using opctest::openPackage;
using opctest::readPart;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string randomText(std::size_t size)
{
    // The seed is fixed and the engine is new on each call, so a given size always yields the same
    // text. Random letters also compress to no less than about half their size, which keeps these
    // parts far below the inflation ratio limit.
    std::mt19937 random(7);
    std::string text(size, '\0');
    for (char& c : text)
        c = static_cast<char>('a' + random() % 26);
    return text;
}

// Opens the package and looks up the part without reading its content, so faults in the data
// surface later, in readPart. The package object is gone when this returns, and callers rely on
// the part staying readable.
opc::model::Part dataPart(std::string const& path, opc::ReadLimits limits = {})
{
    return openPackage(path, limits).getPart(PartName(u"/vordastore/data.xml"));
}

class DamagedPackages : public testing::Test {
protected:
    // Members are initialised in the order declared: the directory must exist before path is taken
    // from it, and path before the message text that quotes it.
    vorda::testing::TempDir dir;
    std::string const path = dir.file("p.zip");
    // How a fault found while a part is read names the package, which opened without complaint.
    std::string const inThePackage = " in package \"" + path + "\"";
};

TEST_F(DamagedPackages, CrcMismatchIsAnErrorNamingThePart)
{
    // Stored entries are not inflated, so both forms are tried to show that the checksum is
    // verified in either case.
    for (bool compress : {true, false}) {
        SCOPED_TRACE(compress ? "deflated" : "stored");
        vorda::testing::writeOpcPackage(path, {{"vordastore/data.xml", randomText(20000), compress}});
        vorda::testing::patchEntryCrc(path, "vordastore/data.xml", 0x12345678);
        // Done outside the expectation, so an exception while opening would fail the test: a wrong
        // checksum in a part must not show before the part is read.
        opc::model::Part const part = dataPart(path);
        EXPECT_THAT([&] { readPart(part); },
                    ThrowsMessage<opc::PackageError>(
                        HasSubstr("CRC mismatch in part: \"/vordastore/data.xml\"" + inThePackage)));
    }
}

TEST_F(DamagedPackages, SizeOtherThanDeclaredIsAnError)
{
    for (bool compress : {true, false}) {
        // One byte less and one more than the 20000 really written, so both too much and too
        // little data are covered.
        for (std::uint32_t declared : {19999u, 20001u}) {
            SCOPED_TRACE(std::to_string(declared) + (compress ? " deflated" : " stored"));
            vorda::testing::writeOpcPackage(path, {{"vordastore/data.xml", randomText(20000), compress}});
            vorda::testing::patchEntrySize(path, "vordastore/data.xml", declared);
            EXPECT_THAT([&] { readPart(dataPart(path)); },
                        ThrowsMessage<opc::PackageError>(HasSubstr("\"/vordastore/data.xml\"" + inThePackage)));
        }
    }
}

TEST_F(DamagedPackages, CrcMismatchInContentTypesRefusesThePackage)
{
    vorda::testing::writeDataPackage(path, "<a/>");
    // The content types are read while the package is opened, so this damage already makes
    // openPackage throw. The item is named without the leading slash that part names have.
    vorda::testing::patchEntryCrc(path, "[Content_Types].xml", 0);
    EXPECT_THAT([&] { openPackage(path); },
                ThrowsMessage<opc::PackageError>(HasSubstr("CRC mismatch in part: \"[Content_Types].xml\"" + inThePackage)));
}

TEST_F(DamagedPackages, CorruptCompressedDataIsAnError)
{
    // Large enough for the middle of the file to fall within the compressed data of this part and
    // not in a header.
    vorda::testing::writeDataPackage(path, randomText(200000));
    auto const size = std::filesystem::file_size(path);
    {
        // Opening for both input and output keeps the existing bytes; output alone would truncate
        // the file. The enclosing block closes the stream, so the bytes are on disk before the
        // package is opened.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(size / 2));
        // The length is given because the literal contains zero bytes, at which a plain string
        // write would stop.
        file.write("\x00\xFF\x00\xFF\x00\xFF\x00\xFF", 8);
    }
    opc::model::Part const part = dataPart(path);
    EXPECT_THAT([&] { readPart(part); },
                ThrowsMessage<opc::PackageError>(HasSubstr("\"/vordastore/data.xml\"" + inThePackage)));
}

TEST_F(DamagedPackages, InflationBeyondOneHundredTimesIsRefused)
{
    // Four MiB of one repeated character deflate to a few KiB, many hundred times smaller and thus
    // well past the ratio of 100.
    vorda::testing::writeDataPackage(path, std::string(4 << 20, ' '));
    opc::model::Part const part = dataPart(path);
    EXPECT_THAT([&] { readPart(part); },
                ThrowsMessage<opc::PackageError>(HasSubstr(
                    "part inflates beyond the limit of 100 times its compressed bytes: \"/vordastore/data.xml\"" +
                    inThePackage)));

    // The read stops well before the whole bomb is inflated, and a stream stays failed.
    opc::InputStreamPtr stream = part.getInputStream();
    char buffer[4096];
    std::size_t inflated = 0;
    // The loop ends normally only when read returns 0, so reaching the end of the data without an
    // exception fails the check.
    EXPECT_THROW(while (std::size_t count = stream->read(buffer, sizeof buffer)) inflated += count, opc::PackageError);
    // The bound is 1 MiB, a quarter of the 4 MiB the part would inflate to.
    EXPECT_LT(inflated, 1u << 20);
    // After the failure a further read must throw again; returning 0 would make the cut-off data
    // look complete.
    EXPECT_THAT([&] { stream->read(buffer, sizeof buffer); },
                ThrowsMessage<opc::PackageError>(HasSubstr("\"/vordastore/data.xml\"" + inThePackage)));
}

TEST_F(DamagedPackages, OrdinaryRatiosAndHighRatiosUnderTheGraceSizeAreRead)
{
    std::string repetitiveXml = "<kz:model>";
    for (int i = 0; i < 40000; ++i)
        repetitiveXml += "<item number=\"" + std::to_string(i) + "\" keyText=\"REQ-" + std::to_string(i) +
                         "\"><changeText>unchanged</changeText></item>\n";
    repetitiveXml += "</kz:model>";
    // The first text is large but varied enough to stay under the ratio. The second, 100 KiB of
    // spaces, exceeds 100 times its compressed size but is small enough for the ratio not to be
    // enforced.
    for (std::string const& text : {repetitiveXml, std::string(100 * 1024, ' ')}) {
        vorda::testing::writeDataPackage(path, text);
        EXPECT_EQ(readPart(dataPart(path)), text);
    }
}

TEST_F(DamagedPackages, ContentTypesBombRefusesThePackage)
{
    // The padding is whitespace between elements, so the XML itself is well-formed and the ratio
    // is what gets the package refused.
    std::string const types = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">" +
                              std::string(4 << 20, ' ') + "<Default Extension=\"xml\" ContentType=\"a/b\"/></Types>";
    vorda::testing::writeOpcPackage(path, {{"[Content_Types].xml", types}, {"a.xml", "<a/>"}});
    EXPECT_THAT([&] { openPackage(path); },
                ThrowsMessage<opc::PackageError>(HasSubstr("100 times its compressed bytes: \"[Content_Types].xml\"")));
}

TEST_F(DamagedPackages, InflationBeyondTheAbsoluteLimitIsRefused)
{
    opc::ReadLimits limits;
    // The limit is inclusive: 50000 bytes are read in full and 50001 are refused. It holds for
    // stored entries too, where nothing is inflated.
    limits.maxInflatedBytes = 50000;
    for (bool compress : {true, false}) {
        SCOPED_TRACE(compress ? "deflated" : "stored");
        vorda::testing::writeOpcPackage(path, {{"vordastore/data.xml", randomText(50000), compress}});
        EXPECT_EQ(readPart(dataPart(path, limits)).size(), 50000u);

        vorda::testing::writeOpcPackage(path, {{"vordastore/data.xml", randomText(50001), compress}});
        opc::model::Part const part = dataPart(path, limits);
        EXPECT_THAT([&] { readPart(part); },
                    ThrowsMessage<opc::PackageError>(
                        HasSubstr("part inflates beyond the limit of 50000 bytes: \"/vordastore/data.xml\"" +
                                  inThePackage)));
    }
}

TEST_F(DamagedPackages, FilesThatAreNoReadableZipDoNotOpen)
{
    struct Case {
        char const* label;
        // Puts the path into the state to be tested. For the missing file it does nothing, since
        // the loop has already removed whatever was there.
        std::function<void()> write;
        std::string message;
    };
    auto const writeText = [this](std::string const& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    };
    // Keeps the given share of a valid package. At 0.99 the lost part is still longer than the 22
    // bytes of a zip end record, because 5000 random letters take up nearly 3000 bytes at best.
    auto const truncateTo = [this](double share) {
        vorda::testing::writeDataPackage(path, randomText(5000));
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(std::filesystem::file_size(path) * share));
    };
    std::string const notZip = "the package is not a readable zip archive";
    for (Case const& c : std::initializer_list<Case>{
             {"missing", [] {}, "cannot open the package file (No such file or directory): \"" + path + "\""},
             {"not a zip", [&] { writeText("<kz:model/>\n"); }, notZip + " (Not a zip archive): \"" + path + "\""},
             {"empty file", [&] { writeText(""); }, notZip},
             {"directory", [&] { std::filesystem::create_directory(path); }, "the package path is not a regular file"},
             {"named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "the package path is not a regular file"},
             {"cut in half", [&] { truncateTo(0.5); }, notZip},
             {"end record cut", [&] { truncateTo(0.99); }, notZip},
         }) {
        SCOPED_TRACE(c.label);
        // Clears what the previous case left, which may be a directory or a pipe as well as a
        // file.
        std::filesystem::remove_all(path);
        c.write();
        opc::model::Package package(opc::zippackage::ZipPhysicalPackage(kb::i18n::to_ustring(path), true));
        // Constructing the package throws nothing; the fault belongs to open. The pipe has no
        // writer, so an attempt to open it for plain reading would block and hang the test.
        EXPECT_THAT([&] { package.open(opc::model::OpenMode::Read); },
                    ThrowsMessage<opc::PackageError>(HasSubstr(c.message)));
        EXPECT_FALSE(package.isOpen());
    }
}

TEST_F(DamagedPackages, APathHoldingANulOpensNoFile)
{
    // The file named by the part before the NUL is a good package; the path names none.
    vorda::testing::writeDataPackage(path, "<a/>");
    // Appending the NUL as a char keeps it in the string. As a C string this path would end at the
    // NUL and name the good package, so open has to refuse it before it gets that far.
    opc::model::Package package(opc::zippackage::ZipPhysicalPackage(kb::i18n::to_ustring(path + '\0' + "x"), true));
    EXPECT_THAT([&] { package.open(opc::model::OpenMode::Read); },
                ThrowsMessage<opc::PackageError>(
                    HasSubstr("the package path holds a NUL character, which no file name can: \"" + path + "\\x00x\"")));
    // A refused open leaves the package closed, not half open.
    EXPECT_FALSE(package.isOpen());
}

} // namespace
