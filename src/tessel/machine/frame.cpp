// Entering and leaving rule procedures. The frame entry on the tessel stack records the callee's
// RuleFrame and the caller's boundary maps; everything else of the caller's state is in the
// RuleFrame. Leaving resets the stack top to what it was before the entry was pushed, which
// drops the entry and every choice point the call left above it.
#include "tessel/machine/frame.h"

#include <cstring>

#include "tessel/io/error.h"
#include "tessel/machine/cursor.h"
#include "tessel/machine/number.h"
#include "tessel/machine/typed_value.h"

namespace korvan {

namespace {

struct FrameEntry {
  RuleFrame* frame;
  StreamMaps* caller_maps;
};

void save_state(RuleFrame& f, const MachineState& m) {
  f.descriptor = m.descriptor;
  f.label = m.label;
  f.aux_label = m.aux_label;
  f.trail = m.trail;
  f.frame_entry = current_frame_entry();
  f.stack_top = stack_top();
  f.cut_barrier = get_cut_barrier();
  f.boundary_count = m.boundary_count;
  f.caller = m.frame;
  f.maps = m.maps;
  f.cursor = m.cursor;
  f.left = m.left;
  f.right = m.right;
  f.compare = m.compare;
  f.value_top = m.value_top;
}

void restore_state(const RuleFrame& f, MachineState& m) {
  m.descriptor = f.descriptor;
  m.label = f.label;
  m.aux_label = f.aux_label;
  m.trail = f.trail;
  set_current_frame_entry(f.frame_entry);
  set_cut_barrier(f.cut_barrier);
  m.boundary_count = f.boundary_count;
  m.frame = f.caller;
  m.cursor = f.cursor;
  m.left = f.left;
  m.right = f.right;
  m.compare = f.compare;
  m.value_top = f.value_top;
}

// Leaves without unwinding further. Returns 1 when the pointer stack underflowed.
int leave_quietly() {
  MachineState& m = machine_state();
  const int underflow = ptr_stack_close() == 0 ? 1 : 0;
  StackEntry* entry = current_frame_entry();
  if (entry == nullptr || entry->tag != StackTag::frame) return 1;
  const FrameEntry saved = *static_cast<FrameEntry*>(entry_payload(entry));
  set_stack_top(saved.frame->stack_top);
  restore_state(*saved.frame, m);
  m.maps = saved.caller_maps;
  --m.depth;
  return underflow;
}

}  // namespace

int vds_enter(RuleFrame* frame, StreamMaps* maps) {
  MachineState& m = machine_state();
  m.pending = 0;
  if (frame == nullptr || ptr_stack_open() == 0) return 1;
  save_state(*frame, m);
  auto* entry = static_cast<FrameEntry*>(stack_push(StackTag::frame, sizeof(FrameEntry)));
  if (entry == nullptr) {
    ptr_stack_close();
    return 1;
  }
  *entry = FrameEntry{frame, m.maps};
  maps->entered.fill(0);
  m.maps = maps;
  m.frame = frame;
  set_current_frame_entry(stack_top());
  ++m.depth;
  return 0;
}

int vds_leave(int /*code*/) {
  const int underflow = leave_quietly();
  MachineState& m = machine_state();
  if (stack_is_empty() != 0) return m.abort != 0 ? 1 : 0;
  if (m.abort != 0) return rule_abort();
  return underflow;
}

namespace {

// The selected field of a token variable (field 0 for the whole token), as a number.
double token_field_number(TokenVar& t) {
  const int f = t.selector < 0 ? 0 : t.selector;
  const TypedRef ref = field_ref(t.stream(), t.data, f);
  t.selector = -1;
  switch (ref.type) {
    case type_code(ValueType::character):
      return *static_cast<std::uint8_t*>(ref.value);
    case type_code(ValueType::real): {
      double d;
      std::memcpy(&d, ref.value, sizeof d);
      return d;
    }
    default: {
      std::int16_t v;
      std::memcpy(&v, ref.value, sizeof v);
      return v;
    }
  }
}

bool number_of(VarCell* param, double& out) {
  if (param->tag == type_code(ValueType::integer)) {
    out = static_cast<IntVar*>(param)->value;
  } else if (param->tag == type_code(ValueType::real)) {
    out = static_cast<FloatVar*>(param)->value;
  } else if (param->tag >= 0 && param->tag < kStreamCount) {
    out = token_field_number(*static_cast<TokenVar*>(param));
  } else {
    return false;
  }
  return true;
}

}  // namespace

int get_parm(VarCell& local, VarCell* param, std::int16_t type) {
  double number = 0.0;
  if (param != nullptr && type == type_code(ValueType::mark) &&
      param->tag == type_code(ValueType::mark)) {
    auto& p = static_cast<PointerVar&>(local);
    p.tag = type;
    p.mark = static_cast<PointerVar*>(param)->mark;
    return ptr_stack_push(&p) != 0 ? 0 : 1;
  }
  if (param == nullptr ||
      (type != type_code(ValueType::real) && type != type_code(ValueType::integer)) ||
      !number_of(param, number)) {
    report_error("ERROR", "Internal error getting parm");
    return 1;
  }
  local.tag = type;
  if (type == type_code(ValueType::real)) {
    static_cast<FloatVar&>(local).value = number;
  } else {
    static_cast<IntVar&>(local).value = truncate_int16(number);
  }
  return 0;
}

const char* var_slot_address(std::uint8_t ref1, std::uint8_t ref2, const void* descriptor) {
  const int slot = ((ref1 << 8) & 0x3FFF) | ref2;
  const MachineState& m = machine_state();
  const void* table = (ref1 & 0x80) != 0      ? m.global_slots
                      : descriptor != nullptr ? descriptor
                                              : m.descriptor;
  const auto* d = static_cast<const ProcedureDescriptor*>(table);
  if (d == nullptr || d->slots == nullptr || slot >= d->slot_count) return nullptr;
  return d->slots[slot];
}

void set_global_slots(const ProcedureDescriptor* slots) { machine_state().global_slots = slots; }

RuleFrame* frame_of_descriptor(const void* descriptor) {
  if (descriptor == nullptr) return nullptr;
  for (RuleFrame* f = machine_state().frame; f != nullptr; f = f->caller) {
    if (f->descriptor == descriptor) return f->caller;
  }
  return nullptr;
}

ProcedureFrame::ProcedureFrame() {
  maps_.clear();
  entered_ = vds_enter(&saved_, &maps_) == 0;
  active_ = entered_;
  if (entered_) set_boundary_streams({});
}

ProcedureFrame::~ProcedureFrame() {
  if (active_) leave_quietly();
}

// A frame that could not be entered has nothing to leave: leaving would restore the caller's
// own frame. The failed entry has been reported, so the abort unwinds the caller instead.
int ProcedureFrame::leave(int body_result) {
  if (!active_) {
    if (get_abort() != 0) rule_abort();
    return kRuleFailed;
  }
  active_ = false;
  const int left = vds_leave();
  return body_result == kRuleOk && left == 0 ? kRuleOk : kRuleFailed;
}

}  // namespace korvan
