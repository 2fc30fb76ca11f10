/*
 * Turns the spec structs into indented XML, either as one string or in pieces passed to a sink.
 * Both ways go through the same head, tail and element functions on an XmlWriter, which is what
 * keeps their texts equal. The string functions walk a whole set in setXml, while DataPartStream
 * lets the caller supply items and links one at a time and holds back a sequence's start tag until
 * a value arrives. At the end of the file are small factories that fill in the specs tests use
 * often.
 */
#include "support/data_part_builder.hpp"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace vorda::testing {
namespace {

// Qualified class names. The writer keeps element names as views, so they are
// static texts.
constexpr std::string_view kRequirementSet = "vorda.datamodel.RequirementSet";
constexpr std::string_view kRequirementItem = "vorda.datamodel.RequirementItem";
constexpr std::string_view kLinkSet = "vorda.datamodel.LinkSet";
constexpr std::string_view kLink = "vorda.datamodel.Link";
constexpr std::string_view kLinkType = "vorda.datamodel.LinkType";
constexpr std::string_view kLinkableItem = "vorda.datamodel.LinkableItem";
constexpr std::string_view kReference = "vorda.datamodel.Reference";
constexpr std::string_view kComment = "vorda.datamodel.Comment";
constexpr std::string_view kAttributeRegistry = "vorda.datamodel.AttributeRegistry";
constexpr std::string_view kStringAttributeItem = "vorda.datamodel.StringAttributeItem";
constexpr std::string_view kIntegerAttributeItem = "vorda.datamodel.IntegerAttributeItem";
constexpr std::string_view kDateAttributeItem = "vorda.datamodel.DateAttributeItem";

// Declared ahead because XmlWriter's members call it, while its definition stands further down
// with the replacement table.
void appendEscaped(std::string& out, std::string_view text);

// Writes indented elements; the start tag stays open for attributes until the
// first child or the end, so that childless elements come out as <x .../>.
// Text-only children (<kz:v>) stay on their parent's line. The text written so
// far can be handed on and cleared at any point, to write a document in pieces.
class XmlWriter {
 public:
  explicit XmlWriter(int depth) : depth_(depth) {}

  // Text outside the elements: the XML declaration, the document's frame.
  void raw(std::string_view text) { out_ += text; }

  std::string const& text() const { return out_; }
  std::string takeText() { return std::move(out_); }
  // Keeps the last character before emptying the buffer, because newLine looks at it. After a
  // piece ending in </x>, the next begin must still start with a line break, which an empty buffer
  // alone would not tell.
  void clearText() {
    if (!out_.empty()) lastHandedOn_ = out_.back();
    out_.clear();
  }

  // The parent's start tag is closed first, so no attribute can be added to the parent once a
  // child has begun. The name is kept as a view until the matching end.
  void begin(std::string_view name) {
    closeStartTag();
    newLine();
    out_ += '<';
    out_ += name;
    open_.push_back(name);
    startTagOpen_ = true;
    textContent_ = false;
    ++depth_;
  }

  // Appends straight to the buffer, so it has to be called between begin and the element's first
  // child or text.
  void attribute(std::string_view name, std::string const& value) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    appendEscaped(out_, value);
    out_ += '"';
  }

  // An unset value writes nothing, but a set empty string still gives name="". Numbers go out in
  // decimal through std::to_string.
  template <class T>
  void attribute(std::string_view name, std::optional<T> const& value) {
    if (!value) return;
    if constexpr (std::is_same_v<T, std::string>) {
      attribute(name, *value);
    } else {
      attribute(name, std::to_string(*value));
    }
  }

  // <name>text</name>, with no whitespace around the text.
  void textElement(std::string_view name, std::string const& text) {
    // The element is written whole here and never enters open_. The flag set below tells the
    // parent's end to put its end tag on the same line, as in <keywords><kz:v>a</kz:v></keywords>.
    closeStartTag();
    out_ += '<';
    out_ += name;
    out_ += '>';
    appendEscaped(out_, text);
    out_ += "</";
    out_ += name;
    out_ += '>';
    textContent_ = true;
  }

  // Closes the innermost open element, so each call needs a begin before it. The depth drops first
  // to line the end tag up with its start tag.
  void end() {
    --depth_;
    std::string_view name = open_.back();
    open_.pop_back();
    bool const textContent = textContent_;
    // Reset for the enclosing element, whose own end tag belongs on a new line even when this
    // child held text.
    textContent_ = false;
    if (startTagOpen_) {
      out_ += "/>";
      startTagOpen_ = false;
      return;
    }
    if (!textContent) newLine();
    out_ += "</";
    out_ += name;
    out_ += '>';
  }

 private:
  void closeStartTag() {
    if (startTagOpen_) {
      out_ += '>';
      startTagOpen_ = false;
    }
  }
  // Breaks the line only after text that does not already end in a break. At the very start of the
  // output, or after the document's frame, just the indent is written: two spaces at depth 1.
  void newLine() {
    char const last = out_.empty() ? lastHandedOn_ : out_.back();
    if (last != '\0' && last != '\n') out_ += '\n';
    out_.append(static_cast<std::size_t>(2 * depth_), ' ');
  }

  std::string out_;
  char lastHandedOn_ = '\0';  // the last character of the text cleared, if any
  int depth_;
  std::vector<std::string_view> open_;
  bool startTagOpen_ = false;
  bool textContent_ = false;
};

// Start tag with kz:id; the element's own attributes follow, then finishElementAttributes.
void beginElement(XmlWriter& w, std::string_view qualifiedName, ElementSpec const& element) {
  w.begin(qualifiedName);
  w.attribute("kz:id", element.id);
}

// Names are not compared with those already written, so an extra attribute can repeat one of the
// element's own. It has to run before the first child, while the start tag is still open.
void finishElementAttributes(XmlWriter& w, ElementSpec const& element) {
  for (auto const& extra : element.extraAttributes) w.attribute(extra.name, extra.value);
}

void writeProxy(XmlWriter& w, ProxySpec const& proxy) {
  w.begin("kz:proxy");
  w.attribute("class", proxy.className);
  w.attribute("href", proxy.href);
  w.end();
}

// A multi-valued property: a child element named after it holding the values;
// nothing at all when there are none.
template <class Range, class WriteValue>
void writeProperty(XmlWriter& w, std::string_view property, Range const& values, WriteValue writeValue) {
  if (values.empty()) return;
  w.begin(property);
  for (auto const& value : values) writeValue(w, value);
  w.end();
}

// A sequence value that is either a contained element or a proxy.
template <class Spec, class WriteElement>
auto entryWriter(WriteElement writeElement) {
  // The returned function holds its own copy of writeElement, so it can be passed on to
  // writeProperty after entryWriter has returned.
  return [writeElement](XmlWriter& w, std::variant<Spec, ProxySpec> const& entry) {
    if (auto const* proxy = std::get_if<ProxySpec>(&entry)) {
      writeProxy(w, *proxy);
    } else {
      writeElement(w, std::get<Spec>(entry));
    }
  };
}

void writeComment(XmlWriter& w, CommentSpec const& comment) {
  beginElement(w, kComment, comment);
  w.attribute("keyTime", comment.keyTime);
  w.attribute("keyText", comment.keyText);
  w.attribute("displayText", comment.displayText);
  finishElementAttributes(w, comment);
  w.end();
}

std::string_view attributeItemClass(AttributeItemSpec::Kind kind) {
  switch (kind) {
    case AttributeItemSpec::Kind::String: return kStringAttributeItem;
    case AttributeItemSpec::Kind::Integer: return kIntegerAttributeItem;
    case AttributeItemSpec::Kind::Date: return kDateAttributeItem;
  }
  // Reached only for a value outside the enumerators. With no default label in the switch, a
  // compiler can warn when a new kind has no case.
  throw std::invalid_argument("unknown attribute item kind");
}

void writeAttributeItem(XmlWriter& w, AttributeItemSpec const& item) {
  beginElement(w, attributeItemClass(item.kind), item);
  w.attribute("kz:key", item.mapKey);
  w.attribute("keyText", item.keyText);
  // Written as given, whatever the kind: an Integer item with the value "abc" comes out as
  // value="abc".
  w.attribute("value", item.value);
  finishElementAttributes(w, item);
  w.end();
}

void writeRegistry(XmlWriter& w, AttributeRegistrySpec const& registry) {
  beginElement(w, kAttributeRegistry, registry);
  w.attribute("kz:key", registry.mapKey);
  w.attribute("keyText", registry.keyText);
  w.attribute("integerField", registry.integerField);
  w.attribute("description", registry.description);
  finishElementAttributes(w, registry);
  w.end();
}

void writeKeyAttributes(XmlWriter& w, KeyedElementSpec const& element) {
  w.attribute("number", element.number);
  w.attribute("keyText", element.keyText);
  w.attribute("keyTime", element.keyTime);
  w.attribute("changeStamp", element.changeStamp);
  w.attribute("changeText", element.changeText);
}

// Comments, keywords and attribute items, in the order the classes declare them.
void writeAnnotations(XmlWriter& w, KeyedElementSpec const& element) {
  writeProperty(w, "comments", element.comments, entryWriter<CommentSpec>(writeComment));
  writeProperty(w, "keywords", element.keywords,
                [](XmlWriter& out, std::string const& keyword) { out.textElement("kz:v", keyword); });
  writeProperty(w, "attributeItems", element.attributeItems, writeAttributeItem);
}

// An item's start tag with its attributes, and what follows its children.
void writeItemHead(XmlWriter& w, RequirementItemSpec const& item) {
  beginElement(w, kRequirementItem, item);
  writeKeyAttributes(w, item);
  w.attribute("displayText", item.displayText);
  finishElementAttributes(w, item);
}

// Kept apart from writeItemHead so that DataPartStream can put any number of children between the
// two. Comments, keywords and attribute items come from the item passed here, not from the one
// given to the head.
void writeItemTail(XmlWriter& w, RequirementItemSpec const& item) {
  writeAnnotations(w, item);
  w.end();
}

// Calls itself through entryWriter for nested items, so the call depth grows with the depth of the
// item tree.
void writeItem(XmlWriter& w, RequirementItemSpec const& item) {
  writeItemHead(w, item);
  writeProperty(w, "children", item.children, entryWriter<RequirementItemSpec>(writeItem));
  writeItemTail(w, item);
}

// A property holding exactly one contained element.
template <class Spec, class WriteElement>
void writeSingle(XmlWriter& w, std::string_view property, Spec const& element, WriteElement writeElement) {
  // Unlike writeProperty, this writes the wrapping element even when the spec has no field set. A
  // default LinkSpec therefore still has a source and a dest, each holding an element without
  // attributes.
  w.begin(property);
  writeElement(w, element);
  w.end();
}

void writeLinkableItem(XmlWriter& w, LinkableItemSpec const& source) {
  beginElement(w, kLinkableItem, source);
  w.attribute("displayText", source.displayText);
  w.attribute("setName", source.setName);
  w.attribute("itemKey", source.itemKey);
  finishElementAttributes(w, source);
  w.end();
}

void writeReference(XmlWriter& w, ReferenceSpec const& dest) {
  beginElement(w, kReference, dest);
  w.attribute("targetSet", dest.targetSet);
  w.attribute("targetKey", dest.targetKey);
  w.attribute("targetText", dest.targetText);
  finishElementAttributes(w, dest);
  w.end();
}

void writeLinkElement(XmlWriter& w, LinkSpec const& link) {
  beginElement(w, kLink, link);
  w.attribute("kz:key", link.mapKey);
  writeKeyAttributes(w, link);
  w.attribute("typeName", link.typeName);
  // The spec holds the bare id and the "#" is added here. It has to equal the id of a LinkTypeSpec
  // for the reference to meet that element's kz:id.
  if (link.linkType) w.attribute("linkType", "#" + *link.linkType);
  finishElementAttributes(w, link);
  writeSingle(w, "source", link.source, writeLinkableItem);
  writeSingle(w, "dest", link.dest, writeReference);
  writeAnnotations(w, link);
  w.end();
}

void writeLinkType(XmlWriter& w, LinkTypeSpec const& type) {
  beginElement(w, kLinkType, type);
  w.attribute("name", type.name);
  finishElementAttributes(w, type);
  w.end();
}

// The text that stands for a character that cannot be written as itself.
char const* replacement(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    case '\r': return "&#13;";
    default: break;
  }
  if (static_cast<unsigned char>(c) < 0x20) {
    char code[8];
    // Two hex digits complete the U+00 of the message: the byte 0x01 is reported as U+0001.
    std::snprintf(code, sizeof code, "%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    throw std::invalid_argument(std::string("control character U+00") + code + " cannot be written in XML 1.0");
  }
  // Reached only if the test in appendEscaped stops at a character that the switch above does not
  // cover, so the two have to be changed together.
  throw std::logic_error("no replacement for an ordinary character");
}

// Copies runs of plain text whole; the generator writes hundreds of megabytes.
void appendEscaped(std::string& out, std::string_view text) {
  std::size_t plainFrom = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would count
    // as control characters without this cast.
    auto const c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c != '&' && c != '<' && c != '>' && c != '"') continue;
    out.append(text, plainFrom, at - plainFrom);
    out += replacement(text[at]);
    plainFrom = at + 1;
  }
  out.append(text, plainFrom, std::string_view::npos);
}

constexpr std::string_view kDocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kz:model xmlns:kz=\"urn:kz:core:xml:1\">\n";
constexpr std::string_view kDocumentEnd = "</kz:model>\n";

// A set's start tag with its attributes, and what follows its items or links.
template <class Set>
void writeSetHead(XmlWriter& w, std::string_view qualifiedName, Set const& set) {
  beginElement(w, qualifiedName, set);
  w.attribute("displayText", set.displayText);
  finishElementAttributes(w, set);
}

// These two overloads pick the element name from the set's type, so setXml and DataPartStream can
// call writeSetHead(w, set) for either kind.
void writeSetHead(XmlWriter& w, RequirementSetSpec const& set) { writeSetHead(w, kRequirementSet, set); }
void writeSetHead(XmlWriter& w, LinkSetSpec const& set) { writeSetHead(w, kLinkSet, set); }

void writeSetTail(XmlWriter& w, RequirementSetSpec const& set) {
  writeProperty(w, "attributeRegistry", set.attributeRegistry, writeRegistry);
  w.end();
}

// Link types follow the links, so a link's linkType points forward to an element written later in
// the document.
void writeSetTail(XmlWriter& w, LinkSetSpec const& set) {
  writeProperty(w, "linkTypes", set.linkTypes, entryWriter<LinkTypeSpec>(writeLinkType));
  writeProperty(w, "attributeRegistry", set.attributeRegistry, writeRegistry);
  w.end();
}

void writeSetContents(XmlWriter& w, RequirementSetSpec const& set) {
  writeProperty(w, "rootItems", set.rootItems, entryWriter<RequirementItemSpec>(writeItem));
}

void writeSetContents(XmlWriter& w, LinkSetSpec const& set) { writeProperty(w, "links", set.links, writeLinkElement); }

// Inside kz:model the set's element stands at depth 1.
constexpr int kSetDepth = 1;

template <class Set>
std::string setXml(Set const& set, bool wholeDocument) {
  // Starting at depth 1 even without the frame gives the element the same indent and final line
  // break in both forms. Passing the result of toElementXml to wrapInModel therefore gives the
  // text of toXml.
  XmlWriter w(kSetDepth);
  if (wholeDocument) w.raw(kDocumentStart);
  writeSetHead(w, set);
  writeSetContents(w, set);
  writeSetTail(w, set);
  w.raw("\n");
  if (wholeDocument) w.raw(kDocumentEnd);
  return w.takeText();
}

// These names have to match the ones in writeSetContents and writeItem, or the streamed text would
// differ from that of toXml.
std::string_view sequenceName(DataPartStream::Sequence sequence) {
  switch (sequence) {
    case DataPartStream::Sequence::RootItems: return "rootItems";
    case DataPartStream::Sequence::Children: return "children";
    case DataPartStream::Sequence::Links: return "links";
  }
  throw std::invalid_argument("unknown sequence");
}

// Pieces handed to the sink are about this long.
constexpr std::size_t kPieceSize = 64 * 1024;

}  // namespace

struct DataPartStream::State {
  explicit State(Sink givenSink) : sink(std::move(givenSink)) {}

  // Opens the sequences begun but still empty, now that they get a value.
  void openPendingSequences() {
    for (Sequence sequence : pending) writer.begin(sequenceName(sequence));
    opened += pending.size();
    pending.clear();
  }

  // Does nothing below the given length, and the sink never gets an empty piece. If the sink
  // throws, the text stays in the writer, because it is cleared only after the call returns.
  void handOn(std::size_t atLeast) {
    if (writer.text().size() < atLeast || writer.text().empty()) return;
    // The piece is a view of the writer's buffer, which is cleared next, so a sink that needs the
    // text later has to copy it.
    sink(writer.text());
    writer.clearText();
  }

  // The set's other properties and the end of the document, all handed on.
  template <class Set>
  void finish(Set const& set) {
    // Expects each sequence to have been ended, since the tail is written at whatever level the
    // writer stands.
    writeSetTail(writer, set);
    writer.raw("\n");
    writer.raw(kDocumentEnd);
    // A threshold of 1 flushes whatever is left, however short.
    handOn(1);
  }

  Sink sink;
  XmlWriter writer{kSetDepth};
  std::vector<Sequence> pending;  // begun, not written yet: innermost last
  std::size_t opened = 0;         // sequences written and not yet ended
};

// The document start goes into the buffer only; the sink is not called before enough text has
// gathered or endSet runs.
DataPartStream::DataPartStream(Sink sink) : state_(std::make_unique<State>(std::move(sink))) {
  state_->writer.raw(kDocumentStart);
}

// Defined here because unique_ptr needs the complete State to delete it. Text not yet handed on is
// dropped, so a document is whole only after endSet.
DataPartStream::~DataPartStream() = default;

void DataPartStream::beginSet(RequirementSetSpec const& set) { writeSetHead(state_->writer, set); }
void DataPartStream::beginSet(LinkSetSpec const& set) { writeSetHead(state_->writer, set); }

void DataPartStream::beginSequence(Sequence sequence) { state_->pending.push_back(sequence); }

// A pending sequence is always the innermost one, so it is dropped first and leaves no trace in
// the text. For an item without children, beginSequence and endSequence just push and pop, and
// opened stays as it was.
void DataPartStream::endSequence() {
  if (!state_->pending.empty()) {
    state_->pending.pop_back();
    return;
  }
  // Without this check, end would close the element of an item or of the set instead.
  if (state_->opened == 0) throw std::logic_error("DataPartStream: no sequence to end");
  --state_->opened;
  state_->writer.end();
}

void DataPartStream::beginItem(RequirementItemSpec const& item) {
  state_->openPendingSequences();
  writeItemHead(state_->writer, item);
}

void DataPartStream::endItem(RequirementItemSpec const& item) {
  writeItemTail(state_->writer, item);
  // The length is checked only after a complete item or link, so a piece can exceed kPieceSize by
  // whatever was written since the last check.
  state_->handOn(kPieceSize);
}

void DataPartStream::writeLink(LinkSpec const& link) {
  state_->openPendingSequences();
  writeLinkElement(state_->writer, link);
  state_->handOn(kPieceSize);
}

void DataPartStream::endSet(RequirementSetSpec const& set) { state_->finish(set); }
void DataPartStream::endSet(LinkSetSpec const& set) { state_->finish(set); }

std::string escapeXml(std::string const& text) {
  std::string out;
  // A lower bound: each replacement is longer than the character it stands for, so text with
  // escapes may still make the string grow.
  out.reserve(text.size());
  appendEscaped(out, text);
  return out;
}

std::string toElementXml(RequirementSetSpec const& set) { return setXml(set, false); }
std::string toElementXml(LinkSetSpec const& set) { return setXml(set, false); }
std::string toXml(RequirementSetSpec const& set) { return setXml(set, true); }
std::string toXml(LinkSetSpec const& set) { return setXml(set, true); }

std::string wrapInModel(std::string const& elementsXml) {
  std::string out;
  out.reserve(kDocumentStart.size() + elementsXml.size() + kDocumentEnd.size());
  out += kDocumentStart;
  out += elementsXml;
  out += kDocumentEnd;
  return out;
}

// The low 48 bits of n fill the last group and the upper 16 bits the first, so no two values share
// a text. 2 gives 00000000-0000-4000-8000-000000000002, and 2^48 gives
// 00000001-0000-4000-8000-000000000000. The buffer holds 36 characters and the terminating null.
std::string testUuid(std::uint64_t n) {
  char text[37];
  std::snprintf(text, sizeof text, "%08llx-0000-4000-8000-%012llx",
                static_cast<unsigned long long>(n >> 48),
                static_cast<unsigned long long>(n & 0xFFFFFFFFFFFFull));
  return text;
}

// The id and displayText stay unset, so a test that wants to refer to the item by proxy has to
// give it an id itself.
RequirementItemSpec item(std::int32_t number, std::string keyText) {
  RequirementItemSpec spec;
  spec.number = number;
  spec.keyText = std::move(keyText);
  return spec;
}

RequirementItemSpec item(std::int32_t number, std::string keyText, std::vector<ItemEntry> children) {
  RequirementItemSpec spec = item(number, std::move(keyText));
  spec.children = std::move(children);
  return spec;
}

CommentSpec comment(std::string keyTime, std::string author, std::string text) {
  CommentSpec spec;
  spec.keyTime = std::move(keyTime);
  spec.keyText = std::move(author);
  spec.displayText = std::move(text);
  return spec;
}

namespace {
AttributeItemSpec attributeOfKind(AttributeItemSpec::Kind kind, std::string key, std::optional<std::string> value) {
  AttributeItemSpec spec;
  spec.kind = kind;
  // Copied here and moved on the next line; in the other order mapKey would be taken from a string
  // already moved from.
  spec.mapKey = key;
  spec.keyText = std::move(key);
  spec.value = std::move(value);
  return spec;
}
}  // namespace

// An empty value counts as set and is written as value="".
AttributeItemSpec stringAttribute(std::string key, std::string value) {
  return attributeOfKind(AttributeItemSpec::Kind::String, std::move(key), std::move(value));
}

AttributeItemSpec integerAttribute(std::string key, std::int32_t value) {
  return attributeOfKind(AttributeItemSpec::Kind::Integer, std::move(key), std::to_string(value));
}

// With std::nullopt the value attribute is left out altogether.
AttributeItemSpec dateAttribute(std::string key, std::optional<std::string> value) {
  return attributeOfKind(AttributeItemSpec::Kind::Date, std::move(key), std::move(value));
}

AttributeRegistrySpec registry(std::string key, std::int32_t integerField, std::string description) {
  AttributeRegistrySpec spec;
  spec.mapKey = key;
  spec.keyText = std::move(key);
  spec.integerField = integerField;
  // An empty description is treated as not given, so no description attribute is written for it.
  if (!description.empty()) spec.description = std::move(description);
  return spec;
}

// The id is given without "#", in the same form that LinkSpec::linkType expects.
LinkTypeSpec linkType(std::string id, std::string name) {
  LinkTypeSpec spec;
  spec.id = std::move(id);
  spec.name = std::move(name);
  return spec;
}

// The map key comes before the number, and both are integers, so swapped arguments would still
// compile. Source and dest are left for the caller to fill in.
LinkSpec link(std::int32_t mapKey, std::int32_t number, std::string keyText) {
  LinkSpec spec;
  spec.mapKey = mapKey;
  spec.number = number;
  spec.keyText = std::move(keyText);
  return spec;
}

// The href is used as given, so a reference inside the model has to bring its own "#", as in "#" +
// testUuid(2).
ProxySpec itemProxy(std::string href) { return {std::string(kRequirementItem), std::move(href)}; }
ProxySpec commentProxy(std::string href) { return {std::string(kComment), std::move(href)}; }

}  // namespace vorda::testing
