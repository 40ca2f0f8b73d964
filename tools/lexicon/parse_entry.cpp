// Reading a dictionary entry: /phones/, "text", stream{numbers} or @name, then optionally a TAB
// and one or two split counts.
#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

#include "lexicon_parse.h"
#include "tessel/core/symbols.h"

namespace korvan::lexicon {
namespace {

// Turns the text after a key's TAB into the entry half of a SourceEntry. A further TAB divides
// that text: what precedes it is read through one Cursor, whose first character picks the
// notation, and what follows is read through another for the split counts. Each step moves its
// cursor past what it read, so the next step starts exactly there, and a Refusal from any step is
// handed straight up. The Cursor methods defined here also serve the label declarations of the
// line reader.
std::optional<Refusal> refuse(const LineText& at, std::string message) {
  return Refusal{at.file, at.line, std::move(message)};
}

// The search starts at 1, which leaves 0 free to mean no match. Only names one character long can
// match, and case counts.
std::uint8_t phone_value(char c) {
  for (int v = 1; v < kPhoneCount; ++v) {
    if (kPhoneNames[v][0] == c && kPhoneNames[v][1] == '\0') return static_cast<std::uint8_t>(v);
  }
  return 0;
}

std::optional<Refusal> parse_phones(const LineText& at, Cursor& c, PlainString* out) {
  out->stream = Stream::phone;
  while (!c.done() && c.peek() != '/') {
    char symbol = c.text[c.at++];
    // Spaces only set the symbols apart: /a b/ and /ab/ give the same values.
    if (symbol == ' ') continue;
    std::uint8_t v = phone_value(symbol);
    if (v == 0) return refuse(at, "unknown phone " + shown_char(symbol));
    out->values.push_back(v);
  }
  // The loop stops at a slash or at the end of the field, so a failed take means the field ran
  // out.
  if (!c.take('/')) return refuse(at, "phones need a closing /");
  return std::nullopt;
}

std::optional<Refusal> parse_text(const LineText& at, Cursor& c, PlainString* out) {
  out->stream = Stream::inp;
  while (!c.done() && c.peek() != '"') {
    char ch = c.text[c.at++];
    // The character after a backslash is taken as it stands, so \" does not close the text. It
    // still needs a value of its own.
    if (ch == '\\' && !c.done()) ch = c.text[c.at++];
    std::uint8_t v = input_character_value(ch);
    if (v == 0) return refuse(at, "unknown character " + shown_char(ch) + " in the text");
    out->values.push_back(v);
  }
  if (!c.take('"')) return refuse(at, "a text needs a closing \"");
  return std::nullopt;
}

// Leaves *s untouched when no stream has the name.
bool stream_named(const std::string& name, Stream* s) {
  for (int i = 0; i < kStreamCount; ++i) {
    if (name == schema_detail::kStreamNames[i]) {
      *s = stream_at(i);
      return true;
    }
  }
  return false;
}

std::optional<Refusal> parse_numbers(const LineText& at, Cursor& c, PlainString* out) {
  std::string name = c.identifier();
  if (!stream_named(name, &out->stream)) return refuse(at, "unknown stream " + name);
  // The values are kept as int16, so the type of the stream's first field decides whether numbers
  // may be written for it.
  if (schema_detail::kStreamFields[index_of(out->stream)][0].type != FieldType::int16) {
    return refuse(at, "stream " + name + " has no integer values");
  }
  if (!c.take('{')) return refuse(at, "numbers are written " + name + "{1 0 2}");
  // Spaces are skipped before each test for the brace, so {} gives no values and { 1 0 } gives
  // two. Anything else that is not a number, such as a comma or the end of the field, is refused.
  for (c.skip_blanks(); !c.take('}'); c.skip_blanks()) {
    int v = 0;
    if (!c.number(&v)) return refuse(at, "numbers need a closing }");
    // The range is symmetric: -32768 would fit an int16 but is refused.
    if (v < -32767 || v > 32767) return refuse(at, "number out of the 16-bit range");
    out->values.push_back(static_cast<std::int16_t>(v));
  }
  return std::nullopt;
}

std::optional<Refusal> parse_named(const LineText& at, Cursor& c, const SourceFile& file,
                                   SourceEntry* entry) {
  entry->named = true;
  entry->name = c.identifier();
  // file is the one still being filled by the line reader, so its labels are those declared on
  // earlier lines.
  auto declared = [&](const LabelDeclaration& d) { return d.name == entry->name; };
  if (std::none_of(file.labels.begin(), file.labels.end(), declared)) {
    return refuse(at, "unknown label @" + entry->name + " (declare it above its first use)");
  }
  return std::nullopt;
}

std::optional<Refusal> parse_body(const LineText& at, Cursor& c, const SourceFile& file,
                                  SourceEntry* entry) {
  if (c.take('/')) return parse_phones(at, c, &entry->plain);
  if (c.take('"')) return parse_text(at, c, &entry->plain);
  if (c.take('@')) return parse_named(at, c, file, entry);
  // At the end of the field peek gives '\0', so an empty entry falls through to the refusal below.
  if (std::isalpha(static_cast<unsigned char>(c.peek()))) {
    return parse_numbers(at, c, &entry->plain);
  }
  return refuse(at, "cannot read the entry (/phones/, \"text\", stream{numbers} or @label)");
}

std::optional<Refusal> parse_split(const LineText& at, Cursor& c, std::uint8_t* split) {
  // A dash leaves the split at its default, kNoSplit (255). Written counts stop at 254, so none
  // can be mistaken for it.
  if (c.take('-')) return std::nullopt;
  int v = 0;
  if (!c.number(&v) || v < 0 || v > kMaxKeyLength) {
    return refuse(at, "a split count is a number from 0 to 254, or -");
  }
  *split = static_cast<std::uint8_t>(v);
  return std::nullopt;
}

std::optional<Refusal> parse_splits(const LineText& at, std::string_view text, SourceEntry* entry) {
  Cursor c{text};
  c.skip_blanks();
  if (auto r = parse_split(at, c, &entry->split1)) return r;
  c.skip_blanks();
  // "3" and "3 -" give the same result, split1 = 3 and split2 = 255, while "- 3" sets only split2.
  if (!c.done()) {
    if (auto r = parse_split(at, c, &entry->split2)) return r;
    c.skip_blanks();
  }
  if (!c.done()) return refuse(at, "at most two split counts");
  return std::nullopt;
}

}  // namespace

bool Cursor::take(char c) {
  if (done() || text[at] != c) return false;
  ++at;
  return true;
}

void Cursor::skip_blanks() {
  while (!done() && text[at] == ' ') ++at;
}

// The cursor does not move when the result is empty.
std::string Cursor::identifier() {
  std::size_t start = at;
  auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  if (!done() && !std::isdigit(static_cast<unsigned char>(text[at]))) {
    while (!done() && word_char(text[at])) ++at;
  }
  return std::string(text.substr(start, at - start));
}

bool Cursor::number(int* value) {
  std::size_t start = at;
  bool negative = take('-');
  long long v = 0;
  std::size_t digits = at;
  // Stopping once v passes INT_MAX keeps a long run of digits from overflowing v: 99999999999
  // stops after ten digits, at 9999999999, and is then refused.
  while (!done() && std::isdigit(static_cast<unsigned char>(text[at])) && v <= INT_MAX) {
    v = v * 10 + (text[at++] - '0');
  }
  // Going back to start also gives back the sign, so a lone "-" is left unread.
  if (at == digits || v > INT_MAX) {
    at = start;
    return false;
  }
  *value = static_cast<int>(negative ? -v : v);
  return true;
}

std::optional<Refusal> parse_entry(const LineText& at, std::string_view text,
                                   const SourceFile& file, SourceEntry* entry) {
  std::size_t tab = text.find('\t');
  // Without a TAB, tab is npos and substr keeps the whole text.
  Cursor c{text.substr(0, tab)};
  if (auto r = parse_body(at, c, file, entry)) return r;
  if (entry->plain.values.size() > kMaxEntryValues)
    return refuse(at, "an entry of more than 255 values");
  c.skip_blanks();
  if (!c.done()) return refuse(at, "unexpected text after the entry");
  if (tab == std::string_view::npos) return std::nullopt;
  // Once the TAB is there the first count is required: a TAB with nothing after it is refused.
  return parse_splits(at, text.substr(tab + 1), entry);
}

}  // namespace korvan::lexicon
