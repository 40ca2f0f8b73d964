// Recording signals instead of dying of them. A recorder, once installed for a signal, notes that
// the signal arrived and installs itself again; the flag is read and cleared by take_signal.
// The float-sample file keeps a recorder for floating-point exceptions installed while it converts
// between floats and integers, so that an exception there does not end the host's process.
#pragma once

namespace korvan {

enum class GuardedSignal {
  floating_point,
  interrupt,
  illegal_instruction,
  segment_violation,
  termination,
  abort
};

// Installs the recorder for the signal, remembering the handler it replaces; 1 or 0.
int install_signal_recorder(GuardedSignal which);
// Puts back the handler that install_signal_recorder replaced.
void remove_signal_recorder(GuardedSignal which);
// Whether the signal arrived since the last call; clears the flag.
bool take_signal(GuardedSignal which);

// Keeps the floating-point recorder installed for its lifetime.
class FloatGuard {
 public:
  FloatGuard() { install_signal_recorder(GuardedSignal::floating_point); }
  ~FloatGuard() { remove_signal_recorder(GuardedSignal::floating_point); }
  FloatGuard(const FloatGuard&) = delete;
  FloatGuard& operator=(const FloatGuard&) = delete;
};

}  // namespace korvan
