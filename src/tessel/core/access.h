// The tessel access layer: reading and editing the tessel by stream number for code outside
// the core (user dictionaries, the chart printer, the rule program's start), without touching
// links or flag bits. Each operation is a thin composition of the core; failures are reported
// there and arrive here as 0 or null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tessel/core/projection.h"
#include "tessel/core/tessel.h"
#include "tessel/core/typed_ref.h"

namespace korvan {

SyncMark* tessel_left();
SyncMark* tessel_right();
SyncMark* next_in(Stream s, const SyncMark* m);
SyncMark* prev_in(Stream s, const SyncMark* m);
// 0 when m's link on that side points straight to a mark, else 1 (a token, or no link).
int has_token_right(Stream s, const SyncMark* m);
int has_token_left(Stream s, const SyncMark* m);
Link right_element(Stream s, const SyncMark* m);
Link left_element(Stream s, const SyncMark* m);
// m when defined in s, else next_sync / prev_sync (null for a mark not defined in s).
SyncMark* defined_or_next(Stream s, SyncMark* m);
SyncMark* defined_or_prev(Stream s, SyncMark* m);
int same_mark(const SyncMark* a, const SyncMark* b);
int precedes(SyncMark* a, SyncMark* b);
int is_sync_defined(Stream s, const SyncMark* m);

// The field-0 texts of the tokens from a towards b, unseparated, cut at n - 1 characters and
// NUL-ended; null when a does not precede b.
char* get_stream_text(Stream s, SyncMark* a, SyncMark* b, char* buffer, std::size_t n);
// Whether the boundary at m separates nothing: the tokens on both sides are GAP (outside time
// streams) and agree in every other field.
int tokens_agree_around(Stream s, const SyncMark* m);

// A new mark directly before (left) or after m, a token beside m staying on the far side.
SyncMark* new_sync_beside(Stream s, SyncMark* m, bool left);
// One token of s between prev_sync(s, m) and m, from a value of field 0's type; text is the
// value's written form ("GAP" makes the value GAP-allowed).
int insert_token_before(Stream s, const void* value, const char* text, SyncMark* m);
// One token per character of text, in order, immediately before m, with a new mark between
// consecutive tokens. Single-character streams only; 0 at a character that names no value.
int insert_symbols(Stream s, SyncMark* m, const char* text);
int set_field_left_of(Stream s, int f, const void* value, SyncMark* m);
int delete_tokens(Stream s, SyncMark* a, SyncMark* b);
int remove_sync(Stream s, SyncMark* m);
int empty_stream_checked(Stream s);
int project_beside(SyncMark* m, Stream s, SyncMark* p, bool before);

// Which fields of which streams are shown.
struct FieldListEntry {
  std::uint8_t stream;
  std::int16_t field_count;
  std::uint8_t* fields;  // field 0 first
};
struct FieldList {
  std::int16_t count = 0;
  FieldListEntry* entries = nullptr;
};

// Builds from an encoded list: a count byte n (0: every stream with all its fields), then n
// groups of stream byte, length byte k and k field bytes. 0 when memory fails.
int field_list_build(FieldList* spec, const std::uint8_t* text);
void field_list_free(FieldList* spec);
int field_list_total(const FieldList* spec);
// Iterates the (stream, field) pairs of a spec; one iteration at a time.
int field_selection_first(const FieldList* spec, int* stream, int* field);
int field_selection_next(const FieldList* spec, int* stream, int* field);

// Variables named in a chart request: list holds a two-byte header, then two-byte references.
const char* var_slot_text(const std::uint8_t* list, int i);
void* var_ref_target(const std::uint8_t* list, int i);
// The two bytes at ref as a big-endian value, halved; 0 for null.
int var_ref_half(const std::uint8_t* ref);

// Makes exactly the listed streams (those within 0..38, each once) the nonseq streams and the
// selection list. The rule-variable form decodes its variables into this list.
int select_streams(const int* streams, int count);

}  // namespace korvan
