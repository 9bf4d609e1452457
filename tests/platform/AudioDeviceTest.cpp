// The sound device, heard through the loopback device (mono float output).
#include "platform/AudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string_view>

namespace bb {
namespace {

// The loopback devices are opened at this rate, and the tones and helpers turn frames into seconds
// with it: 44100 frames are one second.
constexpr int kRate = 44100;
constexpr int kSettle = 2048;  // gain changes ramp in over about this many frames
// A sine of amplitude 0.5 has an RMS of about 0.35, so this lower bound leaves room for small
// differences in mixing.
constexpr double kHeard = 0.1;
// Silence is tested against a small bound and not exact zero.
constexpr double kSilent = 1e-3;

// A sine of whole cycles, so a looping voice joins cleanly.
Pcm Tone(double hz, double seconds, double amplitude = 0.5) {
  // The caller must choose hz and seconds so that their product is whole, as 1320 * 0.3 = 396
  // cycles. The amplitude must not exceed 1, or the samples would not fit in 16 bits.
  Pcm pcm;
  const int frames = static_cast<int>(seconds * kRate);
  for (int i = 0; i < frames; ++i)
    pcm.samples.push_back(static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * i / kRate))));
  return pcm;
}

double Rms(const std::vector<float>& v) {
  double sum = 0;
  for (float x : v) sum += double(x) * x;
  // An empty buffer gives 0, which avoids a division by zero.
  return v.empty() ? 0 : std::sqrt(sum / double(v.size()));
}

// A sine changes sign twice per cycle: about 440 crossings in half a second are 440 / 2 / 0.5 =
// 440 Hz. This only works when a single tone is sounding.
double ZeroCrossingHz(const std::vector<float>& v) {
  int crossings = 0;
  for (std::size_t i = 1; i < v.size(); ++i)
    if ((v[i - 1] < 0) != (v[i] < 0)) ++crossings;
  return crossings / 2.0 / (double(v.size()) / kRate);
}

// Amplitude of the `hz` component (a single-bin DFT).
double Level(const std::vector<float>& v, double hz) {
  // Matching against both cosine and sine makes the result independent of the tone's phase, and
  // the factor 2 / N gives a sine of amplitude 0.5 back as about 0.5. A buffer that does not hold
  // whole cycles picks up a little of other tones, so absence is tested with a small bound. The
  // buffer must not be empty.
  double re = 0, im = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    re += v[i] * std::cos(2 * std::numbers::pi * hz * double(i) / kRate);
    im += v[i] * std::sin(2 * std::numbers::pi * hz * double(i) / kRate);
  }
  return 2 * std::hypot(re, im) / double(v.size());
}

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device = AudioDevice::OpenLoopback(kRate);
    ASSERT_NE(device, nullptr);
    ASSERT_FALSE(device->IsSilent());
  }
  // Skips the gain ramp after a change, then listens.
  std::vector<float> Listen(int frames) {
    // The skipped frames still move playback on, so a test that measures how much of a clip is
    // left has to count them: 2048 frames are about 0.05 s.
    device->Render(kSettle);
    return device->Render(frames);
  }
  // The voice loops, so it keeps sounding however long a test listens.
  int LoopingVoice(const Pcm& pcm) {
    const int voice = device->CreateVoice();
    device->SetClip(voice, device->AddClip(pcm));
    device->SetLoop(voice, true);
    device->Play(voice);
    return voice;
  }
  std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioDeviceTest, PlayingVoiceIsHeardUnlessVoiceOrMasterIsMuted) {
  struct Case {
    float volume, master;
    bool heard;
  };
  for (const Case c : {Case{1, 1, true}, Case{0, 1, false}, Case{1, 0, false}, Case{0.5f, 0.5f, true}}) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " master " << c.master);
    // A new device for each case keeps the looping voices of earlier cases out of the measurement.
    device = AudioDevice::OpenLoopback(kRate);
    const int voice = LoopingVoice(Tone(440, 1));
    device->SetVolume(voice, c.volume);
    device->SetMasterVolume(c.master);
    EXPECT_FLOAT_EQ(device->MasterVolume(), c.master);
    EXPECT_TRUE(device->IsPlaying(voice));
    const double rms = Rms(Listen(8192));
    // The bound shrinks with the gains: at volume 0.5 and master 0.5 the tone has to exceed 0.25 *
    // 0.1 = 0.025.
    if (c.heard)
      EXPECT_GT(rms, c.volume * c.master * kHeard);
    else
      EXPECT_LT(rms, kSilent);
  }
}

TEST_F(AudioDeviceTest, PitchScalesTheFrequency) {
  const int voice = LoopingVoice(Tone(440, 1));
  for (const float pitch : {1.0f, 2.4f}) {
    device->SetPitch(voice, pitch);
    // At pitch 2.4 the tone should be 1056 Hz, give or take 2%, or about 21 Hz.
    EXPECT_NEAR(ZeroCrossingHz(Listen(kRate / 2)), 440 * pitch, 440 * pitch * 0.02) << "pitch " << pitch;
  }
}

TEST_F(AudioDeviceTest, OneShotPlaysOverTheLoopWithoutStoppingIt) {
  const int voice = LoopingVoice(Tone(440, 1));
  device->PlayOneShot(voice, device->AddClip(Tone(1320, 0.3)), 1);
  // 8192 frames are about 0.19 s, which lies within the 0.3 s one-shot.
  const std::vector<float> both = device->Render(8192);
  EXPECT_GT(Level(both, 440), 0.2);
  EXPECT_GT(Level(both, 1320), 0.2);

  // With the 8192 frames before, 19217 frames or about 0.44 s have passed, well beyond 0.3 s.
  device->Render(kRate / 4);  // the one-shot is over
  const std::vector<float> after = device->Render(8192);
  EXPECT_TRUE(device->IsPlaying(voice));
  EXPECT_GT(Level(after, 440), 0.2);
  EXPECT_LT(Level(after, 1320), 0.01);
}

TEST_F(AudioDeviceTest, VoiceVolumeAndPitchReachItsPlayingOneShots) {
  const int voice = device->CreateVoice();
  device->PlayOneShot(voice, device->AddClip(Tone(440, 1)), 0.5f);
  EXPECT_NEAR(ZeroCrossingHz(Listen(8192)), 440, 10);
  device->SetPitch(voice, 2);
  EXPECT_NEAR(ZeroCrossingHz(Listen(8192)), 880, 18);
  device->SetVolume(voice, 0);
  // The silence comes from the volume and not from the clip running out. The first listen uses
  // 10240 frames of it, the second 20480 at double pitch and this one 12288, together 43008 of
  // 44100.
  EXPECT_LT(Rms(Listen(4096)), kSilent);
}

TEST_F(AudioDeviceTest, FullOneShotPoolDropsTheOldestForTheNewest) {
  const int voice = device->CreateVoice();
  const int low = device->AddClip(Tone(440, 2));
  // Fills the pool with quiet copies started together, so they add up in phase, at about 0.5 *
  // 0.02 = 0.01 each. Passing the 0.05 bound at the end takes more than five of them still
  // sounding.
  for (int i = 0; i < AudioDevice::kOneShotSources; ++i) device->PlayOneShot(voice, low, 0.02f);
  device->PlayOneShot(voice, device->AddClip(Tone(1320, 2)), 0.5f);
  const std::vector<float> heard = Listen(8192);
  EXPECT_GT(Level(heard, 1320), 0.1);
  EXPECT_GT(Level(heard, 440), 0.05);  // the other older ones still play
}

TEST_F(AudioDeviceTest, PauseAllHoldsEverythingAndResumeAllContinuesWhereItWas) {
  // A one-second tone: half of it before the pause, the other half after.
  const int voice = device->CreateVoice();
  device->SetClip(voice, device->AddClip(Tone(440, 1)));
  device->Play(voice);
  const int paused = LoopingVoice(Tone(1320, 1));  // paused by hand: stays paused
  device->Pause(paused);
  device->Render(kRate / 2);

  device->PauseAll();
  // A voice held by PauseAll still counts as playing, while one paused by hand does not. That
  // difference decides which of them ResumeAll brings back.
  EXPECT_TRUE(device->IsPlaying(voice));
  EXPECT_FALSE(device->IsPlaying(paused));
  const int late = LoopingVoice(Tone(660, 1));  // played while held: waits for ResumeAll
  device->PlayOneShot(voice, device->AddClip(Tone(880, 1)));  // dropped while held
  EXPECT_LT(Rms(Listen(8192)), kSilent);

  device->ResumeAll();
  // The listen takes 2048 + 11025 frames, so the 440 Hz tone is now at 22050 + 13073 = 35123 of
  // its 44100 frames.
  const std::vector<float> resumed = Listen(kRate / 4);
  EXPECT_GT(Level(resumed, 440), 0.2);
  EXPECT_GT(Level(resumed, 660), 0.2);
  EXPECT_LT(Level(resumed, 1320), 0.01);
  EXPECT_LT(Level(resumed, 880), 0.01);

  // The tone had about 0.5 s left: it ends now, where a restart would still sound.
  device->Render(kRate / 4);
  // A resumed tone passed its end at 35123 + 11025 = 46148 frames. One restarted on resume would
  // be at 24098 and still be heard.
  EXPECT_LT(Level(device->Render(8192), 440), 0.01);
  EXPECT_FALSE(device->IsPlaying(voice));
  EXPECT_TRUE(device->IsPlaying(late));
}

TEST_F(AudioDeviceTest, PlayAfterPauseStartsAgainFromTheBeginning) {
  const int voice = device->CreateVoice();
  device->SetClip(voice, device->AddClip(Tone(440, 0.5)));
  device->Play(voice);
  // Plays 17640 of the clip's 22050 frames, leaving 4410. The 11025 frames rendered after the
  // second Play would use those up, while a tone begun again is only halfway through.
  device->Render(kRate * 4 / 10);
  device->Pause(voice);
  EXPECT_FALSE(device->IsPlaying(voice));
  device->Play(voice);
  device->Render(kRate / 4);  // a resumed tone would have ended by now
  EXPECT_GT(Level(device->Render(4096), 440), 0.2);
}

// Runs the voice calls with an id that names no live voice. They must do nothing, so IsPlaying is
// false, and destroying the id at the end must be harmless too.
void CallEverythingWith(AudioDevice& device, int voice, int clip) {
  device.SetClip(voice, clip);
  device.SetLoop(voice, true);
  device.SetVolume(voice, 0.5f);
  device.SetPitch(voice, 1.5f);
  device.Play(voice);
  device.PlayOneShot(voice, clip, 1);
  device.Pause(voice);
  device.Stop(voice);
  EXPECT_FALSE(device.IsPlaying(voice));
  device.DestroyVoice(voice);
}

TEST(AudioDeviceIds, InvalidIdsAndBadInputAreHarmless) {
  for (auto& device : {AudioDevice::OpenLoopback(kRate), AudioDevice::OpenNamed("no such device")}) {
    SCOPED_TRACE(device->IsSilent() ? "silent" : "loopback");
    const int clip = device->AddClip(Tone(440, 1));
    const int empty = device->AddClip(Pcm{});
    // A clip with a sample rate of 0 still gets an id, as the empty one does, so callers need no
    // special case for it.
    const int badRate = device->AddClip(Pcm{0, {1, 2, 3}});
    EXPECT_GE(empty, 0);
    EXPECT_GE(badRate, 0);

    const int gone = device->CreateVoice();
    device->DestroyVoice(gone);
    const int voice = device->CreateVoice();
    EXPECT_NE(voice, gone);  // ids are not reused
    device->SetClip(voice, clip);
    device->SetLoop(voice, true);
    // This valid voice keeps looping through the bad calls, so one that reached it by mistake
    // would show in IsPlaying below.
    device->Play(voice);

    for (const int bad : {-1, 12345, gone}) CallEverythingWith(*device, bad, clip);
    for (const int bad : {-1, 12345}) {
      device->SetClip(voice, bad);
      device->PlayOneShot(voice, bad, 1);
    }
    device->SetVolume(voice, std::nanf(""));
    device->SetPitch(voice, std::nanf(""));
    device->SetMasterVolume(std::nanf(""));
    EXPECT_EQ(device->IsPlaying(voice), !device->IsSilent());  // untouched by the bad calls
    // A negative frame count gives an empty buffer.
    EXPECT_EQ(device->Render(-5).size(), 0u);

    // Clips that play nothing.
    const int mute = device->CreateVoice();
    for (const int c : {empty, badRate}) {
      device->SetClip(mute, c);
      device->Play(mute);
      device->PlayOneShot(mute, c, 1);
    }
    // The looping tone is stopped first, so sound in the buffer below could only come from the
    // empty or bad-rate clips.
    device->Stop(voice);
    if (!device->IsSilent()) {
      EXPECT_LT(Rms(device->Render(kSettle + 4096)), kSilent);
    }
  }
}

TEST(AudioDeviceOpen, NoSoundCardGivesAWorkingSilentDevice) {
  const auto silent = AudioDevice::OpenNamed("no such device");
  ASSERT_NE(silent, nullptr);
  EXPECT_TRUE(silent->IsSilent());
  // Clip ids count up from 0 even with no sound card, so code that stores them works the same on a
  // silent device.
  EXPECT_EQ(silent->AddClip(Tone(440, 0.1)), 0);
  EXPECT_EQ(silent->AddClip(Tone(660, 0.1)), 1);
  const int voice = silent->CreateVoice();
  EXPECT_GE(voice, 0);
  silent->SetClip(voice, 1);
  silent->Play(voice);
  // A silent device takes Play but never reports a playing voice, so waiting for a sound to end
  // cannot hang on it.
  EXPECT_FALSE(silent->IsPlaying(voice));
  silent->SetMasterVolume(0.25f);
  EXPECT_FLOAT_EQ(silent->MasterVolume(), 0.25f);
  silent->PauseAll();
  silent->ResumeAll();
  EXPECT_TRUE(silent->Render(256).empty());

  // The default device: silent without a sound card, the discarding null device under
  // ALSOFT_DRIVERS=null; either way it takes every call.
  const auto fallback = AudioDevice::Open();
  ASSERT_NE(fallback, nullptr);
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  if (drivers && std::string_view(drivers) == "null") {
    EXPECT_FALSE(fallback->IsSilent());
  }
  const int v = fallback->CreateVoice();
  fallback->SetClip(v, fallback->AddClip(Tone(440, 0.1)));
  fallback->Play(v);
  fallback->PauseAll();
  fallback->ResumeAll();
  fallback->Stop(v);
  // The check follows Stop because it then holds for both kinds of device; before it, the answer
  // would depend on whether Open found a real one.
  EXPECT_FALSE(fallback->IsPlaying(v));
}

}  // namespace
}  // namespace bb
