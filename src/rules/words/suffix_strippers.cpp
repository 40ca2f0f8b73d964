// The adverb, adjective, agent, past and participle suffixes. A cut is followed by the strippers
// its suffix may stand behind: "hope|ful|ly" is cut as -ly, then -ful, leaving the root "hope".
#include "rules/words/morph_rules.h"
#include "rules/words/suffix_table.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using Kind = LetterRun::Kind;

bool edly_stem(const LetterSpan& s) { return s.from_end(0) != 'i'; }

constexpr SuffixRule kLyRules[] = {
    {"ably", kEDY},
    {"edly", kEDY, edly_stem},
    {"ly", kRepairY},
    {"ward"},
};

// -est after a stem of one or two runs of letters that are no consonants: bigg|est, honest,
// happi|est.
bool est_stem(const LetterSpan& s) {
  return s.shaped(
      {{Kind::not_vow}, {Kind::not_con}, {Kind::not_vow}, {Kind::not_con, 1}, {Kind::con}});
}

bool y_after_er(const LetterSpan& s) { return s.ends("er"); }
// fanc|y: "anc" after a consonant other than m.
bool y_after_anc(const LetterSpan& s) {
  return s.ends("anc") && s.con_from_end(3) && s.from_end(3) != 'm';
}
bool y_after_syllable(const LetterSpan& s) {
  return stem_shape_ok(vars().root_left, vars().root_right) == kDone && !s.ends("err") &&
         !s.ends("arr") && !s.ends("orr");
}
bool ic_stem(const LetterSpan& s) { return s.ends("land") || s.ends("ist"); }

constexpr SuffixRule kAdjectiveRules[] = {
    {"able", kED},
    {"est", kED, est_stem, false, true},
    {"y", kUndouble, y_after_er, true},
    {"y", kED, y_after_anc, true},
    {"y", kED, y_after_syllable, true, true},
    {"ish", kED},
    {"some", kRepairY},
    {"ful", kRepairY},
    {"ieth", kRepairY},
    {"ical", kNoRepair, ic_stem},
    {"ic", kNoRepair, ic_stem},
};

// -er, but not in a thermometer: the vowel before "met" makes it a measure.
bool er_stem(const LetterSpan& s) { return !(s.ends("met") && s.vow_from_end(3)); }

// -al after a listed word, "icid", "dot", a consonant and "tur" or "iv", or a one-syllable stem
// ending in a consonant: tribal, arrival.
bool al_stem(const LetterSpan& s) {
  RuleVars& v = vars();
  SyncMark* word_end = LetterSpan(v.root_left, v.word_right).right_of(s.size() + 1);
  if (word_end != nullptr && in_word_set(WordSet::er_stems, Stream::inp, v.root_left, word_end)) {
    return true;
  }
  if (s.ends("icid") || s.ends("dot")) return true;
  if ((s.ends("tur") && s.con_from_end(3)) || (s.ends("iv") && s.con_from_end(2))) return true;
  return s.con_from_end(0) && stem_shape_ok(v.root_left, v.root_right) == kDone;
}

// -ist, but not after "-olog", "-anom" and the like: biologist keeps it, pian|ist does not.
bool ist_stem(const LetterSpan& s) {
  return !((s.from_end(0) == 'g' || s.from_end(0) == 'm') &&
           (s.from_end(1) == 'a' || s.from_end(1) == 'o') &&
           (s.from_end(2) == 'l' || s.from_end(2) == 'g' || s.from_end(2) == 'n') && s.size() > 3 &&
           !s.con_from_end(3));
}

constexpr SuffixRule kErRules[] = {
    {"er", kEDY, er_stem},
    {"al", kEDY, al_stem, false, true},
    {"ist", kED, ist_stem, false, true},
};

constexpr SuffixRule kEdRules[] = {{"ed", kEDY}};
constexpr SuffixRule kWardRules[] = {{"ward"}};
constexpr SuffixRule kIngRules[] = {{"ing", kED}, {"in'", kED}};

// The common frame: a known remaining root stops the stripping; a cut runs the follow-ups.
template <std::size_t N>
int strip(const SuffixRule (&rules)[N], Mark& end, void (*follow_ups)(std::string_view, Mark&)) {
  Procedure proc;
  if (!proc) return kFailed;
  if (stripping_stops()) return proc.done(kFailed);
  const SuffixCut c = cut_suffix(rules, end);
  if (c.result == CutResult::cut && follow_ups != nullptr) follow_ups(c.suffix, end);
  return proc.done(c.held());
}

void ly_follow_ups(std::string_view s, Mark& end) {
  if (s == "ly") {
    first_success(end, {strip_noun_suffix, strip_adjective_suffix, strip_er_suffix,
                        strip_ing_suffix, strip_ward_suffix});
  }
  compound_follows();
}

void adjective_follow_ups(std::string_view s, Mark& end) {
  if (named(s, {"able", "ish", "y"}) && compound_follows()) return;
  if (named(s, {"ish", "y"}) && strip_noun_suffix(end) == kDone) return;
  if (named(s, {"est", "ish"}) && strip_ly_suffix(end) == kDone) return;
  if (named(s, {"est", "some"}) && strip_adjective_suffix(end) == kDone) return;
  if (named(s, {"ical", "ish"})) strip_er_suffix(end);
}

void er_follow_ups(std::string_view s, Mark& end) {
  if (s == "er" && (compound_follows() || test_verb_ending() == kDone)) return;
  if (named(s, {"er", "ist"}) && strip_er_suffix(end) == kDone) return;
  if (named(s, {"al", "ist"})) strip_noun_suffix(end);
}

void ed_follow_ups(std::string_view, Mark&) { compound_follows(); }

void ing_follow_ups(std::string_view, Mark& end) {
  if (compound_follows()) return;
  strip_noun_suffix(end);
}

}  // namespace

int strip_ly_suffix(Mark& end) { return strip(kLyRules, end, ly_follow_ups); }
int strip_adjective_suffix(Mark& end) { return strip(kAdjectiveRules, end, adjective_follow_ups); }
int strip_er_suffix(Mark& end) { return strip(kErRules, end, er_follow_ups); }
int strip_ed_suffix(Mark& end) { return strip(kEdRules, end, ed_follow_ups); }
int strip_ward_suffix(Mark& end) { return strip(kWardRules, end, nullptr); }
int strip_ing_suffix(Mark& end) { return strip(kIngRules, end, ing_follow_ups); }

}  // namespace korvan
