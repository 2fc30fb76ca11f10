/*
 * Builds a base version of a requirement or link set from a seed, derives one or two changed
 * versions and writes each as a data part, into strings or package files. Versions are held as
 * table indices and numbers; the spell functions turn them into builder values, one item or link
 * at a time, while writing. generateSides() drives both kinds, deriving each side from the same
 * unchanged base. One Random per version is passed by reference through its draws, so adding,
 * dropping or reordering a draw alters what is drawn after it.
 */
#include "generator.hpp"

#include "support/data_part_builder.hpp"
#include "support/opc_package_writer.hpp"

#include <boost/date_time/gregorian/gregorian.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

namespace vorda::bench {
namespace {

namespace vt = vorda::testing;

// ---------------------------------------------------------------------------
// Randomness. Bounded numbers are taken by modulo rather than through the
// standard distributions, whose results differ between standard libraries; the
// bias is negligible for the ranges used here.

class Random {
 public:
  // Explicit, so that a plain number is not taken for a generator by accident.
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // The result lies in 0 to n - 1. With n = 0 the modulo would divide by zero, so callers test for
  // empty containers first or add 1 to the size.
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }  // n > 0
  // The top 53 bits, as many as a double holds exactly, are scaled by 2^-53 into the range from 0
  // up to but not including 1. So chance(1.0) always holds and chance(0.0) never does, which
  // kOpenLevel relies on.
  bool chance(double p) { return static_cast<double>(engine_() >> 11) * 0x1.0p-53 < p; }

  // Another index below n than the given one (n > 1).
  std::size_t other(std::size_t current, std::size_t n) { return (current + 1 + below(n - 1)) % n; }

 private:
  // Copying a Random would copy this state and repeat the same draws, hence the references in the
  // functions below.
  std::mt19937_64 engine_;
};

// The base version draws from the seed itself, each derived side from a seed of its own.
Random sideRandom(std::uint64_t seed, int side) {
  // Unsigned arithmetic wraps, so any seed is valid. Side 0 adds nothing and gets the seed itself.
  // A side's stream depends on the seed and its own number alone, so writing a third side leaves
  // the second as it was.
  return Random(seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(side));
}

// ---------------------------------------------------------------------------
// Vocabulary of brake-system requirements. Versions hold indices into
// these tables; the texts are spelt out only when a version is written.

constexpr std::string_view kSubjects[] = {
    "The brake controller",       "The wheel speed sensor interface", "The hydraulic unit",
    "The parking brake actuator", "The diagnostic manager",           "The vehicle gateway",
    "The pedal travel sensor",    "The stability function"};
// Sentences store positions in these tables as std::uint8_t, so a table may hold at most 256
// entries. Reordering entries changes the generated texts, and adding one also changes what the
// modulo in below() yields.
constexpr std::string_view kActions[] = {"shall monitor",  "shall report", "shall limit",    "shall validate",
                                         "shall record",   "shall estimate", "shall transmit", "shall detect a loss of"};
constexpr std::string_view kObjects[] = {"the wheel speed",      "the brake line pressure", "the pedal position",
                                         "the supply voltage",   "the actuator current",    "the vehicle deceleration",
                                         "the yaw rate",         "the brake fluid level"};
constexpr std::string_view kConditions[] = {"within 10 ms",
                                            "within 50 ms",
                                            "at all times",
                                            "while the vehicle is moving",
                                            "when the ignition is on",
                                            "during a stability intervention",
                                            "after each power cycle",
                                            "with an accuracy of 2 %"};
// What a link's text names in place of the subject and the action.
constexpr std::string_view kMethods[] = {"Rig test",   "Vehicle test", "Bench test",      "Simulation",
                                         "Review",     "Analysis",     "Fault injection", "Endurance run"};
constexpr std::string_view kTopics[] = {"Wheel speed",      "Line pressure", "Pedal position", "Supply voltage",
                                        "Actuator current", "Deceleration",  "Yaw rate",       "Fluid level"};
constexpr std::string_view kAspects[] = {"monitoring", "plausibility", "reporting", "limits", "timing", "fault reaction"};
constexpr std::string_view kAuthors[] = {"anna.berg", "j.okafor", "m.keller", "s.ito", "r.duarte", "l.novak"};
constexpr std::string_view kRemarks[] = {"Please add the tolerance.",
                                         "Agreed in the review.",
                                         "Check against the hazard analysis.",
                                         "Needs a figure.",
                                         "Timing value to be confirmed by the supplier.",
                                         "Possible duplicate of an older requirement.",
                                         "Reworded after the safety review."};
constexpr std::string_view kKeywords[] = {"safety",  "braking",     "diagnostics", "timing",  "hydraulics",
                                          "can-bus", "calibration", "legal",       "comfort", "power"};

// The attribute registry of both set kinds, in key order; the attribute items
// of items and links use its keys.
struct AttributeDefinition {
  // AttributeData refers to an entry by its position, and changeAttributes() sorts by that
  // position. Entries must therefore stay in ascending key order for attributes to come out in key
  // order.
  std::string_view key;
  vt::AttributeItemSpec::Kind kind;
  std::int32_t typeCode;  // the registry's integer field
  std::string_view description;
  // Empty for integer and date attributes. A String entry needs at least one choice, as
  // drawAttributeValue() draws below the size of this list.
  std::vector<std::string_view> choices;  // the values of a text attribute
};

std::vector<AttributeDefinition> const& attributeDefinitions() {
  using Kind = vt::AttributeItemSpec::Kind;
  // Built once on first use; later calls return the same vector, so references to its entries
  // remain valid.
  static std::vector<AttributeDefinition> const definitions = {
      {"ASIL", Kind::String, 1, "Automotive safety integrity level", {"QM", "A", "B", "C", "D"}},
      {"Priority", Kind::Integer, 2, "1 is the highest priority", {}},
      {"ReviewDate", Kind::Date, 3, "Date of the last review", {}},
      {"Status", Kind::String, 1, "Workflow state", {"draft", "in review", "approved", "rejected"}},
      {"Verification", Kind::String, 1, "Verification method", {"test", "analysis", "inspection", "review"}},
  };
  return definitions;
}

struct LinkTypeDefinition {
  std::uint64_t uuidNumber;
  std::string_view name;
};
// The number is turned into a UUID by testUuid() both in the set's list of link types and in each
// link, so the two agree as long as they read this table.
constexpr LinkTypeDefinition kLinkTypes[] = {
    {0x1001, "satisfies"}, {0x1002, "verifies"}, {0x1003, "refines"}, {0x1004, "derives from"}};

constexpr std::string_view kRequirementSetName = "Brake System Requirements";
constexpr std::string_view kLinkSetName = "Brake Requirements to Tests";
constexpr std::string_view kTestSetName = "Brake Test Plan";

template <class Table>
std::uint8_t draw(Table const& table, Random& rng) {
  // Gives a position, not the entry itself. The cast loses nothing while tables have no more than
  // 256 entries.
  return static_cast<std::uint8_t>(rng.below(std::size(table)));
}

// ---------------------------------------------------------------------------
// The compact model of one version.

struct Sentence {
  std::uint8_t subject, action, object, condition;
  // revise() uses this to make sure that a redrawn text really differs.
  bool operator==(Sentence const& other) const {
    return subject == other.subject && action == other.action && object == other.object &&
           condition == other.condition;
  }
};

struct Title {
  std::uint8_t topic, aspect;
};

struct CommentData {
  std::int64_t time;
  std::uint8_t author, remark;
};

struct AttributeData {
  std::uint8_t definition;
  // No value means that the attribute is present without one, which drawAttributeValue() produces
  // for dates alone. An attribute the element lacks has no AttributeData at all.
  std::optional<std::int64_t> value;  // choice index, integer or time, by the definition's kind
};

struct Annotations {
  std::vector<CommentData> comments;
  std::vector<std::uint8_t> keywords;
  std::vector<AttributeData> attributes;  // in key order
};

// The fields that key and compare items and links.
struct Revision {
  std::int32_t number;
  std::int64_t time;
  std::int64_t changeStamp;
  Sentence text;
};

Sentence drawSentence(Random& rng) {
  // Inside braces the draws run from left to right. As arguments of an ordinary call their order
  // would be unspecified, and the same seed could give other sentences with another compiler. The
  // four tables of eight allow 8 * 8 * 8 * 8 = 4096 sentences.
  return {draw(kSubjects, rng), draw(kActions, rng), draw(kObjects, rng), draw(kConditions, rng)};
}

Title drawTitle(Random& rng) { return {draw(kTopics, rng), draw(kAspects, rng)}; }

Revision drawRevision(std::int32_t number, std::int64_t time, Random& rng) {
  // The change stamp starts at 1 to 4.
  return {number, time, 1 + static_cast<std::int64_t>(rng.below(4)), drawSentence(rng)};
}

std::optional<std::int64_t> drawAttributeValue(AttributeDefinition const& definition, Random& rng,
                                               std::int64_t time) {
  switch (definition.kind) {
    // Stored as the position among the choices; spellAttribute() looks the text up again.
    case vt::AttributeItemSpec::Kind::String: return static_cast<std::int64_t>(rng.below(definition.choices.size()));
    case vt::AttributeItemSpec::Kind::Integer: return static_cast<std::int64_t>(1 + rng.below(5));
    case vt::AttributeItemSpec::Kind::Date: break;
  }
  // A review date is optional: some elements were never reviewed.
  if (!rng.chance(0.8)) return std::nullopt;
  // Adds up to 90 days, in seconds, to the element's time.
  return time + static_cast<std::int64_t>(rng.below(90 * 24 * 3600));
}

AttributeData drawAttribute(std::size_t definition, Random& rng, std::int64_t time) {
  return {static_cast<std::uint8_t>(definition), drawAttributeValue(attributeDefinitions()[definition], rng, time)};
}

CommentData drawComment(Random& rng, std::int64_t time) { return {time, draw(kAuthors, rng), draw(kRemarks, rng)}; }

Annotations drawAnnotations(Random& rng, std::int64_t time) {
  Annotations annotations;
  // The second comment lies an hour after the first, so the two differ in time even when author
  // and remark are the same.
  annotations.comments.push_back(drawComment(rng, time + 3600));
  if (rng.chance(0.3)) annotations.comments.push_back(drawComment(rng, time + 7200));

  std::size_t const keywordCount = 1 + rng.below(3);
  // Draws until one to three different keywords are found. This ends because the table has ten
  // entries; the count must never exceed the table's size.
  while (annotations.keywords.size() < keywordCount) {
    std::uint8_t const keyword = draw(kKeywords, rng);
    auto& keywords = annotations.keywords;
    if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end()) keywords.push_back(keyword);
  }

  std::size_t const definitions = attributeDefinitions().size();
  // Walking the definitions in order leaves the attributes in key order without sorting.
  for (std::size_t definition = 0; definition < definitions; ++definition)
    if (rng.chance(0.35)) annotations.attributes.push_back(drawAttribute(definition, rng, time));
  // With five definitions at 0.35 each, about 12 of 100 elements would get none (0.65 to the fifth
  // power is 0.116). They get one drawn at random, so a base element starts with at least one
  // attribute.
  if (annotations.attributes.empty()) annotations.attributes.push_back(drawAttribute(rng.below(definitions), rng, time));
  return annotations;
}

// ---------------------------------------------------------------------------
// Changes that items and links share.

// A new revision: changeStamp always moves on, the text mostly changes too.
void revise(Revision& revision, Random& rng) {
  ++revision.changeStamp;
  // In a quarter of the revisions the stamp alone changes. Otherwise the loop below redraws until
  // the sentence differs from the previous one.
  if (!rng.chance(0.75)) return;
  Sentence const previous = revision.text;
  while (revision.text == previous) revision.text = drawSentence(rng);
}

void changeComments(std::vector<CommentData>& comments, Random& rng, std::int64_t time) {
  // An empty list leaves adding as the one possible change: the other two choices would call
  // below(0).
  std::size_t const choice = comments.empty() ? 0 : rng.below(3);
  if (choice == 0) {
    comments.push_back(drawComment(rng, time));
  } else if (choice == 1) {
    comments.erase(comments.begin() + static_cast<std::ptrdiff_t>(rng.below(comments.size())));
  } else {
    // Same author and time, so the same comment with another text.
    auto& edited = comments[rng.below(comments.size())];
    // other() never returns the current remark. With seven remarks and the last one (6) current, a
    // draw of 0 gives (6 + 1 + 0) % 7 = 0.
    edited.remark = static_cast<std::uint8_t>(rng.other(edited.remark, std::size(kRemarks)));
  }
}

void changeKeywords(std::vector<std::uint8_t>& keywords, Random& rng) {
  // As with comments, an empty list can only grow.
  std::size_t const choice = keywords.empty() ? 0 : rng.below(3);
  if (choice == 0) {
    std::uint8_t const keyword = draw(kKeywords, rng);
    // A keyword already present is not added twice, so this change may leave the list as it is.
    // The + 1 also allows a place behind the last keyword.
    if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end())
      keywords.insert(keywords.begin() + static_cast<std::ptrdiff_t>(rng.below(keywords.size() + 1)), keyword);
  } else if (choice == 1) {
    keywords.erase(keywords.begin() + static_cast<std::ptrdiff_t>(rng.below(keywords.size())));
  } else {
    // Changes the order but not the contents; a list of one keyword stays the same.
    std::reverse(keywords.begin(), keywords.end());
  }
}

void changeAttributes(std::vector<AttributeData>& attributes, Random& rng, std::int64_t time) {
  // Collects the definitions that this element does not use yet, the candidates for an addition.
  std::vector<std::size_t> missing;
  for (std::size_t definition = 0; definition < attributeDefinitions().size(); ++definition) {
    bool const present = std::any_of(attributes.begin(), attributes.end(),
                                     [&](AttributeData const& a) { return a.definition == definition; });
    if (!present) missing.push_back(definition);
  }
  // These two lines keep each choice possible. Without attributes nothing can be changed or
  // removed, so one is added; with all five present nothing can be added, so a value is changed
  // instead. Both cannot apply at once, as an empty list leaves all five missing.
  std::size_t choice = attributes.empty() ? 1 : rng.below(3);
  if (choice == 1 && missing.empty()) choice = 0;
  if (choice == 0) {
    auto& attribute = attributes[rng.below(attributes.size())];
    auto const previous = attribute.value;
    // A redraw can hit the old value, with five integers one time in five. Eight attempts bound
    // the work, so in rare cases the value stays the same.
    for (int attempt = 0; attempt < 8 && attribute.value == previous; ++attempt)
      attribute.value = drawAttributeValue(attributeDefinitions()[attribute.definition], rng, time);
  } else if (choice == 1) {
    AttributeData added = drawAttribute(missing[rng.below(missing.size())], rng, time);
    // Finds the first attribute with a later definition, or the end. Between definitions 0 and 3,
    // a new 2 goes in front of 3, which keeps the key order.
    auto const place = std::find_if(attributes.begin(), attributes.end(),
                                    [&](AttributeData const& a) { return a.definition > added.definition; });
    attributes.insert(place, added);
  } else {
    attributes.erase(attributes.begin() + static_cast<std::ptrdiff_t>(rng.below(attributes.size())));
  }
}

void changeAnnotations(Annotations& annotations, Random& rng, std::int64_t time) {
  // Each annotation kind is chosen one time in three, whatever the element holds.
  switch (rng.below(3)) {
    case 0: changeComments(annotations.comments, rng, time); break;
    case 1: changeKeywords(annotations.keywords, rng); break;
    default: changeAttributes(annotations.attributes, rng, time); break;
  }
}

// Each derived side changes the integer field of one registry entry and the
// description of another.
struct RegistryChanges {
  // Written with parentheses because braces would make a list of two numbers, the size and the 0,
  // instead of one zero for each definition.
  std::vector<std::int32_t> typeCodeOffsets = std::vector<std::int32_t>(attributeDefinitions().size(), 0);
  std::vector<bool> revisedDescriptions = std::vector<bool>(attributeDefinitions().size(), false);
};

RegistryChanges registryChangesOf(int side) {
  RegistryChanges changes;
  // The base version keeps the registry as defined.
  if (side == 0) return changes;
  auto const count = static_cast<std::size_t>(attributeDefinitions().size());
  // Side 1 raises the type code of definition 0 by 10 and revises the description of definition 1;
  // side 2 does so for definitions 1 and 2. Both sides thus touch definition 1, but in different
  // fields.
  changes.typeCodeOffsets[static_cast<std::size_t>(side - 1) % count] = 10;
  changes.revisedDescriptions[static_cast<std::size_t>(side) % count] = true;
  return changes;
}

std::size_t changeCount(GeneratorOptions const& options) {
  // Rounded to the nearest whole number: 0.05 of 1000 gives 50, 0.05 of 9 gives 0. It counts
  // changes, not changed elements, since one element can be picked more than once.
  return static_cast<std::size_t>(std::llround(options.changeShare * static_cast<double>(options.count)));
}

// Numbers of elements added on a derived side start past those of the base and
// of every other side, so additions on two sides never share a key.
std::int32_t firstAddedNumber(GeneratorOptions const& options, int side) {
  // For a count of 1000, side 1 numbers its additions from 1001 and side 2 from 2001. A side adds
  // at most one element per change and makes at most count changes, so side 1 ends at 2000 or
  // before.
  return static_cast<std::int32_t>(options.count) * side + 1;
}

// Derived sides change things a year after the base version's history.
std::int64_t firstChangeTime(int side) { return 365LL * 24 * 3600 * side; }
// Seconds between two successive changes on a side, which gives each its own time.
constexpr std::int64_t kChangeInterval = 97;

// Picks a random index passing the test: a few random tries, then a scan from a
// random start.
template <class Test>
std::optional<std::size_t> pickIndex(std::size_t size, Random& rng, Test test) {
  // below() must not be called with 0.
  if (size == 0) return std::nullopt;
  // With many matches a random try soon hits one, and the cost does not grow with the size.
  for (int attempt = 0; attempt < 32; ++attempt) {
    std::size_t const index = rng.below(size);
    if (test(index)) return index;
  }
  // The scan visits each index once, wrapping round at the end, so a match is found if there is
  // one. No result means that no index passes.
  std::size_t const start = rng.below(size);
  for (std::size_t step = 0; step < size; ++step) {
    std::size_t const index = (start + step) % size;
    if (test(index)) return index;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// Spelling a version out as builder values.

// Times count in seconds from 2021-01-04T08:00:00. Boost finds the calendar
// day; the digits are placed here, as formatting (by streams or printf) took a
// large share of the generation time.
std::string timeText(std::int64_t seconds) {
  static boost::gregorian::date const firstDay(2021, 1, 4);
  // Counting from midnight instead of 08:00 lets a division by 86400 give the day and its
  // remainder the time. For 3600 seconds the sum is 32400, which is day 0 and 09:00:00.
  std::int64_t const sinceMidnight = seconds + 8 * 3600;
  auto const day = (firstDay + boost::gregorian::days(static_cast<long>(sinceMidnight / 86400))).year_month_day();
  auto const inDay = static_cast<int>(sinceMidnight % 86400);
  std::string text = "0000-00-00T00:00:00";
  // Writes a number backwards, its last digit at index end. Places not reached keep the zero of
  // the template, so 9 put at index 12 gives "09" at 11 and 12.
  auto const put = [&text](std::size_t end, int value) {
    for (std::size_t at = end; value != 0; --at, value /= 10) text[at] = static_cast<char>('0' + value % 10);
  };
  put(3, static_cast<int>(day.year));
  put(6, static_cast<int>(day.month));
  put(9, static_cast<int>(day.day));
  put(12, inDay / 3600);
  put(15, inDay / 60 % 60);
  put(18, inDay % 60);
  return text;
}

std::string padded(std::string_view prefix, std::int64_t number) {
  std::string digits = std::to_string(number);
  // Pads to at least six digits: "RQ-" and 42 give "RQ-000042". Longer numbers are kept whole.
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  return std::string(prefix) + digits;
}

std::string join(std::initializer_list<std::string_view> parts) {
  // The total length is summed first so that the text is allocated once. The views may point into
  // temporaries of the calling expression, which live until the call is done.
  std::size_t size = 0;
  for (auto part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (auto part : parts) text += part;
  return text;
}

// A requirement's text.
std::string spell(Sentence const& s) {
  // A sentence of four zeros reads "The brake controller shall monitor the wheel speed within 10
  // ms."
  return join({kSubjects[s.subject], " ", kActions[s.action], " ", kObjects[s.object], " ",
               kConditions[s.condition], "."});
}

// A link's text: how the destination covers the source.
std::string spellRationale(Sentence const& s) {
  // Links have no subject or action, so both indices together choose the method: subject 5 and
  // action 6 give 11 % 8 = 3, "Simulation".
  return join({kMethods[(s.subject + s.action) % std::size(kMethods)], " covers ", kObjects[s.object], " ",
               kConditions[s.condition], "."});
}

std::string spell(Title const& t) { return join({kTopics[t.topic], " ", kAspects[t.aspect]}); }

void spellRevision(vt::KeyedElementSpec& element, Revision const& revision, std::string_view keyPrefix,
                   std::string changeText) {
  element.number = revision.number;
  // The prefix tells requirements ("RQ-") from links ("TL-"); the number is stored both on its own
  // and inside the key text.
  element.keyText = padded(keyPrefix, revision.number);
  element.keyTime = timeText(revision.time);
  element.changeStamp = revision.changeStamp;
  element.changeText = std::move(changeText);
}

vt::AttributeItemSpec spellAttribute(AttributeData const& attribute) {
  auto const& definition = attributeDefinitions()[attribute.definition];
  vt::AttributeItemSpec item;
  item.kind = definition.kind;
  item.mapKey = std::string(definition.key);
  item.keyText = item.mapKey;
  // Without a value the item keeps its key and kind, and its value stays as the builder type
  // initialises it.
  if (attribute.value) {
    switch (definition.kind) {
      case vt::AttributeItemSpec::Kind::String:
        item.value = std::string(definition.choices[static_cast<std::size_t>(*attribute.value)]);
        break;
      case vt::AttributeItemSpec::Kind::Integer: item.value = std::to_string(*attribute.value); break;
      case vt::AttributeItemSpec::Kind::Date: item.value = timeText(*attribute.value); break;
    }
  }
  return item;
}

void spellAnnotations(vt::KeyedElementSpec& element, Annotations const& annotations) {
  element.comments.reserve(annotations.comments.size());
  for (auto const& c : annotations.comments)
    element.comments.emplace_back(
        vt::comment(timeText(c.time), std::string(kAuthors[c.author]), std::string(kRemarks[c.remark])));
  element.keywords.reserve(annotations.keywords.size());
  for (auto keyword : annotations.keywords) element.keywords.emplace_back(kKeywords[keyword]);
  element.attributeItems.reserve(annotations.attributes.size());
  for (auto const& attribute : annotations.attributes) element.attributeItems.push_back(spellAttribute(attribute));
}

std::vector<vt::AttributeRegistrySpec> spellRegistry(RegistryChanges const& changes) {
  std::vector<vt::AttributeRegistrySpec> registries;
  auto const& definitions = attributeDefinitions();
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    std::string description(definitions[i].description);
    if (changes.revisedDescriptions[i]) description += " (revised)";
    // For side 1, "ASIL" gets the type code 1 + 10 = 11, while "Priority" keeps 2 and gets a
    // description ending in " (revised)".
    registries.push_back(vt::registry(std::string(definitions[i].key),
                                      definitions[i].typeCode + changes.typeCodeOffsets[i], description));
  }
  return registries;
}

// ---------------------------------------------------------------------------
// Requirement sets: the items as a flat tree, changed in place, nested when written.

constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);
constexpr std::size_t kMaxDepth = 5;  // levels 0 to 5 below the set

struct ItemData {
  Revision revision;
  Title title;
  Annotations annotations;
};

// Nodes refer to each other by index, so the vector can grow and the whole tree can be copied for
// a derived side without mending links. Removed nodes stay in the vector with alive unset, since
// erasing one would shift the indices of those behind it.
struct TreeNode {
  ItemData item;
  std::size_t parent = kNoParent;
  std::vector<std::size_t> children;
  bool alive = true;
};

struct ItemTree {
  std::vector<TreeNode> nodes;
  std::vector<std::size_t> roots;

  // Relies on the node's parent being up to date. The returned reference becomes invalid when
  // nodes grows, so take it after adding a node.
  std::vector<std::size_t>& siblingsOf(std::size_t index) {
    std::size_t const parent = nodes[index].parent;
    return parent == kNoParent ? roots : nodes[parent].children;
  }
  // Walks up to the top level, so a root has depth 0. The limit on depth keeps the walk to five
  // steps or fewer.
  std::size_t depth(std::size_t index) const {
    std::size_t levels = 0;
    for (std::size_t at = nodes[index].parent; at != kNoParent; at = nodes[at].parent) ++levels;
    return levels;
  }
  std::size_t childCount(std::size_t parent) const {
    return parent == kNoParent ? roots.size() : nodes[parent].children.size();
  }
  void attach(std::size_t index, std::size_t parent, std::size_t place) {
    // The parent has to be set first because siblingsOf() reads it.
    nodes[index].parent = parent;
    auto& siblings = siblingsOf(index);
    // Places beyond the end are cut to the end, so passing kNoParent appends.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(place, siblings.size())), index);
  }
  void detach(std::size_t index) {
    // The node must be in its parent's list: erasing the end iterator is undefined. Its parent
    // field keeps the old value until attach() sets a new one.
    auto& siblings = siblingsOf(index);
    siblings.erase(std::find(siblings.begin(), siblings.end(), index));
  }
};

ItemData drawItem(std::int32_t number, std::int64_t time, Random& rng) {
  return {drawRevision(number, time, rng), drawTitle(rng), drawAnnotations(rng, time)};
}

// Chance that the next item opens a level below the previous one, by the
// previous one's level: chapters always have sections, deep levels are rare.
constexpr double kOpenLevel[kMaxDepth + 1] = {1.0, 0.6, 0.35, 0.2, 0.1, 0.0};

// Items in document order, each placed by a walk over the outline levels: the
// next item is a child of the previous one, a sibling, or closes one or two
// levels; new top-level chapters are rare.
ItemTree makeBaseTree(GeneratorOptions const& options, Random& rng) {
  ItemTree tree;
  tree.nodes.reserve(options.count);
  // Holds one index per level, so path.size() - 1 is the previous item's level and path.back() the
  // previous item itself.
  std::vector<std::size_t> path;  // the open ancestors of the next item
  for (std::size_t index = 0; index < options.count; ++index) {
    std::size_t level = 0;
    if (!path.empty()) {
      std::size_t const last = path.size() - 1;
      // A level 0 item always opens level 1, so each chapter but a final one has a child. At level
      // 5 the chance is 0, which is what keeps the base tree within kMaxDepth.
      if (rng.chance(kOpenLevel[last])) {
        level = last + 1;
      } else if (last > 0 && rng.chance(0.3)) {
        // Closes one or two levels but never more than are open. From level 3 a draw of 1 gives up
        // = 2 and level 1.
        std::size_t const up = std::min(last, 1 + rng.below(2));
        level = last - up;
        // A return to the top level is turned into level 1 in 95 of 100 cases, which keeps
        // chapters rare.
        if (level == 0 && !rng.chance(0.05)) level = 1;
      } else {
        level = last;
      }
    }
    // Drops the previous item and its ancestors down to the new level. What remains are the new
    // item's ancestors, its parent last. With path {0, 1, 2} and level 1, item 0 becomes the
    // parent.
    path.resize(level);
    tree.nodes.push_back({drawItem(static_cast<std::int32_t>(index + 1), static_cast<std::int64_t>(index) * 61, rng),
                          kNoParent, {}, true});
    // Items come in document order, so each goes behind its siblings.
    tree.attach(index, path.empty() ? kNoParent : path.back(), kNoParent);
    path.push_back(index);
  }
  return tree;
}

void moveToOtherPlace(ItemTree& tree, std::size_t index, Random& rng) {
  auto& siblings = tree.siblingsOf(index);
  // A single sibling has no other place, and other() needs at least two.
  if (siblings.size() < 2) return;
  auto const from = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), index) - siblings.begin());
  // to is the place in the finished list, so it needs no correction after the erase. Moving a from
  // 0 to 2 in a, b, c gives b, c, and then b, c, a.
  std::size_t const to = rng.other(from, siblings.size());
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), index);
}

// The new parent stands above the item's level, so the item is not moved into
// its own subtree and the tree gets no deeper.
void moveToOtherParent(ItemTree& tree, std::size_t index, Random& rng) {
  std::size_t const depth = tree.depth(index);
  // Nothing stands above a top-level item, so it can change places only among its siblings.
  if (depth == 0) return moveToOtherPlace(tree, index, rng);
  std::size_t const oldParent = tree.nodes[index].parent;
  std::size_t newParent = kNoParent;
  // In 3 of 100 cases the item becomes a top-level one.
  if (!rng.chance(0.03)) {
    auto const found = pickIndex(tree.nodes.size(), rng, [&](std::size_t i) {
      // Descendants are deeper than the item and so fail the depth test. The old parent is left
      // out because choosing it would not be a move to another parent.
      return tree.nodes[i].alive && i != oldParent && tree.depth(i) < depth;
    });
    if (!found) return moveToOtherPlace(tree, index, rng);
    newParent = *found;
  }
  tree.detach(index);
  // The old parent differs from the new one, so detaching has not changed the count used here. The
  // + 1 allows the place behind the last child.
  tree.attach(index, newParent, rng.below(tree.childCount(newParent) + 1));
}

void addItem(ItemTree& tree, std::int32_t number, std::int64_t time, Random& rng) {
  std::size_t parent = kNoParent;
  if (!rng.chance(0.02)) {
    auto const found = pickIndex(tree.nodes.size(), rng, [&](std::size_t i) {
      // A parent below the deepest level leaves room for the child.
      return tree.nodes[i].alive && tree.depth(i) < kMaxDepth;
    });
    // When no item can take a child, as in a tree emptied by removals, the new one goes to the top
    // level.
    if (found) parent = *found;
  }
  std::size_t const index = tree.nodes.size();
  // The node must exist before attach() sets its parent. Its index is the size taken beforehand.
  tree.nodes.push_back({drawItem(number, time, rng), kNoParent, {}, true});
  tree.attach(index, parent, rng.below(tree.childCount(parent) + 1));
}

// Only leaves are removed, so one removal takes away one item.
void removeItem(ItemTree& tree, Random& rng) {
  auto const leaf = pickIndex(tree.nodes.size(), rng, [&](std::size_t i) {
    return tree.nodes[i].alive && tree.nodes[i].children.empty();
  });
  if (!leaf) return;
  // Once detached, the node is no longer reached when writing from the roots; alive keeps the
  // random picks away from it.
  tree.detach(*leaf);
  tree.nodes[*leaf].alive = false;
}

// The tree is taken by value, so the changes fall on a copy and the base stays fit for the next
// side.
ItemTree deriveTree(ItemTree tree, GeneratorOptions const& options, int side) {
  Random rng = sideRandom(options.seed, side);
  std::int32_t nextNumber = firstAddedNumber(options, side);
  std::int64_t time = firstChangeTime(side);
  std::size_t const changes = changeCount(options);
  auto const pickLive = [&] { return pickIndex(tree.nodes.size(), rng, [&](std::size_t i) { return tree.nodes[i].alive; }); };
  for (std::size_t change = 0; change < changes; ++change, time += kChangeInterval) {
    // Of ten equally likely kinds, four revise an item, one moves it to another parent, one moves
    // it among its siblings, two add and two remove. On average the item count therefore stays
    // about the same.
    std::size_t const kind = rng.below(10);
    if (kind == 6 || kind == 7) {
      addItem(tree, nextNumber++, time, rng);
    } else if (kind >= 8) {
      // pickLive() is called only for the remaining kinds; if no item is left, the change is
      // skipped.
      removeItem(tree, rng);
    } else if (auto const index = pickLive()) {
      if (kind < 4) revise(tree.nodes[*index].item.revision, rng);
      else if (kind == 4) moveToOtherParent(tree, *index, rng);
      else moveToOtherPlace(tree, *index, rng);
    }
  }
  // A second round of equal length changes annotations, with time running on from the first. Items
  // revised, moved or added before can be picked again.
  for (std::size_t change = 0; change < changes; ++change, time += kChangeInterval)
    if (auto const index = pickLive()) changeAnnotations(tree.nodes[*index].item.annotations, rng, time);
  return tree;
}

// An item's own fields; its children are streamed after it.
vt::RequirementItemSpec spellItem(ItemData const& data) {
  vt::RequirementItemSpec item;
  spellRevision(item, data.revision, "RQ-", spell(data.revision.text));
  item.displayText = spell(data.title);
  spellAnnotations(item, data.annotations);
  return item;
}

void writeItem(vt::DataPartStream& stream, ItemTree const& tree, std::size_t index) {
  TreeNode const& node = tree.nodes[index];
  // The item's own values stay alive while its children are written, since endItem() needs them
  // again. The recursion holds at most six such items, one per level.
  vt::RequirementItemSpec const item = spellItem(node.item);
  stream.beginItem(item);
  stream.beginSequence(vt::DataPartStream::Sequence::Children);
  for (std::size_t child : node.children) writeItem(stream, tree, child);
  stream.endSequence();
  stream.endItem(item);
}

void writeRequirementSet(ItemTree const& tree, int side, vt::DataPartStream::Sink const& sink) {
  vt::RequirementSetSpec set;
  set.displayText = std::string(kRequirementSetName);
  set.attributeRegistry = spellRegistry(registryChangesOf(side));
  vt::DataPartStream stream(sink);
  stream.beginSet(set);
  stream.beginSequence(vt::DataPartStream::Sequence::RootItems);
  // Starts from the roots, so removed nodes are never written.
  for (std::size_t root : tree.roots) writeItem(stream, tree, root);
  stream.endSequence();
  stream.endSet(set);
}

// ---------------------------------------------------------------------------
// Link sets: links from requirements to test cases, keyed 10, 20, 30, ... in
// the base version so that added and re-keyed links find free keys between.

struct LinkData {
  // The link's place in the set, unique within a version. It is separate from revision.number,
  // which stays the same when a link gets a new mapKey.
  std::int32_t mapKey;
  Revision revision;
  std::uint8_t type;
  bool typeNamed;  // some links carry only the type reference; loading fills in the name
  std::int32_t sourceNumber;
  Title sourceTitle;
  std::int32_t destNumber;
  std::uint8_t destAspect, destObject;
  Annotations annotations;
};

struct LinkVersion {
  std::vector<LinkData> links;
  // Must hold exactly the mapKeys of links. freeKey() enters the key it returns; whoever removes a
  // link or replaces its key has to erase the old one.
  std::unordered_set<std::int32_t> usedKeys;
};

std::int32_t drawElementNumber(GeneratorOptions const& options, Random& rng) {
  // Numbers run from 1 to count, as in the base version of a requirement set of the same size. The
  // max() keeps below() from being called with 0.
  return static_cast<std::int32_t>(1 + rng.below(std::max<std::size_t>(options.count, 1)));
}

void drawType(LinkData& link, Random& rng) {
  link.type = draw(kLinkTypes, rng);
  link.typeNamed = rng.chance(0.9);
}

void drawSource(LinkData& link, GeneratorOptions const& options, Random& rng) {
  link.sourceNumber = drawElementNumber(options, rng);
  link.sourceTitle = drawTitle(rng);
}

void drawDest(LinkData& link, GeneratorOptions const& options, Random& rng) {
  link.destNumber = drawElementNumber(options, rng);
  link.destAspect = draw(kAspects, rng);
  link.destObject = draw(kObjects, rng);
}

LinkData drawLink(std::int32_t mapKey, std::int32_t number, std::int64_t time, GeneratorOptions const& options,
                  Random& rng) {
  // The braces set all fields to zero before they are filled in one after another; the order of
  // the calls fixes the order of the draws.
  LinkData link{};
  link.mapKey = mapKey;
  link.revision = drawRevision(number, time, rng);
  drawType(link, rng);
  drawSource(link, options, rng);
  drawDest(link, options, rng);
  link.annotations = drawAnnotations(rng, time);
  return link;
}

LinkVersion makeBaseLinks(GeneratorOptions const& options, Random& rng) {
  LinkVersion version;
  version.links.reserve(options.count);
  version.usedKeys.reserve(options.count * 2);
  for (std::size_t index = 0; index < options.count; ++index) {
    // Steps of ten leave nine free keys between neighbours. At the largest permitted count the
    // last key is 1,000,000,000, which still fits std::int32_t.
    auto const key = static_cast<std::int32_t>(10 * (index + 1));
    version.links.push_back(
        drawLink(key, static_cast<std::int32_t>(index + 1), static_cast<std::int64_t>(index) * 61, options, rng));
    version.usedKeys.insert(key);
  }
  return version;
}

// A key not yet used, at a random place of the key order.
std::int32_t freeKey(LinkVersion& version, GeneratorOptions const& options, Random& rng) {
  auto key = static_cast<std::int32_t>(10 * rng.below(options.count + 1) + 1 + rng.below(9));
  while (!version.usedKeys.insert(key).second) ++key;
  return key;
}

void removeLink(LinkVersion& version, std::size_t index) {
  version.usedKeys.erase(version.links[index].mapKey);
  // Swapping with the last link avoids shifting the rest, at the cost of the order, which
  // writeLinkSet() restores by sorting. The key is erased first, while index still refers to the
  // link to be removed.
  std::swap(version.links[index], version.links.back());
  version.links.pop_back();
}

LinkVersion deriveLinks(LinkVersion version, GeneratorOptions const& options, int side) {
  Random rng = sideRandom(options.seed, side);
  std::int32_t nextNumber = firstAddedNumber(options, side);
  std::int64_t time = firstChangeTime(side);
  std::size_t const changes = changeCount(options);
  for (std::size_t change = 0; change < changes; ++change, time += kChangeInterval) {
    // Of ten kinds, three revise a link, two redraw its source or destination, one gives it a new
    // key, two add and two remove.
    std::size_t const kind = rng.below(10);
    if (kind == 6 || kind == 7) {
      version.links.push_back(drawLink(freeKey(version, options, rng), nextNumber++, time, options, rng));
      continue;
    }
    // All kinds but adding need a link, and below(0) must be avoided.
    if (version.links.empty()) continue;
    std::size_t const index = rng.below(version.links.size());
    LinkData& link = version.links[index];
    if (kind < 3) {
      revise(link.revision, rng);
      // Stays within the same change, so a revised link may get a new type as well. The draw can
      // also return the old type.
      if (rng.chance(0.3)) drawType(link, rng);
    } else if (kind < 5) {
      if (rng.chance(0.5)) drawSource(link, options, rng);
      else drawDest(link, options, rng);
    } else if (kind == 5) {
      std::int32_t const key = freeKey(version, options, rng);  // another place in the key order
      // The old key is released only after the new one is found, so the link cannot get its own
      // key back. The reference to link stays valid because freeKey() changes just the set of
      // keys.
      version.usedKeys.erase(link.mapKey);
      link.mapKey = key;
    } else {
      // link must not be used after this, as the vector has shrunk.
      removeLink(version, index);
    }
  }
  for (std::size_t change = 0; change < changes && !version.links.empty(); ++change, time += kChangeInterval)
    changeAnnotations(version.links[rng.below(version.links.size())].annotations, rng, time);
  return version;
}

vt::LinkSpec spellLink(LinkData const& data) {
  vt::LinkSpec link;
  link.mapKey = data.mapKey;
  spellRevision(link, data.revision, "TL-", spellRationale(data.revision.text));
  auto const& type = kLinkTypes[data.type];
  link.linkType = vt::testUuid(type.uuidNumber);
  // The type's UUID is always set, its name only for some links.
  if (data.typeNamed) link.typeName = std::string(type.name);
  // The same key goes into the display text and the item key, so the two cannot disagree: number 7
  // gives "RQ-000007" in both.
  std::string const sourceKey = padded("RQ-", data.sourceNumber);
  link.source.displayText = join({sourceKey, " ", spell(data.sourceTitle)});
  link.source.setName = std::string(kRequirementSetName);
  link.source.itemKey = sourceKey;
  link.dest.targetSet = std::string(kTestSetName);
  link.dest.targetKey = padded("TC-", data.destNumber);
  link.dest.targetText = join({"Verify the ", kAspects[data.destAspect], " of ", kObjects[data.destObject]});
  spellAnnotations(link, data.annotations);
  return link;
}

void writeLinkSet(LinkVersion const& version, int side, vt::DataPartStream::Sink const& sink) {
  // Sorts pointers because the version is const and links are costly to move. Keys are unique, so
  // the order is fully determined even though std::sort is not stable.
  std::vector<LinkData const*> inKeyOrder;
  inKeyOrder.reserve(version.links.size());
  for (auto const& link : version.links) inKeyOrder.push_back(&link);
  std::sort(inKeyOrder.begin(), inKeyOrder.end(),
            [](LinkData const* a, LinkData const* b) { return a->mapKey < b->mapKey; });

  vt::LinkSetSpec set;
  set.displayText = std::string(kLinkSetName);
  for (auto const& type : kLinkTypes)
    set.linkTypes.emplace_back(vt::linkType(vt::testUuid(type.uuidNumber), std::string(type.name)));
  set.attributeRegistry = spellRegistry(registryChangesOf(side));
  vt::DataPartStream stream(sink);
  stream.beginSet(set);
  stream.beginSequence(vt::DataPartStream::Sequence::Links);
  for (auto const* link : inKeyOrder) stream.writeLink(spellLink(*link));
  stream.endSequence();
  stream.endSet(set);
}

// ---------------------------------------------------------------------------
// Both set kinds: the base version, then each derived side in turn.

// Writes one side's data part into the sink given.
using PartWriter = std::function<void(vt::DataPartStream::Sink const& sink)>;
// Takes each side's data part: called once per side, in side order.
using PartConsumer = std::function<void(int side, PartWriter const& writePart)>;

// Only the base version and the side being written are held at any time.
template <class Version, class MakeBase, class Derive, class Write>
void generateSides(GeneratorOptions const& options, MakeBase makeBase, Derive derive, Write write,
                   PartConsumer const& consume) {
  Random rng = sideRandom(options.seed, 0);
  Version const base = makeBase(options, rng);
  auto const writeSide = [&](Version const& version, int side) {
    // The writer refers to the version by reference, and a derived version lives only until this
    // call ends. The consumer must therefore call it before returning and must not keep it.
    consume(side, [&](vt::DataPartStream::Sink const& sink) { write(version, side, sink); });
  };
  writeSide(base, 0);
  for (int side = 1; side < options.sides; ++side) writeSide(derive(base, options, side), side);
}

void generate(SetKind kind, GeneratorOptions const& options, PartConsumer const& consume) {
  // Checked before any number is drawn; the counts, keys and side names below depend on these
  // limits.
  checkGeneratorOptions(options);
  if (kind == SetKind::RequirementSet)
    generateSides<ItemTree>(options, makeBaseTree, deriveTree, writeRequirementSet, consume);
  else
    generateSides<LinkVersion>(options, makeBaseLinks, deriveLinks, writeLinkSet, consume);
}

// A file that is removed when this goes out of scope, written or not.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    std::error_code ignored;
    // The overload with an error code does not throw, which a destructor must not do. A file that
    // does not exist is no error either.
    std::filesystem::remove(path_, ignored);
  }
  // A copy would remove the same file a second time.
  TemporaryFile(TemporaryFile const&) = delete;
  TemporaryFile& operator=(TemporaryFile const&) = delete;
  std::filesystem::path const& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Streams the data part into a file beside the package, then packs that file:
// the text never needs to fit in memory.
void writePackage(std::filesystem::path const& path, PartWriter const& writePart) {
  // Declared outside the block below, so the stream is closed before the file is packed and
  // finally removed, even when an exception ends the function.
  TemporaryFile const text(path.string() + ".data.xml.part");
  {
    std::ofstream out(text.path(), std::ios::binary | std::ios::trunc);
    // Streams report failure by state, not by exception, so each step is followed by a check. A
    // full disk then ends the run instead of giving a cut-off package.
    auto const check = [&] {
      if (!out) throw std::runtime_error("cannot write " + text.path().string());
    };
    check();
    writePart([&](std::string_view piece) {
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      check();
    });
    // Closing writes out what is still buffered and can fail itself, hence one more check.
    out.close();
    check();
  }
  // The entry takes the file's mode: a fixed one keeps the package the same under any umask.
  using std::filesystem::perms;
  std::filesystem::permissions(text.path(),
                               perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  vt::writeDataPackageFromFile(path.string(), text.path().string());
}

}  // namespace

void checkGeneratorOptions(GeneratorOptions const& options) {
  if (options.sides != 2 && options.sides != 3)
    throw std::invalid_argument("side count must be 2 or 3, not " + std::to_string(options.sides));
  // Written as a negation so that NaN, for which every comparison is false, is rejected too.
  if (!(options.changeShare >= 0.0 && options.changeShare <= 1.0))
    throw std::invalid_argument("change share must lie between 0 and 1");
  // Keeps numbers and keys within std::int32_t: added numbers stay at or below 300,000,000 and
  // base link keys at or below 1,000,000,000.
  if (options.count > 100'000'000) throw std::invalid_argument("count must not exceed 100,000,000");
}

std::vector<std::string> generateDataParts(SetKind kind, GeneratorOptions const& options) {
  std::vector<std::string> parts;
  generate(kind, options, [&](int, PartWriter const& writePart) {
    // The reference stays valid while this part is written, as the next string is added only for
    // the next side.
    std::string& part = parts.emplace_back();
    writePart([&](std::string_view piece) { part += piece; });
  });
  return parts;
}

std::vector<std::string> writePackages(SetKind kind, GeneratorOptions const& options, std::string const& directory,
                                       std::string const& stem) {
  static constexpr std::array<char const*, 3> sideNames = {"base", "mine", "theirs"};
  char const* const extension = kind == SetKind::RequirementSet ? ".vordax" : ".kelvx";
  std::filesystem::create_directories(directory);
  std::vector<std::string> paths;
  generate(kind, options, [&](int side, PartWriter const& writePart) {
    std::filesystem::path const path =
        std::filesystem::path(directory) / (stem + "-" + sideNames[static_cast<std::size_t>(side)] + extension);
    writePackage(path, writePart);
    paths.push_back(path.string());
  });
  return paths;
}

}  // namespace vorda::bench
