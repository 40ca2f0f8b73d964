// Assignments, pushes and pops of rule variables.
#include "tessel/machine/value_ops.h"

#include "tessel/machine/abort.h"
#include "tessel/machine/number.h"
#include "tessel/machine/state.h"
#include "tessel/machine/statements.h"
#include "tessel/machine/typed_value.h"

namespace korvan {

namespace {

// Carries out a rule's assignments, pushes and pops by building typed references and handing them
// to assign_value, value_push and value_pop. Every assignment calls trail_if_set before it writes,
// so that the old value is still there to be recorded. A selector on a token variable serves one
// operation: it picks the field while the reference is built and is reset to -1 afterwards.
// Constants that don't fit the variable's type end in rule_abort before anything is changed.
bool is_token_var(const VarCell* v) { return v->tag >= 0 && v->tag < kStreamCount; }

// A token variable's selected field; field 0 when none is selected, since a bare number has no
// whole record to fill.
TypedRef selected_field(TokenVar* t) {
  const int f = t->selector < 0 ? 0 : t->selector;
  return field_ref(t->stream(), t->data, f);
}

// The next token in the cursor's direction, empty sync marks passed; null when none.
Token* next_token() {
  const MatchCursor& c = machine_state().cursor;
  const SyncMark* m = c.mark;
  while (m != nullptr) {
    const Link l =
        c.direction == Direction::rightwards ? right_link(m, c.stream) : left_link(m, c.stream);
    // A link leads either to a token, which ends the walk, or to another sync mark, from which it
    // goes on; a null mark means the stream has run out.
    if (l.is_token()) return l.token();
    m = l.mark();
  }
  return nullptr;
}

// A value of field 0's type of stream s, made from a typed reference.
void fill_token(TokenVar* t, const TypedRef& src) {
  const Stream s = t->stream();
  // Scratch space for one scalar, with room and alignment for a double. It starts as zeros, so if
  // assign_value has no conversion for src's type, the token is set from a zero value.
  alignas(8) std::uint8_t value[8] = {};
  const TypedRef field0 = field_ref(s, t->data, 0);
  assign_value(TypedRef{value, field0.type, 0}, src);
  set_token_value(s, t->data, value);
  t->selector = -1;
}

}  // namespace

int assign_var(VarCell* dst, VarCell* src) {
  trail_if_set(dst);
  assign_value(var_ref(dst), var_ref(src));
  // Both resets must follow the assignment, because var_ref reads the selectors to find the
  // fields.
  reset_selector(dst);
  reset_selector(src);
  return 0;
}

int trail_var(VarCell* var) {
  trail_if_set(var);
  return 0;
}

int assign_const(VarCell* var, SyncMark* mark) {
  if (var->tag != type_code(ValueType::mark)) return rule_abort();
  trail_if_set(var);
  static_cast<PointerVar*>(var)->mark = mark;
  return 0;
}

// A literal 0 selects this overload, not the SyncMark* one; a null mark has to be passed as
// nullptr.
int assign_const(VarCell* var, int value) {
  std::int16_t n = static_cast<std::int16_t>(value);
  const TypedRef src{&n, type_code(ValueType::integer), 0};
  if (var->tag == type_code(ValueType::real)) {
    trail_if_set(var);
    // A real takes the full int, while integers and tokens take the 16-bit n: 70000 is stored as
    // 70000.0 here but as 4464 (70000 - 65536) there.
    static_cast<FloatVar*>(var)->value = value;
  } else if (var->tag == type_code(ValueType::integer)) {
    trail_if_set(var);
    static_cast<IntVar*>(var)->value = n;
  } else if (is_token_var(var)) {
    trail_if_set(var);
    auto* t = static_cast<TokenVar*>(var);
    // Writes just the one field, unlike set_token_var, which passes a field 0 value to
    // set_token_value for the record.
    assign_value(selected_field(t), src);
    t->selector = -1;
  } else {
    return rule_abort();
  }
  return 0;
}

int assign_float_const(VarCell* var, float x) {
  if (var->tag != type_code(ValueType::real)) return rule_abort();
  trail_if_set(var);
  static_cast<FloatVar*>(var)->value = x;
  return 0;
}

int set_token_var(TokenVar* tokvar, int value) {
  trail_if_set(tokvar);
  std::int16_t n = static_cast<std::int16_t>(value);
  fill_token(tokvar, TypedRef{&n, type_code(ValueType::integer), 0});
  return 0;
}
int set_token_var_2(TokenVar* tokvar, int value) { return set_token_var(tokvar, value); }
int set_token_var_3(TokenVar* tokvar, int value) { return set_token_var(tokvar, value); }
int set_token_var_4(TokenVar* tokvar, int value) { return set_token_var(tokvar, value); }

int set_token_var_v(TokenVar* tokvar, VarCell* var) {
  trail_if_set(tokvar);
  fill_token(tokvar, var_ref(var));
  reset_selector(var);
  return 0;
}

int push_var(VarCell* var) {
  // The result is kept in r so that the selector can be reset after var_ref has used it and before
  // returning.
  const int r = value_push(var_ref(var));
  reset_selector(var);
  return r;
}
int push_var_2(VarCell* var) { return push_var(var); }

int push_char(std::uint8_t ch) {
  return value_push(TypedRef{&ch, type_code(ValueType::character), 0});
}
int push_short(std::int16_t v) {
  return value_push(TypedRef{&v, type_code(ValueType::short_int), 0});
}
int push_int(int n) {
  std::int16_t v = static_cast<std::int16_t>(n);
  return value_push(TypedRef{&v, type_code(ValueType::integer), 0});
}
int push_float(double x) { return value_push(TypedRef{&x, type_code(ValueType::real), 0}); }

int push_field(Stream s, int f) {
  Token* t = next_token();
  // With no token ahead, nothing is pushed and the result is 1. next_token steps in the cursor's
  // stream while s chooses the field layout, so s must be that same stream.
  if (t == nullptr) return 1;
  value_push(field_ref(s, token_data(t), f));
  return 0;
}

int pop_var(VarCell* var) {
  TypedRef top;
  value_pop(&top);
  trail_if_set(var);
  // The popped value is converted to the variable's type. If value_pop leaves a null value in top,
  // assign_value stores nothing.
  assign_value(var_ref(var), top);
  reset_selector(var);
  return 0;
}

}  // namespace korvan
