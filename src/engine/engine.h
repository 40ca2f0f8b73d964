// The work of the exported functions, in C++: korvan16.h's functions are thin wrappers around
// these. Results are the exports' own (0 no error stored, 1 an error stored). Engine thread only;
// a call made from a message callback in the middle of a processing call sees busy set.
#pragma once

namespace korvan {

int engine_start();
int engine_end();
// Stores text in the input channel and runs procedure; with test_abort an abort flag left set
// afterwards is a failure too.
int engine_process(const char* text, int (*procedure)(), bool test_abort);
int engine_restart();
int engine_read_phonemes(char* buffer, int max, int* count);
int engine_flush(int mode);

}  // namespace korvan
