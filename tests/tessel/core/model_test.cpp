// Long random edit sequences checked against a plain model of the streams.
//
// The model keeps every stream as a list of marks and token values and every mark's set of
// streams. Each step makes one edit on the tessel and the same edit on the model, then checks
// the stream invariant, the streams against the model, the marks' stream sets, links and flags, and
// (in spine mode) that the spine links exactly the live marks. An edit the model expects to succeed
// must also report nothing.
#include <bit>
#include <random>
#include <unordered_map>
#include <vector>

#include "fixture.h"

namespace korvan::testing {
namespace {

// The random edits pick from these six streams, while the link checks still walk every stream of
// the tessel.
constexpr Stream kStreams[] = {Stream::inp,   Stream::word, Stream::syllable,
                               Stream::phone, Stream::F0,   Stream::Ms};

// One place in a chain. A chain starts and ends with a mark and never holds two tokens in a row,
// so the neighbours of an inner mark can be read without a bounds check.
struct El {
  SyncMark* mark = nullptr;  // null for a token
  int value = 0;
};

using Chain = std::vector<El>;

// The GAP value depends on the type of the stream: kGapInt for 16-bit streams, 0 for the others.
int gap_of(Stream s) { return stream_value_type(s) == FieldType::int16 ? kGapInt : 0; }

int token_value(Stream s, const Token* t) {
  const std::uint8_t* d = token_data(t);
  if (stream_value_type(s) != FieldType::int16) return d[field_offset(s, 0)];
  std::int16_t v;
  // Copied byte by byte because the field may lie at an address not aligned for a 16-bit read.
  std::memcpy(&v, d + field_offset(s, 0), sizeof v);
  return v;
}

// Holds the expected state twice over: the chains, and for each live mark the set of streams it is
// in. Every change must update both. A mark whose set becomes empty is dropped from the map, which
// stands for the tessel freeing it; a leftover entry could be confused with a later mark at the
// same address.
class Model {
 public:
  explicit Model(bool spine) : spine_(spine) {
    for (Chain& c : chains_) c = {El{tessel_left()}, El{tessel_right()}};
    streams_[tessel_left()] = streams_[tessel_right()] = tessel_left()->defined;
  }

  Chain& chain(Stream s) { return chains_[index_of(s)]; }
  std::uint64_t streams_of(SyncMark* m) const { return streams_.at(m); }
  const std::unordered_map<SyncMark*, std::uint64_t>& marks() const { return streams_; }

  int pos(Stream s, const SyncMark* m) {
    const Chain& c = chain(s);
    for (std::size_t i = 0; i < c.size(); ++i) {
      if (c[i].mark == m) return static_cast<int>(i);
    }
    return -1;
  }

  // The index is the place the mark will take, and what was there moves right. A mark not seen
  // before gets its map entry here, so new and projected marks share this path.
  void add_mark(SyncMark* m, Stream s, int at) {
    chain(s).insert(chain(s).begin() + at, El{m});
    streams_[m] |= stream_bit(s);
  }

  void drop_mark(SyncMark* m, Stream s) {
    Chain& c = chain(s);
    c.erase(c.begin() + pos(s, m));
    if ((streams_[m] &= ~stream_bit(s)) == 0) streams_.erase(m);
  }

  // Removes everything strictly between positions i and j of s.
  void clear_between(Stream s, int i, int j) {
    Chain& c = chain(s);
    // Copied first because the marks are still needed after the range is erased, to take this
    // stream out of their sets.
    std::vector<El> gone(c.begin() + i + 1, c.begin() + j);
    c.erase(c.begin() + i + 1, c.begin() + j);
    for (const El& e : gone) {
      if (e.mark && (streams_[e.mark] &= ~stream_bit(s)) == 0) streams_.erase(e.mark);
    }
  }

  // vremove_sync's rules: 1 when m left s, 0 when its two tokens cannot merge.
  int remove(Stream s, SyncMark* m) {
    Chain& c = chain(s);
    const int i = pos(s, m);
    // A mark that is not in the stream counts as removed.
    if (i < 0) return 1;
    const bool left_token = c[i - 1].mark == nullptr;
    const bool right_token = c[i + 1].mark == nullptr;
    if (left_token && right_token) {
      const bool lg = c[i - 1].value == gap_of(s);
      const bool rg = c[i + 1].value == gap_of(s);
      // Tokens merge when both are GAP, or when neither is and the stream measures time. So 30 and
      // 50 in Ms merge, while 6 and 5 in word, or GAP beside 5, are refused before anything
      // changes.
      if (lg != rg || (!lg && !is_time_stream(s))) return 0;
      // The sum is cut to 16 bits, as in the stored token. Two GAP tokens need no sum, since the
      // left one simply stays.
      if (!lg) c[i - 1].value = static_cast<std::int16_t>(c[i - 1].value + c[i + 1].value);
      c.erase(c.begin() + i + 1);
    }
    drop_mark(m, s);
    return 1;
  }

  // The nearest mark of s on one side of m that the streams order against m.
  SyncMark* neighbour(SyncMark* m, Stream s, bool left) {
    // Searches outwards from m: from each mark reached, it steps to the nearest mark on the wanted
    // side in every stream that mark is in. Say m and a are in word, b and a in syllable, and
    // phone holds b but neither of the others. Looking left from m for phone, the search goes to
    // a, then to b and ^left, and picks b because it stands further right in phone.
    std::vector<SyncMark*> todo{m};
    std::unordered_map<SyncMark*, bool> seen{{m, true}};
    SyncMark* best = nullptr;
    // Both starting values lie outside any real position, so the first mark found always wins.
    int best_pos = left ? -1 : 1 << 30;
    while (!todo.empty()) {
      SyncMark* x = todo.back();
      todo.pop_back();
      if (x != m && (streams_[x] & stream_bit(s))) {
        const int p = pos(s, x);
        if (left ? p > best_pos : p < best_pos) best = x, best_pos = p;
        // The search does not go past a mark of s, since what lies beyond it can be no nearer in
        // s.
        continue;
      }
      for (std::uint64_t d = streams_[x]; d; d &= d - 1) {
        const Stream t = stream_at(std::countr_zero(d));
        SyncMark* y = step_mark(t, x, left);
        if (y && !seen[y]) {
          seen[y] = true;
          todo.push_back(y);
        }
      }
    }
    return best;
  }

  // Steps over a token if there is one and returns null beyond an end mark. The mark x must be in
  // s.
  SyncMark* step_mark(Stream s, SyncMark* x, bool left) {
    const Chain& c = chain(s);
    int i = pos(s, x);
    do {
      i += left ? -1 : 1;
    } while (i >= 0 && i < static_cast<int>(c.size()) && c[i].mark == nullptr);
    return i >= 0 && i < static_cast<int>(c.size()) ? c[i].mark : nullptr;
  }

  bool spine() const { return spine_; }

 private:
  bool spine_;
  Chain chains_[kStreamCount];
  std::unordered_map<SyncMark*, std::uint64_t> streams_;
};

// Makes the random edits on the tessel and the model in parallel. Each operation works out the
// expected outcome from the model, runs the real edit and then compares the result or carries the
// change over. The generator is seeded, so a failure can be repeated from its seed and step.
class ModelRun {
 public:
  ModelRun(unsigned seed, bool spine) : rng_(seed), model_(spine) {}

  // One random edit. An edit that the model expects to succeed must report nothing, since every
  // report stops the engine's sentence.
  void step() {
    // Reports pile up over the whole run, so only those added by this step are looked at.
    const std::size_t reported = reports().size();
    may_report_ = false;
    edit();
    if (!may_report_ && reports().size() > reported) ADD_FAILURE() << reports()[reported];
  }

  void edit() {
    const Stream s = kStreams[pick(std::size(kStreams))];
    // Adding a mark and projecting one each get two chances in ten and the other edits one, so the
    // streams keep enough shared marks to make merges and splits interesting.
    switch (pick(10)) {
      case 0:
      case 1:
        new_sync(s);
        break;
      case 2:
        new_token(s);
        break;
      case 3:
        delete_range(s);
        break;
      case 4:
        remove_sync(s);
        break;
      case 5:
      case 6:
        project(s);
        break;
      case 7:
        merge(s);
        break;
      case 8:
        split_time();
        break;
      default:
        split_gap(s);
        break;
    }
  }

  std::string check() {
    if (std::string fault = check_streams(); !fault.empty()) return fault;
    for (Stream s : kStreams) {
      if (std::string fault = compare(s); !fault.empty()) return fault;
    }
    for (const auto& [m, streams] : model_.marks()) {
      // Compares the whole set at once, so a mark left in a stream too long fails just as a
      // missing one does.
      if (m->defined != streams) return "stream set of " + std::to_string(m->number);
      for (int i = 0; i < kStreamCount; ++i) {
        const Stream t = stream_at(i);
        if (!is_defined(m, t) && !(left_link(m, t).is_null() && right_link(m, t).is_null())) {
          return "links left in " + std::string(stream_name(t)) + " by " +
                 std::to_string(m->number);
        }
      }
      // These fields are scratch space for a running edit and must be clear between edits.
      if (m->work != 0 || m->queue_link || m->search_link) return "work fields left set";
      // The end marks are exempt from the two flag checks below.
      if (m == tessel_left() || m == tessel_right()) continue;
      if (is_single_stream(m) != (std::popcount(streams) == 1)) return "single_stream";
      const bool only = (streams & ~tessel_state().nonseq_streams) == 0;
      if (is_nonseq_only(m) != only) return "nonseq_only of " + std::to_string(m->number);
    }
    if (is_nonsequential(tessel_left()) || is_nonsequential(tessel_right())) {
      return "an end mark is nonsequential";
    }
    return model_.spine() ? check_spine() : "";
  }

 private:
  // The argument must not be 0. Callers rely on a chain having at least its two end marks.
  int pick(std::size_t n) { return static_cast<int>(rng_() % n); }

  int random_value(Stream s) {
    if (pick(4) == 0) return gap_of(s);
    // Ordinary values run from 1 to 40, so they cannot hit the GAP value 0 of the byte streams by
    // chance.
    return 1 + pick(40);
  }

  std::vector<int> mark_positions(Stream s) {
    std::vector<int> out;
    const Chain& c = model_.chain(s);
    for (std::size_t i = 0; i < c.size(); ++i) {
      if (c[i].mark) out.push_back(static_cast<int>(i));
    }
    return out;
  }

  // Two mark positions i < j of s.
  std::pair<int, int> mark_pair(Stream s) {
    std::vector<int> marks = mark_positions(s);
    int i = pick(marks.size() - 1);
    // The second mark is at most three marks further on, which keeps ranges short. With five marks
    // and i at 3, one choice is left and j is 4. The result holds positions in the chain, not
    // ranks among the marks.
    int j = i + 1 + pick(std::min<std::size_t>(3, marks.size() - 1 - i));
    return {marks[i], marks[j]};
  }

  void new_sync(Stream s) {
    Chain& c = model_.chain(s);
    // Long chains are cut back instead of growing, which bounds the cost of the checks after every
    // step.
    if (c.size() > 60) return delete_range(s);
    const int i = pick(c.size() - 1);
    // If element i is a token, the one before it must be a mark, and the link to the token is read
    // from there.
    SyncMark* before = c[i].mark ? c[i].mark : c[i - 1].mark;
    const Link a = c[i].mark ? Link(c[i].mark) : right_link(before, s);
    // Together a and b name two neighbouring elements, either of which may be a token, so a mark
    // is also inserted on either side of a token.
    const Link b = a.is_token() ? Link(a.token()->right) : right_link(a.mark(), s);
    SyncMark* p = vnew_sync(s, a, b);
    ASSERT_NE(p, nullptr);
    model_.add_mark(p, s, i + 1);
  }

  TypedRef value_ref(Stream s, int v) {
    // The reference returned points at the value, so it is kept in a member; a local variable
    // would be gone before the call used it.
    value_int_ = static_cast<std::int16_t>(v);
    value_byte_ = static_cast<std::uint8_t>(v);
    if (stream_value_type(s) == FieldType::int16)
      return {&value_int_, type_code(ValueType::integer)};
    return {&value_byte_, type_code(ValueType::character)};
  }

  void new_token(Stream s) {
    const auto [i, j] = mark_pair(s);
    const int v = random_value(s);
    Chain& c = model_.chain(s);
    ASSERT_TRUE(vnew_token(s, c[i].mark, c[j].mark, value_ref(s, v)));
    // The model changes after the call, because the arguments of the call are read from the chain.
    // Once the range is cleared the two marks are neighbours, and the token goes between them.
    model_.clear_between(s, i, j);
    c.insert(c.begin() + i + 1, El{nullptr, v});
  }

  void delete_range(Stream s) {
    const auto [i, j] = mark_pair(s);
    Chain& c = model_.chain(s);
    ASSERT_TRUE(vdelete_range(s, c[i].mark, c[j].mark));
    model_.clear_between(s, i, j);
  }

  void remove_sync(Stream s) {
    std::vector<int> marks = mark_positions(s);
    // Just the two end marks are left, and those cannot be removed.
    if (marks.size() < 3) return;
    SyncMark* m = model_.chain(s)[marks[1 + pick(marks.size() - 2)]].mark;
    // The model goes first and decides whether the merge rules allow the removal. If they do not,
    // it stays unchanged and the tessel may report the refusal.
    const int expected = model_.remove(s, m);
    may_report_ = expected == 0;
    EXPECT_EQ(vremove_sync(s, m, nullptr), expected);
  }

  SyncMark* random_mark_outside(Stream s) {
    std::vector<SyncMark*> out;
    for (const auto& [m, streams] : model_.marks()) {
      if (!(streams & stream_bit(s))) out.push_back(m);
    }
    if (out.empty()) return nullptr;
    // The map is keyed by address, so its order can differ between runs. Sorting by number makes
    // the same seed pick the same mark.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->number < b->number; });
    return out[pick(out.size())];
  }

  // Where the tessel itself will look for the left neighbour in spine mode: along the spine,
  // unless the mark found there is followed in s by a nonsequential one, whose side of m only the
  // streams can tell.
  SyncMark* expected_left(SyncMark* m, Stream s) {
    if (!model_.spine() || is_nonsequential(m) || is_nonseq_stream(s)) {
      return model_.neighbour(m, s, true);
    }
    // The walk stops at ^left at the latest, which is defined in each of these streams and is
    // never nonsequential.
    SyncMark* x = m;
    while (!is_defined(x, s) || is_nonsequential(x)) x = x->spine_left;
    SyncMark* next = model_.step_mark(s, x, false);
    return next && is_nonsequential(next) ? model_.neighbour(m, s, true) : x;
  }

  void project(Stream s) {
    SyncMark* m = random_mark_outside(s);
    if (m == nullptr) return;
    SyncMark* l = expected_left(m, s);
    SyncMark* r = model_.spine() ? model_.step_mark(s, l, false) : model_.neighbour(m, s, false);
    Chain& c = model_.chain(s);
    const int i = model_.pos(s, l);
    const int j = model_.pos(s, r);
    int expected = 0;
    // The neighbours touch, so the mark slips between them without affecting a token.
    if (j == i + 1) {
      model_.add_mark(m, s, j);
      // A single token lies between the neighbours, so the mark cuts it and both halves keep its
      // value. In spine mode ^left [7] ^right becomes ^left [7] m [7] ^right; otherwise this is
      // allowed for GAP alone. If more lies between them, the place is unclear and the projection
      // must fail.
      expected = 1;
    } else if (j == i + 2 && !c[i + 1].mark && (model_.spine() || c[i + 1].value == gap_of(s))) {
      const int v = c[i + 1].value;
      model_.add_mark(m, s, i + 2);
      c.insert(c.begin() + i + 3, El{nullptr, v});
      expected = 1;
    }
    may_report_ = expected == 0;
    // Taken before the call, so that a failure shows the streams the edit started from.
    const std::string before = dump_all();
    EXPECT_EQ(project_sync(m, s), expected)
        << "projecting " << m->number << " into " << stream_name(s) << " between " << l->number
        << " and " << r->number << "\n"
        << before;
  }

  // Whether p lies within the neighbours that survivor has in s, as project_before requires.
  bool in_context(SyncMark* survivor, SyncMark* p, Stream s) {
    const int at = model_.pos(s, p);
    // The survivor would go directly before p, so p may itself be the right neighbour but not the
    // left one.
    return model_.pos(s, model_.neighbour(survivor, s, true)) < at &&
           at <= model_.pos(s, model_.neighbour(survivor, s, false));
  }

  // Two marks straight next to each other in s merge into one.
  void merge(Stream s) {
    Chain& c = model_.chain(s);
    std::vector<int> pairs;
    // The bounds leave out both end marks, so either mark of a pair can be removed.
    for (std::size_t i = 1; i + 2 < c.size(); ++i) {
      if (c[i].mark && c[i + 1].mark) pairs.push_back(static_cast<int>(i));
    }
    if (pairs.empty()) return;
    const int i = pairs[pick(pairs.size())];
    SyncMark* a = c[i].mark;
    SyncMark* b = c[i + 1].mark;
    SyncMark* gone = b;
    SyncMark* survivor = a;
    // In spine mode a nonsequential left mark gives way to the right one; otherwise the left one
    // survives.
    if (model_.spine() && is_nonsequential(a)) std::swap(gone, survivor);
    const std::uint64_t both = model_.streams_of(gone) & model_.streams_of(survivor);
    const Stream first = stream_at(std::countr_zero(both));
    // Whether the two touch is decided in the lowest-numbered stream they share, which need not be
    // the stream picked above. It holds when the survivor is directly left of the other mark with
    // no token between.
    const bool adjacent = model_.step_mark(first, gone, true) == survivor &&
                          model_.chain(first)[model_.pos(first, gone) - 1].mark == survivor;
    int expected = 1;
    // The set is copied into d because the removals below shrink it and finally erase its entry.
    // The loop ends at the first refusal and keeps what was done up to then, so a failed merge is
    // expected to leave the earlier streams changed.
    for (std::uint64_t d = model_.streams_of(gone); d && expected; d &= d - 1) {
      const Stream j = stream_at(std::countr_zero(d));
      if (!(model_.streams_of(survivor) & stream_bit(j)) && adjacent) {
        if (!model_.spine() && !in_context(survivor, gone, j)) {
          expected = 0;
          break;
        }
        // With the survivor placed directly before it, the dissolving mark has no token on its
        // left, so the removal that follows cannot be refused.
        model_.add_mark(survivor, j, model_.pos(j, gone));
      }
      expected = model_.remove(j, gone);
    }
    may_report_ = expected == 0;
    const std::string before = dump_all();
    EXPECT_EQ(vmerge(a, b), expected) << "merging " << a->number << " and " << b->number << "\n"
                                      << before << (reports().empty() ? "" : reports().back());
  }

  void split_time() {
    const Stream s = Stream::Ms;
    std::vector<int> marks = mark_positions(s);
    const int offset = pick(81) - 40;
    const bool before = offset < 0;
    // Offsets run from -40 to 40, and 0 counts as a cut to the right. A cut to the left needs a
    // mark with something before it, so ^left is left out; a cut to the right leaves out ^right.
    const int k = before ? 1 + pick(marks.size() - 1) : pick(marks.size() - 1);
    Chain& c = model_.chain(s);
    const int at = marks[k];
    SyncMark* m = c[at].mark;
    const int d = std::abs(offset);
    SyncMark* n = vsplit_time(s, m, offset);
    ASSERT_NE(n, nullptr);
    const int cut = before ? at - 1 : at + 1;
    if (c[cut].mark == nullptr && c[cut].value != gap_of(s)) {
      // The old token keeps the rest, without a lower limit: 10 cut by 40 leaves -30. A GAP, or a
      // place without a token, stays as it is and the new piece is simply added.
      c[cut].value = static_cast<std::int16_t>(c[cut].value - d);
    }
    if (before) {
      // For a left cut of 20 from 50, the chain [50] m becomes [30] n [20] m: n takes the place of
      // m, and the piece goes behind n.
      model_.add_mark(n, s, at);
      c.insert(c.begin() + at + 1, El{nullptr, d});
    } else {
      // For a right cut the piece comes first and n after it, so m [100] cut at 60 becomes m [60]
      // n [40].
      c.insert(c.begin() + at + 1, El{nullptr, d});
      model_.add_mark(n, s, at + 2);
    }
  }

  // A mark outside s that falls inside one token of s cuts it, when the token is GAP.
  void split_gap(Stream s) {
    SyncMark* m = random_mark_outside(s);
    if (m == nullptr) return;
    SyncMark* l = expected_left(m, s);
    SyncMark* r = model_.spine() ? model_.step_mark(s, l, false) : model_.neighbour(m, s, false);
    Chain& c = model_.chain(s);
    const int i = model_.pos(s, l);
    // Unless exactly one token lies between the neighbours there is nothing to cut, and the step
    // does nothing.
    if (model_.pos(s, r) != i + 2 || c[i + 1].mark != nullptr) return;
    const int expected = c[i + 1].value == gap_of(s) ? 1 : 0;
    if (expected) {
      model_.add_mark(m, s, i + 2);
      c.insert(c.begin() + i + 3, El{nullptr, gap_of(s)});
    }
    // Unlike the other refusals, this one does not set may_report_, so a rejected split must also
    // be silent.
    EXPECT_EQ(vsplit_gap(m, s, right_link(l, s).token()), expected)
        << "splitting the token of " << stream_name(s) << " after " << l->number << " at "
        << m->number;
  }

  static std::string dump_all() {
    std::string out;
    for (Stream s : kStreams) out += std::string(stream_name(s)) + ": " + dump(s) + "\n";
    return out;
  }

  std::string compare(Stream s) {
    const Chain& c = model_.chain(s);
    SyncMark* m = tessel_left();
    for (std::size_t i = 0; i < c.size(); ++i) {
      if (c[i].mark) {
        if (m != c[i].mark)
          return std::string(stream_name(s)) + ": mark differs at " + std::to_string(i);
        if (i + 1 == c.size()) break;
        const Link next = right_link(m, s);
        // If a token follows, m stays put so that the token branch can read it from m. An extra
        // token in the tessel therefore shows up as a differing mark at the next element.
        if (next.is_mark()) m = next.mark();
        continue;
      }
      const Token* t = right_link(m, s).token();
      if (t == nullptr)
        return std::string(stream_name(s)) + ": token missing at " + std::to_string(i);
      if (token_value(s, t) != c[i].value) return std::string(stream_name(s)) + ": value differs";
      m = t->right;
    }
    return m == tessel_right() ? "" : std::string(stream_name(s)) + ": longer than the model";
  }

  std::string check_spine() {
    std::size_t n = 0;
    for (SyncMark* x = tessel_left(); x; x = x->spine_right) {
      // Tested before the links of x are read, since a freed mark no longer has links worth
      // following.
      if (!model_.marks().count(x)) return "a freed mark is on the spine";
      if (x->spine_right && x->spine_right->spine_left != x) return "spine links do not mirror";
      if (!x->spine_right && x != tessel_right()) return "spine ends early";
      // Catches a loop. With each mark on the spine known to be live, reaching ^right with equal
      // counts shows that none was left out.
      if (++n > model_.marks().size()) return "spine too long";
    }
    return n == model_.marks().size() ? "" : "a live mark is off the spine";
  }

  std::mt19937 rng_;
  Model model_;
  bool may_report_ = false;
  std::int16_t value_int_ = 0;
  std::uint8_t value_byte_ = 0;
};

class RandomEdits : public TesselTest,
                    public ::testing::WithParamInterface<std::tuple<unsigned, bool>> {};

TEST_P(RandomEdits, StreamsFollowTheModel) {
  const auto [seed, spine] = GetParam();
  if (spine) {
    // Spine mode has to be set while the tessel is still empty, so this comes before the first
    // edit.
    set_order_checking(false);
    ASSERT_TRUE(set_spine_mode());
    set_nonseq_stream(Stream::inp, true);
  }
  ModelRun run(seed, spine);
  for (int i = 0; i < 4000; ++i) {
    run.step();
    // A failed assertion in a helper leaves just that helper, so the loop must ask for failures
    // itself and stop before the model and the tessel drift further apart.
    if (HasFatalFailure() || HasNonfatalFailure()) FAIL() << "at step " << i;
    const std::string fault = run.check();
    ASSERT_EQ(fault, "") << "after step " << i;
  }
}

// Five seeds with and without spine mode make ten runs.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u, 4u, 5u),
                                            ::testing::Bool()));

}  // namespace
}  // namespace korvan::testing
