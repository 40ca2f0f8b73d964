/*
 * Gathers error reports in one shared list, prints a stream as text and checks its links. The
 * printing walk assumes an unbroken chain from ^left to ^right, while the checking walk tests each
 * link before following it.
 */
#include "fixture.h"

namespace korvan::testing {
namespace {

std::vector<std::string> collected;

// Walks from ^left and compares every link with its counterpart on the far side, so a one-sided
// edit shows up at the mark where it happened.
std::string check_stream(Stream s) {
  const std::string name = stream_name(s);
  SyncMark* m = tessel_left();
  int steps = 0;
  while (m != tessel_right()) {
    if (!is_defined(m, s)) return name + ": undefined mark " + std::to_string(m->number);
    // A chain that loops back would otherwise keep the walk going forever.
    if (++steps > 1000000) return name + ": no end";
    const Link right = right_link(m, s);
    SyncMark* next = nullptr;
    if (Token* t = right.token()) {
      if (t->left != m) return name + ": token's left link is wrong";
      next = t->right;
      if (left_link(next, s) != Link(t)) return name + ": left link does not reach the token";
    } else {
      next = right.mark();
      if (next == nullptr) return name + ": chain broken at " + std::to_string(m->number);
      if (left_link(next, s) != Link(m)) return name + ": left link does not mirror";
    }
    m = next;
  }
  return "";
}

}  // namespace

std::vector<std::string>& reports() { return collected; }

void collect_report(const char* tag, const char* message) {
  collected.push_back(std::string(tag) + ": " + message);
}

std::string dump(Stream s) {
  std::string out = std::to_string(tessel_left()->number);
  for (SyncMark* m = tessel_left(); m != tessel_right();) {
    const Link right = right_link(m, s);
    if (Token* t = right.token()) {
      // Prints field 0 alone; a difference in another field does not show.
      out += std::string(" [") + format_record_field(s, token_data(t), 0) + "]";
      m = t->right;
    } else {
      m = right.mark();
    }
    out += " " + std::to_string(m->number);
  }
  return out;
}

std::string check_streams() {
  for (int i = 0; i < kStreamCount; ++i) {
    std::string fault = check_stream(stream_at(i));
    if (!fault.empty()) return fault;
  }
  return "";
}

}  // namespace korvan::testing
