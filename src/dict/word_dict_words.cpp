// Whole words and proper names. Most entries are plain phones of the lexicon; the ones here
// read the next word: "have to" and "used to" are said with a voiceless consonant, and "you 've"
// takes its clitic along.
#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "dict/word_dict_context.h"
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

int word_entry(int label, Mark& l, Mark& r) {
  namespace e = entry::words;
  if (label == e::have_to) {
    bool to = followed_by(vars().word_right, " to");
    return to ? write(Stream::phone, span(l, r), "/h A f/")
              : write(Stream::phone, span(l, r), "/h A v/");
  }
  if (label == e::supposed_to) {  // the phones run to the word's end, past the key
    bool to = followed_by(r, " to");
    return to ? write(Stream::phone, span(l, vars().word_right), "/s x p o s t/")
              : write(Stream::phone, span(l, vars().word_right), "/s x p o z X d/");
  }
  if (label == e::used_to) {
    bool to = followed_by(r, " to");
    return to ? write(Stream::phone, span(l, r), "/y u s t/")
              : write(Stream::phone, span(l, r), "/y u z d/");
  }
  if (label == e::you_ve) {
    SyncMark* clitic_end = letters(r).right(" 've");
    if (clitic_end == nullptr) return write(Stream::phone, span(l, r), "/y u/");
    vars().word_right = clitic_end;
    return write(Stream::phone, span(l, vars().word_right), "/y u v/");
  }
  return write_plain_entry(Dict::words, label, l, r);
}

}  // namespace

int lookup_words(PointerVar& left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left.mark;
  Mark r = right;
  int label = find_entry(Dict::words, l, r);
  if (label == kNoEntry) return proc.done(kFailed);
  return proc.done(word_entry(label, l, r));
}

int lookup_pnames(PointerVar& left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left.mark;
  Mark r = right;
  int label = find_entry(Dict::pnames, l, r);
  if (label == kNoEntry) return proc.done(kFailed);
  if (label == entry::pnames::louis) {  // Louisville
    bool ville = preceded_by(vars().word_right, "ville");
    return proc.done(ville ? write(Stream::phone, span(l, r), "/l u i/")
                           : write(Stream::phone, span(l, r), "/l u I s/"));
  }
  return proc.done(write_plain_entry(Dict::pnames, label, l, r));
}

}  // namespace korvan
