#pragma once
// Plain value descriptions of a requirement set or a link set, and the writer
// that turns one into the XML text of a data part (kz:model document).
//
// Every primitive property is optional: an unset one is not written, so the
// reader leaves it at its default. Values are given in their lexical forms
// (dates as "2021-03-04T10:22:33"), so a test can also write a value that does
// not fit its type. Texts are UTF-8 and are escaped when written.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vorda::testing {

// An XML attribute written after the element's own ones, its name as given and
// its value escaped: for the superclass properties owner and modifiedAt, for a
// property the class does not have, or for an attribute given twice.
struct ExtraAttribute {
  std::string name;
  std::string value;
};

// What every element may carry besides its own properties.
struct ElementSpec {
  std::optional<std::string> id;  // kz:id, a uuid text
  std::vector<ExtraAttribute> extraAttributes;
};

// <kz:proxy class="..." href="..."/>, standing in a sequence for an element
// kept elsewhere ("#uuid" resolves inside the model, anything else never).
struct ProxySpec {
  std::string className;
  std::string href;
};

struct CommentSpec : ElementSpec {
  std::optional<std::string> keyTime;
  std::optional<std::string> keyText;  // the author
  std::optional<std::string> displayText;
};

struct AttributeItemSpec : ElementSpec {
  enum class Kind { String, Integer, Date };
  Kind kind = Kind::String;
  std::optional<std::string> mapKey;  // kz:key in the owner's map; the reader requires it
  std::optional<std::string> keyText;
  std::optional<std::string> value;  // lexical form for the kind
};

struct AttributeRegistrySpec : ElementSpec {
  std::optional<std::string> mapKey;  // kz:key in the set's map; the reader requires it
  std::optional<std::string> keyText;
  std::optional<std::int32_t> integerField;
  std::optional<std::string> description;
};

using CommentEntry = std::variant<CommentSpec, ProxySpec>;

// Fields that requirement items and links share.
struct KeyedElementSpec : ElementSpec {
  std::optional<std::int32_t> number;
  std::optional<std::string> keyText;
  std::optional<std::string> keyTime;
  std::optional<std::int64_t> changeStamp;
  std::optional<std::string> changeText;
  std::vector<CommentEntry> comments;
  std::vector<std::string> keywords;
  std::vector<AttributeItemSpec> attributeItems;
};

struct RequirementItemSpec;
using ItemEntry = std::variant<RequirementItemSpec, ProxySpec>;

struct RequirementItemSpec : KeyedElementSpec {
  std::optional<std::string> displayText;
  std::vector<ItemEntry> children;
};

struct RequirementSetSpec : ElementSpec {
  std::optional<std::string> displayText;
  std::vector<ItemEntry> rootItems;
  std::vector<AttributeRegistrySpec> attributeRegistry;
};

struct LinkableItemSpec : ElementSpec {
  std::optional<std::string> displayText;
  std::optional<std::string> setName;
  std::optional<std::string> itemKey;
};

struct ReferenceSpec : ElementSpec {
  std::optional<std::string> targetSet;
  std::optional<std::string> targetKey;
  std::optional<std::string> targetText;
};

struct LinkTypeSpec : ElementSpec {
  std::optional<std::string> name;
};

using LinkTypeEntry = std::variant<LinkTypeSpec, ProxySpec>;

struct LinkSpec : KeyedElementSpec {
  std::optional<std::int32_t> mapKey;  // kz:key in the set's link map; the reader requires it
  std::optional<std::string> typeName;
  std::optional<std::string> linkType;  // uuid of the referenced LinkType, written as "#uuid"
  LinkableItemSpec source;
  ReferenceSpec dest;
};

struct LinkSetSpec : ElementSpec {
  std::optional<std::string> displayText;
  std::vector<LinkSpec> links;  // written in this order, whatever their keys
  std::vector<LinkTypeEntry> linkTypes;
  std::vector<AttributeRegistrySpec> attributeRegistry;
};

// The whole data part: the XML declaration and a kz:model holding the set.
std::string toXml(RequirementSetSpec const& set);
std::string toXml(LinkSetSpec const& set);

// The set's element alone, for documents of several top-level elements.
std::string toElementXml(RequirementSetSpec const& set);
std::string toElementXml(LinkSetSpec const& set);

// Writes a whole data part piece by piece, for sets too large to describe or
// to hold as one text: the calls, in document order, give the text toXml gives
// for the same set, handed to the sink in pieces as it grows.
//
//   beginSet(set)                       the set's start tag; its items or links are left out
//     beginSequence(RootItems or Links)
//       beginItem(item)                 the item's start tag; its children are left out
//         beginSequence(Children) ... endSequence()
//       endItem(item)                   its comments, keywords and attribute items
//       or writeLink(link)              the whole link
//     endSequence()
//   endSet(set)                         the set's other properties and the document's end
//
// As with toXml, a sequence that gets no values is not written. Proxies have no
// place in a stream. The sink's exceptions leave through the call that wrote.
class DataPartStream {
 public:
  using Sink = std::function<void(std::string_view piece)>;
  enum class Sequence { RootItems, Children, Links };

  explicit DataPartStream(Sink sink);
  ~DataPartStream();
  DataPartStream(DataPartStream const&) = delete;
  DataPartStream& operator=(DataPartStream const&) = delete;

  void beginSet(RequirementSetSpec const& set);
  void beginSet(LinkSetSpec const& set);
  void beginSequence(Sequence sequence);
  void endSequence();
  void beginItem(RequirementItemSpec const& item);
  void endItem(RequirementItemSpec const& item);
  void writeLink(LinkSpec const& link);
  void endSet(RequirementSetSpec const& set);
  void endSet(LinkSetSpec const& set);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Wraps raw element text in the kz:model document, unchanged.
std::string wrapInModel(std::string const& elementsXml);

// Escapes text for an attribute value or element content: &, <, >, " and the
// tab, line feed and carriage return as character references (so that
// attribute normalisation keeps them). Other C0 control characters cannot be
// written in XML 1.0 at all and throw std::invalid_argument. All other bytes
// are kept as they are, so a test can also write text that is not UTF-8.
std::string escapeXml(std::string const& text);

// A valid uuid text, the same for the same n and different for different n;
// for n below 2^48 it is "00000000-0000-4000-8000-" and n as 12 hex digits.
std::string testUuid(std::uint64_t n);

// Shorthands for the common cases.
RequirementItemSpec item(std::int32_t number, std::string keyText);
RequirementItemSpec item(std::int32_t number, std::string keyText, std::vector<ItemEntry> children);
CommentSpec comment(std::string keyTime, std::string author, std::string text);
AttributeItemSpec stringAttribute(std::string key, std::string value);
AttributeItemSpec integerAttribute(std::string key, std::int32_t value);
AttributeItemSpec dateAttribute(std::string key, std::optional<std::string> value);
AttributeRegistrySpec registry(std::string key, std::int32_t integerField, std::string description = {});
LinkTypeSpec linkType(std::string id, std::string name);
LinkSpec link(std::int32_t mapKey, std::int32_t number, std::string keyText);
ProxySpec itemProxy(std::string href);
ProxySpec commentProxy(std::string href);

}  // namespace vorda::testing
