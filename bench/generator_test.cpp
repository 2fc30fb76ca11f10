// The generator's output is pinned: the benchmarks' figures compare across
// commits only while the same options give the same data parts.

#include "generate_command.hpp"
#include "generator.hpp"

#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <boost/crc.hpp>

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorda::bench {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the enum's own
// namespace, not in the unnamed one below. Its words also end up in test names, which allow only
// letters, digits and underscores.
void PrintTo(SetKind kind, std::ostream* out) { *out << (kind == SetKind::RequirementSet ? "Requirements" : "Links"); }

namespace {

// Stands in for a whole data part, which may run to a megabyte, so the pinned table stays small. A
// mismatch shows that a text changed, not where.
struct Fingerprint {
  std::size_t size;
  std::uint32_t crc;
  bool operator==(Fingerprint const& other) const { return size == other.size && crc == other.crc; }
};

// Switches back to decimal because std::hex sticks to the stream and would turn the next size into
// hex. Leading zeros are not printed: a pinned 0x08781543 appears in a failure as 0x8781543.
std::ostream& operator<<(std::ostream& out, Fingerprint const& f) {
  return out << "{" << f.size << ", 0x" << std::hex << f.crc << std::dec << "}";
}

Fingerprint fingerprint(std::string const& text) {
  boost::crc_32_type crc;
  crc.process_bytes(text.data(), text.size());
  return {text.size(), crc.checksum()};
}

// One row of the pinned table: the options to generate with and the fingerprints expected, one per
// side in side order, so parts holds as many entries as sides says.
struct PinnedCase {
  SetKind kind;
  std::size_t count;
  int sides;
  double share;
  std::uint64_t seed;
  std::vector<Fingerprint> parts;
};

// Builds a name such as Requirements1000x3Share5Seed1. The share becomes a whole percentage
// because a test name may not hold a dot. The cast drops fractions of a percent, so rows that
// differ only there would get the same name, and GoogleTest insists on unique ones.
std::string nameOf(PinnedCase const& c) {
  return ::testing::PrintToString(c.kind) + std::to_string(c.count) + "x" + std::to_string(c.sides) + "Share" +
         std::to_string(static_cast<int>(c.share * 100)) + "Seed" + std::to_string(c.seed);
}

void PrintTo(PinnedCase const& c, std::ostream* out) { *out << nameOf(c); }

class PinnedOutput : public ::testing::TestWithParam<PinnedCase> {};

// Comparing the vectors as a whole checks the number of sides along with each side's size and
// checksum, and a failure prints both lists.
TEST_P(PinnedOutput, SameOptionsGiveTheSameDataParts) {
  PinnedCase const& pinned = GetParam();
  GeneratorOptions options;
  options.count = pinned.count;
  options.sides = pinned.sides;
  options.changeShare = pinned.share;
  options.seed = pinned.seed;
  std::vector<Fingerprint> parts;
  for (std::string const& part : generateDataParts(pinned.kind, options)) parts.push_back(fingerprint(part));
  EXPECT_EQ(parts, pinned.parts);
}

// Taken from the generator that built every side whole before writing it.
INSTANTIATE_TEST_SUITE_P(
    Generator, PinnedOutput,
    ::testing::Values(
        PinnedCase{SetKind::RequirementSet, 0, 2, 0.05, 1, {{925, 0xc750fd04}, {936, 0x1bcbf68a}}},
        PinnedCase{SetKind::RequirementSet, 7, 3, 0.5, 42,
                   {{7028, 0xd6ea62c2}, {8887, 0x84cac818}, {5925, 0xc3abf830}}},
        PinnedCase{SetKind::RequirementSet, 1000, 3, 0.05, 1,
                   {{930343, 0x635b7d7c}, {931073, 0x192e5205}, {929759, 0x52ccc54d}}},
        PinnedCase{SetKind::RequirementSet, 1000, 2, 0.5, 42, {{933588, 0xb613720e}, {926398, 0xfbdb14d3}}},
        PinnedCase{SetKind::LinkSet, 0, 2, 0.05, 1, {{1330, 0x43541121}, {1341, 0x4ef912d2}}},
        PinnedCase{SetKind::LinkSet, 7, 3, 0.5, 42, {{9233, 0x08781543}, {8550, 0xd756fa3c}, {7718, 0x8edf3f29}}},
        PinnedCase{SetKind::LinkSet, 1000, 3, 0.05, 1,
                   {{1170343, 0xe082e1d7}, {1172751, 0x90c91e02}, {1173258, 0x47ff9955}}},
        PinnedCase{SetKind::LinkSet, 1000, 2, 0.5, 42, {{1166305, 0xae38d6d7}, {1125748, 0x9f56b881}}}),
    [](::testing::TestParamInfo<PinnedCase> const& info) { return nameOf(info.param); });

// Reads the part through libzip directly, so the packages are checked by something other than the
// code that wrote them. Failures throw, which GoogleTest reports as a failed test, since a
// function returning a string cannot use the ASSERT macros.
std::string dataPartOf(std::string const& path) {
  int error = 0;
  // The archive is only read, so it is released with zip_discard, which never writes anything
  // back. unique_ptr skips the deleter when opening failed and the pointer is null.
  std::unique_ptr<zip_t, decltype(&zip_discard)> const archive(zip_open(path.c_str(), ZIP_RDONLY, &error),
                                                               zip_discard);
  if (!archive) throw std::runtime_error("cannot open " + path);
  zip_stat_t stat;
  // Declared after the archive so that it is destroyed first: an entry's handle must be closed
  // while its archive is still open.
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> const file(zip_fopen(archive.get(), "vordastore/data.xml", 0),
                                                                zip_fclose);
  if (!file || zip_stat(archive.get(), "vordastore/data.xml", 0, &stat) != 0) throw std::runtime_error("no data part");
  std::string text(static_cast<std::size_t>(stat.size), '\0');
  // stat.size is the uncompressed length. zip_fread returns -1 on an error and fewer bytes for a
  // short part, and the signed comparison catches both.
  if (zip_fread(file.get(), text.data(), text.size()) != static_cast<zip_int64_t>(text.size()))
    throw std::runtime_error("cannot read the data part");
  return text;
}

class WrittenPackages : public ::testing::TestWithParam<SetKind> {};

TEST_P(WrittenPackages, HoldTheDataPartsAndNothingIsLeftBeside) {
  GeneratorOptions options;
  options.count = 300;
  options.sides = 3;
  vorda::testing::TempDir const directory;
  std::vector<std::string> const paths = writePackages(GetParam(), options, directory.file("out"), "set");
  std::vector<std::string> const parts = generateDataParts(GetParam(), options);
  // Has to be an ASSERT, because the next checks index paths[2] and would read past the end of a
  // shorter vector.
  ASSERT_EQ(paths.size(), 3u);
  char const* const extension = GetParam() == SetKind::RequirementSet ? ".vordax" : ".kelvx";
  EXPECT_EQ(paths[2], directory.file("out/set-theirs") + extension);
  for (std::size_t side = 0; side < paths.size(); ++side) EXPECT_EQ(dataPartOf(paths[side]), parts[side]) << side;
  // Three entries, all with the package extension, leave no room for a leftover temporary file,
  // whatever its name.
  std::size_t files = 0;
  for (auto const& entry : std::filesystem::directory_iterator(directory.path() / "out")) {
    ++files;
    EXPECT_EQ(entry.path().extension(), extension) << entry.path();
  }
  EXPECT_EQ(files, 3u);
}

// Names the instances after the set kind; without the last argument they would be numbered 0 and
// 1.
INSTANTIATE_TEST_SUITE_P(Generator, WrittenPackages, ::testing::Values(SetKind::RequirementSet, SetKind::LinkSet),
                         [](::testing::TestParamInfo<SetKind> const& info) {
                           return ::testing::PrintToString(info.param);
                         });

// A plain TEST may share the suite name, since the parameterized tests run under the prefix
// Generator/.
TEST(WrittenPackages, AFailedPackageLeavesNoTextBehind) {
  vorda::testing::TempDir const directory;
  // A directory already holding the package's name makes the write fail even for a user with full
  // rights, which removing write permission would not.
  std::filesystem::create_directory(directory.path() / "set-base.kelvx");  // in the way of the first package
  EXPECT_THROW(writePackages(SetKind::LinkSet, {}, directory.path().string(), "set"), std::runtime_error);
  std::vector<std::string> names;
  for (auto const& entry : std::filesystem::directory_iterator(directory.path()))
    names.push_back(entry.path().filename().string());
  // The obstacle is still there and nothing else is. With a single name expected, the unspecified
  // order of directory iteration does not matter.
  EXPECT_EQ(names, std::vector<std::string>{"set-base.kelvx"});
}

// ---------------------------------------------------------------------------
// The command line of vorda_bench_generate.

TEST(GenerateCommandLine, ReadsPositionalArgumentsAndOptionsInAnyOrder) {
  // Options stand both before and after the positional arguments here. The share 0.25 is exact in
  // binary, so it can be compared with EXPECT_EQ.
  GenerateCommand const command =
      parseGenerateCommand({"--seed", "7", "links", "1000000", "3", "/tmp/out", "big", "--share", "0.25"});
  EXPECT_EQ(command.kind, SetKind::LinkSet);
  EXPECT_EQ(command.options.count, 1000000u);
  EXPECT_EQ(command.options.sides, 3);
  EXPECT_EQ(command.options.changeShare, 0.25);
  EXPECT_EQ(command.options.seed, 7u);
  EXPECT_EQ(command.directory, "/tmp/out");
  EXPECT_EQ(command.stem, "big");

  // The defaults are compared with a fresh GeneratorOptions, not with literals, so changing a
  // default there needs no change here.
  GenerateCommand const defaults = parseGenerateCommand({"requirements", "10", "2", "d", "s"});
  EXPECT_EQ(defaults.kind, SetKind::RequirementSet);
  EXPECT_EQ(defaults.options.changeShare, GeneratorOptions().changeShare);
  EXPECT_EQ(defaults.options.seed, GeneratorOptions().seed);
}

TEST(GenerateCommandLine, RefusesWhatItCannotRead) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // a part of the message
  };
  // Some rows look alike but test different steps: the 23-digit count does not fit in 64 bits and
  // fails as a number, while 200000000 is read and then fails the limit. "nan" reads as a double,
  // but every ordered comparison with it is false, so the range check must be written to refuse
  // it. "-1" must be taken as the value of --seed, not as another option.
  std::vector<Case> const cases = {
      {{}, "expected 5 arguments, not 0"},
      {{"links", "10", "2", "d"}, "expected 5 arguments, not 4"},
      {{"links", "10", "2", "d", "s", "t"}, "expected 5 arguments, not 6"},
      {{"sets", "10", "2", "d", "s"}, "requirements or links, not 'sets'"},
      {{"links", "10x", "2", "d", "s"}, "COUNT must be a number, not '10x'"},
      {{"links", "", "2", "d", "s"}, "COUNT must be a number"},
      {{"links", "99999999999999999999999", "2", "d", "s"}, "COUNT must be a number"},
      {{"links", "200000000", "2", "d", "s"}, "count must not exceed 100,000,000"},
      {{"links", "10", "4", "d", "s"}, "side count must be 2 or 3, not 4"},
      {{"links", "10", "2", "", "s"}, "must not be empty"},
      {{"links", "10", "2", "d", "s", "--share"}, "--share needs a value"},
      {{"links", "10", "2", "d", "s", "--share", "1.5"}, "change share must lie between 0 and 1"},
      {{"links", "10", "2", "d", "s", "--share", "nan"}, "change share must lie between 0 and 1"},
      {{"links", "10", "2", "d", "s", "--seed", "-1"}, "the seed must be a number, not '-1'"},
      {{"links", "10", "2", "d", "s", "--count", "3"}, "unknown option --count"},
  };
  for (Case const& c : cases) {
    try {
      parseGenerateCommand(c.arguments);
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the remaining rows still run; an exception of another type is not caught here and ends the
      // test.
      ADD_FAILURE() << "accepted: " << ::testing::PrintToString(c.arguments);
    } catch (std::invalid_argument const& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << error.what() << " for " << ::testing::PrintToString(c.arguments);
    }
  }
}

}  // namespace
}  // namespace vorda::bench
