// vorda_bench_generate: writes generated packages and prints their paths, one
// a line. Exits 0 on success, 2 for a wrong command line, 1 when writing fails.

#include "generate_command.hpp"

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  using namespace vorda::bench;
  std::vector<std::string> const arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    std::cout << generateUsage();
    return 0;
  }
  GenerateCommand command;
  try {
    command = parseGenerateCommand(arguments);
  } catch (std::invalid_argument const& error) {
    std::cerr << "vorda_bench_generate: " << error.what() << "\n" << generateUsage();
    return 2;
  }
  try {
    for (std::string const& path : writePackages(command.kind, command.options, command.directory, command.stem))
      std::cout << path << "\n";
  } catch (std::exception const& error) {
    std::cerr << "vorda_bench_generate: " << error.what() << "\n";
    return 1;
  }
  if (!std::cout.flush()) {
    std::cerr << "vorda_bench_generate: cannot print the paths\n";
    return 1;
  }
  return 0;
}
