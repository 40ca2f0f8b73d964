// Reading the saved tessel file (the layout is in saved_file_format.h).
//
// The spine section creates the marks, in spine order; every stream section then finds each of its
// marks by number and appends it, and its tokens, at the stream's right end. Everything read is
// checked against the schema and against what has been built so far: a mark joins a stream once
// (and, with the spine, in spine order), a token lies between a mark and the next one, an
// enumerated value is one of its field's values. A file that breaks any of this is refused as
// unreadable, and the tessel is left empty, so no file can leave a half-built or inconsistent
// tessel behind.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "tessel/core/edit.h"
#include "tessel/core/marks.h"
#include "tessel/io/error.h"
#include "tessel/io/message_pump.h"
#include "tessel/machine/state.h"
#include "tessel/tools/named_pointers.h"
#include "tessel/tools/saved_file.h"
#include "tessel/tools/saved_file_format.h"

namespace korvan {
namespace {

using namespace saved_file;

constexpr const char* kTag = "TESLIO";

// Codes of the "unreadable" report.
enum Unreadable : int {
  kLongString = 1,
  kNoSection = 3,
  kAfterEnd = 4,
  kWrongSection = 5,
  kUnknownMark = 6,
  kMarkTwice = 7,  // the spine section names a mark number twice
  kMisplaced = 8,  // an item that cannot stand where it stands
  kNoEnd = 9,
  kHeaderString = 10,
};

// What a short read was reading.
enum ReadKind : int { kReadInt16 = 1, kReadByte = 2, kReadFieldByte = 3, kReadString = 4 };

struct Reader {
  Reader(std::FILE* f, const char* n) : file(f), name(n) {}
  std::FILE* file;
  const char* name;
  char text[kMaxString + 1] = {};
  std::unordered_map<int, SyncMark*> marks;        // by masked number
  std::unordered_map<const SyncMark*, int> place;  // on the spine, from 1
  Stream stream = Stream::inp;
  bool spine = true;  // in the spine section
  Link current;       // the section's last item
  bool ended = false;
  bool failed = false;  // once set, every read gives 0 and nothing more is built

  bool fail() { return !(failed = true); }
  bool unreadable(int code) {
    if (failed) return false;
    report_error(kTag, "The saved tessel file \"%s\" (%d) is unreadable", name, code);
    return fail();
  }
  bool short_read(int what) {
    report_error(kTag, "Can't read saved tessel \"%s\" (%d %d %d (%s) %d %ld)", name, what,
                 std::feof(file), errno, "", std::ferror(file), std::ftell(file));
    return fail();
  }
  bool wrong(const char* what) {
    if (failed) return false;
    report_error(kTag, "The saved tessel file \"%s\" is for a tessel with the wrong %s", name,
                 what);
    return fail();
  }
  std::uint8_t byte(int what = kReadByte) {
    if (failed) return 0;
    const int c = std::fgetc(file);
    if (c == EOF) return short_read(what), 0;
    return static_cast<std::uint8_t>(c);
  }
  std::int16_t int16() {
    const std::uint8_t high = byte(kReadInt16);
    const std::uint8_t low = byte(kReadInt16);
    return decode_int16(static_cast<std::uint16_t>(high << 8 | low));
  }
  const char* string() {
    text[0] = '\0';
    for (int n = 0; !failed; ++n) {
      const std::uint8_t c = byte(kReadString);
      text[n] = static_cast<char>(c);
      if (c == 0) return text;
      if (n == kMaxString) unreadable(kLongString);
    }
    text[0] = '\0';
    return text;
  }
};

void read_header(Reader& r) {
  if (r.string()[0] != '\0') r.unreadable(kHeaderString);
  const int expected[] = {0, 1, 0};
  for (int i = 0; i < 3; ++i) {
    if (r.int16() != expected[i]) r.unreadable(kHeaderString + 1 + i);
  }
}

bool read_fields(Reader& r, const StreamDescriptor& d) {
  for (int f = 0; f < d.field_count && !r.failed; ++f) {
    const FieldDescriptor& fd = d.fields[f];
    r.string();
    if (r.int16() != static_cast<int>(fd.type)) return r.wrong("field type");
    if (r.int16() != fd.value_count) return r.wrong("# field values");
    if (r.int16() != fd.gap_allowed) return r.wrong("name valued");
  }
  return !r.failed;
}

void read_schema(Reader& r) {
  for (int i = 0; i < kStreamCount && !r.failed; ++i) {
    const Stream s = stream_at(i);
    const StreamDescriptor& d = stream_descriptor(s);
    r.string();
    if (r.int16() != d.field_count) return void(r.wrong("# fields"));
    const std::uint8_t nonseq = r.byte();
    if (nonseq > 1) return void(r.wrong("nonseq"));
    set_nonseq_stream(s, nonseq == 1);
    select_stream(s);
    if (!read_fields(r, d)) return;
  }
}

// Links x (a mark, or a token) after the section's last item, before ^right.
void append(Reader& r, Link x) {
  const Stream s = r.stream;
  SyncMark* right = tessel_state().right;
  if (SyncMark* m = r.current.mark()) {
    set_right_link(m, s, x);
  } else {
    r.current.token()->right = x.mark();
  }
  if (SyncMark* m = x.mark()) {
    set_left_link(m, s, r.current);
    set_right_link(m, s, right);
  } else {
    x.token()->left = r.current.mark();
    x.token()->right = right;
  }
  set_left_link(right, s, x);
  r.current = x;
}

void create_mark(Reader& r, int key) {
  const std::uint8_t flags[3] = {r.byte(), r.byte(), r.byte()};
  if (r.failed) return;
  if (r.marks.count(key) != 0) return void(r.unreadable(kMarkTwice));
  SyncMark* m = alloc_sync_mark();
  if (m == nullptr) return void(r.fail());
  m->flags = 0;
  if (flags[0] != 0) set_nonsequential(m);
  if (flags[1] != 0) set_single_stream(m);
  if (flags[2] != 0) set_nonseq_only(m);
  r.marks[key] = m;
  r.place[m] = static_cast<int>(r.place.size()) + 1;
  if (tessel_state().spine_mode) spine_insert_before(m, tessel_state().right);
  r.current = m;
}

// Only a mark of the spine section that is defined in the stream below and not yet in this
// stream; with the spine, only after the stream's last mark in spine order, so that every stream
// agrees with the spine.
void add_mark(Reader& r, int key, int lower) {
  const auto found = r.marks.find(key);
  if (found == r.marks.end()) return void(r.unreadable(kUnknownMark));
  SyncMark* m = found->second;
  if (lower >= 0 && !is_defined(m, stream_at(lower))) return void(r.unreadable(kUnknownMark));
  const SyncMark* last = r.current.is_mark() ? r.current.mark() : r.current.token()->left;
  const int after = last == tessel_state().left ? 0 : r.place[last];
  const bool disordered = tessel_state().spine_mode && r.place[m] <= after;
  if (is_defined(m, r.stream) || disordered) return void(r.unreadable(kMisplaced));
  m->defined |= stream_bit(r.stream);
  append(r, m);
}

void read_mark(Reader& r) {
  const int key = r.int16() & kMarkNumberMask;
  const auto lower = static_cast<std::int8_t>(r.byte());
  r.byte();  // higher: the reader finds marks through the streams below
  if (r.failed) return;
  const int section = r.spine ? kSpineSection : index_of(r.stream);
  if (r.spine != (lower == kNone) || (!r.spine && (lower < kInSpineOnly || lower >= section))) {
    return void(r.unreadable(kMisplaced));
  }
  r.spine ? create_mark(r, key) : add_mark(r, key, lower);
}

void read_field(Reader& r, Stream s, int f, std::uint8_t* record) {
  const FieldDescriptor& fd = stream_descriptor(s).fields[f];
  std::uint8_t* at = record + fd.offset;
  if (fd.type == FieldType::real) {
    const char* text = r.string();
    double x = kGapReal;
    char* end = nullptr;
    if (text[0] != '\0') x = std::strtod(text, &end);
    if (text[0] != '\0' && *end != '\0') r.unreadable(kMisplaced);
    std::memcpy(at, &x, sizeof x);
  } else if (fd.type == FieldType::enum8) {
    *at = r.byte(kReadFieldByte);
    if (*at >= fd.value_count) r.unreadable(kMisplaced);
  } else {
    const std::int16_t v = r.int16();
    if (fd.type == FieldType::enum16 && (v < 0 || v >= fd.value_count)) r.unreadable(kMisplaced);
    std::memcpy(at, &v, sizeof v);
  }
}

void read_token(Reader& r) {
  const Stream s = r.stream;
  const StreamDescriptor& d = stream_descriptor(s);
  if (r.spine || !r.current.is_mark() || r.current.mark() == tessel_state().right) {
    return void(r.unreadable(kMisplaced));
  }
  std::uint8_t record[kMaxRecordSize] = {};
  for (int f = 0; f < d.field_count; ++f) read_field(r, s, f, record);
  if (r.failed) return;
  Token* t = alloc_token(s);
  if (t == nullptr) return void(r.fail());
  append(r, t);
  set_token_value(s, token_data(t), record + d.fields[0].offset);
  for (int f = 1; f < d.field_count; ++f) d.setters[f](token_data(t), record + d.fields[f].offset);
}

void bind_names(Reader& r, SyncMark* m, bool globals_first) {
  if (m == nullptr) return void(r.unreadable(kMisplaced));
  const PointerScope first = globals_first ? PointerScope::global : PointerScope::procedure;
  const PointerScope second = globals_first ? PointerScope::procedure : PointerScope::global;
  for (const char* name = r.string(); name[0] != '\0'; name = r.string()) {
    PointerVar* v = find_named_pointer(first, name);
    if (v == nullptr) v = find_named_pointer(second, name);
    if (v != nullptr) v->mark = m;
  }
}

// Reads one section's items, up to the next section or the end tag.
void read_items(Reader& r) {
  const TesselState& t = tessel_state();
  while (!r.failed) {
    const std::uint8_t tag = r.byte();
    if (r.failed) break;
    switch (tag) {
      case kSection:
        return;
      case kEnd:
        r.ended = true;
        return;
      case kMark:
        read_mark(r);
        break;
      case kToken:
        read_token(r);
        break;
      case kMarkNames:
      case kGlobalMarkNames:
        bind_names(r, r.current.mark(), tag == kGlobalMarkNames);
        break;
      case kLeftNames:
      case kGlobalLeftNames:
        bind_names(r, t.left, tag == kGlobalLeftNames);
        break;
      case kRightNames:
      case kGlobalRightNames:
        bind_names(r, t.right, tag == kGlobalRightNames);
        break;
      default:
        break;  // not a tag: skipped
    }
  }
}

void read_sections(Reader& r) {
  if (r.byte() != kSection) return void(r.unreadable(kNoSection));
  for (int section = kSpineSection; section < kStreamCount && !r.failed; ++section) {
    if (section == -1) continue;
    if (r.ended) return void(r.unreadable(kAfterEnd));
    if (r.int16() != section) return void(r.unreadable(kWrongSection));
    r.spine = section == kSpineSection;
    r.stream = r.spine ? Stream::inp : stream_at(section);
    r.current = tessel_state().left;
    read_items(r);
    pump_messages();
  }
  if (!r.ended) return void(r.unreadable(kNoEnd));
  for (const auto& [key, m] : r.marks) {
    if (m->defined == 0) return void(r.unreadable(kMisplaced));
  }
}

void unbind_procedure_pointers() {
  const int n = named_slot_count(PointerScope::procedure);
  for (int slot = 0; slot < n; ++slot) {
    if (PointerVar* v = named_slot_pointer(PointerScope::procedure, slot)) v->mark = nullptr;
  }
}

// An empty tessel whose end variables hold its ends, and no other global or named procedure
// pointer holding a mark: the reset has freed every mark they could hold, and the file binds
// again only those it names.
void start_empty() {
  tessel_reset(false);
  GlobalVars& g = machine_state().globals;
  for (int i = 0; i < g.pointer_count; ++i) {
    if (g.pointers[i] != g.tessel_start && g.pointers[i] != g.tessel_end) {
      g.pointers[i]->mark = nullptr;
    }
  }
  if (g.tessel_start != nullptr) g.tessel_start->mark = tessel_state().left;
  if (g.tessel_end != nullptr) g.tessel_end->mark = tessel_state().right;
  unbind_procedure_pointers();
}

}  // namespace

int restore_tessel(const char* file_name) {
  std::FILE* file = std::fopen(file_name, "rb");
  if (file == nullptr) {
    return report_error(kTag, "Can't open file \"%s\" to restore the tessel", file_name);
  }
  TesselState& t = tessel_state();
  const TesselState before = t;
  Reader r(file, file_name);
  read_header(r);
  if (!r.failed) start_empty();
  read_schema(r);
  read_sections(r);
  std::fclose(file);
  if (r.failed) {
    t.nonseq_streams = before.nonseq_streams;
    std::copy(std::begin(before.selection), std::end(before.selection), t.selection);
    t.selection_count = before.selection_count;
    start_empty();
    return 0;
  }
  t.empty = false;
  return 1;
}

}  // namespace korvan
