/*
 * Checks the table of sound kinds and the choices made from it: registration order and capacity,
 * lookup by key, and how a device takes its kind, rate and width from a name. Order carries
 * meaning here, because lookups return the first match and the first kind is the fallback. Most
 * tests rely on the fixture having registered the kinds already; those that empty the registry
 * call its reset themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "sound/device_handle.h"
#include "sound/registry.h"
#include "sound_files_test_support.h"

namespace korvan {
namespace {

using RegistryTest = testing::SoundFileTest;

TEST_F(RegistryTest, RegistersTheNineKindsOnceInOrder) {
  const char* expected[] = {"Windows WAVE", "Kay CSL",  "Klatt default", "Sun PCM",
                            "Sun Mu-law",   "NeXT PCM", "NeXT Mu-law",   "Adaptive-cached audio",
                            "Windows audio"};
  // The fixture's kinds are already in place, so this repeated call must report success and add
  // nothing.
  EXPECT_EQ(register_sound_kinds(), 1);
  ASSERT_EQ(sound_kind_count(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_STREQ(sound_kind_at(i)->description, expected[i]) << i;
  EXPECT_EQ(sound_kind_first(), sound_kind_at(0));
  EXPECT_EQ(sound_kind_at(9), nullptr);
  EXPECT_EQ(sound_kind_at(-1), nullptr);
}

// Keys must match in full, so "wa" finds nothing. Two kinds answer to "dev", and the one
// registered earlier wins.
TEST_F(RegistryTest, FindsByDescriptionNameOrExtensionIgnoringCase) {
  struct Case {
    const char* key;
    const char* description;
  } cases[] = {
      {"au", "Sun PCM"},         {"sunmu", "Sun Mu-law"},          {"SND", "NeXT PCM"},
      {"nextMU", "NeXT Mu-law"}, {"windows wave", "Windows WAVE"}, {"nsp", "Kay CSL"},
      {"dat", "Klatt default"},  {"dev", "Adaptive-cached audio"}, {"winaudio", "Windows audio"},
  };
  for (const Case& c : cases) {
    const SoundDeviceKind* kind = sound_kind_find(c.key);
    ASSERT_NE(kind, nullptr) << c.key;
    EXPECT_STREQ(kind->description, c.description) << c.key;
  }
  EXPECT_EQ(sound_kind_find("abc"), nullptr);
  EXPECT_EQ(sound_kind_find(""), nullptr);
  EXPECT_EQ(sound_kind_find("wa"), nullptr);
}

// The search starts after the given kind and does not wrap round: "au" belongs to Sun PCM, which
// stands before the Sun Mu-law kind, so nothing is found.
TEST_F(RegistryTest, FindNextSearchesOnlyLaterKinds) {
  const SoundDeviceKind* cache = sound_kind_find("dev");
  ASSERT_NE(cache, nullptr);
  const SoundDeviceKind* real = sound_kind_find_next("dev", cache);
  ASSERT_NE(real, nullptr);
  EXPECT_STREQ(real->description, "Windows audio");
  EXPECT_EQ(sound_kind_find_next("dev", real), nullptr);
  EXPECT_EQ(sound_kind_find_next("au", sound_kind_find("sunmu")), nullptr);
}

// The same kind may be registered repeatedly, which makes it a handy filler for the free slots.
TEST_F(RegistryTest, RefusesAKindWhenFull) {
  for (int i = sound_kind_count(); i < kMaxSoundKinds; ++i) {
    EXPECT_EQ(sound_kind_register(wave_kind()), 1);
  }
  EXPECT_EQ(sound_kind_register(wave_kind()), 0);
  EXPECT_EQ(sound_kind_count(), kMaxSoundKinds);
}

TEST_F(RegistryTest, FailedRegistrationIsNotReportedAsSuccessLater) {
  reset_sound_registry();
  // Leaves three free slots for nine kinds. The second attempt must fail too, and not take the
  // partly filled registry for a finished one.
  for (int i = 0; i < kMaxSoundKinds - 3; ++i) sound_kind_register(wave_kind());
  EXPECT_EQ(register_sound_kinds(), 0);
  EXPECT_EQ(register_sound_kinds(), 0);
}

// Longer extensions are cut, "wave" to "wav". No dot, a dot at the very end and a null name all
// give an empty string, not null.
TEST(NameExtension, TakesUpToThreeCharactersAfterTheLastDot) {
  EXPECT_STREQ(name_extension("a.b.wave"), "wav");
  EXPECT_STREQ(name_extension("tessel1.au"), "au");
  EXPECT_STREQ(name_extension("noext"), "");
  EXPECT_STREQ(name_extension("dir.d/file."), "");
  EXPECT_STREQ(name_extension(nullptr), "");
}

// An extension that is unknown or absent falls back to the first kind, Windows WAVE. Choosing a
// kind also loads its default rate and width into the device.
TEST_F(RegistryTest, SetNameChoosesTheKindByExtension) {
  struct Case {
    const char* name;
    const char* description;
    std::int32_t rate;
    std::int16_t bits;
  } cases[] = {
      {"speech.WAV", "Windows WAVE", 11025, 8}, {"speech.abc", "Windows WAVE", 11025, 8},
      {"speech", "Windows WAVE", 11025, 8},     {"speech.nsp", "Kay CSL", 12500, 16},
      {"speech.au", "Sun PCM", 16000, 16},      {"audio.dev", "Adaptive-cached audio", 11025, 16},
  };
  for (const Case& c : cases) {
    SoundDevice dev;
    device_init(&dev);
    EXPECT_STREQ(device_set_name(&dev, c.name), c.name);
    ASSERT_NE(dev.kind, nullptr) << c.name;
    EXPECT_STREQ(dev.kind->description, c.description) << c.name;
    EXPECT_EQ(dev.rate, c.rate) << c.name;
    EXPECT_EQ(dev.bits, c.bits) << c.name;
  }
}

// With an empty registry the device keeps a null kind, and both opens must refuse it. The
// description is an empty string, so callers can print it without a null check.
TEST(DeviceSetKind, GivesAnEmptyDescriptionWithoutKinds) {
  reset_sound_registry();
  SoundDevice dev;
  device_init(&dev);
  EXPECT_STREQ(device_set_kind(&dev, "wav"), "");
  EXPECT_EQ(dev.kind, nullptr);
  EXPECT_EQ(device_open_write(&dev), 0);
  EXPECT_EQ(device_open_read(&dev), 0);
}

// The setters return the value in force. Zero or a negative number changes nothing and so works as
// a query; on an open device any value does.
TEST_F(RegistryTest, SettersActOnlyWhileClosed) {
  SoundDevice dev;
  device_init(&dev);
  device_set_name(&dev, path("a.wav"));
  EXPECT_EQ(device_rate(&dev, 0), 11025);
  EXPECT_EQ(device_rate(&dev, 8000), 8000);
  EXPECT_EQ(device_bits(&dev, -3), 8);
  EXPECT_EQ(device_bits(&dev, 16), 16);
  ASSERT_EQ(device_open_write(&dev), 1);
  EXPECT_EQ(device_rate(&dev, 22050), 8000);
  EXPECT_EQ(device_bits(&dev, 8), 16);
  EXPECT_STREQ(device_set_kind(&dev, "au"), "Windows WAVE");
  const char* name = dev.name;
  // Compares addresses, not text: the refused call returns the device's own unchanged name.
  EXPECT_EQ(device_set_name(&dev, "other.au"), name);
  EXPECT_EQ(device_close(&dev), 1);
}

}  // namespace
}  // namespace korvan
