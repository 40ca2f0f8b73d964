// The frame guard of a rule procedure.
//
//   int lts_c(Mark& l, Mark& r) {
//     Procedure proc{Stream::morph};   // enters the frame; morph marks stop every scan
//     if (!proc) return kFailed;
//     ...
//     return proc.done(result);
//   }
//
// The guard enters the machine's frame when it is made and declares the procedure's boundary
// streams; done() leaves it with the body's result. If an abort unwinds through the procedure
// instead, the guard restores the caller's state on its way out without throwing again, and the
// unwinding goes on to the outermost run_rule.
#pragma once

#include <initializer_list>

#include "tessel/core/schema.h"
#include "tessel/machine/abort.h"
#include "tessel/machine/frame.h"

namespace korvan {

inline constexpr int kDone = kRuleOk;
inline constexpr int kFailed = kRuleFailed;

// kDone for a result that says the step held (kDone, or true), else kFailed.
constexpr int rule_result(int r) { return r == kDone ? kDone : kFailed; }
constexpr int rule_result(bool held) { return held ? kDone : kFailed; }

class Procedure {
 public:
  Procedure(std::initializer_list<Stream> boundaries = {});
  Procedure(const Procedure&) = delete;
  Procedure& operator=(const Procedure&) = delete;

  explicit operator bool() const { return frame_.entered(); }
  // Replaces the boundary streams from here on.
  void boundary(std::initializer_list<Stream> streams);
  // Leaves the frame; kDone when result held and nothing is wrong, else kFailed.
  int done(int result) { return frame_.leave(rule_result(result)); }
  int done(bool held) { return frame_.leave(rule_result(held)); }

 private:
  ProcedureFrame frame_;
};

// The outermost call of a rule program: runs fn(args...) and turns an abort into kFailed.
template <class Fn, class... Args>
int run_rule(Fn&& fn, Args&&... args) {
  try {
    return rule_result(fn(static_cast<Args&&>(args)...));
  } catch (const RuleAbort&) {
    return kFailed;
  }
}

}  // namespace korvan
