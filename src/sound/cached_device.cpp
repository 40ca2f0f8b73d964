// The adaptive-cached audio device.
//
// An announcement of N samples starts a cached stretch: the samples written are held in a queue
// of buffers. After every write the device compares two times: what it will still take to
// synthesize the rest of the stretch at the speed seen so far ((announced - m) * e / m, with m
// the ms of speech cached and e the ms spent making them), and the stretch's playing time less
// what writing it to the real device costs, with 5% to spare (the budget). While the first is
// larger, caching goes on; once the rest will be ready in time, the whole cache is written to the
// real device and later blocks pass straight through. A sentence announced while the first still
// caches extends the stretch.
//
// The write cost (ms per sample) is measured when the first device opens, by writing silence and
// aborting it, and is refined by every release; it is kept for the whole process.
#include "sound/cached_device.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <new>
#include <thread>

#include "platform/clock.h"
#include "platform/message_queue.h"
#include "sound/device_handle.h"
#include "sound/registry.h"

namespace korvan {
namespace {

constexpr int kBufferSize = 2048;
// How many queued samples the real device may hold before a write waits (5 s at 11025 Hz).
constexpr std::int32_t kMaxQueued = 55125;
constexpr int kWaitSliceMs = 5;
// Measuring writes silence for this long, or until this much silence has been written: a fast
// machine would otherwise queue megabytes of it before the first word.
constexpr std::int64_t kMeasureMs = 100;
constexpr std::int64_t kMeasureMaxSilenceMs = 1000;
constexpr std::int16_t kSilencePiece = 100;
constexpr SampleRange kSilenceRange{0, 8388607};

struct ACSampleBuffer {
  std::unique_ptr<std::int32_t[]> samples;
  SampleRange range{};
  int used = 0;
  int capacity = 0;
};

// First in, first out; a buffer never mixes two ranges.
class ACSampleBufferQueue {
 public:
  bool append(SampleRange range, const std::int32_t* samples, int count);
  bool release(SoundDevice* real);
  void clear() {
    buffers_.clear();
    total_ = 0;
  }
  std::int32_t total() const { return total_; }

 private:
  bool push_buffer(int capacity);

  std::deque<std::unique_ptr<ACSampleBuffer>> buffers_;
  std::int32_t total_ = 0;
};

// A block that cannot be held whole is not held at all: the caller then writes it directly, and
// a part of it left in the cache would be played twice.
bool ACSampleBufferQueue::append(SampleRange range, const std::int32_t* samples, int count) {
  ACSampleBuffer* old_tail = buffers_.empty() ? nullptr : buffers_.back().get();
  const int old_used = old_tail != nullptr ? old_tail->used : 0;
  const std::size_t old_buffers = buffers_.size();
  const std::int32_t old_total = total_;
  while (count > 0) {
    ACSampleBuffer* tail = buffers_.empty() ? nullptr : buffers_.back().get();
    if (tail == nullptr || tail->used == tail->capacity ||
        (tail->used != 0 && !(tail->range == range))) {
      if (!push_buffer(std::max(kBufferSize, count))) {
        buffers_.resize(old_buffers);
        if (old_tail != nullptr) old_tail->used = old_used;
        total_ = old_total;
        return false;
      }
      continue;
    }
    int n = std::min(tail->capacity - tail->used, count);
    std::copy_n(samples, n, tail->samples.get() + tail->used);
    tail->range = range;
    tail->used += n;
    total_ += n;
    samples += n;
    count -= n;
  }
  return true;
}

bool ACSampleBufferQueue::push_buffer(int capacity) {
  auto buffer = std::unique_ptr<ACSampleBuffer>(new (std::nothrow) ACSampleBuffer);
  if (buffer == nullptr) return false;
  buffer->samples.reset(new (std::nothrow) std::int32_t[static_cast<std::size_t>(capacity)]);
  if (buffer->samples == nullptr) return false;
  buffer->capacity = capacity;
  try {
    buffers_.push_back(std::move(buffer));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Writes every buffer, head first; true only when every write succeeded.
bool ACSampleBufferQueue::release(SoundDevice* real) {
  bool ok = true;
  for (const auto& b : buffers_) {
    ok = device_write(real, b->range, b->samples.get(), static_cast<std::int16_t>(b->used)) != 0 &&
         ok;
  }
  clear();
  return ok;
}

// The private state of an open device.
struct StatusInfo {
  SoundDevice real{};
  ACSampleBufferQueue cache;
  std::int64_t caching_start = 0;  // ms
  std::int32_t announced = 0;      // ms of speech announced and not yet released
  std::int32_t minimum = 0;        // samples to cache before releasing is considered
  float budget = 0;                // ms
  float write_cost = -1;           // ms per sample; -1 until measured
  std::int32_t weight = 0;         // the amount of writing behind the write cost
  std::int32_t cached = 0;         // samples appended since caching began
  bool caching = false;
  bool paused = false;
};

// The write cost outlives the devices: a later open takes it over.
struct WriteCostMemory {
  float cost = -1;
  std::int32_t weight = 0;
};

WriteCostMemory the_write_cost;

StatusInfo* status_of(SoundDevice* dev) { return static_cast<StatusInfo*>(dev->priv); }

double rate_of(const StatusInfo& s) { return std::max<std::int32_t>(s.real.rate, 1); }

// Sleeps and drains the message queue until the real device holds few enough samples; the host
// may pause, resume or abort meanwhile.
void wait_for_room(SoundDevice* real) {
  while (device_playing(real) > kMaxQueued) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kWaitSliceMs));
    platform::dispatch_messages();
  }
}

// A real device found among the kinds with extension "dev" after this one; false when none opens.
bool open_real(const SoundDeviceKind* self, StatusInfo& s) {
  for (const SoundDeviceKind* kind = sound_kind_find("dev"); kind != nullptr;
       kind = sound_kind_find_next("dev", kind)) {
    if (kind == self) continue;
    s.real.kind = kind;
    if (kind->open(kind, &s.real) == 1) return true;
    s.real.priv = nullptr;
  }
  return false;
}

std::int16_t adcache_write(SoundDevice* dev, SampleRange from, const std::int32_t* samples,
                           std::int16_t count);
std::int16_t adcache_abort(SoundDevice* dev);

// Writes silence through the device into the paused real device and aborts it, so none of it is
// heard and none of it delays the speech that follows.
bool measure_write_cost(SoundDevice* dev, StatusInfo& s) {
  if (s.real.kind->file_based != 0) return true;
  if (the_write_cost.cost != -1) {
    s.write_cost = the_write_cost.cost;
    s.weight = the_write_cost.weight;
    return true;
  }
  const std::array<std::int32_t, kSilencePiece> silence{};
  const std::int32_t per_tenth = s.real.rate / 10;
  device_pause(&s.real, 1);
  const std::int64_t start = platform::clock_ms();
  std::int64_t written_ms = 0;
  std::int64_t elapsed = 0;
  bool ok = true;
  while (ok && elapsed < kMeasureMs && written_ms < kMeasureMaxSilenceMs) {
    for (std::int32_t left = per_tenth; ok && left > 0; left -= kSilencePiece) {
      auto n = static_cast<std::int16_t>(std::min<std::int32_t>(left, kSilencePiece));
      ok = adcache_write(dev, kSilenceRange, silence.data(), n) != 0;
    }
    written_ms += 100;
    elapsed = platform::clock_ms() - start;
  }
  adcache_abort(dev);
  device_pause(&s.real, 0);
  if (!ok) return false;
  s.write_cost = static_cast<float>(elapsed / (rate_of(s) * written_ms / 1000.0));
  s.weight = static_cast<std::int32_t>(written_ms);
  the_write_cost = {s.write_cost, s.weight};
  return true;
}

std::int16_t adcache_close(SoundDevice* dev);

std::int16_t adcache_open(const SoundDeviceKind* kind, SoundDevice* dev) {
  StatusInfo* s = nullptr;
  try {
    s = new StatusInfo;  // the cache's queue allocates as it is built
  } catch (const std::bad_alloc&) {
    return 0;
  }
  s->real = *dev;
  s->real.name = kAudioDeviceName;
  s->real.priv = nullptr;
  if (!open_real(kind, *s)) {
    delete s;
    return 0;
  }
  dev->kind = kind;
  dev->rate = s->real.rate;
  dev->bits = s->real.bits;
  dev->priv = s;
  if (!measure_write_cost(dev, *s)) {
    adcache_close(dev);
    return 0;
  }
  return 1;
}

float budget_for(const StatusInfo& s, double samples) {
  return static_cast<float>((1000.0 / rate_of(s) - s.write_cost) * samples * 0.95);
}

std::int16_t adcache_announce(SoundDevice* dev, std::int32_t to_come, std::int32_t so_far) {
  StatusInfo* s = status_of(dev);
  if (s == nullptr) return 0;
  if (s->write_cost == -1) return device_announce(&s->real, to_come, so_far);
  bool ok = true;
  double stretch = to_come;
  if (to_come > 0 && so_far == 0 && s->announced != 0) {
    stretch = static_cast<double>(s->cached) + to_come;
  } else {
    ok = s->cache.release(&s->real);
    s->caching = false;
    if (to_come > 0 && so_far >= 0) {
      s->caching = true;
      s->minimum = std::min(to_come, std::max<std::int32_t>(so_far, kBufferSize));
      s->cached = 0;
      s->caching_start = platform::clock_ms();
    }
  }
  s->announced = static_cast<std::int32_t>(stretch / rate_of(*s) * 1000);
  s->budget = budget_for(*s, stretch);
  ok = device_announce(&s->real, to_come, 0) != 0 && ok;
  return ok ? 1 : 0;
}

// The cache goes out once the rest of the stretch will be ready before playback catches up.
bool rest_will_be_ready(const StatusInfo& s, std::int64_t now) {
  auto m = static_cast<std::int32_t>(static_cast<std::int64_t>(s.cached) * 1000 / rate_of(s));
  std::int64_t e = now - s.caching_start;
  std::int32_t rest = s.announced - m;
  return !(rest > 0 && static_cast<double>(s.budget) * m < static_cast<double>(rest) * e);
}

// Stops caching and writes the cache out, refining the write cost by how long that took.
bool release_cache(StatusInfo& s) {
  s.caching = false;
  std::int32_t t = s.cache.total();
  std::int64_t start = platform::clock_ms();
  if (!s.cache.release(&s.real)) return false;
  auto took = static_cast<double>(platform::clock_ms() - start);
  if (t > 0 && s.weight <= std::numeric_limits<std::int32_t>::max() - t) {
    s.write_cost = static_cast<float>((took + static_cast<double>(s.write_cost) * s.weight) /
                                      (static_cast<double>(s.weight) + t));
    s.weight += t;
  }
  return true;
}

// 0 while caching goes on or after the cache went out (result in *ok); 1 to write directly.
bool cache_block(StatusInfo& s, SampleRange from, const std::int32_t* samples, std::int16_t count,
                 bool* ok) {
  if (!s.cache.append(from, samples, count)) {
    device_announce(&s.real, s.announced, -1);
    s.caching = false;
    *ok = s.cache.release(&s.real);
    return *ok;
  }
  s.cached += count;
  *ok = true;
  std::int64_t now = platform::clock_ms();
  if (s.cached <= s.minimum || now == s.caching_start || !rest_will_be_ready(s, now)) return false;
  auto m = static_cast<std::int64_t>(s.cached) * 1000 / static_cast<std::int64_t>(rate_of(s));
  if (now - s.caching_start < m) wait_for_room(&s.real);
  *ok = release_cache(s);
  return false;
}

std::int16_t adcache_write(SoundDevice* dev, SampleRange from, const std::int32_t* samples,
                           std::int16_t count) {
  StatusInfo* s = status_of(dev);
  if (s == nullptr) return 0;
  if (s->caching) {
    bool ok = false;
    if (!cache_block(*s, from, samples, count, &ok)) return ok ? 1 : 0;
  }
  if (s->paused) wait_for_room(&s->real);
  return device_write(&s->real, from, samples, count);
}

std::int16_t adcache_finish(SoundDevice* dev) {
  StatusInfo* s = status_of(dev);
  if (s == nullptr) return 0;
  bool ok = s->cache.release(&s->real);
  s->caching = false;
  s->announced = 0;
  ok = device_finish(&s->real) != 0 && ok;
  return ok ? 1 : 0;
}

std::int16_t adcache_abort(SoundDevice* dev) {
  StatusInfo* s = status_of(dev);
  if (s == nullptr) return 0;
  s->caching = false;
  s->announced = 0;
  s->cache.clear();
  return device_abort(&s->real);
}

std::int16_t adcache_close(SoundDevice* dev) {
  StatusInfo* s = status_of(dev);
  if (s == nullptr) return 1;
  the_write_cost = {s->write_cost, s->weight};
  bool ok = adcache_finish(dev) != 0;
  ok = device_close(&s->real) != 0 && ok;
  delete s;
  dev->priv = nullptr;
  return ok ? 1 : 0;
}

std::int16_t adcache_sample_range(SoundDevice* dev, SampleRange* out) {
  StatusInfo* s = status_of(dev);
  return s != nullptr ? device_sample_range(&s->real, out) : 0;
}

std::int16_t adcache_read(SoundDevice* dev, SampleRange to, std::int32_t* samples,
                          std::int16_t count) {
  StatusInfo* s = status_of(dev);
  return s != nullptr ? device_read(&s->real, to, samples, count) : 0;
}

std::int32_t adcache_seek(SoundDevice* dev, std::int32_t sample) {
  StatusInfo* s = status_of(dev);
  return s != nullptr ? device_seek(&s->real, sample) : -1;
}

std::int32_t adcache_length(SoundDevice* dev) {
  StatusInfo* s = status_of(dev);
  return s != nullptr ? device_length(&s->real) : -1;
}

std::int16_t adcache_pause(SoundDevice* dev, std::int16_t flag) {
  StatusInfo* s = status_of(dev);
  if (s == nullptr) return 0;
  s->paused = flag != 0;
  return device_pause(&s->real, flag);
}

// Samples waiting in the cache count as playing, so the device is not closed under them.
std::int32_t adcache_playing(SoundDevice* dev) {
  StatusInfo* s = status_of(dev);
  return s != nullptr ? device_playing(&s->real) + s->cache.total() : 0;
}

constexpr SoundDeviceKind kAdcacheKind = {"Adaptive-cached audio",
                                          "dev",
                                          "adcache",
                                          0,
                                          11025,
                                          16,
                                          adcache_open,
                                          adcache_close,
                                          adcache_sample_range,
                                          adcache_write,
                                          adcache_read,
                                          adcache_finish,
                                          adcache_seek,
                                          adcache_announce,
                                          adcache_length,
                                          adcache_pause,
                                          adcache_abort,
                                          adcache_playing};

}  // namespace

const SoundDeviceKind* adcache_kind() { return &kAdcacheKind; }

void reset_write_cost() { the_write_cost = WriteCostMemory{}; }

}  // namespace korvan
