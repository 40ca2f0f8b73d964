// The token dictionary. A replacement is a plain entry of the lexicon; the code here holds the
// fixed pairs whose second word is read without stress ("post office", "dollar sign"): the key
// is the second word, and the characters just before it, read leftwards from the key and
// compared exactly, say which first word it follows.
#include "dict/token_dict.h"

#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "dict/plain_entries.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

struct FixedPair {
  int label;
  LetterPattern before;     // the end of the first word and the blank
  bool keeps_some = false;  // stress level 1 for the key instead of 0
};

constexpr FixedPair kPairs[] = {
    {entry::tok_dict::human, "uman ", true},  // human being
    {entry::tok_dict::birthday, "irthday "},
    {entry::tok_dict::semi, "emi "},
    {entry::tok_dict::white, "White "},
    {entry::tok_dict::mark, "(unctua|ues)tion "},
    {entry::tok_dict::post, "ost "},
    {entry::tok_dict::exclamation, "xclamation "},
    {entry::tok_dict::swimming, "wimming "},
    {entry::tok_dict::back, "ack "},
    {entry::tok_dict::sign, "(att|ound|ollar) "},
};

// The command's characters immediately left of mark, behind a new mark, so that mark stays
// right of them.
void insert_before(SyncMark* mark, const LetterString& command) {
  SyncMark* m = split_before(Stream::inp, mark);
  write_letters(Stream::inp, span(m, mark), command);
}

// A replacement of several words holds the reading of further input back until all of them
// have been normalised: "win thirty two ess" for three more passes.
void hold_back_for(const PlainEntry& text) {
  int blanks = 0;
  for (std::uint8_t c : text.symbols) blanks += c == static_cast<std::uint8_t>(InpChar::space);
  if (blanks > 0) vars().sentence_counter = blanks;
}

void run_entry(int label, SyncMark* l, SyncMark* r) {
  for (const FixedPair& pair : kPairs) {
    if (pair.label != label) continue;
    if (letters(l).left(pair.before) == nullptr) return;
    if (pair.keeps_some) {
      insert_before(l, "`1 ");
    } else {
      insert_text_annotation(l);
    }
    return;
  }
  const PlainEntry* text = plain_entry(Dict::tok_dict, label);
  if (text != nullptr && write_plain_entry(Dict::tok_dict, label, l, r) == kDone) {
    hold_back_for(*text);
  }
}

}  // namespace

int lookup_tok_dict(SyncMark* left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  int label = find_entry(Dict::tok_dict, left, right);
  if (label == kNoEntry) return proc.done(kFailed);
  run_entry(label, left, right);
  return proc.done(kDone);
}

int insert_text_annotation(SyncMark* mark) {
  Procedure proc;
  if (!proc) return kFailed;
  insert_before(mark, "`0 ");
  vars().sentence_counter = 1;
  return proc.done(kDone);
}

}  // namespace korvan
