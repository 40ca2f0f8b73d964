// Reading one lexicon file: comments and empty lines are skipped, "@name [= n]" lines of a
// dictionary declare labels, every other line is a key (and, in a dictionary, a TAB and its
// entry).
#include <cctype>
#include <cstdio>
#include <string>

#include "lexicon_parse.h"
#include "lexicon_source.h"
#include "tessel/core/symbols.h"

namespace korvan::lexicon {
namespace {

// Walks a file's text line by line and appends what it finds to one SourceFile. That same
// SourceFile is the context for later lines: an entry that uses a label is checked against the
// declarations gathered so far, so the order of lines matters. The first character of a line and
// the presence of a TAB decide how it is read. Characters become value indices through a lookup in
// which 0 means unknown. The first Refusal ends the walk and leaves the SourceFile partly filled.
std::optional<Refusal> refuse(const LineText& at, std::string message) {
  return Refusal{at.file, at.line, std::move(message)};
}

// "@name" or "@name = n", with the text after the '@'.
std::optional<Refusal> parse_declaration(const LineText& at, std::string_view text,
                                         SourceFile* out) {
  Cursor c{text};
  LabelDeclaration d{.name = c.identifier(), .fixed = 0, .line = at.line};
  if (d.name.empty()) return refuse(at, "a label declaration needs a name: @name");
  c.skip_blanks();
  if (c.take('=')) {
    c.skip_blanks();
    // A written 0 is refused because fixed = 0 stands for no number given: "@x = 7" stores 7, "@x"
    // keeps 0.
    if (!c.number(&d.fixed) || d.fixed < 1 || d.fixed > kMaxLabel) {
      return refuse(at, "label @" + d.name + " needs a number from 1 to 32767");
    }
    c.skip_blanks();
  }
  if (!c.done()) return refuse(at, "unexpected text after the label declaration");
  out->labels.push_back(d);
  return std::nullopt;
}

std::optional<Refusal> parse_key_line(const LineText& at, std::string_view text, SourceFile* out) {
  SourceEntry entry;
  entry.line = at.line;
  std::size_t tab = text.find('\t');
  std::string_view key_text = text.substr(0, tab);
  if (auto r = parse_key(at, key_text, &entry.key)) return r;
  if (!out->translation) {
    if (tab != std::string_view::npos) return refuse(at, "a word set holds keys only (a TAB)");
  } else {
    if (tab == std::string_view::npos) return refuse(at, "key without an entry (no TAB)");
    // *out is passed for its labels; the entry joins it only below, once the whole line has been
    // accepted.
    if (auto r = parse_entry(at, text.substr(tab + 1), *out, &entry)) return r;
  }
  out->entries.push_back(std::move(entry));
  return std::nullopt;
}

std::optional<Refusal> parse_line(const LineText& at, std::string_view text, SourceFile* out) {
  // The text is read in binary mode, so a CRLF line still ends in \r here, which would otherwise
  // count as part of its last field.
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  // A key that starts with # has to be written \#, or its line is skipped.
  if (text.empty() || text.front() == '#') return std::nullopt;
  // The TAB tells a dictionary key that starts with @ from a declaration. In a word set such a
  // line is read as a key.
  if (out->translation && text.front() == '@' && text.find('\t') == std::string_view::npos) {
    return parse_declaration(at, text.substr(1), out);
  }
  return parse_key_line(at, text, out);
}

}  // namespace

std::string Refusal::text() const {
  if (line == 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ": " + message;
}

// The length limit counts values after escapes: \#a is three characters of text but two bytes of
// key. Nothing is trimmed, so a space is looked up like other characters.
std::optional<Refusal> parse_key(const LineText& at, std::string_view text, std::string* key) {
  key->clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\') {
      if (++i == text.size()) return refuse(at, "a backslash ends the key");
      c = text[i];
    }
    std::uint8_t v = input_character_value(c);
    // Refusing 0 also keeps zero bytes out of the key, which the compiled form ends with a zero.
    if (v == 0) return refuse(at, "unknown character " + shown_char(c) + " in the key");
    key->push_back(static_cast<char>(v));
  }
  if (key->empty()) return refuse(at, "empty key");
  if (key->size() > kMaxKeyLength) return refuse(at, "key longer than 254 characters");
  return std::nullopt;
}

std::uint8_t input_character_value(char c) {
  for (int v = 1; v < kInpCharCount; ++v) {
    if (kInpNames[v][0] == c && kInpNames[v][1] == '\0') return static_cast<std::uint8_t>(v);
  }
  return 0;
}

std::string shown_char(char c) {
  if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
  // Four characters and the terminator fit, given the cast: a negative char would otherwise print
  // as 0xFFFFFFC3 instead of 0xC3.
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(c));
  return code;
}

std::optional<Refusal> parse_source(std::string_view path, std::string_view text, bool translation,
                                    SourceFile* out) {
  out->path = std::string(path);
  out->translation = translation;
  // at refers to out->path instead of copying it, so the path has to be set first.
  LineText at{out->path, 0};
  while (!text.empty()) {
    ++at.line;
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A final newline leaves text empty and adds no extra line; a last line without one is still
    // read.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (auto r = parse_line(at, line, out)) return r;
  }
  return std::nullopt;
}

}  // namespace korvan::lexicon
