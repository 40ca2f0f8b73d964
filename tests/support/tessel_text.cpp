/*
 * Builds a tessel from one line of text and turns its streams back into text. The constructor
 * restarts the runtime, cuts the line into streams and hands each to build_stream, which places
 * the sync marks through place_mark and then fills the gaps through add_token. Named marks are
 * kept in marks_ across streams, which is how one number ties two streams together. The first
 * failure is stored in error_ and ends the building, so a test should look at ok() before it
 * relies on the contents. Both read methods walk from the left end to the right along the links of
 * one stream.
 */
#include "support/tessel_text.h"

#include <cstring>
#include <vector>

#include "tessel/core/access.h"
#include "tessel/core/edit.h"
#include "tessel/core/projection.h"
#include "tessel/core/stack.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/state.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/time/time_expr.h"

namespace korvan::testing {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // The result is a view into the caller's text, as are the items and names cut from it below;
  // nothing is copied until a C string or a message is needed.
  return s;
}

// Items are separated by blanks; "' '" is one item, the blank character.
std::vector<std::string_view> split_items(std::string_view s) {
  std::vector<std::string_view> items;
  std::size_t at = 0;
  while (at < s.size()) {
    // The quoted blank has to be tested before the general case, which would split it into two
    // quote characters. It is recognised only where an item starts, not inside a field list.
    if (s[at] == ' ') {
      ++at;
    } else if (s.substr(at, 3) == "' '") {
      items.push_back(s.substr(at, 3));
      at += 3;
    } else {
      std::size_t end = s.find(' ', at);
      if (end == std::string_view::npos) end = s.size();
      items.push_back(s.substr(at, end - at));
      at = end;
    }
  }
  return items;
}

bool is_mark_item(std::string_view item) {
  // A lone "@" or "@1a" is an ordinary token. Accepting digits only also keeps names from being
  // negative, which leaves -1 free to mean an unnamed mark.
  if (item.size() < 2 || item[0] != '@') return false;
  for (char c : item.substr(1)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int stream_by_name(std::string_view name) {
  for (int i = 0; i < kStreamCount; ++i) {
    if (name == get_stream_name(stream_at(i))) return i;
  }
  return -1;
}

int field_by_name(Stream s, std::string_view name) {
  for (int f = 0; f < get_field_count(s); ++f) {
    if (name == get_field_name(s, f)) return f;
  }
  return -1;
}

// The value of field f written as text, in the field's own type; false when it names none.
// Enumerated values are matched exactly, so "G" is the phone and never "GAP".
bool parse_value(Stream s, int f, std::string_view text, std::uint8_t (&out)[8]) {
  if (text == "' '") text = " ";
  const FieldDescriptor& d = stream_descriptor(s).fields[f];
  // An enumerated value is stored as its index in value_names, in one byte for enum8 and in two
  // for the other enumerated types.
  if (d.value_count > 0) {
    for (int v = 0; v < d.value_count; ++v) {
      if (text != d.value_names[v]) continue;
      if (d.type == FieldType::enum8) {
        out[0] = static_cast<std::uint8_t>(v);
      } else {
        auto v16 = static_cast<std::int16_t>(v);
        std::memcpy(out, &v16, sizeof v16);
      }
      return true;
    }
    return false;
  }
  // parse_field_value needs a terminated string, which a view into the line is not. The value is
  // copied to out while this string still exists.
  std::string copy(text);
  const char* canonical = nullptr;
  const void* value = nullptr;
  if (!parse_field_value(s, f, copy.c_str(), &canonical, &value)) return false;
  std::memcpy(out, value, field_width(d.type));
  return true;
}

}  // namespace

void reset_tessel_runtime() {
  clear_abort();
  memory_init();
  install_machine_hooks();
  install_time_evaluators();
  reset_machine_state();
  reset_rule_vars();
  reset_rule_state();
}

// A bad line does not throw; streams built before the failure stay in the tessel. Because the
// runtime restarts here, marks obtained from an earlier TesselText must no longer be used. The
// line is cut at every '|', so no token can contain that character, whereas only the first ':' of
// a part counts.
TesselText::TesselText(std::string_view line) {
  reset_tessel_runtime();
  while (!line.empty() && ok()) {
    std::size_t bar = line.find('|');
    std::string_view part = trim(line.substr(0, bar));
    line = bar == std::string_view::npos ? std::string_view() : line.substr(bar + 1);
    std::size_t colon = part.find(':');
    if (colon == std::string_view::npos) {
      fail("no stream name in \"" + std::string(part) + "\"");
      break;
    }
    int s = stream_by_name(trim(part.substr(0, colon)));
    if (s < 0) {
      fail("no stream \"" + std::string(part.substr(0, colon)) + "\"");
      break;
    }
    // The result can be ignored: each false return has gone through fail, so the loop condition
    // sees it.
    build_stream(stream_at(s), part.substr(colon + 1));
  }
}

bool TesselText::fail(std::string message) {
  // Only the first message is kept. Returning false lets callers report and leave in one
  // statement.
  if (error_.empty()) error_ = std::move(message);
  return false;
}

// First every mark of the stream in order, then the tokens between them.
bool TesselText::build_stream(Stream s, std::string_view text) {
  // need_mark says that the next token still lacks a mark on its left. For "@1 c h @2", c uses @1,
  // h gets a new unnamed mark, and @2 closes the list: three marks around two tokens.
  std::vector<std::string_view> items = split_items(text);
  std::vector<SyncMark*> marks;
  std::vector<std::string_view> tokens;  // tokens[i] lies between marks[i] and marks[i + 1]
  SyncMark* last = tessel_left();
  bool need_mark = true;
  for (std::string_view item : items) {
    if (is_mark_item(item)) {
      last = place_mark(s, std::stoi(std::string(item.substr(1))), last);
      if (last == nullptr) return false;
      // Two marks in a row have no token between them. The empty entry keeps tokens[i] lined up
      // with marks[i], and the loop at the end skips it.
      if (!need_mark) tokens.push_back({});
      marks.push_back(last);
      need_mark = false;
      continue;
    }
    if (need_mark) {
      // A token that opens the stream hangs on the tessel's left end; one that follows another
      // token gets an unnamed mark.
      last = marks.empty() ? tessel_left() : place_mark(s, -1, last);
      if (last == nullptr) return false;
      marks.push_back(last);
    }
    tokens.push_back(item);
    need_mark = true;
  }
  // The last token has no mark on its right yet, so the right end serves. A stream without items
  // adds nothing.
  if (need_mark && !tokens.empty()) marks.push_back(tessel_right());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].empty()) continue;
    if (!add_token(s, marks[i], marks[i + 1], tokens[i])) return false;
  }
  return true;
}

// The mark named id (-1: a new unnamed one), made defined in s right after `after`.
SyncMark* TesselText::place_mark(Stream s, int id, SyncMark* after) {
  auto found = id >= 0 ? marks_.find(id) : marks_.end();
  // The mark already exists, usually from another stream, so it is projected into this one instead
  // of made anew. This fails if it cannot stand to the right of the previous mark.
  if (found != marks_.end()) {
    if (!project_after(found->second, after, s)) {
      fail("cannot place @" + std::to_string(id) + " in " + get_stream_name(s));
      return nullptr;
    }
    return found->second;
  }
  SyncMark* m = vnew_sync(s, Link(after), right_link(after, s));
  if (m == nullptr) {
    fail("cannot make a mark");
    return nullptr;
  }
  if (id >= 0) marks_[id] = m;
  return m;
}

bool TesselText::add_token(Stream s, SyncMark* a, SyncMark* b, std::string_view item) {
  std::string_view name = item;
  std::string_view fields;
  std::size_t open = item.find('(');
  // A parenthesis at the very start belongs to the name, so "(" can itself be a token.
  // "t(stress=stress0)" splits into the name "t" and the fields "stress=stress0".
  if (item.size() > 2 && open != std::string_view::npos && open > 0 && item.back() == ')') {
    name = item.substr(0, open);
    fields = item.substr(open + 1, item.size() - open - 2);
  }
  std::uint8_t value[8] = {};
  if (!parse_value(s, 0, name, value)) {
    return fail("\"" + std::string(name) + "\" is no value of " + get_stream_name(s));
  }
  TypedRef ref{value, static_cast<std::int16_t>(stream_descriptor(s).fields[0].type), 0};
  if (!vnew_token(s, a, b, ref)) return fail("cannot make a token");
  // The token is made with field 0 alone. It is now the right neighbour of a, and the remaining
  // fields are written straight into its record at their offsets.
  std::uint8_t* data = token_data(right_link(a, s).token());
  while (!fields.empty()) {
    std::size_t comma = fields.find(',');
    std::string_view pair = fields.substr(0, comma);
    fields = comma == std::string_view::npos ? std::string_view() : fields.substr(comma + 1);
    std::size_t eq = pair.find('=');
    int f = eq == std::string_view::npos ? -1 : field_by_name(s, pair.substr(0, eq));
    std::uint8_t field_value[8] = {};
    // The test of f comes first because parse_value uses it as an index, and because a pair
    // without '=' has no value to cut out.
    if (f < 0 || !parse_value(s, f, pair.substr(eq + 1), field_value)) {
      return fail("bad field \"" + std::string(pair) + "\"");
    }
    const FieldDescriptor& d = stream_descriptor(s).fields[f];
    std::memcpy(data + d.offset, field_value, field_width(d.type));
  }
  return true;
}

SyncMark* TesselText::mark(int n) const {
  auto found = marks_.find(n);
  return found == marks_.end() ? nullptr : found->second;
}

int TesselText::name_of(const SyncMark* m) const {
  // Searches by pointer, as the map is keyed by number; -1 stands for an unnamed mark.
  for (const auto& [id, mark] : marks_) {
    if (mark == m) return id;
  }
  return -1;
}

std::string TesselText::read(Stream s, bool with_marks) const {
  std::string out;
  auto add = [&out](const std::string& text) {
    if (!out.empty()) out += ' ';
    out += text;
  };
  // The two ends are never shown, even with marks: "a b" alone on a stream reads back as "a . b".
  SyncMark* m = tessel_left();
  while (m != nullptr && m != tessel_right()) {
    if (with_marks && m != tessel_left()) {
      int id = name_of(m);
      add(id >= 0 ? "@" + std::to_string(id) : ".");
    }
    Link next = right_link(m, s);
    if (next.is_token()) {
      Token* t = next.token();
      std::string text = format_record_field(s, token_data(t), 0);
      add(text);
      // A token's right side is the next mark, so the walk goes from mark to mark whether or not a
      // token lies between.
      m = t->right;
    } else {
      m = next.mark();
    }
  }
  return out;
}

std::string TesselText::read(Stream s, Field f) const {
  std::string out;
  SyncMark* m = tessel_left();
  while (m != nullptr && m != tessel_right()) {
    Link next = right_link(m, s);
    if (!next.is_token()) {
      m = next.mark();
      continue;
    }
    if (!out.empty()) out += ' ';
    out += format_record_field(s, token_data(next.token()), index_of(f));
    m = next.token()->right;
  }
  return out;
}

}  // namespace korvan::testing
