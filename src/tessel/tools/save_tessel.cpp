// Writing the saved tessel file (the layout is in saved_file_format.h).
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "tessel/core/edit.h"
#include "tessel/core/marks.h"
#include "tessel/io/error.h"
#include "tessel/tools/named_pointers.h"
#include "tessel/tools/saved_file.h"
#include "tessel/tools/saved_file_format.h"

namespace korvan {
namespace {

using namespace saved_file;

constexpr const char* kTag = "TESLIO";

// No error state is kept: a fault is reported and writing goes on, so one save may report several
// times.
struct Writer {
  std::FILE* file;
  const char* name;

  void fault() { report_error(kTag, "Error while saving the tessel to %s", name); }
  void bytes(const void* data, std::size_t n) {
    if (std::fwrite(data, 1, n, file) != n) fault();
  }
  void byte(int b) {
    const auto c = static_cast<std::uint8_t>(b);
    bytes(&c, 1);
  }
  void int16(int v) {
    // The reader would take 19500 for -500, so such a value is reported, yet still written to keep
    // the items after it in place.
    if (!survives_reading(v)) fault();
    const auto u = static_cast<std::uint16_t>(v);
    const std::uint8_t two[2] = {static_cast<std::uint8_t>(u >> 8),
                                 static_cast<std::uint8_t>(u & 0xFF)};
    bytes(two, 2);
  }
  // The extra byte is the closing NUL, by which the reader finds the end of the string.
  void string(const char* s) { bytes(s, std::strlen(s) + 1); }
  void real(double x) {
    // A GAP stays an empty string, which the reader turns back into kGapReal.
    char text[32] = "";
    // Enough digits to read back the same double; the reader takes any form that %lg reads.
    if (x != kGapReal) std::snprintf(text, sizeof text, "%.17g", x);
    string(text);
  }
};

// The reader compares these items one by one with its own schema, so their order and widths must
// match read_header, read_schema and read_fields.
void write_schema(Writer& w) {
  w.string("");
  w.int16(0);
  w.int16(1);
  w.int16(0);
  for (int i = 0; i < kStreamCount; ++i) {
    const Stream s = stream_at(i);
    const StreamDescriptor& d = stream_descriptor(s);
    w.string(d.name);
    w.int16(d.field_count);
    w.byte(is_nonseq_stream(s) ? 1 : 0);
    for (int f = 0; f < d.field_count; ++f) {
      w.string(d.fields[f].name);
      w.int16(static_cast<int>(d.fields[f].type));
      w.int16(d.fields[f].value_count);
      w.int16(d.fields[f].gap_allowed);
    }
  }
}

// The names of the running procedure's pointer variables that hold m, after tag; nothing when
// there are none.
void write_names(Writer& w, std::uint8_t tag, const SyncMark* m) {
  // The tag is held back until a first name is found. The closing empty string depends on it too,
  // since without a tag the reader would not be in a name list.
  bool any = false;
  const int n = named_slot_count(PointerScope::procedure);
  for (int slot = 0; slot < n; ++slot) {
    const PointerVar* v = named_slot_pointer(PointerScope::procedure, slot);
    if (v == nullptr || v->mark != m) continue;
    if (!any) w.byte(tag);
    any = true;
    w.string(named_slot_name(PointerScope::procedure, slot));
  }
  if (any) w.string("");
}

// The nearest streams below and above the section in which m is defined.
void write_neighbours(Writer& w, const SyncMark* m, int section) {
  // For a mark defined in streams 0, 3 and 5, section 3 writes 0 and 5, section 0 writes -2 and 3,
  // and the spine section writes -1 and 0. The reader refuses a spine mark whose lower is not -1,
  // and a stream mark whose lower is -1 or not below its section.
  int lower = section == kSpineSection ? kNone : kInSpineOnly;
  int higher = kNone;
  for (int i = 0; i < kStreamCount; ++i) {
    if (!is_defined(m, stream_at(i))) continue;
    // Lower keeps the last hit before the section, higher the first one after it, so the loop has
    // to run through the streams without stopping early.
    if (i < section) lower = i;
    if (i > section && higher == kNone) higher = i;
  }
  w.byte(lower);
  w.byte(higher);
}

void write_mark(Writer& w, const SyncMark* m, int section) {
  w.byte(kMark);
  const int number = sync_number(m);
  // The reader keeps only the low 14 bits: 16385 would come back as 1 and could be confused with
  // another mark.
  if (number > kMarkNumberMask) w.fault();
  w.int16(number);
  write_neighbours(w, m, section);
  // Flags and names are written once, in the spine section, where the reader creates the mark. The
  // names come last because they are bound to the mark read just before them.
  if (section != kSpineSection) return;
  w.byte(is_nonsequential(m) ? 1 : 0);
  w.byte(is_single_stream(m) ? 1 : 0);
  w.byte(is_nonseq_only(m) ? 1 : 0);
  write_names(w, kMarkNames, m);
}

void write_token(Writer& w, Stream s, const Token* t) {
  const StreamDescriptor& d = stream_descriptor(s);
  w.byte(kToken);
  // Fields go out in descriptor order without names or lengths; the reader relies on the schema to
  // know how many bytes come next.
  const std::uint8_t* data = token_data(t);
  for (int f = 0; f < d.field_count; ++f) {
    const FieldDescriptor& fd = d.fields[f];
    const std::uint8_t* at = data + fd.offset;
    if (fd.type == FieldType::real) {
      double x;
      std::memcpy(&x, at, sizeof x);
      w.real(x);
    } else if (fd.type == FieldType::enum8) {
      w.byte(*at);
    } else {
      std::int16_t v;
      std::memcpy(&v, at, sizeof v);
      w.int16(v);
    }
  }
}

// The marks in spine order; marks that are on no spine (without spine mode) follow in the order
// the streams meet them.
std::vector<const SyncMark*> marks_in_order() {
  const TesselState& t = tessel_state();
  std::vector<const SyncMark*> marks;
  // Seeding the set with both ends keeps them out of the list; the reader has its own ends before
  // the first section.
  std::unordered_set<const SyncMark*> seen{t.left, t.right};
  for (const SyncMark* m = t.left->spine_right; m != nullptr && m != t.right; m = m->spine_right) {
    if (seen.insert(m).second) marks.push_back(m);
  }
  for (int i = 0; i < kStreamCount; ++i) {
    for (const SyncMark* m = next_sync(t.left, stream_at(i)); m != nullptr && m != t.right;
         m = next_sync(m, stream_at(i))) {
      if (seen.insert(m).second) marks.push_back(m);
    }
  }
  return marks;
}

// The spine section must come first, because a stream section only refers to marks by number and
// the reader looks them up among those already created.
void write_sections(Writer& w) {
  const TesselState& t = tessel_state();
  w.byte(kSection);
  w.int16(kSpineSection);
  for (const SyncMark* m : marks_in_order()) write_mark(w, m, kSpineSection);
  for (int i = 0; i < kStreamCount; ++i) {
    const Stream s = stream_at(i);
    w.byte(kSection);
    w.int16(i);
    // The walk alternates as the links do: a token leads to its right mark, and a mark to whatever
    // follows it in this stream, token or mark. It stops at ^right, which is not written.
    for (Link at = right_link(t.left, s); !at.is_null() && at.mark() != t.right;) {
      if (const Token* token = at.token()) {
        write_token(w, s, token);
        at = token->right;
      } else {
        write_mark(w, at.mark(), i);
        at = right_link(at.mark(), s);
      }
    }
  }
  // These names sit inside the last stream's section, before the end tag. The reader binds them to
  // its ends, whatever item it read last.
  write_names(w, kLeftNames, t.left);
  write_names(w, kRightNames, t.right);
  w.byte(kEnd);
}

}  // namespace

void save_tessel(const char* file_name) {
  std::FILE* file = std::fopen(file_name, "wb");
  if (file == nullptr) {
    report_error(kTag, "Can't open the file \"%s\" for saving the tessel", file_name);
    return;
  }
  Writer w{file, file_name};
  write_schema(w);
  write_sections(w);
  // Buffered bytes may reach the disk only here, so a full disk can first show up as a failed
  // close.
  if (std::fclose(file) != 0) w.fault();
  if (tessel_state().projection) vcheck(false);
}

}  // namespace korvan
