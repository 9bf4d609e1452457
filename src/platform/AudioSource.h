// Sound sources of the scene and the bank of named clips they play.
// A source keeps its own state (playing, volume, pitch, counts of plays), so
// a silent run and the tests see exactly what would be heard.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <unordered_map>

#include "platform/Component.h"

namespace bb {

class AudioDevice;

// Named clips loaded into the device, with their lengths.
class SoundBank {
 public:
  void Add(const std::string& name, int clipId, double seconds) { clips_[name] = {clipId, seconds, {}}; }
  // A clip made later (on another thread): `resolve` runs at the first use of
  // the name, waiting for the clip if need be, and gives its id and length.
  using Resolve = std::function<std::pair<int, double>()>;
  void AddPending(const std::string& name, Resolve resolve) { clips_[name] = {-1, 0, std::move(resolve)}; }
  int ClipId(const std::string& name) const;       // -1 if unknown
  double Length(const std::string& name) const;    // 0 if unknown
  bool Has(const std::string& name) const { return clips_.count(name) > 0; }

 private:
  struct Entry {
    int id;
    double seconds;
    Resolve pending;
  };
  const Entry* Get(const std::string& name) const;
  mutable std::unordered_map<std::string, Entry> clips_;
};

class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  float volume() const { return volume_; }
  void SetVolume(float v);
  float pitch() const { return pitch_; }
  void SetPitch(float p);
  void SetLoop(bool on);

  void Play();
  void Stop();
  void Pause();
  void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
  bool isPlaying() const;

  // What was asked of the source, for tests and diagnostics.
  int playCount = 0;
  int oneShotCount = 0;
  std::string lastOneShot;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioDevice* Device() const;
  int voice_ = -1;
  float volume_ = 1, pitch_ = 1;
  bool playing_ = false;
  double startedAt_ = 0;
};

}  // namespace bb
