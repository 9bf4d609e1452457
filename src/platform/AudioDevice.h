// The sound device: clips (sample buffers) played through voices (sound sources).
// A device without sound hardware runs silent: every call works and does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace bb {

// Mono 16-bit samples.
struct Pcm {
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;
};

class AudioDevice {
 public:
  // Total extra sources shared by all voices' one-shots; the oldest is dropped when full.
  static constexpr int kOneShotSources = 24;

  // The default output device (honours ALSOFT_DRIVERS); silent if there is none.
  static std::unique_ptr<AudioDevice> Open();
  // A named output device; silent (with one log line) if it cannot be opened.
  static std::unique_ptr<AudioDevice> OpenNamed(std::string_view deviceName);
  // Renders into memory through Render() instead of a sound card (mono output).
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsSilent() const;
  // Loopback devices only: mixes the next `frames` mono float samples.
  // Other devices return an empty vector.
  std::vector<float> Render(int frames);

  // One buffer per clip. An empty or malformed Pcm gives a clip that plays nothing.
  int AddClip(const Pcm& pcm);

  int CreateVoice();
  void DestroyVoice(int voice);  // its one-shots still play out
  void SetClip(int voice, int clip);  // stops the voice if the clip changes
  void Play(int voice);  // from the beginning
  void Stop(int voice);
  void Pause(int voice);
  bool IsPlaying(int voice) const;  // also true while held by PauseAll
  void SetLoop(int voice, bool loop);
  void SetVolume(int voice, float volume);  // 0..1, also its playing one-shots
  void SetPitch(int voice, float pitch);  // 1 is natural; also its playing one-shots
  // Plays `clip` once on top of the voice without stopping it, at the voice's volume
  // times `volumeScale` and the voice's pitch. Dropped while PauseAll holds.
  void PlayOneShot(int voice, int clip, float volumeScale = 1);

  void SetMasterVolume(float volume);  // 0..1
  float MasterVolume() const;

  // Everything that plays pauses; ResumeAll continues it where it was.
  void PauseAll();
  void ResumeAll();

 private:
  struct Impl;  // the OpenAL state, in AudioDevice.cpp
  explicit AudioDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace bb
