/*
 * Keeps the playing state in the source itself and passes each change to the device only when both
 * a device and a voice exist, so the play counters advance even in silence. Play and PlayOneShot
 * turn a clip name into a device clip id through the bank, which finishes a pending clip at its
 * first lookup. Awake makes the voice that the later calls need, and OnDestroy gives it back.
 */
#include "platform/AudioSource.h"

#include <algorithm>
#include <tuple>

#include "platform/AudioDevice.h"
#include "platform/Engine.h"

namespace bb {

const SoundBank::Entry* SoundBank::Get(const std::string& name) const {
  auto it = clips_.find(name);
  if (it == clips_.end()) return nullptr;
  Entry& e = it->second;
  // The resolver's result replaces the placeholders -1 and 0, and clearing it makes later lookups
  // plain reads. If it throws, it stays set and the next lookup runs it again.
  if (e.pending) {
    std::tie(e.id, e.seconds) = e.pending();
    e.pending = nullptr;
  }
  return &e;
}

int SoundBank::ClipId(const std::string& name) const {
  const Entry* e = Get(name);
  return e ? e->id : -1;
}

double SoundBank::Length(const std::string& name) const {
  const Entry* e = Get(name);
  return e ? e->seconds : 0;
}

AudioDevice* AudioSource::Device() const { return engine().audio(); }

void AudioSource::Awake() {
  if (AudioDevice* d = Device()) voice_ = d->CreateVoice();
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (AudioDevice* d = Device(); d && voice_ >= 0) d->DestroyVoice(voice_);
  voice_ = -1;
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  // Muting sends 0 but keeps volume_, so the old level returns once mute is off and SetVolume or
  // Play runs.
  if (AudioDevice* d = Device(); d && voice_ >= 0) d->SetVolume(voice_, mute ? 0 : volume_);
}

void AudioSource::SetPitch(float p) {
  pitch_ = std::clamp(p, 0.05f, 4.0f);
  if (AudioDevice* d = Device(); d && voice_ >= 0) d->SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool on) {
  loop = on;
  if (AudioDevice* d = Device(); d && voice_ >= 0) d->SetLoop(voice_, on);
}

void AudioSource::Play() {
  if (!gameObject()->activeInHierarchy()) return;
  // Counted before the device checks, so a missing device or unknown clip still registers as a
  // play.
  ++playCount;
  playing_ = true;
  startedAt_ = time().realtimeSinceStartup();
  AudioDevice* d = Device();
  SoundBank* bank = engine().sounds();
  if (!d || voice_ < 0 || !bank) return;
  int id = bank->ClipId(clip);
  if (id < 0) return;
  // The public fields may have changed since the last call, so the whole setup is sent again
  // before the voice starts.
  d->SetClip(voice_, id);
  d->SetLoop(voice_, loop);
  d->SetVolume(voice_, mute ? 0 : volume_);
  d->SetPitch(voice_, pitch_);
  d->Play(voice_);
}

void AudioSource::Stop() {
  playing_ = false;
  if (AudioDevice* d = Device(); d && voice_ >= 0) d->Stop(voice_);
}

void AudioSource::Pause() {
  playing_ = false;
  if (AudioDevice* d = Device(); d && voice_ >= 0) d->Pause(voice_);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  if (!gameObject()->activeInHierarchy()) return;
  ++oneShotCount;
  lastOneShot = oneShotClip;
  AudioDevice* d = Device();
  SoundBank* bank = engine().sounds();
  if (!d || voice_ < 0 || !bank) return;
  int id = bank->ClipId(oneShotClip);
  if (id >= 0) d->PlayOneShot(voice_, id, volumeScale);
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (loop) return true;
  SoundBank* bank = engine().sounds();
  double length = bank ? bank->Length(clip) : 0;
  // Without a known length a started clip counts as playing for a moment.
  if (length <= 0) length = 0.5;
  // A higher pitch shortens the sound: 3 seconds at pitch 1.5 count as playing for 2.
  return time().realtimeSinceStartup() - startedAt_ < length / std::max(0.05f, pitch_);
}

}  // namespace bb
