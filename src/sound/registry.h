// The registry of sound-device kinds: up to 20 kinds in registration order, found by description,
// name or file extension (ASCII case ignored). The kind records are static; the registry only
// points to them. It is filled once, at the first synthesizer start, and never emptied (tests call
// reset_sound_registry). Single-threaded.
#pragma once

#include <cstdint>

#include "sound/sound_device.h"

namespace korvan {

inline constexpr int kMaxSoundKinds = 20;

// Registers the nine kinds below in their order, once; a later call returns the first call's
// result. 1, or 0 when a registration failed.
int register_sound_kinds();

// Appends a kind; 1, or 0 when the registry is full.
int sound_kind_register(const SoundDeviceKind* kind);

// The first kind in registration order whose description, else whose name, else whose extension
// equals key; nullptr when none.
const SoundDeviceKind* sound_kind_find(const char* key);

// The same search among the kinds registered after `after` ("dev" after the adaptive cache finds
// the real audio device); nullptr when none.
const SoundDeviceKind* sound_kind_find_next(const char* key, const SoundDeviceKind* after);

const SoundDeviceKind* sound_kind_first();
int sound_kind_count();
// The kind registered at 0-based index i; nullptr outside the registry.
const SoundDeviceKind* sound_kind_at(int i);

// For a device whose file is open: tries each registered file kind's open in registration order
// and returns the first kind that accepts the file with exactly 1 (that open has taken the device
// over). nullptr when none accepts or no file is open.
const SoundDeviceKind* sound_kind_probe(SoundDevice* dev);

// Whether two texts are equal when ASCII case is ignored ("WAV" and "wav"); false when either is
// null.
bool equal_ignoring_case(const char* a, const char* b);

// The up to three characters after the last "." of name ("a.b.wave" gives "wav"; "" without a
// "."), in one buffer that the next call overwrites.
const char* name_extension(const char* name);

// Forgets every registered kind.
void reset_sound_registry();

// Defaults shared by the kinds that have nothing to do in a slot.
std::int16_t default_announce(SoundDevice* dev, std::int32_t to_come, std::int32_t so_far);
std::int32_t default_length(SoundDevice* dev);  // -1: no count kept
std::int16_t default_pause(SoundDevice* dev, std::int16_t flag);
std::int16_t default_abort(SoundDevice* dev);
std::int32_t default_playing(SoundDevice* dev);
// The close of a kind whose whole state is one State object, made with new by its open.
template <class State>
std::int16_t release_state(SoundDevice* dev) {
  delete static_cast<State*>(dev->priv);
  dev->priv = nullptr;
  return 1;
}

// The nine kinds, in registration order. The file kinds are defined beside their formats; the
// last two by the audio devices (cached_device.cpp, wave_device.cpp).
const SoundDeviceKind* wave_kind();      // "Windows WAVE", "wav", "wave"
const SoundDeviceKind* csl_kind();       // "Kay CSL", "nsp", "csl"
const SoundDeviceKind* klatt_kind();     // "Klatt default", "dat", "klatt"
const SoundDeviceKind* sunpcm_kind();    // "Sun PCM", "au", "sunpcm"
const SoundDeviceKind* sunmu_kind();     // "Sun Mu-law", "au", "sunmu"
const SoundDeviceKind* nextpcm_kind();   // "NeXT PCM", "snd", "nextpcm"
const SoundDeviceKind* nextmu_kind();    // "NeXT Mu-law", "snd", "nextmu"
const SoundDeviceKind* adcache_kind();   // "Adaptive-cached audio", "dev", "adcache"
const SoundDeviceKind* winaudio_kind();  // "Windows audio", "dev", "winaudio"

}  // namespace korvan
