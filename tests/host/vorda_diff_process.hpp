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

// The command's outcome; its output goes through files in dir. It runs in
// workingDirectory when one is given.
inline Outcome runVordaDiff(vorda::testing::TempDir const& dir, std::vector<std::string> const& arguments,
                            std::string const& workingDirectory = {})
{
    std::string command = workingDirectory.empty() ? std::string() : "cd '" + workingDirectory + "' && ";
    command += std::string("'") + VORDA_DIFF_COMMAND + "'";
    for (std::string const& argument : arguments)
        command += " '" + argument + "'";
    command += " >'" + dir.file("out.txt") + "' 2>'" + dir.file("err.txt") + "'";
    int const raw = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = slurp(dir.file("out.txt"));
    outcome.err = slurp(dir.file("err.txt"));
    return outcome;
}

} // namespace vorda_diff_test
