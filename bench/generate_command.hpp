#pragma once
// The command line of vorda_bench_generate, which writes generated packages
// for measuring the host command end to end:
//   vorda_bench_generate requirements|links COUNT SIDES DIRECTORY STEM [--share X] [--seed S]

#include "generator.hpp"

#include <string>
#include <vector>

namespace vorda::bench {

struct GenerateCommand {
  SetKind kind = SetKind::RequirementSet;
  GeneratorOptions options;
  std::string directory;
  std::string stem;
};

// The usage text, ending in a line feed.
std::string const& generateUsage();

// Reads the arguments after the program name. Throws std::invalid_argument,
// its message for the user, for a missing, surplus or malformed argument.
GenerateCommand parseGenerateCommand(std::vector<std::string> const& arguments);

}  // namespace vorda::bench
