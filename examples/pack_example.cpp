// Packs one example data part (an XML file) as a package whose single data
// part is /vordastore/data.xml.
//   pack_example INPUT.xml OUTPUT

#include "support/opc_package_writer.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string readFile(std::string const& path) {
  // A directory opens as a stream and reads as empty.
  if (std::filesystem::exists(path) && !std::filesystem::is_regular_file(path))
    throw std::runtime_error(path + " is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack_example INPUT.xml OUTPUT\n";
    return 2;
  }
  try {
    vorda::testing::writeDataPackage(argv[2], readFile(argv[1]));
  } catch (std::exception const& error) {
    std::cerr << "pack_example: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
