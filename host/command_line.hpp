#pragma once
// The command line of vorda-diff: options first or among the packages,
// "--" ending the options.
//
//   --params     also print the parameter tables
//   -h, --help   print the usage and exit
//
// Anything else that starts with "-" before "--" is an unknown option. A lone
// "-" (standard input, by convention) is refused: packages are read from
// files.

#include <stdexcept>
#include <string>
#include <vector>

namespace vorda_diff {

// A command line that does not fit; the message says what is wrong, in one
// line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    bool help = false;
    bool withParameters = false;
    std::vector<std::string> packages;
};

// Reads the arguments after the program name. Throws UsageError for an
// unknown option, a lone "-", or, unless help is asked for, a package count
// other than two or three.
CommandLine parseCommandLine(std::vector<std::string> const& arguments);

// The usage text, ending in a newline.
char const* usageText();

// The line that follows a usage error's message, ending in a newline.
char const* usageHint();

} // namespace vorda_diff
