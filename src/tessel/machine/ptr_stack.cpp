#include "tessel/io/error.h"
#include "tessel/machine/state.h"
#include "tessel/machine/variables.h"

namespace korvan {

namespace {
PtrStack& ptrs() { return machine_state().ptrs; }
}  // namespace

int ptr_stack_push(PointerVar* v) {
  PtrStack& p = ptrs();
  if (p.count >= kPtrStackSlots) return report_error("POINTER", "ptr_stack overflow\n");
  p.slots[p.count].var = v;
  p.is_base[p.count] = false;
  ++p.count;
  return 1;
}

int ptr_stack_open() {
  PtrStack& p = ptrs();
  if (p.count >= kPtrStackSlots) return report_error("POINTER", "ptr_stack overflow\n");
  p.slots[p.count].saved_base = p.base;
  p.is_base[p.count] = true;
  p.base = ++p.count;
  return 1;
}

int ptr_stack_close() {
  PtrStack& p = ptrs();
  if (p.count == 0 || p.base == 0) return report_error("POINTER", "ptr_stack underflow\n");
  p.count = p.base - 1;
  p.base = p.slots[p.count].saved_base;
  return 1;
}

// Every registered slot below the count is live: frames nest, so walking the slots in one pass
// visits the current frame and every enclosing one.
void ptr_stack_redirect(SyncMark* old_mark, SyncMark* new_mark) {
  GlobalVars& g = machine_state().globals;
  for (int i = 0; i < g.pointer_count; ++i) {
    if (g.pointers[i]->mark == old_mark) g.pointers[i]->mark = new_mark;
  }
  PtrStack& p = ptrs();
  for (int i = 0; i < p.count; ++i) {
    PointerVar* v = p.is_base[i] ? nullptr : p.slots[i].var;
    if (v != nullptr && v->mark == old_mark) v->mark = new_mark;
  }
}

int ptrvar_init(PointerVar& v) {
  v.tag = type_code(ValueType::mark);
  v.mark = nullptr;
  return ptr_stack_push(&v);
}

// A local normally dies after its frame has closed; should it die earlier, its slot must not be
// left pointing at it.
LocalPointer::~LocalPointer() {
  PtrStack& p = ptrs();
  for (int i = p.count - 1; i >= 0 && !p.is_base[i]; --i) {
    if (p.slots[i].var == this) p.slots[i].var = nullptr;
  }
}

}  // namespace korvan
