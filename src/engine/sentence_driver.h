// The sentence driver: reads the host's text from wordsin into the inp stream one chunk (a word
// and the blanks before it) at a time, lets the normaliser turn characters into words and
// sentences, and hands every finished sentence to the sentence pipeline.
//
// A backslash makes the next character literal; a circumflex that is not escaped ends the text of
// this processing call. With finish 0 an unfinished last sentence waits in inp for the next
// call; with finish 1 it is closed with a full stop and spoken. Rule procedures: 0 or 90.
#pragma once

namespace korvan {

int sentence_driver(int finish);
// Reads the next chunk; fails when nothing could be read.
int read_chunk();
// Reads characters until a chunk is complete; fails at the end of the text when no character
// has been stored during this processing call.
int read_input();
// Run when read_input starts with nothing unread in inp; does nothing.
int read_input_hook();

}  // namespace korvan
