// Inserting tokens between LEFT and RIGHT.
//
// A literal sequence of k items becomes k tokens: each goes between LEFT and RIGHT (replacing
// whatever lies there), and while items remain a new mark is made between the new token and
// RIGHT and becomes LEFT. So RIGHT stays, and LEFT ends on the mark just left of the last token.
// Tokens read from a file arrive on the tessel stack last-first, so each further one goes in
// front: a new mark right after LEFT, the token between LEFT and it.
#include <cstring>

#include "tessel/core/edit.h"
#include "tessel/io/error.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/edits.h"
#include "tessel/machine/literals.h"
#include "tessel/machine/range.h"
#include "tessel/machine/stack_entries.h"
#include "tessel/machine/state.h"
#include "tessel/machine/statements.h"
#include "tessel/machine/typed_input.h"
#include "tessel/machine/typed_value.h"

namespace korvan {

namespace {

Timepoint& left_point() { return machine_state().left; }
Timepoint& right_point() { return machine_state().right; }

std::int16_t field0_type(Stream s) { return static_cast<std::int16_t>(stream_value_type(s)); }

// A value of field 0's type, converted from src when the types differ.
struct Field0Value {
  alignas(8) std::uint8_t bytes[8] = {};
  TypedRef ref;
  Field0Value(Stream s, const TypedRef& src) : ref{bytes, field0_type(s), 0} {
    if (src.type == ref.type) {
      std::memcpy(bytes, src.value, value_size(ref.type));
    } else {
      assign_value(ref, src);
    }
  }
};

void delete_between(Stream s) { vdelete_range(s, left_point().mark, right_point().mark); }

// The items of a literal list between LEFT and RIGHT. Returns 1, or 0 after a report.
int insert_items(Stream s, LiteralReader items, const char* tag, const char* token_message) {
  if (items.done()) {
    delete_between(s);
    return 1;
  }
  while (!items.done()) {
    LiteralItem item = items.next();
    const Field0Value value(s, TypedRef{&item.character, item.type, 0});
    SyncMark* l = left_point().mark;
    SyncMark* r = right_point().mark;
    if (vnew_token(s, l, r, value.ref) == 0) return report_error(tag, "%s", token_message);
    if (items.done()) break;
    SyncMark* n = vnew_sync(s, right_link(l, s), Link(r));
    if (n == nullptr) return report_error(tag, "Could not insert sync");
    left_point() = Timepoint{.mark = n};
  }
  return 1;
}

int insert_literals(Stream s, Bytes bytes, std::int16_t type, const char* tag, RangeMode mode) {
  if (!form_two_point(s, mode)) return 1;
  insert_items(s, LiteralReader(bytes, type), tag, "Could not insert token");
  return 0;
}

// A typed list: 1 when inserted, 0 after a report.
int insert_list(Stream s, Bytes list) {
  const std::int16_t type = list.empty() ? 0 : list_value_type(list[0]);
  if (type == 0) return report_error("INS_TOKENS", "Invalid type");
  return insert_items(s, LiteralReader(list.subspan(1), type), "INS_TOKENS",
                      "Could not insert tokens");
}

}  // namespace

int insert_string(Stream s, Bytes values, RangeMode mode) {
  return insert_literals(s, values, type_code(ValueType::character), "INS_TOKENS_S", mode);
}
int insert_shorts(Stream s, Bytes bytes, RangeMode mode) {
  return insert_literals(s, bytes, type_code(ValueType::short_int), "INS_TOKENS_L", mode);
}
int insert_ints(Stream s, Bytes bytes, RangeMode mode) {
  return insert_literals(s, bytes, type_code(ValueType::integer), "INS_TOKENS_I", mode);
}
int insert_floats(Stream s, Bytes items, RangeMode mode) {
  return insert_literals(s, items, type_code(ValueType::real), "INS_TOKENS_F", mode);
}

int insert_list_range(Stream s, Bytes list, RangeMode mode) {
  if (!form_two_point(s, mode)) return 1;
  return insert_list(s, list) != 0 ? 0 : 245;
}

int insert_list_before_right(Stream s, Bytes list, RangeMode mode) {
  if (!form_before_right(s, mode) || insert_list(s, list) == 0) return rule_abort();
  return 0;
}

int insert_list_after_left(Stream s, Bytes list, RangeMode mode) {
  if (!form_after_left(s, mode) || insert_list(s, list) == 0) return rule_abort();
  return 0;
}

namespace {

// One token made from var between LEFT and RIGHT: a whole token variable's record, or a value
// converted to field 0's type.
bool insert_var_token(Stream s, VarCell* var) {
  const TypedRef ref = var_ref(var);
  reset_selector(var);
  if (ref.value == nullptr) return false;
  SyncMark* l = left_point().mark;
  SyncMark* r = right_point().mark;
  if (ref.type >= 0) return vnew_token(s, l, r, ref) != 0;
  const Field0Value value(s, ref);
  return vnew_token(s, l, r, value.ref) != 0;
}

}  // namespace

int insert_2ptv(Stream s, VarCell* var, RangeMode mode) {
  if (!form_two_point(s, mode)) {
    reset_selector(var);
    return 1;
  }
  if (!insert_var_token(s, var)) {
    report_error("INSERT_2PTV", "Could not allocate sync");
    return rule_abort();
  }
  return 0;
}

int insert_lv(Stream s, VarCell* var, RangeMode mode) {
  if (!form_before_right(s, mode)) return rule_abort();
  if (!insert_var_token(s, var)) {
    report_error("INSERT_LV", "Could not allocate Token");
    return rule_abort();
  }
  return 0;
}

int insert_rv(Stream s, VarCell* var, RangeMode mode) {
  if (!form_after_left(s, mode)) return rule_abort();
  if (!insert_var_token(s, var)) {
    report_error("INSERT_RV", "Could not allocate token");
    return rule_abort();
  }
  return 0;
}

namespace {

// The values read by read_token_values, from the top of the stack down to its barrier entry.
int insert_read_tokens(Stream s) {
  StackEntry* barrier = get_cut_barrier();
  Timepoint& l = left_point();
  SyncMark* r = right_point().mark;
  bool first = true;
  int ok = 1;
  while (ok != 0 && stack_top() != barrier) {
    StackEntry* e = stack_pop();
    if (e == nullptr || e->tag != StackTag::undo_record) {
      ok = report_error("INS_RDTOKS", "Invalid tag");
      break;
    }
    auto* h = static_cast<UndoHeader*>(entry_payload(e));
    if (!first) {
      r = vnew_sync(s, Link(l.mark), right_link(l.mark, s));
      if (r == nullptr) ok = report_error("INS_RDTOKS", "Could not insert sync");
    }
    if (ok != 0 && vnew_token(s, l.mark, r, TypedRef{undo_bytes(h), h->type, 0}) == 0) {
      ok = report_error("INS_RDTOKS", "Could not insert token");
    }
    first = false;
  }
  if (first && ok != 0) delete_between(s);
  pop_barrier();
  return ok;
}

template <class Form>
int read_and_insert(int lfile, Stream s, Form form, bool abort_on_range) {
  if (read_token_values(lfile, s) != 0) {
    pop_barrier();
    return 1;
  }
  if (!form()) {
    pop_barrier();
    return abort_on_range ? rule_abort() : 1;
  }
  insert_read_tokens(s);
  return 0;
}

}  // namespace

int read_tokens(int lfile, Stream s, RangeMode mode) {
  return read_and_insert(
      lfile, s, [s, mode] { return form_two_point(s, mode); }, false);
}
int read_tokens_before_right(int lfile, Stream s, RangeMode mode) {
  return read_and_insert(
      lfile, s, [s, mode] { return form_before_right(s, mode); }, true);
}
int read_tokens_after_left(int lfile, Stream s, RangeMode mode) {
  return read_and_insert(
      lfile, s, [s, mode] { return form_after_left(s, mode); }, true);
}

}  // namespace korvan
