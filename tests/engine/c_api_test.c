/* Drives every export of libkorvan16 through the public header, as a C host does, including
 * calls made from a posted message while a processing call runs. */
#include <stdio.h>
#include <string.h>

#include "korvan16.h"

static int failures = 0;

#define CHECK(cond)                                              \
  do {                                                           \
    if (!(cond)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                \
    }                                                            \
  } while (0)

static int last_error(void) {
  int d1 = 5, d2 = 5;
  int code = KORVANGETLASTERROR(&d1, &d2);
  CHECK(d1 == 0 && d2 == 0);
  return code;
}

static void before_start(void) {
  char buffer[8] = "xyz";
  int count = 77;
  CHECK(KORVANPROCESSSENTENCES("hello") == 1 && last_error() == KORVAN_ERR_NO_LINK);
  CHECK(KORVANRESTART() == 1 && last_error() == KORVAN_ERR_NO_LINK);
  CHECK(KORVANFLUSH(0) == 1 && last_error() == KORVAN_ERR_NO_LINK);
  KORVANREADPHONEMES(buffer, 4, &count);
  CHECK(count == 77 && strcmp(buffer, "xyz") == 0);
  CHECK(KORVANOUTPUTPLAYING() == 0);
  /* The controls need no engine. */
  CHECK(KORVANCLOSE() == 0);
  KORVANPAUSE(1);
  KORVANPAUSE(0);
  CHECK(KORVANFLUSH(1) == 1 && last_error() == KORVAN_ERR_NO_LINK);
  /* Only FLUSH(0) lets speech go on again; with no engine to restart it still does that. */
  CHECK(KORVANFLUSH(0) == 1 && last_error() == KORVAN_ERR_NO_LINK);
  CHECK(KORVANSETABORT() == 0 && last_error() == KORVAN_ERR_ABORTED);
  korvan_dispatch_messages();
}

static void start_and_process(void) {
  CHECK(KORVANSTART() == 0 && last_error() == 0);
  CHECK(KORVANSTART() == 1 && last_error() == KORVAN_ERR_START);
  CHECK(KORVANRESTART() == 0 && last_error() == 0);
  CHECK(KORVANPROCESSSENTENCES("two words") == 0);
  CHECK(KORVANPROCESSREMAINING(NULL) == 0);
  CHECK(KORVANPROCESSONESENTENCE("kept for later") == 0);
  CHECK(KORVANPROCESSREMAINING(NULL) == 0);
  CHECK(KORVANPROCESSSENTENCES("back\\\\slash, bar | and \\^ caret ^ ignored") == 0);
  CHECK(KORVANPROCESSREMAINING(NULL) == 0 && last_error() == 0);
  CHECK(KORVANGETLASTERROR(NULL, NULL) == 0);
  CHECK(KORVANGETINPUTCHARCOUNT() == 0);
  /* A spelled back quote in a sentence that the next call finishes, rendered whole: the walk
   * over its acoustic nuclei once went back to an earlier nucleus for ever. Both calls return. */
  KORVANPROCESSSENTENCES("`eq100 a. ` d");
  KORVANPROCESSREMAINING(NULL);
  CHECK(KORVANRESTART() == 0);
  /* Sentences rendered whole into a sound file: clearing the third one once read through a
   * mark that had gone with the second's span, and the host crashed. */
  KORVANPROCESSSENTENCES("`ef1 Voice. D e. `eq99 Streajing now.");
  CHECK(KORVANPROCESSREMAINING(NULL) == 0 || last_error() == -3);
  CHECK(KORVANRESTART() == 0);
}

static void read_phonemes(void) {
  char buffer[4] = "abc";
  int count = 9;
  CHECK(KORVANREADPHONEMES(buffer, 0, &count) == 0 && count == 0 && buffer[0] == '\0');
  count = 9;
  CHECK(KORVANREADPHONEMES(buffer, -5, &count) == 0 && count == 0);
  CHECK(KORVANREADPHONEMES(NULL, 3, NULL) == 0);
}

/* The transcription comes back through the output channel, however long it is. */
static void long_transcription(void) {
  static char text[40000];
  static char out[40001];
  int count = 0, total = 0, i;
  strcpy(text, "`esp0 `espr1 ");
  /* 27 characters of transcription a word: well over 32,767 in all. */
  for (i = 0; i < 1400; ++i) strcat(text + strlen(text) - 1, " internationalization");
  strcat(text, ".");
  CHECK(KORVANPROCESSREMAINING(text) == 0 && last_error() == 0);
  CHECK(KORVANREADPHONEMES(out, 5, &count) == 0 && count == 5 && out[0] == '[' && out[5] == 0);
  total = count;
  CHECK(KORVANREADPHONEMES(out, 40000, &count) == 0 && count > 32767 - 5);
  total += count;
  CHECK(total > 32767 && out[count - 1] == '.');
  CHECK(KORVANREADPHONEMES(out, 10, &count) == 0 && count == 0);
  CHECK(KORVANRESTART() == 0);
}

static void abort_and_errors(void) {
  CHECK(KORVANSETABORT() == 0 && last_error() == KORVAN_ERR_ABORTED);
  CHECK(KORVANPROCESSSENTENCES("after the abort") == 1 && last_error() == KORVAN_ERR_RULES);
  CHECK(KORVANPROCESSSENTENCES(NULL) == 1);
  CHECK(KORVANRESTART() == 0 && last_error() == 0);
  /* A character that is no input character ends the call with an error. */
  CHECK(KORVANPROCESSSENTENCES("caf\xc3\xa9 au lait") == 1 && last_error() == KORVAN_ERR_RULES);
  CHECK(KORVANRESTART() == 0);
  CHECK(KORVANPROCESSSENTENCES("tab\there") == 1 && last_error() == KORVAN_ERR_RULES);
  CHECK(KORVANRESTART() == 0);
  CHECK(KORVANFLUSH(1) == 0);
  CHECK(KORVANPROCESSSENTENCES("flushed") == 1 && last_error() == KORVAN_ERR_RULES);
  CHECK(KORVANFLUSH(0) == 0 && last_error() == 0);
  CHECK(KORVANPROCESSREMAINING("speaking again") == 0);
}

struct Inside {
  int ran;
  int nested, nested_error, playing, restart, restart_error, flush0, end, end_error;
  int count, abort;
};

static void inside_call(void* data) {
  struct Inside* in = (struct Inside*)data;
  char buffer[16];
  in->ran += 1;
  in->nested = KORVANPROCESSSENTENCES("nested");
  in->nested_error = last_error();
  in->playing = KORVANOUTPUTPLAYING();
  in->restart = KORVANRESTART();
  in->restart_error = last_error();
  in->flush0 = KORVANFLUSH(0);
  in->end = KORVANEND();
  in->end_error = last_error();
  in->count = -1;
  KORVANREADPHONEMES(buffer, 15, &in->count);
  KORVANPAUSE(1);
  KORVANPAUSE(0);
  KORVANGETINPUTCHARCOUNT();
  in->abort = KORVANSETABORT();
}

static void between_calls(void* data) {
  struct Inside* in = (struct Inside*)data;
  in->ran += 1;
  in->nested = KORVANPROCESSREMAINING("not nested");
  in->playing = KORVANOUTPUTPLAYING();
}

static void from_a_message(void) {
  struct Inside in;
  memset(&in, 0, sizeof in);
  CHECK(KORVANRESTART() == 0);
  korvan_post_message(inside_call, &in);
  CHECK(KORVANPROCESSSENTENCES("several words to read one at a time") == 1);
  CHECK(in.ran == 1);
  CHECK(in.nested == 1 && in.nested_error == KORVAN_ERR_BUSY);
  CHECK(in.playing == 1);
  CHECK(in.restart == 1 && in.restart_error == KORVAN_ERR_BUSY);
  CHECK(in.flush0 == 1 && in.end == 1 && in.end_error == KORVAN_ERR_BUSY);
  CHECK(in.count == 0 && in.abort == 0);
  CHECK(last_error() == KORVAN_ERR_RULES);
  CHECK(KORVANOUTPUTPLAYING() == 0);
  /* Between calls the host drains the queue itself, and a processing call is no longer nested. */
  memset(&in, 0, sizeof in);
  CHECK(KORVANRESTART() == 0);
  korvan_post_message(between_calls, &in);
  korvan_post_message(NULL, NULL);
  korvan_dispatch_messages();
  CHECK(in.ran == 1 && in.nested == 0);
}

static void end(void) {
  CHECK(KORVANCLOSE() == 0);
  CHECK(KORVANEND() == 0 && last_error() == 0);
  CHECK(KORVANEND() == 1 && last_error() == KORVAN_ERR_ENDED);
  CHECK(KORVANPROCESSREMAINING("too late") == 1 && last_error() == KORVAN_ERR_NO_LINK);
  CHECK(KORVANRESTART() == 1 && last_error() == KORVAN_ERR_NO_LINK);
  CHECK(KORVANSTART() == 1 && last_error() == KORVAN_ERR_START);
  CHECK(WEP(0) == 1 && WEP(1) == 1);
}

int main(void) {
  before_start();
  start_and_process();
  read_phonemes();
  long_transcription();
  abort_and_errors();
  from_a_message();
  end();
  if (failures != 0) fprintf(stderr, "%d checks failed\n", failures);
  return failures == 0 ? 0 : 1;
}
