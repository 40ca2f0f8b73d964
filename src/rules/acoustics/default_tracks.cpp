// Default tracks. The target rules write only what depends on the phones; every track the
// synthesizer reads must still hold a value everywhere. A stream the rules left empty over the
// whole word gets one default token over the word; a stream they filled in part gets a default
// token over each phone it left empty. The defaults depend on the voice's gender and sample rate.
#include "rules/acoustics/acoustics.h"
#include "rules/acoustics/nucleus_param_tracks.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

constexpr Stream kFrication[] = {Stream::AF,  Stream::A1F, Stream::A2F, Stream::A3F,
                                 Stream::A4F, Stream::A5F, Stream::AB};
constexpr Stream kFormantAndBandwidth[] = {Stream::F4,  Stream::F5, Stream::B1, Stream::B2,
                                           Stream::B3,  Stream::B4, Stream::B5, Stream::FNZ,
                                           Stream::FNP, Stream::TL};
constexpr int kDefaultCount = std::size(kFormantAndBandwidth);

struct Defaults {
  int value[kDefaultCount];  // in the order of kFormantAndBandwidth
  bool filled[kDefaultCount] = {};
  bool frication_filled = false;
  bool ah_filled = false;
};

// F4 F5 B1 B2 B3 B4 B5 FNZ FNP TL, Hz. A voice of a gender other than 0 speaks with the higher
// voice's values.
Defaults defaults_for(const TokenOf<Stream::klatt>& voice) {
  Defaults d{};
  const bool male = voice.get(Field::klatt_gender) == 0;
  const bool narrow = voice.get(Field::klatt_sr) == 8000;
  const int f4 = male ? (narrow ? 3500 : 3300) : 3800;
  const int f5 = male ? 3650 : 4100;
  const int b1 = male ? 120 : 300;
  const int b4 = male ? 330 : 250;
  const int values[kDefaultCount] = {f4, f5, b1, 100, 150, b4, 260, 270, 270, 0};
  std::copy(std::begin(values), std::end(values), d.value);
  return d;
}

// The word's first phone edge when the utterance starts with h, whose aspiration the word phase
// must leave to the phones; otherwise word_left.
SyncMark* word_start() {
  RuleVars& v = vars();
  if (!(PhoneContext(v.utterance_start, nullptr) == 'h')) return v.word_left;
  const PhoneContext first(v.word_left, v.word_right);
  if (!first) return v.word_left;
  project(first.left(), {Stream::F4, Stream::F5, Stream::FNZ, Stream::FNP, Stream::AF, Stream::A1F,
                         Stream::A2F, Stream::A3F, Stream::A4F, Stream::A5F, Stream::AB});
  return first.left();
}

void word_phase(Defaults& d, SyncMark* start) {
  SyncMark* end = vars().word_right;
  for (int i = 0; i < kDefaultCount; ++i) {
    const Stream s = kFormantAndBandwidth[i];
    if (holds_no_token(s, start, end)) {
      d.filled[i] = write(s, span(start, end), d.value[i]) == kDone;
    }
  }
  if (holds_no_token(Stream::AF, start, end)) {
    for (Stream s : kFrication) write(s, span(start, end), 0);
    d.frication_filled = true;
  }
  if (holds_no_token(Stream::AH, start, end)) {
    d.ah_filled = write(Stream::AH, span(start, end), 0) == kDone;
  }
}

// The first token of s at or after l ends at r.
bool first_token_ends_at(Stream s, SyncMark* l, SyncMark* r) {
  SyncMark* m = nearest_right(s, l);
  Token* t = m != nullptr ? first_token_right(s, m, nullptr) : nullptr;
  return t != nullptr && t->right == r;
}

// A run of tokens of s starts at l and ends at r.
bool token_run_spans(Stream s, SyncMark* l, SyncMark* r) {
  if (!is_defined(l, s)) return false;
  SyncMark* m = l;
  while (Token* t = right_link(m, s).token()) {
    m = t->right;
    if (m == r) return true;
  }
  return false;
}

void frication_over(const PhoneContext& p) {
  SyncMark* l = p.left();
  SyncMark* r = p.right();
  if (holds_no_token(Stream::AF, l, r)) write(Stream::AF, p.span(), 0);
  for (Stream s : {Stream::A1F, Stream::A2F, Stream::A3F, Stream::A4F, Stream::A5F}) {
    if (!first_token_ends_at(s, l, r)) write(s, p.span(), 0);  // a release burst stays
  }
  if (!token_run_spans(Stream::AB, l, r)) write(Stream::AB, p.span(), 0);
}

void phone_defaults(const Defaults& d, const PhoneContext& p, bool breathy) {
  SyncMark* l = p.left();
  SyncMark* r = p.right();
  for (int i = 0; i < kDefaultCount; ++i) {
    const Stream s = kFormantAndBandwidth[i];
    if (!d.filled[i] && holds_no_token(s, l, r)) write(s, p.span(), d.value[i]);
  }
  const bool sonorant = p.has(Field::phone_sonority, Sonority::son);
  if (!d.ah_filled && !(breathy && (sonorant || p.is("{nas}"))) &&
      holds_no_token(Stream::AH, l, r)) {
    write(Stream::AH, p.span(), 0);
  }
  if (!d.frication_filled) frication_over(p);
  if (!sonorant && holds_no_token(Stream::AV, l, r)) write(Stream::AV, p.span(), 0);
}

void phone_phase(const Defaults& d, SyncMark* start) {
  RuleVars& v = vars();
  SyncMark* from = gap_end_right_of(Stream::phone, start);
  Mark end = gap_end_right_of(Stream::phone, v.word_inner_mark);
  if (from == nullptr || !end) return;
  const bool breathy = v.current_voice.get(Field::klatt_breathi) > 0;
  Mark at = from;
  while (at.get() != end.get()) {
    Token* t = right_link(at, Stream::phone).token();
    if (t == nullptr) break;
    Mark right = t->right;
    phone_defaults(d, PhoneContext(t->left, t->right), breathy);
    at = gap_rightmost(Stream::phone, right);
  }
}

// Tracheal resonances for the male voice and the frication low-pass for every voice.
void word_constants() {
  RuleVars& v = vars();
  const bool male = v.current_voice.get(Field::klatt_gender) == 0;
  if (!distinct(v.word_left, v.word_inner_mark)) return;
  for (Stream s : {Stream::FTP, Stream::FTZ}) {
    if (!male) break;
    Token* t = is_defined(v.word_left, s) ? right_link(v.word_left, s).token() : nullptr;
    if (t == nullptr || t->right != v.word_right.get()) {
      write(s, span(v.word_left, v.word_inner_mark), 250);
    }
  }
  SyncMark* fl_from = nearest_left(Stream::klatt, v.word_left);
  if (distinct(fl_from, v.word_inner_mark)) {
    write(Stream::FL, span(fl_from, v.word_inner_mark), male ? 0 : 25);
  }
}

// An undefined duration at either end of the tessel becomes 0 ms.
void tessel_end_durations() {
  RuleVars& v = vars();
  if (Token* t = first_token_right(Stream::Ms, v.tessel_start, nullptr)) {
    if (token_int(t) == kGapInt) set_token_int(t, 0);
  }
  if (Token* t = token_left(Stream::Ms, v.tessel_end).token) {
    if (token_int(t) == kGapInt) set_token_int(t, 0);
  }
}

}  // namespace

int default_tracks() {
  Procedure proc{Stream::sentence};
  if (!proc) return kFailed;
  RuleVars& v = vars();
  if (Token* k = first_token_right(Stream::klatt, v.word_left, nullptr);
      k != nullptr && k->right == v.word_right.get()) {
    v.current_voice.copy_from(v.word_left);
  }
  Defaults d = defaults_for(v.current_voice);
  if (SyncMark* inner = next_empty_mark(Stream::word, v.word_right)) v.word_inner_mark = inner;
  if (!v.word_inner_mark) v.word_inner_mark = v.word_right.get();
  SyncMark* start = word_start();
  word_phase(d, start);
  phone_phase(d, start);
  word_constants();
  tessel_end_durations();
  return proc.done(kDone);
}

}  // namespace korvan
