// The rule built-ins for logical files and printing.
//
// They wrap the logical files and the typed input and printing of the rule machine in the
// conventions of rule operations: 0 when the statement holds, nonzero when it fails. A failed
// open aborts the rule program (the logical-file layer has said why). Every built-in that takes
// a variable resets its field selector.
#pragma once

#include <cstdint>

#include "tessel/core/schema.h"
#include "tessel/machine/variables.h"

namespace korvan {

// Reads the next value of tokvar's stream from lfile into tokvar. 1 at the end of the input, on
// a flush request or when the value cannot be read (tokvar is then unchanged).
int read_value(int lfile, TokenVar* tokvar);
// Reads an int, a float or "GAP" into var.
int read_var(int lfile, VarCell* var);

int open_input_lfile(int lfile);
int open_output_lfile(int lfile);
int open_append_lfile(int lfile);
int close_output_lfile(int lfile);
// 0 while lfile is not at the end of its input, else 1.
int lfile_test(int lfile);

// Writes text (flushed).
int print_text(int lfile, const char* text);
// Writes var's value as text (vprt_var).
int print_var(int lfile, VarCell* var);
// Writes field f of every token of s between LEFT and RIGHT (an inner range), each followed by
// sep, then backs over the last separator. Aborts when LEFT and RIGHT cannot be evaluated.
// (print_chart_range, the chart built-in, is in tessel/tools/chart.h.)
int print_field_range(int lfile, Stream s, int f, const char* sep);
int print_nop(int lfile, VarCell* var, int spare, int a, int b);
int clear_two_flags();

// Writes var's value without a line end: "NULL", "dangling" or the mark's number for a pointer,
// "%d" for an int, "%f" for a float, and for a token variable its selected field ("<undefined>"
// when its token is GAP and a field other than 0 is selected). A whole token cannot be printed:
// "Unsupported type" (tag "VPRT_VAR").
void vprt_var(int lfile, VarCell* var);

// Evaluates LEFT and RIGHT as an inner range (vrange_inner); aborts when they cannot be, and
// then returns false (outside every rule procedure).
bool evaluate_inner_range();

// 1 when field 0 of the variable's token is GAP.
int token_var_undefined(const TokenVar* tokvar);

}  // namespace korvan
