// Waveform output on ALSA's default device.
//
// Every open stream has one playing thread. It takes the queued headers in order and writes their
// samples to the PCM without blocking, sleeping in snd_pcm_wait while the card's buffer is full;
// when the last sample of a header has gone it raises the header's done flag and wakes wait().
// The caller's thread never touches the PCM while the playing thread runs: pause, restart and
// reset are handed to the thread as a command and the call returns once it has been carried out,
// so a reset can never race a write that still reads the caller's memory. A card that fails for
// good (it was unplugged, or its file filled the disk) fails the stream: the queued headers are
// marked done, unplayed, and every later write is refused.
//
// The card holds about 100 ms, which is how late a pause or a reset takes effect at most. When
// the PCM cannot pause, a pause only stops feeding it and what the card holds plays out.
#include "platform/wave_out.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace korvan::platform {
namespace {

constexpr const char* kPcmName = "default";
constexpr unsigned kBufferUs = 100000;
constexpr unsigned kPeriodUs = 25000;
// How long the playing thread sleeps on a full card before it looks at its commands again.
constexpr int kPollMs = 20;

// ALSA prints its complaints to standard error; a missing sound card is not worth a word.
void quiet_alsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                const char* /*fmt*/, ...) {}

enum class Command { none, pause, restart, reset };

class AlsaStream final : public WaveStream {
 public:
  AlsaStream(snd_pcm_t* pcm, unsigned frame_bytes, bool can_pause)
      : pcm_(pcm), frame_bytes_(frame_bytes), can_pause_(can_pause) {}
  ~AlsaStream() override;
  AlsaStream(const AlsaStream&) = delete;
  AlsaStream& operator=(const AlsaStream&) = delete;

  bool start();
  WaveResult prepare(WaveHeader& header) override;
  WaveResult unprepare(WaveHeader& header) override;
  WaveResult write(WaveHeader& header) override;
  WaveResult pause() override { return command(Command::pause); }
  WaveResult restart() override { return command(Command::restart); }
  WaveResult reset() override { return command(Command::reset); }
  WaveResult close() override;
  void wait(int timeout_ms) override;

 private:
  void run();
  void play_head(std::unique_lock<std::mutex>& lock);
  void complete_head();
  void carry_out(Command command);
  WaveResult command(Command command);
  void stop_thread();

  snd_pcm_t* pcm_;
  unsigned frame_bytes_;
  bool can_pause_;
  std::mutex mutex_;
  std::condition_variable wake_;    // for the thread: a command, a header, or the end
  std::condition_variable answer_;  // for the caller: a command carried out, a header done
  std::deque<WaveHeader*> queue_;
  std::uint32_t head_offset_ = 0;  // bytes of the first header already written
  Command command_ = Command::none;
  bool paused_ = false;
  bool card_paused_ = false;
  bool stop_ = false;
  bool failed_ = false;  // the card has gone: every header is dropped and every write refused
  std::thread thread_;
};

AlsaStream::~AlsaStream() {
  stop_thread();
  if (pcm_ != nullptr) {
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
  }
}

bool AlsaStream::start() {
  try {
    thread_ = std::thread([this] { run(); });
  } catch (const std::system_error&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void AlsaStream::stop_thread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

WaveResult AlsaStream::prepare(WaveHeader& header) {
  header.flags.fetch_or(kWaveHeaderPrepared, std::memory_order_acq_rel);
  return WaveResult::ok;
}

WaveResult AlsaStream::unprepare(WaveHeader& header) {
  std::uint32_t flags = header.flags.load(std::memory_order_acquire);
  if ((flags & kWaveHeaderQueued) != 0) return WaveResult::still_playing;
  header.flags.fetch_and(~kWaveHeaderPrepared, std::memory_order_acq_rel);
  return WaveResult::ok;
}

WaveResult AlsaStream::write(WaveHeader& header) {
  if ((header.flags.load(std::memory_order_acquire) & kWaveHeaderPrepared) == 0) {
    return WaveResult::unprepared;
  }
  {
    std::lock_guard lock(mutex_);
    if (failed_) return WaveResult::bad_device;
    try {
      queue_.push_back(&header);
    } catch (const std::bad_alloc&) {
      return WaveResult::no_memory;
    }
    header.flags.store(kWaveHeaderPrepared | kWaveHeaderQueued, std::memory_order_release);
  }
  wake_.notify_one();
  return WaveResult::ok;
}

WaveResult AlsaStream::close() {
  {
    std::lock_guard lock(mutex_);
    if (!queue_.empty()) return WaveResult::still_playing;
  }
  stop_thread();
  // A card that has gone would not drain.
  if (card_paused_ || failed_) {
    snd_pcm_drop(pcm_);
  } else {
    snd_pcm_nonblock(pcm_, 0);
    snd_pcm_drain(pcm_);
  }
  snd_pcm_close(pcm_);
  pcm_ = nullptr;
  return WaveResult::ok;
}

void AlsaStream::wait(int timeout_ms) {
  std::unique_lock lock(mutex_);
  answer_.wait_for(lock, std::chrono::milliseconds(timeout_ms));
}

WaveResult AlsaStream::command(Command command) {
  std::unique_lock lock(mutex_);
  command_ = command;
  wake_.notify_one();
  answer_.wait(lock, [this] { return command_ == Command::none; });
  return WaveResult::ok;
}

void AlsaStream::run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (command_ != Command::none) {
      carry_out(command_);
      command_ = Command::none;
      answer_.notify_all();
    } else if (paused_ || queue_.empty()) {
      wake_.wait(lock);
    } else {
      play_head(lock);
    }
  }
}

// Writes what the card takes of the first header; called with the lock held, which it lets go
// while ALSA works. Only this thread takes headers off the queue, so the head stays put.
void AlsaStream::play_head(std::unique_lock<std::mutex>& lock) {
  WaveHeader* head = queue_.front();
  const auto* data = static_cast<const unsigned char*>(head->data) + head_offset_;
  snd_pcm_uframes_t frames = (head->bytes - head_offset_) / frame_bytes_;
  lock.unlock();
  snd_pcm_sframes_t written = frames == 0 ? 0 : snd_pcm_writei(pcm_, data, frames);
  if (written == -EAGAIN) {
    snd_pcm_wait(pcm_, kPollMs);
    written = 0;
  } else if (written < 0 && snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) {
    // An underrun restarts the PCM; a card that is gone fails the stream, so that the writer
    // hears of it rather than queue into nothing.
    lock.lock();
    failed_ = true;
    while (!queue_.empty()) complete_head();
    return;
  } else if (written < 0) {
    written = 0;
  }
  lock.lock();
  head_offset_ += static_cast<std::uint32_t>(written) * frame_bytes_;
  if (head->bytes - head_offset_ < frame_bytes_) complete_head();
}

void AlsaStream::complete_head() {
  WaveHeader* head = queue_.front();
  queue_.pop_front();
  head_offset_ = 0;
  head->flags.store(kWaveHeaderPrepared | kWaveHeaderDone, std::memory_order_release);
  answer_.notify_all();
}

void AlsaStream::carry_out(Command command) {
  switch (command) {
    case Command::pause:
      paused_ = true;
      if (can_pause_ && snd_pcm_state(pcm_) == SND_PCM_STATE_RUNNING) {
        card_paused_ = snd_pcm_pause(pcm_, 1) == 0;
      }
      break;
    case Command::restart:
      paused_ = false;
      if (card_paused_ && snd_pcm_pause(pcm_, 0) < 0) snd_pcm_prepare(pcm_);
      card_paused_ = false;
      break;
    case Command::reset:
      snd_pcm_drop(pcm_);
      snd_pcm_prepare(pcm_);
      card_paused_ = false;
      while (!queue_.empty()) complete_head();
      break;
    case Command::none:
      break;
  }
}

template <typename Params, void (*Free)(Params*)>
struct ParamsDeleter {
  void operator()(Params* params) const { Free(params); }
};
using HwParams = std::unique_ptr<snd_pcm_hw_params_t,
                                 ParamsDeleter<snd_pcm_hw_params_t, snd_pcm_hw_params_free>>;
using SwParams = std::unique_ptr<snd_pcm_sw_params_t,
                                 ParamsDeleter<snd_pcm_sw_params_t, snd_pcm_sw_params_free>>;

// Sets mono PCM at the asked rate and width; bad_format when the device refuses any of them.
WaveResult configure(snd_pcm_t* pcm, const WaveFormat& format, bool& can_pause) {
  snd_pcm_hw_params_t* raw_hw = nullptr;
  snd_pcm_sw_params_t* raw_sw = nullptr;
  if (snd_pcm_hw_params_malloc(&raw_hw) < 0) return WaveResult::no_memory;
  HwParams hw(raw_hw);
  if (snd_pcm_sw_params_malloc(&raw_sw) < 0) return WaveResult::no_memory;
  SwParams sw(raw_sw);
  snd_pcm_format_t sample = format.bits_per_sample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
  if (snd_pcm_hw_params_any(pcm, hw.get()) < 0 ||
      snd_pcm_hw_params_set_access(pcm, hw.get(), SND_PCM_ACCESS_RW_INTERLEAVED) < 0) {
    return WaveResult::bad_device;
  }
  snd_pcm_hw_params_set_rate_resample(pcm, hw.get(), 1);
  if (snd_pcm_hw_params_set_format(pcm, hw.get(), sample) < 0 ||
      snd_pcm_hw_params_set_channels(pcm, hw.get(), 1) < 0 ||
      snd_pcm_hw_params_set_rate(pcm, hw.get(), format.samples_per_sec, 0) < 0) {
    return WaveResult::bad_format;
  }
  unsigned period = kPeriodUs;
  unsigned buffer = kBufferUs;
  snd_pcm_hw_params_set_period_time_near(pcm, hw.get(), &period, nullptr);
  snd_pcm_hw_params_set_buffer_time_near(pcm, hw.get(), &buffer, nullptr);
  if (snd_pcm_hw_params(pcm, hw.get()) < 0) return WaveResult::bad_device;
  can_pause = snd_pcm_hw_params_can_pause(hw.get()) != 0;
  // Start with the first sample, so that a short utterance is not held back until close.
  if (snd_pcm_sw_params_current(pcm, sw.get()) < 0 ||
      snd_pcm_sw_params_set_start_threshold(pcm, sw.get(), 1) < 0 ||
      snd_pcm_sw_params(pcm, sw.get()) < 0) {
    return WaveResult::bad_device;
  }
  return WaveResult::ok;
}

bool format_known(const WaveFormat& format) {
  return format.format_tag == kWaveFormatPcm && format.channels == 1 &&
         (format.bits_per_sample == 8 || format.bits_per_sample == 16) &&
         format.samples_per_sec > 0;
}

class AlsaOutput final : public WaveOutput {
 public:
  // The default device is always configured, even where opening it fails.
  int device_count() override { return 1; }

  WaveResult capabilities(int device, WaveCaps& caps) override {
    if (device != kWaveMapper && device != 0) return WaveResult::bad_device;
    caps = WaveCaps{};
    return WaveResult::ok;
  }

  WaveResult open(int device, const WaveFormat& format,
                  std::unique_ptr<WaveStream>& stream) override;
};

WaveResult AlsaOutput::open(int device, const WaveFormat& format,
                            std::unique_ptr<WaveStream>& stream) {
  if (device != kWaveMapper && device != 0) return WaveResult::bad_device;
  if (!format_known(format)) return WaveResult::bad_format;
  snd_lib_error_set_handler(quiet_alsa);
  snd_pcm_t* pcm = nullptr;
  int err = snd_pcm_open(&pcm, kPcmName, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
  if (err < 0) return err == -ENOMEM ? WaveResult::no_memory : WaveResult::bad_device;
  bool can_pause = false;
  WaveResult result = configure(pcm, format, can_pause);
  if (result != WaveResult::ok) {
    snd_pcm_close(pcm);
    return result;
  }
  unsigned frame_bytes = format.bits_per_sample / 8U;
  AlsaStream* opened = nullptr;
  try {
    opened = new AlsaStream(pcm, frame_bytes, can_pause);  // its queue allocates as it is built
  } catch (const std::bad_alloc&) {
  }
  if (opened == nullptr) {
    snd_pcm_close(pcm);
    return WaveResult::no_memory;
  }
  stream.reset(opened);
  if (!opened->start()) {
    stream.reset();
    return WaveResult::no_memory;
  }
  return WaveResult::ok;
}

// The one ALSA output of the process. It keeps no state: each stream owns its own.
AlsaOutput the_alsa_output;

}  // namespace

WaveOutput& alsa_wave_output() { return the_alsa_output; }

}  // namespace korvan::platform
