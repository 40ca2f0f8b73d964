// Frame generation walks the point A forwards through the time stream in steps of the frame
// duration. For every parameter stream it keeps the stream's marks that bracket A (the tables of
// interpolation.h) and moves them only as far as A has moved since the last frame, so each mark
// is passed once; while A stays inside one time-stream token and the brackets stay put, the
// plateau values of the last frame are written again without being computed.
#include <cstdio>
#include <new>
#include <string>

#include "tessel/core/marks.h"
#include "tessel/core/projection.h"
#include "tessel/io/error.h"
#include "tessel/io/logical_file.h"
#include "tessel/io/message_pump.h"
#include "tessel/time/time_expr.h"
#include "tessel/tools/generate.h"

namespace korvan {
namespace {

constexpr const char* kTag = "Generate";
constexpr int kReportedMarks = 10;

// One entry of the parameter list.
struct Param {
  Stream stream;
  const std::uint8_t* fields;
  int count;
};

// An entry that names a stream and fields of the schema.
bool valid_entry(const std::vector<std::uint8_t>& list, std::size_t at) {
  if (at + 2 > list.size() || at + 2 + list[at + 1] > list.size()) return false;
  if (list[at] >= kStreamCount) return false;
  for (std::size_t i = at + 2; i < at + 2 + list[at + 1]; ++i) {
    if (list[i] >= field_count(stream_at(list[at]))) return false;
  }
  return true;
}

// Calls fn(Param) for each list entry; false when an entry is cut short or names what the schema
// does not have, or when fn returns false.
template <class Fn>
bool for_each_param(const std::vector<std::uint8_t>& list, Fn fn) {
  if (list.empty()) return true;
  std::size_t at = 1;
  for (int p = 0; p < list[0]; ++p) {
    if (!valid_entry(list, at)) return false;
    if (!fn(Param{stream_at(list[at]), &list[at + 2], list[at + 1]})) return false;
    at += 2 + list[at + 1];
  }
  return true;
}

bool settings_complete(const GenerateSpec& settings) {
  const std::uint8_t set = settings.set != nullptr ? *settings.set : 0;
  if ((set & kFrameDurSet) == 0 || settings.frame_dur <= 0) {
    return report_error(kTag, "The frame duration is not initialized") != 0;
  }
  // A stream number from a command operand may name no stream of the schema.
  if ((set & kTimeStreamSet) == 0 || index_of(settings.time_stream) >= kStreamCount) {
    return report_error(kTag, "The time stream is not initialized") != 0;
  }
  if ((set & kParamListSet) == 0) {
    return report_error(kTag, "The parameter list is not initialized") != 0;
  }
  return true;
}

bool prepare_tables(GenerationTables& t) {
  if (!t.allocated()) {
    try {
      t.bracket_left.resize(kStreamCount);
      t.bracket_right.resize(kStreamCount);
      t.target_to_target.resize(kStreamCount);
      t.target_to_point.resize(kStreamCount);
      t.point_to_target.resize(kStreamCount);
    } catch (const std::bad_alloc&) {
      t = GenerationTables{};
      return report_error("TSTIME", "Internal error vgen malloc") != 0;
    }
  }
  for (int s = 0; s < kStreamCount; ++s) {
    t.bracket_left[s] = t.bracket_right[s] = nullptr;
    duration_cache_init(t.target_to_target[s]);
    duration_cache_init(t.target_to_point[s]);
    duration_cache_init(t.point_to_target[s]);
  }
  return true;
}

// The stream's marks from the first one left of a to the last one right of b, each extended
// over the empty spans beyond it.
SyncMark* outer_left(SyncMark* m, Stream s) {
  SyncMark* x = sync_neighbour(Side::left, true, m, s).mark();
  while (x != nullptr && left_link(x, s).is_mark()) x = left_link(x, s).mark();
  return x;
}
SyncMark* outer_right(SyncMark* m, Stream s) {
  SyncMark* x = sync_neighbour(Side::right, true, m, s).mark();
  while (x != nullptr && right_link(x, s).is_mark()) x = right_link(x, s).mark();
  return x;
}

// Counts (and reports the first ten of) the marks of s in the range that have no time in ts.
int count_untimed(SyncMark* from, SyncMark* to, Stream s, Stream ts, int counted) {
  for (SyncMark* m = from; m != nullptr && m != to; m = next_sync(m, s)) {
    if (is_defined(m, ts)) continue;
    if (++counted <= kReportedMarks) {
      report_error(kTag, "Sync mark %d in parameter stream %s is not defined in time stream %s",
                   sync_number(m), stream_name(s), stream_name(ts));
    }
  }
  return counted;
}

// Checks the parameter streams and sets their first brackets; the number of output columns, or
// -1 after a report.
int prepare_streams(const GenerateSpec& settings, const Timepoint& a, const Timepoint& b) {
  const Stream ts = settings.time_stream;
  GenerationTables& t = generation_tables();
  int untimed = 0;
  int columns = 0;
  const bool ok = for_each_param(settings.params, [&](const Param& p) {
    untimed = count_untimed(outer_left(a.mark, p.stream), outer_right(b.mark, p.stream), p.stream,
                            ts, untimed);
    if (untimed == 0) {
      t.bracket_left[index_of(p.stream)] = prev_sync_in(a.mark, p.stream, ts);
      t.bracket_right[index_of(p.stream)] = next_sync_in(a.mark, p.stream, ts);
    }
    for (int i = 0; i < p.count; ++i) columns += columns == settings.time_column ? 2 : 1;
    return true;
  });
  if (untimed > 0) {
    report_error(kTag, "%d parameter sync marks are not defined in the time stream; can't generate",
                 untimed);
    return -1;
  }
  if (!ok) return report_error(kTag, "The parameter list is not initialized"), -1;
  return columns + 1;
}

// One generation run: its settings, the point, and the per-line state.
struct Run {
  const GenerateSpec& settings;
  Timepoint& a;
  int lfile;
  std::string line;
  std::vector<std::int16_t> cache;
  bool first = true;
  WalkStatus status = WalkStatus::on_mark;
  bool same_token = false;
  int frame_length = 0;
  int column = 0;
};

void append_number(std::string& line, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d ", n);
  line += text;
}

// Moves s's bracket to A's new place; limit is where the previous frame stood.
void move_bracket(Run& r, Stream s, SyncMark* limit) {
  GenerationTables& t = generation_tables();
  const Stream ts = r.settings.time_stream;
  SyncMark* m = r.a.mark;
  SyncMark*& left = t.bracket_left[index_of(s)];
  SyncMark*& right = t.bracket_right[index_of(s)];
  SyncMark* start = m;
  if (r.status == WalkStatus::shared) {
    SyncMark* cand_right = same_time_in(ts, m, s, false);
    start = same_time_in(ts, same_time_first(ts, m), s, true);
    if (is_defined(start, s)) {
      left = start;
      right = cand_right;
      return;
    }
  } else if (r.status == WalkStatus::on_mark && is_defined(m, s)) {
    left = right = m;
    return;
  }
  if (r.same_token) return;
  for (SyncMark* x = start; x != nullptr; x = prev_sync(x, ts)) {
    if (is_defined(x, s)) {
      left = x;
      right = next_sync(x, s);
      return;
    }
    if (x == limit) return;
  }
}

enum class Step { ok, failed, flushed };

Step write_values(Run& r, const Param& p, SyncMark* limit) {
  GenerationTables& t = generation_tables();
  const int i = index_of(p.stream);
  const SyncMark* saved_left = t.bracket_left[i];
  const SyncMark* saved_right = t.bracket_right[i];
  move_bracket(r, p.stream, limit);
  const bool reuse = r.status == WalkStatus::inside_token && !r.first &&
                     t.bracket_left[i] == saved_left && t.bracket_right[i] == saved_right;
  for (int k = 0; k < p.count; ++k) {
    if (r.settings.time_column == r.column) append_number(r.line, r.frame_length), ++r.column;
    const int mode = r.first ? stream_descriptor(r.settings.time_stream).interpolation_mode : 0;
    std::int16_t& cached = r.cache[r.column];
    std::int16_t value = cached;
    if (!reuse || cached == kNoCachedValue) {
      int interpolated = 0;
      value = val(r.a, p.stream, p.fields[k], mode, static_cast<int>(r.status), &interpolated);
      cached = interpolated != 0 ? kNoCachedValue : value;
    }
    if (value == kGapInt) return report_error(kTag, "Couldn't calculate a value"), Step::failed;
    append_number(r.line, value);
    ++r.column;
    if (pump_messages() != 0) return Step::flushed;
  }
  return pump_messages() != 0 ? Step::flushed : Step::ok;
}

Step write_frame(Run& r, std::int32_t remaining) {
  const Stream ts = r.settings.time_stream;
  SyncMark* limit = r.a.mark;
  if (!r.first && r.status == WalkStatus::shared) limit = same_time_first(ts, r.a.mark);
  const int number = sync_number(r.a.mark);
  const std::int32_t offset = r.a.offset;
  r.status = time_walk(r.a);
  if (r.status == WalkStatus::invalid_base) {
    return report_error(kTag, "The base time expression (%d+%d) is invalid", number, offset),
           Step::failed;
  }
  if (r.status == WalkStatus::outside) {
    report_error(kTag, "The time expression (%d+%d) falls outside the tessel", number, offset);
    return Step::failed;
  }
  r.same_token = r.status == WalkStatus::inside_token && r.a.offset > r.frame_length;
  r.frame_length = r.settings.frame_dur < remaining ? r.settings.frame_dur : remaining;
  r.line.clear();
  r.column = 0;
  Step step = Step::ok;
  for_each_param(r.settings.params, [&](const Param& p) {
    step = write_values(r, p, limit);
    return step == Step::ok;
  });
  if (step != Step::ok) return step;
  if (pump_messages() != 0) return Step::flushed;
  if (r.settings.time_column == r.column) append_number(r.line, r.frame_length);
  r.line += '\n';
  lfile_write(r.lfile, r.line.c_str(), true);
  return Step::ok;
}

}  // namespace

int vgen(Timepoint& a, const Timepoint& b, const GenerateSpec& settings, int lfile) {
  if (!settings_complete(settings)) return 0;
  const Stream ts = settings.time_stream;
  a.time_stream = ts;
  a.kind = kMarkOffset;
  a.offset = 0;
  Run r{settings, a, lfile, {}, {}};
  try {
    r.line.reserve(40);
  } catch (const std::bad_alloc&) {
    return report_error("TSTIME", "Internal error vgen dyanBuf");
  }
  if (!prepare_tables(generation_tables())) return 0;
  const int columns = prepare_streams(settings, a, b);
  if (columns < 0) return 0;
  try {
    r.cache.assign(columns, kNoCachedValue);
  } catch (const std::bad_alloc&) {
    return report_error("VGEN", "Out of memory in vgen\n");
  }
  Timepoint start = a;
  const std::int32_t total = dur(start, b, ts);
  if (total == kNoDuration) return 1;
  for (std::int32_t remaining = total; remaining > 0; remaining -= settings.frame_dur) {
    const Step step = write_frame(r, remaining);
    if (step == Step::failed) return 0;
    if (step == Step::flushed) return 1;
    a.kind = kMarkOffset;
    a.offset += settings.frame_dur;
    r.first = false;
  }
  return 1;
}

}  // namespace korvan
