/*
 * Writes the phones of a function word or frequent word over its range and reports how they divide
 * into syllables. write_functword_phones tries the entries that depend on context first, then the
 * table of two-syllable words, and hands whatever is left to write_plain_entry. The callers in
 * functwords.cpp build the syllable tokens from the pattern and boundary it gives back, so the
 * phones have to be written before those tokens.
 */
#include "dict/functwords_entries.h"

#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "dict/word_dict_context.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using P = SyllablePattern;

// The flag is set on the rows whose second run is /d n t/, where no other phone before the n can
// carry the syllable. Rows such as /z X n t/ have one and leave it false.
constexpr TwoSyllables kFunctwords[] = {
    {entry::functwords::again, "/x/", "/g E n/", P::second_stressed},
    {entry::functwords::among, "/x/", "/m H G/", P::second_stressed},
    {entry::functwords::because, "/b x/", "/k H z/", P::second_stressed},
    {entry::functwords::couldnt, "/k U/", "/d n t/", P::first_stressed, true},
    {entry::functwords::didnt, "/d I/", "/d n t/", P::first_stressed, true},
    {entry::functwords::doesnt, "/d H/", "/z X n t/", P::first_stressed},
    {entry::functwords::hadnt, "/h A/", "/d n t/", P::first_stressed, true},
    {entry::functwords::hasnt, "/h A/", "/z X n t/", P::first_stressed},
    {entry::functwords::havent, "/h A/", "/v X n t/", P::first_stressed},
    {entry::functwords::into, "/I n/", "/t u/", P::first_stressed},
    {entry::functwords::isnt, "/I/", "/z X n t/", P::first_stressed},
    {entry::functwords::mustnt, "/m H/", "/s x n t/", P::first_stressed},
    {entry::functwords::shouldnt, "/S U/", "/d n t/", P::first_stressed, true},
    {entry::functwords::wasnt, "/w H/", "/z x n t/", P::first_stressed},
    {entry::functwords::werent, "/w R/", "/r X n t/", P::first_stressed},
    {entry::functwords::wouldnt, "/w U/", "/d n t/", P::first_stressed, true},
};

constexpr TwoSyllables kFreqwords[] = {
    {entry::freqwords::about, "/x/", "/b a w t/", P::second_stressed},
    {entry::freqwords::after, "/A f/", "/t R/", P::first_stressed},
    {entry::freqwords::against, "/x/", "/g E n s t/", P::second_stressed},
    {entry::freqwords::also, "/c l/", "/s o/", P::first_stressed},
    {entry::freqwords::any, "/E/", "/n i/", P::first_stressed},
    {entry::freqwords::apart, "/x/", "/p a r t/", P::second_stressed},
    {entry::freqwords::before, "/b x/", "/f c r/", P::second_stressed},
    {entry::freqwords::even, "/i/", "/v X n/", P::first_stressed},
    {entry::freqwords::many, "/m E/", "/n i/", P::first_stressed},
    {entry::freqwords::only, "/o n/", "/l i/", P::first_stressed},
    {entry::freqwords::other, "/H/", "/D R/", P::first_stressed},
    {entry::freqwords::over, "/o/", "/v R/", P::first_stressed},
    {entry::freqwords::thousand, "/T a w/", "/z x n d/", P::first_stressed},
};

// Each dictionary has its own label constants, so d picks the table before any labels are
// compared. Null means the word has no row.
const TwoSyllables* two_syllables(Dict d, int label) {
  auto find = [label](const auto& table) -> const TwoSyllables* {
    for (const TwoSyllables& t : table) {
      if (t.label == label) return &t;
    }
    return nullptr;
  };
  return d == Dict::functwords ? find(kFunctwords) : find(kFreqwords);
}

// The first run, a new phone mark, the second run behind it.
int write_two(const TwoSyllables& t, SyncMark* l, SyncMark* r, Mark& boundary) {
  Mark right = r;
  // The first run takes the whole range, because boundary exists only once the split is made. For
  // "into", /I n/ goes over l..right, then /t u/ from boundary to right.
  if (write(Stream::phone, span(l, right), t.first) != kDone) return kFailed;
  boundary = split_before(Stream::phone, right);
  if (write(Stream::phone, span(boundary, right), t.second) != kDone) return kFailed;
  if (!t.syllabic_n) return kDone;
  // In "couldn't" the walk passes d, gives n the class vow and the sonority son, and returns
  // before reaching t.
  for (TokenAt p : tokens(Stream::phone, boundary, right)) {
    if (!p.is(Phone::n)) continue;
    set(Stream::phone, Field::phone_class, span(p.left(), p.right()), PhoneClass::vow);
    return set(Stream::phone, Field::phone_sonority, span(p.left(), p.right()), Sonority::son);
  }
  return kDone;
}

// "have to" /h A f/ and "used to" /y u s t/: the three characters after m are a blank, t, o.
int before_to(SyncMark* m, SyncMark* l, SyncMark* r, const PhoneString& to,
              const PhoneString& other) {
  return followed_by(m, " to") ? write(Stream::phone, span(l, r), to)
                               : write(Stream::phone, span(l, r), other);
}

// A capital inside an utterance makes "May" a name, left to the other dictionaries.
bool capitalised_inside(SyncMark* l) {
  const std::uint8_t* first = char_right_of(l);
  return first != nullptr && char_case(first) == LetterCase::upper &&
         !reaches_leftwards(l, vars().utterance_start);
}

}  // namespace

int write_functword_phones(Dict d, int label, SyncMark* l, SyncMark* r, Mark& boundary,
                           SyllablePattern& pattern) {
  pattern = SyllablePattern::one;
  // The test for a following "to" starts at word_right here, but at r for "used".
  if (d == Dict::functwords && label == entry::functwords::have) {
    return before_to(vars().word_right, l, r, "/h A f/", "/h A v/");
  }
  if (d == Dict::functwords && label == entry::functwords::may) {
    // Declining comes before the write, so lookup_functwords fails without reaching
    // mark_function_word and the word template keeps its stress level.
    if (capitalised_inside(l)) return kFailed;
    return write(Stream::phone, span(l, r), "/m e/");
  }
  if (d == Dict::freqwords && label == entry::freqwords::used) {
    return before_to(r, l, r, "/y u s t/", "/y u z d/");
  }
  // boundary is set on this path alone. The others keep pattern one, for which insert_syllables
  // does not read it.
  if (const TwoSyllables* t = two_syllables(d, label)) {
    pattern = t->pattern;
    return write_two(*t, l, r, boundary);
  }
  return write_plain_entry(d, label, l, r);
}

}  // namespace korvan
