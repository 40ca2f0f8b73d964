// Abbreviations. Most expansions are plain entries of the lexicon; the code here holds the ones
// that depend on their context: units, singular only after a lone "one" ("one ft." is "one
// foot", "twenty one ft." "twenty one feet"); titles that are also street words ("Dr. Smith" is
// "doctor", "Elm Dr. is" "drive"); and a few that need a period, a digit or a comma beside them.
#include "dict/abbreviations.h"

#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

struct Unit {
  int label;
  LetterString singular;
  LetterString plural;
};

constexpr Unit kUnits[] = {
    {entry::abbr::foot, "foot", "feet"},
    {entry::abbr::gram, "gram", "grams"},
    {entry::abbr::inch, "inch", "inches"},
    {entry::abbr::kilogram, "kilogram", "kilograms"},
    {entry::abbr::kilometer, "kilometer", "kilometers"},
    {entry::abbr::pound, "pound", "pounds"},
    {entry::abbr::milligram, "milligram", "milligrams"},
    {entry::abbr::milliliter, "milliliter", "milliliters"},
    {entry::abbr::millimeter, "millimeter", "millimeters"},
    {entry::abbr::month, "month", "months"},
    {entry::abbr::ounce, "ounce", "ounces"},
    {entry::abbr::tablespoon, "tablespoon", "tablespoons"},
    {entry::abbr::teaspoon, "teaspoon", "teaspoons"},
    {entry::abbr::week, "week", "weeks"},
    {entry::abbr::yard, "yard", "yards"},
    {entry::abbr::year, "year", "years"},
};

// A title or a place word, as the next word is a name or not.
struct TwoReadings {
  int label;
  LetterString title;
  LetterString other;
};

constexpr TwoReadings kTitles[] = {
    {entry::abbr::doctor_or_drive, "doctor", "drive"},
    {entry::abbr::mount_or_mountain, "mount", "mountain"},
    {entry::abbr::saint_or_street, "saint", "street"},
};

// States whose abbreviation is also a word or a name; read only after "City, ".
struct State {
  int label;
  LetterString name;
};

constexpr State kStates[] = {
    {entry::abbr::massachusetts, "massachusetts"},
    {entry::abbr::ohio, "ohio"},
    {entry::abbr::oregon, "oregon"},
    {entry::abbr::pennsylvania, "pennsylvania"},
};

bool period_after(SyncMark* r) { return letters(r).right("\\.") != nullptr; }

// The period cannot end the sentence: a second period, or one blank and anything but a capital
// ("in. long", "Ill., and"), a comma or a comma and a quote coming before the blank.
bool period_inside_sentence(SyncMark* r) {
  return letters(r).right("\\.\\.") != nullptr ||
         letters(r).right("\\.(,\"|,|){blank}!{blank}{lower}") != nullptr;
}

// Singular after "one " unless a number word stands before the one ("twenty one").
bool singular(SyncMark* l) {
  SyncMark* one = letters(l).left("one ");
  if (one == nullptr) return false;
  return !previous_word_in_set(word_mark_of_gap(one), WordSet::numeral_cue_words);
}

int expand_unit(const Unit& unit, SyncMark* start, SyncMark* l, SyncMark* r) {
  if (unit.label == entry::abbr::inch && !period_after(r)) return kFailed;  // "in" the word
  return write_letters(Stream::inp, span(start, r), singular(l) ? unit.singular : unit.plural);
}

int expand_with_code(int label, SyncMark* start, SyncMark* l, SyncMark* r) {
  for (const Unit& unit : kUnits) {
    if (unit.label == label) return expand_unit(unit, start, l, r);
  }
  for (const TwoReadings& t : kTitles) {
    if (t.label != label) continue;
    bool before_name = letters(r).right(".{blank}{upper}") != nullptr;
    return write_letters(Stream::inp, span(start, r), before_name ? t.title : t.other);
  }
  for (const State& state : kStates) {
    if (state.label != label) continue;
    if (letters(l).left(", ") == nullptr) return kFailed;
    return write_letters(Stream::inp, span(start, r), state.name);
  }
  if (label == entry::abbr::apartment) {
    return period_after(r) ? write_letters(Stream::inp, span(start, r), "apartment") : kFailed;
  }
  if (label == entry::abbr::number) {
    if (letters(r).right(".{blank}*{digit}") == nullptr) return kFailed;  // "No. 5"
    return write_letters(Stream::inp, span(start, r), "number");
  }
  return write_plain_entry(Dict::abbr, label, start, r);
}

int expand(SyncMark* l, SyncMark* r) {
  int label = find_entry(Dict::abbr, l, r);
  if (label == kNoEntry) return kFailed;
  // The expansion must not take the sentence's start mark along with the abbreviation.
  SyncMark* start = same_place(l, vars().text_scan_mark) ? last_mark_of_gap(l) : l;
  if (in_word_set(WordSet::abbr_before_lower_only, Stream::inp, l, r) &&
      !period_inside_sentence(r)) {
    return kFailed;
  }
  return expand_with_code(label, start, l, r);
}

}  // namespace

int lookup_abbr(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  return proc.done(expand(left, right));
}

}  // namespace korvan
