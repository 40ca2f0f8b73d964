// References, conversion on assignment and comparison. Values are read and written through
// memcpy: token fields sit at any byte offset of their packed record.
#include "tessel/machine/typed_value.h"

#include <cstring>

#include "tessel/core/marks.h"
#include "tessel/io/error.h"
#include "tessel/machine/number.h"
#include "tessel/machine/state.h"

namespace korvan {

// Turns variables and token fields into typed references, then tests, compares and assigns through
// them. A reference carries address, type code and GAP permission, and the type code alone decides
// how the bytes are read; codes from 0 up to kStreamCount - 1 mean a whole token record of that
// stream. Variables get GAP permission 0, so only a reference made by field_ref can pass the GAP
// test directly, while a whole token is judged by its field 0. Comparisons return nothing and
// leave their answer in machine_state().compare, where the next comparison replaces it.
TypedRef var_ref(VarCell* var) {
  switch (var->tag) {
    case type_code(ValueType::mark):
      return {&static_cast<PointerVar*>(var)->mark, var->tag, 0};
    case type_code(ValueType::integer):
      return {&static_cast<IntVar*>(var)->value, var->tag, 0};
    case type_code(ValueType::real):
      return {&static_cast<FloatVar*>(var)->value, var->tag, 0};
    default:
      break;
  }
  if (var->tag < 0 || var->tag >= kStreamCount) {
    report_error("LOC", "Error in getting var type");
    return {};
  }
  auto* t = static_cast<TokenVar*>(var);
  // A selector outside the stream's fields, such as the -1 that reset_selector stores, refers to
  // the whole record, with the stream number as its type.
  if (t->selector < 0 || t->selector >= field_count(t->stream())) return {t->data, var->tag, 0};
  return field_ref(t->stream(), t->data, t->selector);
}

TypedRef field_ref(Stream s, std::uint8_t* data, int f) {
  const FieldDescriptor& d = stream_descriptor(s).fields[f];
  // f is not checked here, so the caller must pass a valid field number. The address may be
  // unaligned; read and write it through the memcpy helpers, not through a cast pointer.
  return {data + d.offset, static_cast<std::int16_t>(d.type), d.gap_allowed};
}

void reset_selector(VarCell* var) {
  // The tag must be tested before the cast, since only token variables have a selector; other
  // variables pass through unchanged.
  if (var->tag >= 0 && var->tag < kStreamCount) static_cast<TokenVar*>(var)->selector = -1;
}
void reset_selector_2(VarCell* var) { reset_selector(var); }
void reset_selector_3(VarCell* var) { reset_selector(var); }

int value_size(std::int16_t type) {
  switch (type) {
    case type_code(ValueType::character):
      return 1;
    case type_code(ValueType::short_int):
    case type_code(ValueType::integer):
      return 2;
    case type_code(ValueType::real):
      return 8;
    case type_code(ValueType::mark):
      return kMarkRefBytes;
    default:
      // An unknown type code gives 0 bytes rather than an error.
      return type >= 0 && type < kStreamCount ? record_size(stream_at(type)) : 0;
  }
}

// A whole token is GAP when its field 0 is, by that field's own GAP flag.
int is_gap(const TypedRef& ref) {
  if (ref.value == nullptr) return 0;
  if (ref.type >= 0 && ref.type < kStreamCount) {
    // is_gap and field0_is_gap call each other: a token leads to a reference to its field 0, and
    // the recursion ends there as long as that field has a scalar type.
    return field0_is_gap(static_cast<const std::uint8_t*>(ref.value), stream_at(ref.type));
  }
  // Without permission no bit pattern is GAP. An integer variable that holds kGapInt therefore
  // answers 0, while a GAP-admitting field with the same bits answers 1.
  if (ref.gap_allowed == 0) return 0;
  switch (ref.type) {
    case type_code(ValueType::integer):
      return read_i16(ref.value) == kGapInt ? 1 : 0;
    case type_code(ValueType::real):
      return is_gap_real(read_f64(ref.value)) ? 1 : 0;
    case type_code(ValueType::short_int):
      // For short_int and character fields zero itself stands for GAP, so such a field can't hold
      // an ordinary 0 if its descriptor admits GAP.
      return read_i16(ref.value) == 0 ? 1 : 0;
    case type_code(ValueType::character):
      return read_u8(ref.value) == 0 ? 1 : 0;
    default:
      return 0;
  }
}

int field0_is_gap(const std::uint8_t* data, Stream s) {
  // The const_cast only satisfies field_ref's signature; is_gap reads through the reference and
  // never writes.
  return is_gap(field_ref(s, const_cast<std::uint8_t*>(data), 0));
}

int types_compatible(const TypedRef& a, const TypedRef& b) {
  const auto numeric = [](std::int16_t t) {
    return t == type_code(ValueType::integer) || t == type_code(ValueType::real);
  };
  // Integer and real mix freely because assign_value and compare_values convert between them.
  // Marks, short_ints and characters need the same type on both sides.
  if (numeric(a.type) && numeric(b.type)) return 1;
  if (a.type == b.type &&
      (a.type == type_code(ValueType::mark) || a.type == type_code(ValueType::short_int) ||
       a.type == type_code(ValueType::character))) {
    return 1;
  }
  // A token on the left is accepted with any right side, so the answer depends on the order of the
  // arguments: token and integer give 1, integer and token give 0.
  return a.type >= 0 && a.type < kStreamCount ? 1 : 0;
}

namespace {

template <class T>
std::uint8_t order(T a, T b) {
  if (a < b) return kCompareLess;
  // Whatever is neither less nor equal counts as greater, which for doubles includes a NaN on
  // either side.
  return a == b ? kCompareEqual : kCompareGreater;
}

void set_compare(std::uint8_t c) { machine_state().compare = c; }

void compare_tokens(const TypedRef& a, const TypedRef& b) {
  if (b.type != a.type) return set_compare(kCompareGreater);
  // Tested before the bytes, so two GAP tokens are equal even if their other fields differ.
  if (is_gap(a) != 0 && is_gap(b) != 0) return set_compare(kCompareEqual);
  const auto* x = static_cast<const std::uint8_t*>(a.value);
  const auto* y = static_cast<const std::uint8_t*>(b.value);
  const int n = record_size(stream_at(a.type));
  for (int i = 0; i < n; ++i) {
    if (x[i] != y[i]) return set_compare(static_cast<std::uint8_t>(x[i] - y[i]));
  }
  set_compare(kCompareEqual);
}

}  // namespace

void compare_values(const TypedRef& a, const TypedRef& b) {
  switch (a.type) {
    case type_code(ValueType::character):
      // Only a's type selects the case. For characters and short_ints b is read as that same type
      // unchecked, so the caller must have matched the types first.
      return set_compare(order(read_u8(a.value), read_u8(b.value)));
    case type_code(ValueType::short_int):
      return set_compare(order(read_i16(a.value), read_i16(b.value)));
    case type_code(ValueType::integer):
      if (b.type == type_code(ValueType::integer)) {
        return set_compare(order(read_i16(a.value), read_i16(b.value)));
      }
      if (b.type != type_code(ValueType::real)) return;
      // Two GAPs are equal whatever numbers represent GAP in the two types, so this comes before
      // the numeric comparison.
      if (is_gap(a) != 0 && is_gap(b) != 0) return set_compare(kCompareEqual);
      return set_compare(order<int>(read_i16(a.value), truncate_int(read_f64(b.value))));
    case type_code(ValueType::real):
      if (b.type == type_code(ValueType::real)) {
        return set_compare(order(read_f64(a.value), read_f64(b.value)));
      }
      if (b.type != type_code(ValueType::integer)) return;
      if (is_gap(a) != 0 && is_gap(b) != 0) return set_compare(kCompareEqual);
      return set_compare(order<double>(read_f64(a.value), read_i16(b.value)));
    case type_code(ValueType::mark):
      // Marks have no order here: the result is equal or different, never less.
      return set_compare(sync_key(read_mark(a.value)) == sync_key(read_mark(b.value))
                             ? kCompareEqual
                             : kCompareGreater);
    default:
      if (a.type >= 0 && a.type < kStreamCount) compare_tokens(a, b);
  }
}

void assign_value(const TypedRef& dst, const TypedRef& src) {
  if (dst.value == nullptr || src.value == nullptr) return;
  switch (dst.type) {
    case type_code(ValueType::mark):
      // The size copied follows dst's type, and src's type is not checked in this case or in the
      // short_int, character and token cases. Only integer and real are converted.
      std::memcpy(dst.value, src.value, kMarkRefBytes);
      return;
    case type_code(ValueType::real):
      if (src.type == type_code(ValueType::real)) {
        std::memcpy(dst.value, src.value, sizeof(double));
      } else if (src.type == type_code(ValueType::integer)) {
        const std::int16_t v = read_i16(src.value);
        // GAP is translated, not converted as a number. This looks at the value alone, not at
        // gap_allowed, so kGapInt from a plain variable also becomes kGapReal.
        write_f64(dst.value, v == kGapInt ? kGapReal : v);
      }
      return;
    case type_code(ValueType::integer):
      if (src.type == type_code(ValueType::real)) {
        const double x = read_f64(src.value);
        // The GAP test must come before the truncation, which would treat the GAP value as an
        // ordinary number.
        write_i16(dst.value, is_gap_real(x) ? kGapInt : truncate_int16(x));
      } else if (src.type == type_code(ValueType::integer)) {
        std::memcpy(dst.value, src.value, 2);
      }
      return;
    case type_code(ValueType::short_int):
      std::memcpy(dst.value, src.value, 2);
      return;
    case type_code(ValueType::character):
      std::memcpy(dst.value, src.value, 1);
      return;
    default:
      if (dst.type >= 0 && dst.type < kStreamCount) {
        std::memcpy(dst.value, src.value, record_size(stream_at(dst.type)));
      }
  }
}

int report_no_memory() {
  return report_error("MEM", "Can not allocate enough memory to continue.");
}

}  // namespace korvan
