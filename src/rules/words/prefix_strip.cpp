// The productive prefixes, cut from the front of the word one after another. The first list
// (anti-, re-, un- ...) is tried while it finds prefixes, then the second (inter-, over-, tri-
// ...), then an initial a-. A cut needs a remainder that can begin a syllable; word sets say
// where a word only looks prefixed ("reality"), and where the doubtful prefixes de-, dis-, in-,
// bi- and tri- are real. Every prefix laid gets its phones from the prefix dictionary.
#include <string_view>

#include "rules/text/inp_text.h"
#include "rules/words/morph_letters.h"
#include "rules/words/morph_rules.h"
#include "rules/words/pronounce_steps.h"
#include "rules/words/word_rules.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

// Where two entries overlap the longer comes first.
constexpr std::string_view kFirstList[] = {
    "anti", "co",  "de",  "extra",  "ex", "fitz", "hyper", "mc",  "micro", "mini",  "non", "o'",
    "para", "pre", "pro", "pseudo", "re", "self", "semi",  "sub", "super", "ultra", "un"};
constexpr std::string_view kSecondList[] = {
    "aero",  "ambi",   "anglo",   "astro",  "audio", "auto",   "bio",   "bi",      "cardio",
    "chemo", "contra", "counter", "demi",   "dis",   "di",     "fore",  "electro", "equi",
    "geo",   "hetero", "homo",    "hydro",  "hypo",  "infra",  "inter", "intra",   "il",
    "in",    "im",     "ir",      "macro",  "meta",  "mid",    "neo",   "nitro",   "omni",
    "photo", "physio", "poly",    "psycho", "pyro",  "quadri", "radio", "retro",   "socio",
    "south", "tele",   "thermo",  "mis",    "mono",  "multi",  "out",   "over",    "post",
    "tri",   "under",  "up",      "with"};

// The doubtful prefixes met so far in this word; the first three come from the first list's
// de- and re-, the rest from the second list.
struct Remembered {
  bool de = false, re = false;
  bool bi = false, dis = false, di = false, tri = false, in = false;
  SyncMark* after_bi = nullptr;
};

void remember(Remembered& r, std::string_view p, SyncMark* end) {
  if (p == "de") r.de = true;
  if (p == "re") r.re = true;
  if (p == "bi") r.bi = true, r.after_bi = end;
  if (p == "dis") r.dis = true;
  if (p == "di") r.di = true;
  if (p == "tri") r.tri = true;
  if (p == "il" || p == "in" || p == "im" || p == "ir") r.in = true;
}

// The first entry of the list spelled at the start of `rest`, or an empty view.
template <std::size_t N>
std::string_view first_entry(const std::string_view (&list)[N], const LetterSpan& rest) {
  for (std::string_view p : list) {
    if (rest.begins(p)) return p;
  }
  return {};
}

// Whether a beginning of rest of at least `shortest` letters, longest first, is in the set.
bool beginning_in(WordSet set, const LetterSpan& rest, int shortest) {
  for (int n = rest.size(); n >= shortest; --n) {
    if (in_word_set(set, Stream::inp, rest.left_of(0), rest.right_of(n - 1))) return true;
  }
  return false;
}

// What follows a prefix ends the search: nothing, consonants only, too few letters, or a cluster
// that begins no syllable.
bool remainder_refused(SyncMark* e, int fewest) {
  const LetterSpan after(e, vars().root_right);
  if (after.size() < fewest || !after.any_non_con()) return true;
  return after.con(0) && onset_ok(e) != kDone;
}

// The hyphen character, or any character the normaliser typed as a hyphen.
bool hyphen_after(SyncMark* e) {
  Token* c = char_after(e);
  if (c == nullptr) return false;
  return is(c, InpChar::hyphen) ||
         record_field(Stream::inp, token_data(c), Field::inp_letter_type) ==
             static_cast<int>(LetterType::hyphen);
}

// co- is a prefix before e and a consonant, before h or t with a vowel and two more letters, or
// before pro: coexist, cohabit, coproduce.
bool co_prefix(const LetterSpan& after) {
  if (after.at(0) == 'e' && after.con(1)) return true;
  if ((after.at(0) == 'h' || after.at(0) == 't') && after.vow(1) && after.size() >= 4) return true;
  return after.begins("pro");
}

enum class Next { again, second_list, final_a, stop };

class PrefixStripper {
 public:
  PrefixStripper() { w_ = vars().word_left.get(); }

  int run() {
    Next n = Next::again;
    while (n == Next::again) n = first_list_step();
    if (n == Next::second_list) {
      n = Next::again;
      while (n == Next::again) n = second_list_step();
    }
    if (n == Next::stop) return kFailed;
    final_a();
    return w_.get() != vars().word_left.get() ? kDone : kFailed;
  }

 private:
  LetterSpan rest() const { return LetterSpan(w_, vars().root_right); }

  // After a laid prefix: stop when mark_prefix refused it, else go on behind it.
  Next advance() {
    if (e_.get() == vars().word_left.get()) return Next::stop;
    w_ = e_.get();
    vars().root_left = e_.get();
    return Next::again;
  }

  Next first_list_step() {
    RuleVars& v = vars();
    const LetterSpan r = rest();
    const std::string_view p = first_entry(kFirstList, r);
    if (p.empty()) return Next::second_list;
    e_ = r.right_of(static_cast<int>(p.size()) - 1);
    remember(seen_, p, e_);
    if (remainder_refused(e_, 2)) return Next::stop;
    if (seen_.re && in_word_set(WordSet::no_prefix_words, Stream::inp, v.root_left, v.word_right)) {
      return Next::stop;
    }
    if (beginning_in(WordSet::false_prefix_starts, r, 4)) return Next::second_list;
    if (hyphen_after(e_)) return prefix_before_hyphen();
    if (p == "ex" || r.begins("pro")) return Next::second_list;
    if (seen_.de) return de_prefix(r);
    if (p == "co" && !co_prefix(LetterSpan(e_, v.root_right))) return Next::second_list;
    mark_prefix(w_, e_);
    return advance();
  }

  // The hyphen after a prefix is a syllable of its own with secondary stress: "re-enter".
  Next prefix_before_hyphen() {
    Token* hyphen = char_after(e_);
    mark_prefix(w_, e_);
    write(Stream::syllable, span(hyphen->left, hyphen->right), 2);
    vars().word_found = 1;
    return advance();
  }

  Next de_prefix(const LetterSpan& r) {
    if (beginning_in(WordSet::de_prefix_starts, r, 5)) {
      vars().root_left = e_.get();
      mark_prefix(w_, e_);
      w_ = vars().root_left.get();
    }
    return Next::second_list;
  }

  Next second_list_step() {
    const LetterSpan r = rest();
    const std::string_view p = first_entry(kSecondList, r);
    if (p.empty()) return Next::final_a;
    e_ = r.right_of(static_cast<int>(p.size()) - 1);
    remember(seen_, p, e_);
    if (remainder_refused(e_, 3)) return Next::stop;
    if (beginning_in(WordSet::prefix_stop_starts, r, 4)) return Next::stop;
    if (seen_.bi && bi_before_stem()) {
      mark_prefix(w_, e_);
      return advance();
    }
    if (in_word_set(WordSet::prefixed_root_ends, Stream::inp, e_, vars().root_right)) {
      mark_prefix(w_, e_);
      vars().root_left = e_.get();
      return Next::final_a;
    }
    if (seen_.dis || seen_.in || seen_.bi || seen_.tri) {
      if (beginning_in(WordSet::dis_in_prefix_starts, r, 5)) {
        mark_prefix(w_, e_);
        vars().root_left = e_.get();
      }
      return Next::final_a;
    }
    if (seen_.di) return Next::final_a;
    mark_prefix(w_, e_);
    return advance();
  }

  // bi- before c and a vowel, or p, a vowel and a consonant: bicycle, biped.
  bool bi_before_stem() const {
    const LetterSpan after(seen_.after_bi, vars().root_right);
    if (after.at(0) == 'c' && after.vow(1)) return true;
    return after.at(0) == 'p' && after.vow(1) && after.con(2);
  }

  // An initial a- before a consonant, in listed words: "abroad" is not one, "amoral" may be.
  void final_a() {
    const LetterSpan r = rest();
    if (r.at(0) != 'a' || !r.con(1) || r.size() < 6) return;
    if (!beginning_in(WordSet::a_prefix_starts, r, 7)) return;
    Mark behind = r.right_of(0);
    mark_prefix(w_, behind);
    vars().root_left = behind.get();
  }

  Mark w_;
  Mark e_;
  Remembered seen_;
};

}  // namespace

int mark_prefix(SyncMark* from, Mark& to) {
  Procedure proc;
  if (!proc) return kFailed;
  RuleVars& v = vars();
  const LetterSpan rest(to, v.root_right);
  if (rest.is("y") || rest.is("yy")) {
    to = v.word_left.get();
    return proc.done(kDone);
  }
  lay_morph(from, to, MorphName::pre);
  v.prefix_count += 1;
  run_step(pronounce_steps().lookup_prod_prefixes, from, to.get());
  v.lookup_rest = 1;
  return proc.done(kDone);
}

int strip_prefixes() {
  Procedure proc{Stream::word};
  if (!proc) return kFailed;
  vars().lookup_rest = 0;
  PrefixStripper stripper;
  return proc.done(stripper.run());
}

}  // namespace korvan
