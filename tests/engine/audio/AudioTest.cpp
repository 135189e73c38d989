/*
 * Checks clip loading and the music and effect sources against sound files that the fixture writes
 * into the test data directory. Audio keeps a log of what it was asked to do, and the tests rely
 * mostly on that log, since it fills whether or not a device is open or a clip decodes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Singletons.h"
#include "engine/res/Resources.h"
#include "support/TestWorld.h"

namespace {

using bw::Audio;

// Writes a mono 8-bit WAV of `seconds` of a quiet square wave.
void WriteWav(const std::filesystem::path& file, double seconds) {
  const uint32_t rate = 8000;
  // One byte per sample and one channel, so this is also the size of the data in bytes: 5 seconds
  // give 40000.
  const uint32_t n = static_cast<uint32_t>(seconds * rate);
  std::string data(n, '\x80');
  // 8-bit WAV samples are unsigned with silence at 0x80, so the wave swings by 0x10 to either
  // side. It flips every 20 samples, which makes 200 Hz at this rate.
  for (uint32_t i = 0; i < n; ++i) data[i] = static_cast<char>((i / 20) % 2 ? 0x90 : 0x70);
  // WAV fields are little-endian; taking the bytes out by shifts gives that order on any host.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, plus the samples.
  out << "RIFF" << u32(36 + n) << "WAVE" << "fmt " << u32(16) << u16(1) << u16(1) << u32(rate) << u32(rate)
      << u16(1) << u16(8) << "data" << u32(n) << data;
}

class AudioTest : public TestWorld {
 protected:
  // The old root is read in the initialiser, before the body replaces it.
  AudioTest() : oldRoot_(bw::Resources::Root()) {
    bw::Resources::SetRoot(dataDir().string());
    WriteWav(dataDir() / "Sound/long.wav", 5.0);
    // Relies on WriteWav having created the Sound directory, since a stream does not create one.
    std::ofstream(dataDir() / "Sound/broken.wav") << "not a sound";
  }
  ~AudioTest() override {
    bw::Resets::ResetAll();  // closes the device before the root changes back
    bw::Resources::SetRoot(oldRoot_);
  }
  std::string oldRoot_;
};

TEST_F(AudioTest, ClipsByPathAreCachedAndMissingOnesAreNull) {
  Audio& a = Audio::Get();
  bw::AudioClipPtr clip = a.Load("Sound/long");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "long");
  // The same pointer, so the second load came from the cache.
  EXPECT_EQ(a.Load("Sound/long"), clip);
  EXPECT_FALSE(a.Load("Sound/none"));
  EXPECT_FALSE(a.Load("../Sound/long"));
}

TEST_F(AudioTest, TwoSourcesNeverFailAndLogWhatWasAsked) {
  using S = Audio::Source;
  using A = Audio::Action;
  Audio& a = Audio::Get();
  a.EnsureDevice();  // the dummy driver in tests; silent either way
  // No clip yet: the music source plays nothing.
  a.PlayMusic();
  EXPECT_FALSE(a.MusicPlaying());

  a.SetMusicClip(a.Load("Sound/long"));
  a.SetMusicVolume(0.2f);
  a.PlayMusic();
  EXPECT_TRUE(a.MusicPlaying());
  ASSERT_EQ(a.Requests().size(), 2u);
  // A request without a clip is logged too, with an empty name.
  EXPECT_EQ(a.Requests()[0].clip, "");
  EXPECT_EQ(a.Requests()[1].source, S::Music);
  EXPECT_EQ(a.Requests()[1].action, A::Play);
  EXPECT_EQ(a.Requests()[1].clip, "long");
  EXPECT_FLOAT_EQ(a.Requests()[1].volume, 0.2f);
  a.StopMusic();
  EXPECT_FALSE(a.MusicPlaying());
  bw::AudioClipPtr broken = a.Load("Sound/broken");
  a.SetMusicClip(broken);
  a.PlayMusic();  // does not decode: silent, but asked for
  a.StopMusic();
  // The music requests so far would otherwise be counted in the log checked below.
  a.ClearRequests();

  bw::AudioClipPtr fx = a.Load("Sound/long");
  a.SetEffectVolume(0.5f);
  a.PlayOneShot(fx, 1.0f);
  a.PlayOneShot(fx, 0.5f);
  // A clip that does not decode is skipped quietly.
  a.PlayOneShot(a.Load("Sound/broken"), 1.0f);
  // Without an open device nothing counts as playing. With one, the clip that does not decode is
  // left out of the count.
  if (a.DeviceOpen()) {
    EXPECT_EQ(a.EffectsPlaying(), 2);
  }
  a.StopEffects();
  EXPECT_EQ(a.EffectsPlaying(), 0);

  const auto& log = a.Requests();
  // Three one-shots, the broken one included, and one stop.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].source, S::Effects);
  EXPECT_EQ(log[0].action, A::PlayOneShot);
  EXPECT_EQ(log[0].clip, "long");
  // The effect volume times the volume of the call: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(log[1].volume, 0.25f);
  EXPECT_EQ(log[2].clip, "broken");
  EXPECT_EQ(log[3].action, A::Stop);
}

TEST_F(AudioTest, WithoutADeviceEverythingAnswersSilently) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may make the pointer from getenv invalid.
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Drops the current state, so that the device is opened anew under the driver name set above.
  bw::Resets::ResetAll();
  Audio& a = Audio::Get();
  EXPECT_FALSE(a.EnsureDevice());
  a.SetMusicClip(a.Load("Sound/long"));
  a.PlayMusic();
  // This answer follows what was asked for and not what can be heard.
  EXPECT_TRUE(a.MusicPlaying());
  a.PlayOneShot(a.Load("Sound/long"));
  EXPECT_EQ(a.EffectsPlaying(), 0);
  a.StopEffects();
  a.StopMusic();
  // Play music, one-shot, stop effects and stop music. Loading and setting a clip are not logged.
  EXPECT_EQ(a.Requests().size(), 4u);
  bw::Resets::ResetAll();
  // A variable that was not set before is removed again and not left empty.
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
