/*
 * Turns the argument list into a checked GenerateCommand in one pass: options are read where they
 * stand, everything else is collected as positional and interpreted afterwards. Each failure on
 * the way is thrown as std::invalid_argument with a message fit for the user.
 */
#include "generate_command.hpp"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace vorda::bench {
namespace {

// The whole text as a number of type T, or an error naming what it stands for.
template <class T>
T number(std::string const& text, std::string const& what) {
  T value{};
  char const* const end = text.data() + text.size();
  // from_chars skips no white space, ignores the locale and stops at the first character that does
  // not fit. For "12x" it reads 12 and stops at the x, so stop != end rejects the text.
  auto const [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end)
    throw std::invalid_argument(what + " must be a number, not '" + text + "'");
  return value;
}

SetKind setKind(std::string const& text) {
  if (text == "requirements") return SetKind::RequirementSet;
  if (text == "links") return SetKind::LinkSet;
  throw std::invalid_argument("the kind must be requirements or links, not '" + text + "'");
}

}  // namespace

std::string const& generateUsage() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static std::string const usage =
      "usage: vorda_bench_generate requirements|links COUNT SIDES DIRECTORY STEM [--share X] [--seed S]\n"
      "  Writes DIRECTORY/STEM-base, -mine (and -theirs for 3 SIDES) .vordax or .kelvx and prints their paths.\n"
      "  COUNT     requirement items or links of the base version\n"
      "  SIDES     2 (base, mine) or 3 (base, mine, theirs)\n"
      "  --share X share of the elements each derived side changes, 0 to 1 (default 0.05)\n"
      "  --seed S  seed of the random changes (default 1)\n";
  return usage;
}

GenerateCommand parseGenerateCommand(std::vector<std::string> const& arguments) {
  GenerateCommand command;
  std::vector<std::string> positional;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    std::string const& argument = arguments[at];
    if (argument == "--share" || argument == "--seed") {
      if (at + 1 == arguments.size()) throw std::invalid_argument(argument + " needs a value");
      // The next argument is taken as the value whatever it looks like. A repeated option
      // overwrites the earlier value.
      std::string const& value = arguments[++at];
      if (argument == "--share")
        command.options.changeShare = number<double>(value, "the share");
      else
        command.options.seed = number<std::uint64_t>(value, "the seed");
    } else if (argument.size() > 1 && argument[0] == '-') {
      // A lone "-" is positional, but a COUNT of "-5" ends here.
      throw std::invalid_argument("unknown option " + argument);
    } else {
      positional.push_back(argument);
    }
  }
  // Guards the fixed indices below.
  if (positional.size() != 5)
    throw std::invalid_argument("expected 5 arguments, not " + std::to_string(positional.size()));
  command.kind = setKind(positional[0]);
  command.options.count = number<std::size_t>(positional[1], "COUNT");
  command.options.sides = number<int>(positional[2], "SIDES");
  command.directory = positional[3];
  command.stem = positional[4];
  if (command.directory.empty() || command.stem.empty())
    throw std::invalid_argument("DIRECTORY and STEM must not be empty");
  // Ranges are checked last, once all numbers are known to be well formed.
  checkGeneratorOptions(command.options);
  return command;
}

}  // namespace vorda::bench
