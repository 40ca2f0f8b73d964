// Rows of each rule stage written in the notation and run on small tessels: the normaliser, the
// consonant letter rules, vowel reduction, consonant durations, F0 targets and stop acoustics.
// Each row should read as about one line of its table.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "support/tessel_text.h"
#include "tessel/core/access.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using testing::TesselText;

// ---- Normaliser: letters and symbols of the input.

// Digits followed by "'s": the apostrophe and the letter become one "s".
int plural_of_number(SyncMark* end) {
  if (SyncMark* p = letters(end).right("'[sS]"))
    return write_letters(Stream::inp, span(end, p), "s");
  return kFailed;
}

// A dash with a letter on each side becomes a blank: the two parts are two words.
int dash_between_letters(SyncMark* start) {
  SyncMark* end = letters_from(start).right("-{letter}");
  if (end == nullptr || !letters(start).left("{letter}")) return kFailed;
  return write_letters(Stream::inp, span(start, letters(end).left("{letter}")), " ");
}

TEST(StageRows, NormaliserRewritesInPlace) {
  TesselText t("inp: @1 9 @2 ' S @3 | word: @1 1 @3");
  ASSERT_TRUE(t.ok()) << t.error();
  EXPECT_EQ(plural_of_number(t.mark(2)), kDone);
  EXPECT_EQ(t.read(Stream::inp), "9 s");

  TesselText d("inp: @1 x @2 - @3 r a y @4 - @5 1");
  ASSERT_TRUE(d.ok()) << d.error();
  EXPECT_EQ(dash_between_letters(d.mark(2)), kDone);
  EXPECT_EQ(dash_between_letters(d.mark(4)), kFailed);  // a digit after the dash
  EXPECT_EQ(d.read(Stream::inp), "x ' ' r a y - 1");
}

TEST(StageRows, NormaliserPatterns) {
  struct Case {
    const char* line;  // the item from @1
    bool spelled;      // a run of letters without a vowel letter or a y is spelled
    bool ends;         // a sentence end: punctuation, a closing quote, a blank or the end
  } cases[] = {
      {"inp: @1 b r r ' ' @2", true, false},  {"inp: @1 s h y @2", false, false},
      {"inp: @1 ) . \" ' ' @2", false, true}, {"inp: @1 ? ! ' @2", false, true},
      {"inp: @1 : \" a @2", false, false},
  };
  for (const Case& c : cases) {
    TesselText t(c.line);
    ASSERT_TRUE(t.ok()) << t.error();
    EXPECT_EQ(letters_from(t.mark(1)).right("({con}|')+!{letter}") != nullptr, c.spelled) << c.line;
    EXPECT_EQ(letters_from(t.mark(1)).right("([)\\]]|)(\\.|[?!]+|:)[\"']({blank}|$)") != nullptr,
              c.ends)
        << c.line;
  }
}

// ---- Consonant letter rules: tables over one root, morph marks stopping every context.

int prefixed(SyncMark*, SyncMark*) { return 1; }  // the root begins with a listed prefix

constexpr LetterRule b_rules[] = {
    {.letters = "bt", .after = "$", .phones = "/t/"},  // debt
    {.letters = "b", .phones = "/b/"},
};
constexpr LetterRule g_rules[] = {
    {.letters = "g", .before = "[^e]n", .after = "er$", .phones = "/g/"},            // finger
    {.letters = "g", .taken_before = "g", .after = "!(ed$)[eiy]", .phones = "/J/"},  // egg-i
    {.letters = "g", .after = "!(ed$)[eiy]", .phones = "/J/"},                       // gin
    {.letters = "gn", .before = "^", .phones = "/n/"},                               // gnome
    {.letters = "g", .phones = "/g/"},
};
constexpr LetterRule h_rules[] = {
    {.letters = "h", .taken_before = "g", .before = "![lrmn]", .after = "(t|$)"},  // night
    {.letters = "h", .after = "!w{con}"},                                          // john
    {.letters = "h", .phones = "/h/"},
};
constexpr LetterRule s_rules[] = {
    {.letters = "s",
     .before = "o",
     .after = "(e|ition|it)$",
     .when = [](SyncMark* l, SyncMark* e) { return prefixed(l, e) != 0; },
     .phones = "/z/"},  // disposition
    {.letters = "s", .phones = "/s/"},
};
constexpr LetterRule n_rules[] = {
    {.letters = "ng", .after = "(then|ton|)$", .phones = "/G/"},  // strength, lengthen
    {.letters = "n", .phones = "/n/"},
};

constexpr LetterRule y_rules[] = {
    {.letters = "y",
     .before = "^{con}+",
     .after = "($|(th|{con}l|{con}r|{con})!i{vow})",
     .phones = "/Y/"},  // fly, style
    {.letters = "y", .phones = "/y/"},
};

// Runs a table at the letter of `word` marked by '|' ("fin|ger": at the g) in a root of its own,
// as its letter procedure would; the phones, and the letters after those consumed.
std::string run_letters(std::span<const LetterRule> table, const char* word, std::string* rest) {
  std::string line = "inp: @1";
  for (const char* p = word; *p != '\0'; ++p)
    line += *p == '|' ? std::string(" @2") : " " + std::string(1, *p);
  line += " @3 | morph: @1 root @3";
  TesselText t(line);
  if (!t.ok()) return t.error();
  vars().root_left = t.mark(1);
  vars().root_right = t.mark(3);
  std::string phones = "(failed)";
  run_rule([&] {
    Procedure proc{Stream::morph};
    Mark r;
    if (letter_rules(table, t.mark(2), r) == kDone) {
      phones = t.read(Stream::phone);
      char text[32];
      *rest = r.get() == t.mark(3)                                            ? ""
              : get_stream_text(Stream::inp, r, t.mark(3), text, sizeof text) ? text
                                                                              : "?";
    }
    return proc.done(kDone);
  });
  return phones;
}

TEST(StageRows, ConsonantLetterTables) {
  struct Case {
    std::span<const LetterRule> table;
    const char* word;
    const char* phones;
    const char* rest;
  } cases[] = {
      {b_rules, "de|bt", "t", ""},     {b_rules, "|bit", "b", "it"},
      {g_rules, "fin|ger", "g", "er"}, {g_rules, "ran|ge", "J", "e"},
      {g_rules, "g|gi", "J", "i"},     {g_rules, "|gnome", "n", "ome"},
      {g_rules, "si|gn", "g", "n"},    {g_rules, "ra|gged", "g", "ged"},
      {h_rules, "nig|ht", "", "t"},    {h_rules, "sig|h", "", ""},
      {h_rules, "jo|hn", "", "n"},     {h_rules, "|hat", "h", "at"},
      {h_rules, "lig|ht", "", "t"},    {s_rules, "po|sition", "z", "ition"},
      {s_rules, "po|st", "s", "t"},    {n_rules, "le|ngthen", "G", "then"},
      {n_rules, "a|ngel", "n", "gel"},
  };
  for (const Case& c : cases) {
    std::string rest = "(none)";
    EXPECT_EQ(run_letters(c.table, c.word, &rest), c.phones) << c.word;
    EXPECT_EQ(rest, c.rest) << c.word;
  }
}

TEST(StageRows, TakenLettersStayInsideTheMorph) {
  // The g before the h lies in another morph: the row of "sigh" cannot take it.
  TesselText t("inp: @1 p i g @2 h @3 | morph: @1 pre @2 root @3");
  ASSERT_TRUE(t.ok()) << t.error();
  run_rule([&] {
    Procedure proc{Stream::morph};
    Mark r;
    EXPECT_EQ(letter_rules(h_rules, t.mark(2), r), kDone);
    return proc.done(kDone);
  });
  EXPECT_EQ(t.read(Stream::phone), "h");
}

// ---- Vowel reduction: V, its letters and the phones beside it.

int reduce(const PhoneContext& v) {
  if (v.next().is("{vow}") && v.in("/E I/")) return write(Stream::phone, v.span(), "/i/");
  if (letters_from(v.left()).right("o") && !v.next().is("{alv}") && !v.next().is("{pal}")) {
    return write(Stream::phone, v.span(), "/x/");
  }
  if (v.next() == 'l') return write(Stream::phone, v.span(), "/x/");
  if (!v.ends(Stream::word) && (v.next().is("{alv}") || v.next().is("{pal}"))) {
    return write(Stream::phone, v.span(), "/X/");
  }
  return kFailed;
}

TEST(StageRows, VowelReduction) {
  struct Case {
    const char* line;
    const char* phones;
  } cases[] = {
      {"inp: @1 l @2 e @3 o @4 | phone: @1 l @2 E @3 o @4", "l i o"},  // hiatus: tense
      {"inp: @1 l @2 o @3 b @4 | phone: @1 l @2 a @3 b @4", "l x b"},
      {"inp: @1 l @2 o @3 t @4 | phone: @1 l @2 a @3 t @4", "l X t"},  // o before alveolar
      {"inp: @1 l @2 e @3 l @4 | phone: @1 l @2 E @3 l @4", "l x l"},
      {"inp: @1 l @2 e @3 b @4 | phone: @1 l @2 E @3 b @4", "l E b"},
  };
  for (const Case& c : cases) {
    TesselText t(c.line);
    ASSERT_TRUE(t.ok()) << t.error();
    reduce(PhoneContext(t.mark(2), t.mark(3)));
    EXPECT_EQ(t.read(Stream::phone), c.phones) << c.line;
  }
}

// -ist after the root: /I/ becomes /X/ when the syllable at the root's end is unstressed.
int ist_after_root() {
  TokenAt syllable = token_right(Stream::syllable, vars().root_right);
  if (!syllable || syllable.value() != 0 || !phones(vars().root_right).right("/I s t/")) return 1;
  return write(Stream::phone, PhoneContext(vars().root_right, nullptr).span(), "/X/");
}

TEST(StageRows, SuffixAfterTheRootAsksItsSyllable) {
  for (int stress : {0, 1}) {
    TesselText t("phone: @1 a r t @2 I s t @3 | syllable: @1 1 @2 " + std::to_string(stress) +
                 " @3 | word: @1 1 @3");
    ASSERT_TRUE(t.ok()) << t.error();
    vars().root_right = t.mark(2);
    run_rule([&] {
      Procedure proc{Stream::word};
      return proc.done(ist_after_root());
    });
    EXPECT_EQ(t.read(Stream::phone), stress == 0 ? "a r t X s t" : "a r t I s t");
  }
}

// ---- Consonant durations: aspiration, the duration and its 0 d 0 layout.

void at_phone(const TesselText& t, int left, int right) {
  vars().phone_left = t.mark(left);
  vars().phone_right = t.mark(right);
}

int duration_p() {
  PhoneContext p = PhoneContext::current();
  if (p.has(Field::phone_transition, Transition::asp)) {
    vars().phone_time_mark = next_empty_mark(Stream::phone, vars().phone_right);
    write(Stream::Ms, span(vars().phone_right, vars().phone_time_mark),
          p.unstressed() ? (p.starts(Stream::word) ? 40 : 20) : 50);
  }
  if (p.next() == 'p') {
    vars().segment_duration = 30;
  } else if (p.before_pause()) {
    vars().segment_duration = 115;
  } else if (p.previous().is("{vow}") && p.ends(Stream::syllable)) {
    vars().segment_duration = 80;
  } else {
    vars().segment_duration = 60;
  }
  return kDone;
}

// One 0 over the phone, then the duration and a 0 split off its right end.
int set_phone_duration() {
  write(Stream::Ms, span(vars().phone_left, vars().phone_right), 0);
  write(Stream::Ms, span(split_before(Stream::Ms, vars().phone_right), vars().phone_right),
        vars().segment_duration);
  return write(Stream::Ms, span(split_before(Stream::Ms, vars().phone_right), vars().phone_right),
               0);
}

TEST(StageRows, ConsonantDurationLaidAsThreeTokens) {
  TesselText t(
      "phone: @1 p(transition=asp) @2 @3 a @4 | Ms: @1 80 @2 20 @3 100 @4 | word: @1 1 @4");
  ASSERT_TRUE(t.ok()) << t.error();
  at_phone(t, 1, 2);
  EXPECT_EQ(run_rule([] {
              Procedure proc;
              duration_p();
              vars().segment_duration *= 0.66;  // as /S/ after a fricative
              return proc.done(set_phone_duration());
            }),
            kDone);
  EXPECT_EQ(t.read(Stream::Ms), "0 39 0 50 100");  // 60 x 0.66, truncated; aspiration 50
  EXPECT_EQ(duration(t.mark(1), t.mark(2)), 39);
}

// ---- F0 targets: the register, and a target with its tracheal tracks.

void set_phrase_range() {
  vars().f0_range = vars().current_voice.get(Field::klatt_f0_wind) + 2 * vars().variation_step;
  if (!gap_right_has(Stream::inton_phr, vars().phrase_left, Stream::sentence))
    vars().f0_range -= 10;
  vars().variation_step += 7;
  if (vars().variation_step >= 10) vars().variation_step -= 10;
}

int insert_f0_target(SyncMark* s, SyncMark* e, double q, double p) {
  double range = p >= 0 ? vars().f0_range : std::min<double>(vars().f0_range, vars().f0_fall_limit);
  double v = std::max(400.0, vars().f0_baseline + p * range);
  vars().f0_target_token.set(Field::F0_name, v);
  vars().f0_target_token.set(Field::F0_f0_bline, vars().f0_baseline);
  vars().f0_target_token.set(Field::F0_f0_amana, vars().f0_range);
  if (write(Stream::F0, point(s + ms(duration(s, e) * q)), vars().f0_target_token) != kDone) {
    return kFailed;
  }
  Range target = span(edited_left(), edited_right());
  vars().last_target_right = edited_right();
  if (vars().current_voice.get(Field::klatt_gender) != 1) return kDone;
  int ftp = std::max(0, static_cast<int>(v / 10 - 100));
  write(Stream::FTZ, target, ftp + 50);
  return write(Stream::FTP, target, ftp);
}

// The span a target is placed in: a vowel's acoustic nucleus, stretched over a nasal that closes
// its syllable; any other phone itself.
Range target_span(SyncMark* at) {
  PhoneContext phone(at, nullptr);
  if (!phone.is("{vow}")) return phone.span();
  SyncMark* s = nearest_left(Stream::acoust_nuc, at);
  SyncMark* e = token_right(Stream::acoust_nuc, s).right();
  PhoneContext after(e, nullptr);
  if (!gap_right_has(Stream::phone, e, Stream::syllable) && after.is("{nas}")) e = after.right();
  return span(s, e);
}

TEST(StageRows, TargetSpans) {
  struct Case {
    const char* syllables;
    int end;  // the nasal joins the vowel's span unless a syllable starts before it
  } cases[] = {{"@1 1 @5", 5}, {"@1 1 @3 0 @5", 3}};
  for (const Case& c : cases) {
    TesselText t(std::string("phone: @1 n @2 a @3 @4 m @5 | acoust_nuc: @1 anuc @3 | syllable: ") +
                 c.syllables);
    ASSERT_TRUE(t.ok()) << t.error();
    Range vowel = target_span(t.mark(2));
    EXPECT_EQ(vowel.left.mark, t.mark(1));
    EXPECT_EQ(vowel.right.mark, t.mark(c.end)) << c.syllables;
    EXPECT_EQ(target_span(t.mark(1)).right.mark, t.mark(2));  // the n: itself
  }
}

TEST(StageRows, PhraseRangeAndATarget) {
  TesselText t("phone: @1 a @2 | Ms: @1 200 @2 | inton_phr: @1 1 @2 | klatt: @1 1 @2");
  ASSERT_TRUE(t.ok()) << t.error();
  ASSERT_TRUE(vars().current_voice.copy_from(t.mark(1)));
  vars().phrase_left = t.mark(1);
  vars().variation_step = 5;
  set_phrase_range();
  EXPECT_EQ(vars().f0_range, 400 + 10 - 10);  // no sentence mark at the phrase start
  EXPECT_EQ(vars().variation_step, 2);

  vars().f0_baseline = 994;
  vars().f0_range = 1211;  // gives a target of 2205 at height 1
  vars().current_voice.set(Field::klatt_gender, 1);
  EXPECT_EQ(run_rule([&] {
              Procedure proc;
              return proc.done(insert_f0_target(t.mark(1), t.mark(2), 0.3, 1.0));
            }),
            kDone);
  EXPECT_EQ(t.read(Stream::Ms), "60 140");
  EXPECT_EQ(t.read(Stream::F0) + "/" + t.read(Stream::F0, Field::F0_f0_bline), "2205/994");
  EXPECT_EQ(t.read(Stream::FTZ) + " " + t.read(Stream::FTP), "170 120");
  EXPECT_EQ(duration(t.mark(1), vars().last_target_right), 60);
}

TEST(StageRows, DeclinationCountsPhonesToStressedSyllables) {
  TesselText t("phone: @1 k @2 a @3 t @4 I @5 | syllable: @1 2 @3 1 @5 | word: @1 1 @5");
  ASSERT_TRUE(t.ok()) << t.error();
  std::string steps;
  for (TokenAt ph : tokens(Stream::phone, t.mark(1), t.mark(5))) {
    vars().decline_count += 1.0;
    TokenAt syllable = token_right(Stream::syllable, ph.left());
    if (syllable && syllable.value() == 1) {
      steps += std::to_string(static_cast<int>(vars().decline_count));
      vars().decline_count = 0;
    }
  }
  EXPECT_EQ(steps, "3");  // the t starts the primary syllable, after k and a
  EXPECT_FALSE(token_right(Stream::syllable, t.mark(2)));  // no syllable mark there
  EXPECT_TRUE(token_left(Stream::syllable, t.mark(5)).value() == 1);
}

// ---- Stop acoustics: the transition interval, the burst, and the first Ms stretch.

int p_transition() {
  PhoneContext p = PhoneContext::current();
  vars().phone_time_mark = next_empty_mark(Stream::phone, vars().phone_right);
  Range rt = span(vars().phone_right, vars().phone_time_mark);
  write(Stream::AV, rt, 0);
  if (p.has(Field::phone_transition, Transition::asp))
    write(Stream::AH, rt, p.next() == 'r' ? 65 : 60);
  if (p.before_pause())
    write(Stream::AH, rt, p.previous().is("{vow}") && !p.previous().is("{front}") ? 40 : 55);
  return kDone;
}

// The burst of /p/, first match, as the arguments of the release burst.
int p_burst_af() {
  PhoneContext p = PhoneContext::current();
  if (p.next().value() == p.value()) return 0;
  if (p.starts(Stream::word) && p.next().is("{vow}")) return 60;
  if (p.previous().is("{front}") && p.ends(Stream::word)) return 60;
  if (p.previous() == 'l' && p.ends(Stream::inton_phr)) return 70;
  return 50;
}

// Post-pause sources of /b/, then its first Ms stretch of 1 ms.
int b_after_pause() {
  SyncMark* r = vars().phone_right;
  vars().phone_time_mark = next_empty_mark(Stream::phone, r);
  write(Stream::AV, span(r, r + ms(30)), 50);
  write(Stream::AV, span(r + ms(40), vars().phone_time_mark), 0);
  write(Stream::AH, span(r, vars().phone_time_mark), 50);
  vars().burst_mark = token_left(Stream::Ms, vars().phone_right).left();
  return write(Stream::Ms, span(vars().phone_left, vars().onset_transition_end), 1);
}

TEST(StageRows, StopAcoustics) {
  TesselText t(
      "phone: @1 a @2 p(transition=asp) @3 @4 # @5 | Ms: @1 90 @2 0 @6 50 @7 0 @3 40 @4 9 @5 "
      "| word: @2 1 @4");
  ASSERT_TRUE(t.ok()) << t.error();
  at_phone(t, 2, 3);
  p_transition();
  EXPECT_EQ(t.read(Stream::AV) + "/" + t.read(Stream::AH), "0/40");  // the pause wins
  EXPECT_EQ(p_burst_af(), 50);  // a word boundary before it, but no vowel after it

  TesselText b("phone: @1 b @2 @3 # @4 | Ms: @1 0 @5 60 @6 0 @2 75 @3 100 @4");
  ASSERT_TRUE(b.ok()) << b.error();
  at_phone(b, 1, 2);
  vars().onset_transition_end = b.mark(5);
  EXPECT_EQ(b_after_pause(), kDone);
  EXPECT_EQ(vars().burst_mark.get(), b.mark(6));
  EXPECT_EQ(b.read(Stream::Ms), "1 60 0 30 10 35 100");
  EXPECT_EQ(b.read(Stream::AV) + "/" + b.read(Stream::AH), "50 0/50");
}

}  // namespace
}  // namespace korvan
