/*
 * Keeps pointers to the device kinds in one fixed array, whose order decides every search: the
 * earliest match wins within a field, and probing offers an open file to the file kinds in the
 * same order. Until register_sound_kinds or sound_kind_register has run, searches find nothing.
 * The one shared object also holds the buffer that name_extension returns.
 */
#include "sound/registry.h"

#include <array>
#include <cstring>

namespace korvan {
namespace {

struct SoundRegistry {
  std::array<const SoundDeviceKind*, kMaxSoundKinds> kinds{};
  int count = 0;
  bool registered = false;  // register_sound_kinds has run
  int registered_result = 0;
  std::array<char, 4> extension{};  // name_extension's result
};

SoundRegistry the_registry;

SoundRegistry& registry() { return the_registry; }

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Descriptions are searched first, then names, then extensions.
const SoundDeviceKind* find_from(const char* key, int first) {
  const SoundRegistry& r = registry();
  for (const char* SoundDeviceKind::*field :
       {&SoundDeviceKind::description, &SoundDeviceKind::name, &SoundDeviceKind::extension}) {
    for (int i = first; i < r.count; ++i) {
      if (equal_ignoring_case(r.kinds[i]->*field, key)) return r.kinds[i];
    }
  }
  return nullptr;
}

}  // namespace

bool equal_ignoring_case(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a != '\0' && ascii_lower(*a) == ascii_lower(*b); ++a, ++b) {
  }
  // True only when both texts ended together: for "wav" and "wave" the loop stops at the end of a,
  // and '\0' differs from 'e'.
  return ascii_lower(*a) == ascii_lower(*b);
}

int register_sound_kinds() {
  SoundRegistry& r = registry();
  if (r.registered) return r.registered_result;
  r.registered = true;
  int ok = 1;
  for (const SoundDeviceKind* kind :
       {wave_kind(), csl_kind(), klatt_kind(), sunpcm_kind(), sunmu_kind(), nextpcm_kind(),
        nextmu_kind(), adcache_kind(), winaudio_kind()}) {
    // &= does not short-circuit, so the kinds after a failed one are still registered.
    ok &= sound_kind_register(kind);
  }
  r.registered_result = ok;
  return ok;
}

int sound_kind_register(const SoundDeviceKind* kind) {
  SoundRegistry& r = registry();
  if (kind == nullptr || r.count == kMaxSoundKinds) return 0;
  r.kinds[r.count++] = kind;
  return 1;
}

const SoundDeviceKind* sound_kind_find(const char* key) { return find_from(key, 0); }

const SoundDeviceKind* sound_kind_find_next(const char* key, const SoundDeviceKind* after) {
  const SoundRegistry& r = registry();
  for (int i = 0; i < r.count; ++i) {
    if (r.kinds[i] == after) return find_from(key, i + 1);
  }
  return nullptr;
}

const SoundDeviceKind* sound_kind_first() { return sound_kind_at(0); }

int sound_kind_count() { return registry().count; }

const SoundDeviceKind* sound_kind_at(int i) {
  const SoundRegistry& r = registry();
  return i >= 0 && i < r.count ? r.kinds[i] : nullptr;
}

// A kind that accepts with another nonzero value (the float file's 2) has still built its state,
// which is released before the next kind looks at the file.
const SoundDeviceKind* sound_kind_probe(SoundDevice* dev) {
  if (dev == nullptr || dev->file == nullptr) return nullptr;
  const SoundRegistry& r = registry();
  for (int i = 0; i < r.count; ++i) {
    const SoundDeviceKind* kind = r.kinds[i];
    if (kind->file_based == 0) continue;
    const std::int16_t accepted = kind->open(kind, dev);
    if (accepted == 1) return dev->kind;
    if (accepted != 0) kind->close(dev);
    dev->priv = nullptr;
  }
  return nullptr;
}

const char* name_extension(const char* name) {
  std::array<char, 4>& out = registry().extension;
  out.fill('\0');
  const char* dot = name != nullptr ? std::strrchr(name, '.') : nullptr;
  // Copies at most three characters into the cleared buffer, so the fourth stays the terminator.
  if (dot != nullptr) std::strncpy(out.data(), dot + 1, out.size() - 1);
  return out.data();
}

// Also clears the registered flag, so register_sound_kinds fills the registry again.
void reset_sound_registry() { registry() = SoundRegistry{}; }

std::int16_t default_announce(SoundDevice*, std::int32_t, std::int32_t) { return 1; }
// play_device takes -1 as an unknown length and then skips the announcement.
std::int32_t default_length(SoundDevice*) { return -1; }
std::int16_t default_pause(SoundDevice*, std::int16_t) { return 1; }
std::int16_t default_abort(SoundDevice*) { return 1; }
std::int32_t default_playing(SoundDevice*) { return 0; }

}  // namespace korvan
