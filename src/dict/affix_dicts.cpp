// Prefixes, suffixes and grammatical categories. A productive prefix and most suffixes are plain
// phones of the lexicon. The suffixes here choose their phones by the stem ("agreed" /d/,
// "wanted" /X d/) or by what follows ("happily"), and a few mark the word as carrying a
// suffix that the stress rules look for.
#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "dict/word_callbacks.h"
#include "dict/word_dict_context.h"
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

struct FoundSuffix {
  int label;
  PhoneString phones;
};

// Suffixes that set suffix_found.
constexpr FoundSuffix kFoundSuffixes[] = {
    {entry::suffixes::ability, "/x b I l X t i/"},
    {entry::suffixes::y, "/i/"},
    {entry::suffixes::eer, "/i r/"},
    {entry::suffixes::hood, "/h U d/"},
    {entry::suffixes::ship, "/S I p/"},
};

int phones(SyncMark* l, SyncMark* r, bool first, const PhoneString& yes, const PhoneString& no) {
  return first ? write(Stream::phone, span(l, r), yes) : write(Stream::phone, span(l, r), no);
}

// "agreed", "tied": a vowel letter or y just before the suffix.
bool after_vowel(SyncMark* l) {
  const std::uint8_t* c = char_left_of(l);
  if (c == nullptr) return false;
  auto type = static_cast<LetterType>(record_field(Stream::inp, c, Field::inp_letter_type));
  return type == LetterType::vow || char_value(c) == InpChar::y;
}

int suffix_entry(int label, SyncMark* l, SyncMark* r) {
  namespace e = entry::suffixes;
  if (label == e::d) return phones(l, r, after_vowel(l), "/d/", "/X d/");
  if (label == e::ed) {  // "wanted", "faded", "hated"
    bool syllabic = preceded_by(l, "t") || preceded_by(l, "d") || preceded_by(l, "[td]e");
    return phones(l, r, syllabic, "/X d/", "/d/");
  }
  if (label == e::i) return phones(l, r, followed_by(r, "ly"), "/X/", "/i/");
  for (const FoundSuffix& f : kFoundSuffixes) {
    if (f.label != label) continue;
    if (write(Stream::phone, span(l, r), f.phones) != kDone) return kFailed;
    vars().suffix_found = 1;
    return kDone;
  }
  return write_plain_entry(Dict::suffixes, label, l, r);
}

constexpr int kCategories[] = {
    entry::gram_category::noun, entry::gram_category::verb,      entry::gram_category::adj,
    entry::gram_category::adv,  entry::gram_category::prep,      entry::gram_category::conj,
    entry::gram_category::det,  entry::gram_category::noun_verb, entry::gram_category::noun_adj,
};

}  // namespace

int lookup_suffixes(SyncMark* left, SyncMark* right, int mode) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left;
  Mark r = right;
  Mark split1;
  Mark split2;
  int label = find_entry(Dict::suffixes, l, r, &split1, &split2);
  if (label == kNoEntry) return proc.done(kFailed);
  if (mode == kSuffixTest) return proc.done(kDone);
  return proc.done(suffix_entry(label, l, r));
}

int lookup_prod_prefixes(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left;
  Mark r = right;
  int label = find_entry(Dict::prod_prefixes, l, r);
  if (label == kNoEntry) return proc.done(kFailed);
  return proc.done(write_plain_entry(Dict::prod_prefixes, label, l, r));
}

int lookup_gram_category(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  int label = find_entry(Dict::gram_category, left, right);
  for (int category : kCategories) {
    if (label == category) return proc.done(kDone);
  }
  return proc.done(kFailed);
}

// "actress": the root ends before "ess", which becomes a suffix when the suffixes know it.
int lookup_ess_suffix(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left;
  Mark r = right;
  Mark stem_end;
  int label = find_entry(Dict::ess_suffix, l, r, &stem_end);
  if (label != entry::ess_suffix::ess || !stem_end) return proc.done(kFailed);
  vars().root_right = stem_end;
  call_back(word_callbacks().restore_y_stem, r.get());
  Mark end = r.get();
  call_back(word_callbacks().mark_suffix, end);
  return proc.done(kDone);
}

}  // namespace korvan
