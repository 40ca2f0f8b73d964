/*
 * Catches six signals with one handler that sets a flag in static storage, and hands the flags on
 * to ordinary code. Installing saves the replaced handler so that removing can put it back; taking
 * a signal reads its flag and clears it. Both sides meet in the_signals, indexed by slot.
 */
#include "sound/signal_guard.h"

#include <array>
#include <csignal>

namespace korvan {
namespace {

// In the order of GuardedSignal, whose value is the index here: floating_point is 0, hence SIGFPE.
constexpr std::array<int, 6> kSignals = {SIGFPE, SIGINT, SIGILL, SIGSEGV, SIGTERM, SIGABRT};

using Handler = void (*)(int);

// A signal handler can reach nothing but static storage of this type.
struct SignalRecord {
  std::array<volatile std::sig_atomic_t, kSignals.size()> arrived{};
  std::array<Handler, kSignals.size()> previous{};
  std::array<bool, kSignals.size()> installed{};
};

SignalRecord the_signals;

int slot_of(int signal_number) {
  for (int i = 0; i < static_cast<int>(kSignals.size()); ++i) {
    if (kSignals[i] == signal_number) return i;
  }
  return 0;
}

extern "C" void record_signal(int signal_number) {
  the_signals.arrived[slot_of(signal_number)] = 1;
  std::signal(signal_number, record_signal);
}

int slot(GuardedSignal which) { return static_cast<int>(which); }

}  // namespace

int install_signal_recorder(GuardedSignal which) {
  const int i = slot(which);
  // A repeated install leaves previous alone; otherwise record_signal would be saved as its own
  // predecessor.
  if (the_signals.installed[i]) return 1;
  const Handler previous = std::signal(kSignals[i], record_signal);
  if (previous == SIG_ERR) return 0;
  the_signals.previous[i] = previous;
  the_signals.installed[i] = true;
  return 1;
}

void remove_signal_recorder(GuardedSignal which) {
  const int i = slot(which);
  if (!the_signals.installed[i]) return;
  std::signal(kSignals[i], the_signals.previous[i]);
  the_signals.installed[i] = false;
}

bool take_signal(GuardedSignal which) {
  const int i = slot(which);
  const bool arrived = the_signals.arrived[i] != 0;
  the_signals.arrived[i] = 0;
  return arrived;
}

}  // namespace korvan
