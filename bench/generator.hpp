#pragma once
// Generates related versions of a requirement set or a link set for the
// benchmarks: a base version and, for every further side, a version derived
// from the base by its own random changes. The same options give the same
// texts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorda::bench {

enum class SetKind { RequirementSet, LinkSet };

struct GeneratorOptions {
  std::size_t count = 1000;   // requirement items or links of the base version
  int sides = 2;              // 2 (base, mine) or 3 (base, mine, theirs)
  double changeShare = 0.05;  // share of the elements changed, moved, added or removed per derived side
  std::uint64_t seed = 1;
};

// Throws std::invalid_argument for a side count other than 2 or 3, a share
// outside [0, 1] or a count above 100,000,000.
void checkGeneratorOptions(GeneratorOptions const& options);

// The data parts of the sides, in side order. Each derived side changes about
// changeShare * count items or links (changeText and changeStamp, moved to
// another parent or sibling place, or to another source, destination or map
// key for links, added, removed), makes as many changes to comments, keywords
// and attribute items, and changes one attribute registry.
// Throws as checkGeneratorOptions does.
std::vector<std::string> generateDataParts(SetKind kind, GeneratorOptions const& options);

// Writes the sides as packages <directory>/<stem>-base.vordax, -mine, -theirs
// (.kelvx for link sets) and returns their paths in side order. Each side's
// data part is streamed into a temporary file beside its package and packed
// from there, so only the compact base version and the side being written are
// held in memory, whatever the count.
std::vector<std::string> writePackages(SetKind kind, GeneratorOptions const& options,
                                       std::string const& directory, std::string const& stem);

}  // namespace vorda::bench
