#pragma once
// Runs the vorda-diff command as a process, as a user runs it, and collects
// its exit status and what it printed.

#include "support/temp_dir.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorda_diff_test {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(std::string const& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where the command runs and where its standard output goes.
struct RunOptions {
    std::string workingDirectory = {}; // the test's own when empty
    std::string standardOutput = {};   // a file in dir when empty; Outcome::out is then empty
};

// The command's outcome; its output goes through files in dir.
inline Outcome runVordaDiff(vorda::testing::TempDir const& dir, std::vector<std::string> const& arguments,
                            RunOptions const& options = {})
{
    std::string command =
        options.workingDirectory.empty() ? std::string() : "cd '" + options.workingDirectory + "' && ";
    command += std::string("'") + VORDA_DIFF_COMMAND + "'";
    for (std::string const& argument : arguments)
        command += " '" + argument + "'";
    std::string const out = options.standardOutput.empty() ? dir.file("out.txt") : options.standardOutput;
    command += " >'" + out + "' 2>'" + dir.file("err.txt") + "'";
    int const raw = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (options.standardOutput.empty())
        outcome.out = slurp(out);
    outcome.err = slurp(dir.file("err.txt"));
    return outcome;
}

} // namespace vorda_diff_test
