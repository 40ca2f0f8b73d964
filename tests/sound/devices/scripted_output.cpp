/*
 * Plays wave output in memory: a stream queues the headers written to it and, when told to play,
 * appends their bytes to the owning output's record. ScriptedOutput holds the settings and results
 * that a test works with, while the stream it opens holds the queue. A header goes from prepared
 * to queued to done, and close and unprepare refuse while it is still queued.
 */
#include "sound/devices/scripted_output.h"

#include <algorithm>
#include <new>

namespace korvan::scripted {

using platform::WaveHeader;
using platform::WaveResult;

// The output keeps only a bare pointer, cleared here so that it doesn't outlive the stream.
ScriptedStream::~ScriptedStream() { owner_.stream = nullptr; }

WaveResult ScriptedStream::prepare(WaveHeader& header) {
  header.flags.fetch_or(platform::kWaveHeaderPrepared);
  return WaveResult::ok;
}

WaveResult ScriptedStream::unprepare(WaveHeader& header) {
  if ((header.flags.load() & platform::kWaveHeaderQueued) != 0) return WaveResult::still_playing;
  header.flags.fetch_and(~platform::kWaveHeaderPrepared);
  return WaveResult::ok;
}

WaveResult ScriptedStream::write(WaveHeader& header) {
  // Each write uses up one scripted result; an ok entry, like an empty list, lets the header be
  // queued.
  if (!owner_.write_results.empty()) {
    WaveResult r = owner_.write_results.front();
    owner_.write_results.erase(owner_.write_results.begin());
    if (r != WaveResult::ok) return r;
  }
  try {  // as a driver would, out of memory is a result
    queue_.push_back(&header);
    owner_.headers.push_back(&header);
  } catch (const std::bad_alloc&) {
    // If only the second push_back threw, the header is already queued and must come out again, or
    // it would be played although its write failed.
    if (!queue_.empty() && queue_.back() == &header) queue_.pop_back();
    return WaveResult::no_memory;
  }
  // Stored before any playing, since play_one replaces queued with done; the other order would
  // leave a played header marked as queued.
  header.flags.store(platform::kWaveHeaderPrepared | platform::kWaveHeaderQueued);
  owner_.bytes_written += header.bytes;
  if (owner_.play_on_write) play_all();
  return WaveResult::ok;
}

WaveResult ScriptedStream::pause() {
  owner_.paused = true;
  return WaveResult::ok;
}

WaveResult ScriptedStream::restart() {
  owner_.paused = false;
  return WaveResult::ok;
}

WaveResult ScriptedStream::reset() {
  ++owner_.resets;
  // Dropped headers become done without reaching played, and paused stays as it was.
  for (WaveHeader* h : queue_)
    h->flags.store(platform::kWaveHeaderPrepared | platform::kWaveHeaderDone);
  queue_.clear();
  return WaveResult::ok;
}

WaveResult ScriptedStream::close() {
  if (!queue_.empty()) return WaveResult::still_playing;
  owner_.closed = true;
  return WaveResult::ok;
}

void ScriptedStream::wait(int /*timeout_ms*/) {
  if (owner_.play_on_wait) play_one();
}

bool ScriptedStream::play_one() {
  if (queue_.empty() || owner_.paused) return false;
  WaveHeader* h = queue_.front();
  queue_.erase(queue_.begin());
  const auto* bytes = static_cast<const std::uint8_t*>(h->data);
  owner_.played.insert(owner_.played.end(), bytes, bytes + h->bytes);
  h->flags.store(platform::kWaveHeaderPrepared | platform::kWaveHeaderDone);
  return true;
}

WaveResult ScriptedOutput::capabilities(int device, platform::WaveCaps& caps) {
  if (device < platform::kWaveMapper || device >= devices) return WaveResult::bad_device;
  caps.sync = sync;
  return WaveResult::ok;
}

WaveResult ScriptedOutput::open(int device, const platform::WaveFormat& format,
                                std::unique_ptr<platform::WaveStream>& out) {
  OpenAttempt attempt{device, format.samples_per_sec, format.bits_per_sample};
  // Recorded before the format is checked, so refused attempts are listed too.
  attempts.push_back(attempt);
  bool takes = accepted.empty() || std::any_of(accepted.begin(), accepted.end(), [&](auto a) {
                 return a.rate == attempt.rate && a.bits == attempt.bits;
               });
  if (!takes) return WaveResult::bad_format;
  auto opened = std::make_unique<ScriptedStream>(*this);
  stream = opened.get();
  closed = false;
  out = std::move(opened);
  return WaveResult::ok;
}

}  // namespace korvan::scripted
