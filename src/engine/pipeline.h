// The sentence pipeline: a finished sentence, from tessel_start to input_start, is cut into word
// groups (a run of function words and the next word that is not one); each group is pronounced,
// timed and given its intonation, and then word by word its parameter tracks are filled and,
// when streaming, sent to the synthesizer. The transcription is written once, after the last
// group. At the end the sentence leaves the tessel. Rule procedures: 0 or 90; the results of the
// stages are not tested, only an abort stops the work.
#pragma once

#include "tessel/core/tessel.h"

namespace korvan {

int sentence_pipeline();
int announce_sentence();
int word_group_acoustics();
int run_nucleus_parameters(SyncMark* from, SyncMark* to);
int clear_sentence();
int delete_leading_blanks();

// The word group that starts at `start`: where it ends, the left mark of its last word (or the
// phrase boundary that ends it), and the right mark of the word after it (the group's end when
// none follows before `limit`).
struct WordGroup {
  SyncMark* right = nullptr;
  SyncMark* cursor = nullptr;
  SyncMark* words_right = nullptr;
};
WordGroup find_word_group(SyncMark* start, SyncMark* limit);

}  // namespace korvan
