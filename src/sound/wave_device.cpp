// The waveform-audio device.
//
// Samples go into a ring of buffers linked both ways. The buffer being filled is the current one;
// when it is full it is written to the output and the ring moves on: to the next buffer when that
// one has played, or to a new buffer inserted after the current one when the next is still
// playing. So the ring grows to the number of buffers that writing runs ahead of playback, and no
// further. A buffer has played when the output has raised its header's done flag; the ring looks
// at the flags whenever it needs a buffer, when asked how much is playing, and while closing.
//
// Opening tries the output's mapper and then every device; each attempt falls back from 16 to 8
// bits and then from the asked rate to 44100, 22050 and 11025 Hz while the driver refuses the
// format. When nothing opens, the retry box decides whether to start again.
#include "sound/wave_device.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "sound/registry.h"
#include "sound/sample_range.h"

namespace korvan {
namespace {

using platform::WaveResult;

// How long a wait sleeps between looks at the buffers and the message queue.
constexpr int kWaitSliceMs = 5;
constexpr int kFirstConversionCapacity = 64;

struct WaveDeviceState {
  platform::WaveOutput* output = nullptr;  // nullptr: ALSA
};

WaveDeviceState the_wave_device_state;

platform::WaveOutput& wave_output() {
  platform::WaveOutput* output = the_wave_device_state.output;
  return output != nullptr ? *output : platform::alsa_wave_output();
}

// Memory could not be had; raised while opening only, and caught there.
struct XNoMemory {
  const char* doing;
};

// What submitting a buffer can come to.
enum class Submit { ok, no_memory, failed };

Submit submit_result(WaveResult r) {
  if (r == WaveResult::ok) return Submit::ok;
  return r == WaveResult::no_memory ? Submit::no_memory : Submit::failed;
}

// Sleeps until a buffer has played or a slice has passed, and drains the message queue.
void wait_a_slice(platform::WaveStream& stream) {
  stream.wait(kWaitSliceMs);
  platform::dispatch_messages();
}

template <typename T>
struct WinSampleBuffer {
  std::unique_ptr<T[]> samples;
  platform::WaveHeader header;
  int used = 0;
  int capacity = 0;
  bool queued = false;  // from a successful write until its done flag has been seen
  WinSampleBuffer* previous = this;
  WinSampleBuffer* next = this;
};

template <typename T>
class WinSampleBufferRing {
 public:
  WinSampleBufferRing(platform::WaveStream& output, int buffer_size)
      : output_(output), size_(buffer_size) {}
  ~WinSampleBufferRing();
  WinSampleBufferRing(const WinSampleBufferRing&) = delete;
  WinSampleBufferRing& operator=(const WinSampleBufferRing&) = delete;

  bool create() { return (first_ = current_ = new_buffer()) != nullptr; }
  int write(const T* samples, int count);
  Submit failure() const { return failure_; }
  bool out_of_memory() const { return failure_ == Submit::no_memory; }
  Submit submit_current() { return submit(*current_); }
  int queued_buffers();
  void drop_unqueued() {
    if (!current_->queued) current_->used = 0;
  }
  void play_out();
  int buffer_size() const { return size_; }
  int buffer_count() const { return count_; }

 private:
  WinSampleBuffer<T>* new_buffer();
  bool provide_current();
  Submit submit(WinSampleBuffer<T>& buffer);
  void poll(WinSampleBuffer<T>& buffer);

  platform::WaveStream& output_;
  int size_;
  WinSampleBuffer<T>* first_ = nullptr;
  WinSampleBuffer<T>* current_ = nullptr;
  int count_ = 0;
  Submit failure_ = Submit::ok;
};

template <typename T>
WinSampleBufferRing<T>::~WinSampleBufferRing() {
  if (first_ == nullptr) return;
  WinSampleBuffer<T>* buffer = first_;
  do {
    WinSampleBuffer<T>* next = buffer->next;
    delete buffer;
    buffer = next;
  } while (buffer != first_);
}

template <typename T>
WinSampleBuffer<T>* WinSampleBufferRing<T>::new_buffer() {
  auto* buffer = new (std::nothrow) WinSampleBuffer<T>;
  if (buffer == nullptr) return nullptr;
  buffer->samples.reset(new (std::nothrow) T[static_cast<std::size_t>(size_)]);
  if (buffer->samples == nullptr) {
    delete buffer;
    return nullptr;
  }
  buffer->capacity = size_;
  ++count_;
  return buffer;
}

template <typename T>
void WinSampleBufferRing<T>::poll(WinSampleBuffer<T>& buffer) {
  if (buffer.queued && buffer.header.done()) {
    output_.unprepare(buffer.header);
    buffer.queued = false;
  }
}

// A full buffer that the driver had no memory for stays full, and the next call tries it again;
// any other refusal fails the write (failure()), though its samples stay in the ring.
template <typename T>
int WinSampleBufferRing<T>::write(const T* samples, int count) {
  int taken = 0;
  failure_ = Submit::ok;
  while (taken < count && provide_current()) {
    WinSampleBuffer<T>& b = *current_;
    int n = std::min(b.capacity - b.used, count - taken);
    std::copy_n(samples + taken, n, b.samples.get() + b.used);
    b.used += n;
    taken += n;
    if (b.used == b.capacity && (failure_ = submit(b)) == Submit::failed) break;
  }
  return taken;
}

template <typename T>
bool WinSampleBufferRing<T>::provide_current() {
  if (current_->used == current_->capacity && (failure_ = submit(*current_)) != Submit::ok) {
    return false;
  }
  poll(*current_);
  if (!current_->queued) return true;
  WinSampleBuffer<T>* next = current_->next;
  poll(*next);
  if (next->queued) {
    next = new_buffer();
    if (next == nullptr) {
      failure_ = Submit::failed;
      return false;
    }
    next->previous = current_;
    next->next = current_->next;
    current_->next->previous = next;
    current_->next = next;
  }
  current_ = next;
  return true;
}

template <typename T>
Submit WinSampleBufferRing<T>::submit(WinSampleBuffer<T>& buffer) {
  if (buffer.queued || buffer.used == 0) return Submit::ok;
  buffer.header.data = buffer.samples.get();
  buffer.header.bytes = static_cast<std::uint32_t>(buffer.used * sizeof(T));
  Submit result = submit_result(output_.prepare(buffer.header));
  if (result != Submit::ok) return result;
  buffer.queued = true;
  result = submit_result(output_.write(buffer.header));
  if (result != Submit::ok) {
    output_.unprepare(buffer.header);
    buffer.queued = false;
    return result;
  }
  buffer.used = 0;
  return Submit::ok;
}

template <typename T>
int WinSampleBufferRing<T>::queued_buffers() {
  int queued = 0;
  WinSampleBuffer<T>* buffer = current_;
  do {
    poll(*buffer);
    if (buffer->queued) ++queued;
    buffer = buffer->next;
  } while (buffer != current_);
  return queued;
}

// Submits what is left and waits until every buffer has played.
template <typename T>
void WinSampleBufferRing<T>::play_out() {
  while (submit(*current_) == Submit::no_memory) wait_a_slice(output_);
  WinSampleBuffer<T>* buffer = first_;
  do {
    for (poll(*buffer); buffer->queued; poll(*buffer)) wait_a_slice(output_);
    buffer = buffer->next;
  } while (buffer != first_);
}

struct PcmFormat {
  std::int32_t rate;
  std::int16_t bits;
};

// One step of the format fallback; false when nothing is left to try.
bool fall_back(PcmFormat& f) {
  if (f.bits == 16) {
    f.bits = 8;
  } else if (f.rate >= 44101) {
    f.rate = 44100;
  } else if (f.rate >= 22051) {
    f.rate = 22050;
  } else if (f.rate >= 11026) {
    f.rate = 11025;
  } else {
    return false;
  }
  return true;
}

platform::WaveFormat pcm_format(PcmFormat f) {
  platform::WaveFormat w;
  w.samples_per_sec = static_cast<std::uint32_t>(f.rate);
  w.block_align = static_cast<std::uint16_t>(f.bits / 8);
  w.avg_bytes_per_sec = w.samples_per_sec * w.block_align;
  w.bits_per_sample = static_cast<std::uint16_t>(f.bits);
  return w;
}

class WinAudioDevice {
 public:
  // Raised while opening only, and caught there: the capabilities cannot be read or the device
  // cannot be opened; no format of the fallback order is taken.
  struct XBadDevice {};
  struct XNoLegalFormat {};

  // Throws XBadDevice, XNoLegalFormat or XNoMemory.
  WinAudioDevice(int device, std::int32_t rate, std::int16_t bits);
  ~WinAudioDevice();
  WinAudioDevice(const WinAudioDevice&) = delete;
  WinAudioDevice& operator=(const WinAudioDevice&) = delete;

  std::int32_t rate() const { return format_.rate; }
  std::int16_t bits() const { return format_.bits; }
  SampleRange range() const { return pcm_range(format_.bits); }
  template <typename T>
  bool queue(const T* samples, int count);
  bool finish();
  void pause(bool flag);
  void abort();
  std::int32_t playing();
  void close();

 private:
  template <typename T>
  WinSampleBufferRing<T>& ring();
  void resume();

  std::unique_ptr<platform::WaveStream> stream_;
  PcmFormat format_;
  std::unique_ptr<WinSampleBufferRing<std::uint8_t>> ring8_;
  std::unique_ptr<WinSampleBufferRing<std::uint16_t>> ring16_;
  bool paused_ = false;
};

WinAudioDevice::WinAudioDevice(int device, std::int32_t rate, std::int16_t bits)
    : format_{rate, static_cast<std::int16_t>(bits > 8 ? 16 : 8)} {
  platform::WaveOutput& output = wave_output();
  platform::WaveCaps caps;
  if (output.capabilities(device, caps) != WaveResult::ok) throw XBadDevice{};
  for (;;) {
    WaveResult r = output.open(device, pcm_format(format_), stream_);
    if (r == WaveResult::ok) break;
    if (r == WaveResult::no_memory) throw XNoMemory{"Trying to allocate an audio sample buffer"};
    if (r != WaveResult::bad_format) throw XBadDevice{};
    if (!fall_back(format_)) throw XNoLegalFormat{};
  }
  int size = 2048 * std::max(1, format_.rate / 11025);
  if (caps.sync) size = format_.bits == 8 ? 65535 : 32767;
  bool made = false;
  if (format_.bits == 8) {
    ring8_.reset(new (std::nothrow) WinSampleBufferRing<std::uint8_t>(*stream_, size));
    made = ring8_ != nullptr && ring8_->create();
  } else {
    ring16_.reset(new (std::nothrow) WinSampleBufferRing<std::uint16_t>(*stream_, size));
    made = ring16_ != nullptr && ring16_->create();
  }
  if (!made) throw XNoMemory{"Trying to allocate an audio sample buffer"};
}

// A device whose close was skipped stops at once rather than leave the output playing freed
// buffers.
WinAudioDevice::~WinAudioDevice() {
  if (stream_ != nullptr) stream_->reset();
}

template <>
WinSampleBufferRing<std::uint8_t>& WinAudioDevice::ring<std::uint8_t>() {
  return *ring8_;
}
template <>
WinSampleBufferRing<std::uint16_t>& WinAudioDevice::ring<std::uint16_t>() {
  return *ring16_;
}

// While the driver is out of memory, the output is resumed so that buffers can drain.
template <typename T>
bool WinAudioDevice::queue(const T* samples, int count) {
  WinSampleBufferRing<T>& r = ring<T>();
  int done = r.write(samples, count);
  while (done < count && r.out_of_memory()) {
    resume();
    wait_a_slice(*stream_);
    done += r.write(samples + done, count - done);
  }
  return done == count && r.failure() != Submit::failed;
}

// False when the driver refuses the last buffer.
bool WinAudioDevice::finish() {
  auto submit = [this] {
    return format_.bits == 8 ? ring8_->submit_current() : ring16_->submit_current();
  };
  Submit result = submit();
  for (; result == Submit::no_memory; result = submit()) wait_a_slice(*stream_);
  return result == Submit::ok;
}

void WinAudioDevice::pause(bool flag) {
  if (flag == paused_) return;
  if (flag) {
    paused_ = stream_->pause() == WaveResult::ok;
  } else {
    paused_ = stream_->restart() != WaveResult::ok;
  }
}

void WinAudioDevice::resume() {
  if (paused_) pause(false);
}

void WinAudioDevice::abort() {
  if (ring8_ != nullptr) ring8_->drop_unqueued();
  if (ring16_ != nullptr) ring16_->drop_unqueued();
  stream_->reset();
}

std::int32_t WinAudioDevice::playing() {
  if (ring8_ != nullptr) return ring8_->buffer_size() * ring8_->queued_buffers();
  return ring16_->buffer_size() * ring16_->queued_buffers();
}

void WinAudioDevice::close() {
  finish();
  resume();
  if (ring8_ != nullptr) ring8_->play_out();
  if (ring16_ != nullptr) ring16_->play_out();
  ring8_.reset();
  ring16_.reset();
  // Only sleeps: the host's messages wait until the device is closed.
  while (stream_->close() == WaveResult::still_playing) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kWaitSliceMs));
  }
  stream_.reset();
}

// The private state of an open device.
struct WinAudioState {
  std::unique_ptr<WinAudioDevice> device;
  std::vector<std::uint8_t> samples8;  // conversion buffer of an 8-bit device
  std::vector<std::uint16_t> samples16;
};

WinAudioState* state_of(SoundDevice* dev) { return static_cast<WinAudioState*>(dev->priv); }

// Every device the output offers, the mapper first; nullptr when none opens.
std::unique_ptr<WinAudioDevice> open_any(std::int32_t rate, std::int16_t bits, int count) {
  for (int id = platform::kWaveMapper; id < count; ++id) {
    try {
      return std::make_unique<WinAudioDevice>(id, rate, bits);
    } catch (const WinAudioDevice::XBadDevice&) {
    } catch (const WinAudioDevice::XNoLegalFormat&) {
    } catch (const XNoMemory&) {
    } catch (const std::bad_alloc&) {
    }
  }
  return nullptr;
}

std::int16_t winaudio_open(const SoundDeviceKind* kind, SoundDevice* dev) {
  int count = wave_output().device_count();
  if (dev->state != DeviceState::writing || count < 1) return 0;
  std::unique_ptr<WinAudioDevice> device;
  while ((device = open_any(dev->rate, dev->bits, count)) == nullptr) {
    if (platform::message_box("Can't open any audio device.", "Audio",
                              platform::MessageBoxButtons::retry_cancel) !=
        platform::MessageBoxAnswer::retry) {
      return 0;
    }
  }
  auto* state = new (std::nothrow) WinAudioState;
  if (state == nullptr) return 0;
  state->device = std::move(device);
  dev->kind = kind;
  dev->rate = state->device->rate();
  dev->bits = state->device->bits();
  dev->priv = state;
  // A conversion buffer that cannot be had now is not an error: a write grows it, or queues the
  // samples one at a time.
  try {
    if (dev->bits == 8) {
      state->samples8.reserve(kFirstConversionCapacity);
    } else {
      state->samples16.reserve(kFirstConversionCapacity);
    }
  } catch (const std::bad_alloc&) {
  }
  return 1;
}

std::int16_t winaudio_close(SoundDevice* dev) {
  WinAudioState* state = state_of(dev);
  if (state == nullptr) return 1;
  state->device->close();
  delete state;
  dev->priv = nullptr;
  return 1;
}

std::int16_t winaudio_sample_range(SoundDevice* dev, SampleRange* out) {
  *out = pcm_range(dev->bits);
  return dev->bits;
}

// Converts into the device's range, saturating, and queues. When the conversion buffer cannot
// grow, the samples go one at a time.
template <typename T>
bool convert_and_queue(WinAudioDevice& device, std::vector<T>& buffer, SampleRange from,
                       const std::int32_t* samples, int count) {
  SampleRange to = device.range();
  auto convert = [&](std::int32_t s) { return static_cast<T>(to_device_range(from, to, s)); };
  bool grown = true;
  try {
    buffer.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    grown = false;
  }
  if (!grown) {
    for (int i = 0; i < count; ++i) {
      T one = convert(samples[i]);
      if (!device.queue(&one, 1)) return false;
    }
    return true;
  }
  std::transform(samples, samples + count, buffer.begin(), convert);
  return device.queue(buffer.data(), count);
}

std::int16_t winaudio_write(SoundDevice* dev, SampleRange from, const std::int32_t* samples,
                            std::int16_t count) {
  WinAudioState* state = state_of(dev);
  if (state == nullptr || count < 0) return 0;
  WinAudioDevice& device = *state->device;
  bool ok = device.bits() == 8 ? convert_and_queue(device, state->samples8, from, samples, count)
                               : convert_and_queue(device, state->samples16, from, samples, count);
  return ok ? 1 : 0;
}

std::int16_t winaudio_read(SoundDevice*, SampleRange, std::int32_t*, std::int16_t) { return 0; }

std::int16_t winaudio_finish(SoundDevice* dev) {
  WinAudioState* state = state_of(dev);
  if (state == nullptr || dev->state != DeviceState::writing) return 1;
  return state->device->finish() ? 1 : 0;
}

std::int32_t winaudio_seek(SoundDevice*, std::int32_t) { return -1; }

std::int16_t winaudio_pause(SoundDevice* dev, std::int16_t flag) {
  if (WinAudioState* state = state_of(dev)) state->device->pause(flag != 0);
  return 1;
}

std::int16_t winaudio_abort(SoundDevice* dev) {
  if (WinAudioState* state = state_of(dev)) state->device->abort();
  return 1;
}

std::int32_t winaudio_playing(SoundDevice* dev) {
  WinAudioState* state = state_of(dev);
  return state != nullptr ? state->device->playing() : 0;
}

constexpr SoundDeviceKind kWinaudioKind = {"Windows audio",
                                           "dev",
                                           "winaudio",
                                           0,
                                           11025,
                                           16,
                                           winaudio_open,
                                           winaudio_close,
                                           winaudio_sample_range,
                                           winaudio_write,
                                           winaudio_read,
                                           winaudio_finish,
                                           winaudio_seek,
                                           default_announce,
                                           default_length,
                                           winaudio_pause,
                                           winaudio_abort,
                                           winaudio_playing};

}  // namespace

const SoundDeviceKind* winaudio_kind() { return &kWinaudioKind; }

void use_wave_output(platform::WaveOutput* output) { the_wave_device_state.output = output; }

}  // namespace korvan
