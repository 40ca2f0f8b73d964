/*
 * Keeps the table of global variables, one array and count for each kind of cell. Cells enter by
 * address and are not owned, so a cell must be unregistered before it dies. Resets clear the
 * contents of registered cells but leave the registrations alone.
 */
#include "tessel/machine/variables.h"

#include <algorithm>
#include <cstring>

#include "tessel/io/error.h"
#include "tessel/machine/state.h"

namespace korvan {

namespace {

template <class Cell, std::size_t N>
int add_cell(std::array<Cell*, N>& table, int& count, Cell& cell, const char* kind) {
  if (count >= static_cast<int>(N)) {
    return report_error("POINTER", "Too many global %s variables", kind);
  }
  table[count++] = &cell;
  return 1;
}

template <class Cell, std::size_t N>
void remove_cell(std::array<Cell*, N>& table, int& count, const VarCell* cell) {
  for (int i = 0; i < count; ++i) {
    if (table[i] == cell) {
      // The last cell fills the hole, so positions are not stable: removing entry 1 of 4 moves
      // entry 3 there. A caller must not keep an index across a removal.
      table[i] = table[--count];
      table[count] = nullptr;
      return;
    }
  }
}

void clear_token(TokenVar& v) {
  // The tag is left as it is, since it says which stream the record belongs to.
  v.selector = -1;
  std::memset(v.data, 0, sizeof v.data);
}

}  // namespace

int register_global(PointerVar& v) {
  GlobalVars& g = machine_state().globals;
  return add_cell(g.pointers, g.pointer_count, v, "pointer");
}
int register_global(TokenVar& v) {
  GlobalVars& g = machine_state().globals;
  return add_cell(g.tokens, g.token_count, v, "token");
}
int register_global(IntVar& v) {
  GlobalVars& g = machine_state().globals;
  return add_cell(g.ints, g.int_count, v, "int");
}
int register_global(FloatVar& v) {
  GlobalVars& g = machine_state().globals;
  return add_cell(g.floats, g.float_count, v, "float");
}

void unregister_global(const VarCell& v) {
  GlobalVars& g = machine_state().globals;
  // The address is looked up in all four arrays, whatever the tag says; arrays without it stay
  // unchanged.
  remove_cell(g.pointers, g.pointer_count, &v);
  remove_cell(g.tokens, g.token_count, &v);
  remove_cell(g.ints, g.int_count, &v);
  remove_cell(g.floats, g.float_count, &v);
  // The two named cells are separate references, so they are dropped too or they would dangle.
  if (g.tessel_start == &v) g.tessel_start = nullptr;
  if (g.tessel_end == &v) g.tessel_end = nullptr;
}

void set_tessel_end_vars(PointerVar& start, PointerVar& end) {
  GlobalVars& g = machine_state().globals;
  const auto registered = [&g](const PointerVar& v) {
    return std::find(g.pointers.begin(), g.pointers.begin() + g.pointer_count, &v) !=
           g.pointers.begin() + g.pointer_count;
  };
  // GlobalPointer cells are already registered by their constructors. A second entry would outlive
  // unregister_global, which removes one entry per array.
  if (!registered(start)) register_global(start);
  if (!registered(end)) register_global(end);
  g.tessel_start = &start;
  g.tessel_end = &end;
}

void reset_global_token_vars() {
  GlobalVars& g = machine_state().globals;
  for (int i = 0; i < g.token_count; ++i) clear_token(*g.tokens[i]);
}

void reset_global_vars() {
  GlobalVars& g = machine_state().globals;
  // This unbinds tessel_start and tessel_end as well, as they are in the pointer table; they need
  // their marks set again afterwards.
  for (int i = 0; i < g.pointer_count; ++i) g.pointers[i]->mark = nullptr;
  for (int i = 0; i < g.int_count; ++i) g.ints[i]->value = 0;
  for (int i = 0; i < g.float_count; ++i) g.floats[i]->value = 0.0;
  reset_global_token_vars();
}

}  // namespace korvan
