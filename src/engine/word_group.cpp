// The grouping rule. A group is the longest run of function words from its start and the content
// word after it ("of the house"), except that a phrase boundary inside or right after the run
// ends the group there ("in, the" ends at the comma). The boundary is looked for from the end of
// the run backwards, and only at places where a word ends.
#include "engine/pipeline.h"
#include "engine/tessel_steps.h"
#include "tessel/core/marks.h"
#include "tessel/notation/walk.h"

namespace korvan {
namespace {

bool is_function_word(Token* t) {
  return *get_word_function(token_data(t)) == static_cast<std::uint8_t>(Function::funct);
}

// A mark of inton_phr lies in m's gap of the word stream (reached over marks only).
bool phrase_mark_at(SyncMark* m) {
  return gap_right_has(Stream::word, gap_start(m, Stream::word), Stream::inton_phr);
}

SyncMark* right_of_next_word(SyncMark* m, const SyncMark* limit, SyncMark* fallback) {
  Token* t = token_between(Stream::word, m, limit);
  return t != nullptr ? t->right : fallback;
}

}  // namespace

WordGroup find_word_group(SyncMark* start, SyncMark* limit) {
  WordGroup g;
  SyncMark* run_end = start;
  Token* first = nullptr;
  Token* last = nullptr;
  Token* t = token_between(Stream::word, start, limit);
  for (; t != nullptr && is_function_word(t); t = token_between(Stream::word, t->right, limit)) {
    if (first == nullptr) first = t;
    last = t;
    run_end = t->right;
  }
  for (Token* w = last; w != nullptr;
       w = w == first ? nullptr : token_ending_at(Stream::word, gap_start(w->left, Stream::word))) {
    if (phrase_mark_at(w->right)) {
      g.right = g.cursor = w->right;
      g.words_right = right_of_next_word(w->right, limit, w->right);
      return g;
    }
  }
  if (t == nullptr) {  // function words only, up to the limit
    g.right = g.cursor = run_end;
    g.words_right = run_end;
    return g;
  }
  g.right = t->right;
  g.cursor = t->left;
  g.words_right = right_of_next_word(t->right, limit, t->right);
  return g;
}

}  // namespace korvan
