/*
 * Plays the game's sounds through OpenAL: clips are buffers, voices are long-lived sources
 * addressed by a number, and short overlapping sounds come from a shared pool of one-shot sources.
 * The public calls look a voice up in Impl, make Impl's context current and then drive the source.
 * Volume, pitch and the pause flag are also kept on this side, so the calls still work with no
 * device and merely make no sound. Clips and voices must be added first, since their ids are
 * indexes into Impl's lists. PauseAll marks what it stopped as held, and ResumeAll starts just
 * those sources again.
 */
#include "platform/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>  // loopback rendering, for tests of the mix
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/Math.h"

namespace bb {

namespace {

struct Voice {
  bool alive = false;
  ALuint source = 0;  // 0 when the device is silent or out of sources
  int clip = -1;
  float volume = 1;
  float pitch = 1;
  bool held = false;  // paused by PauseAll, or played while it holds
};

// One source of the shared pool. It remembers its owner so that later volume and pitch changes of
// that voice reach sounds already playing.
struct OneShot {
  ALuint source = 0;
  int owner = -1;  // -1 once the voice is gone
  float volumeScale = 1;
  std::uint64_t order = 0;  // start order; the smallest is the oldest
  bool held = false;
};

// Non-positional: the source sits on the listener, distance never changes its gain.
void MakeFlat(ALuint source) {
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
}

// A paused source does not count as finished, so its slot is not taken for another sound.
// AL_INITIAL is the state of a source never played or rewound.
bool IsFinished(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED || state == AL_INITIAL;
}

bool IsPlayingState(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

// Owns the device, the context and everything made in them. A null context is the silent state,
// and device is set only together with context.
struct AudioDevice::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  std::vector<ALuint> clips;  // buffer per clip; 0 plays nothing
  std::vector<Voice> voices;  // indexed by voice id; ids are never reused
  std::vector<OneShot> oneShots;
  std::uint64_t oneShotOrder = 0;
  float master = 1;
  bool pausedAll = false;
  bool warnedNoSources = false;

  // Without a context there is nothing to release. Sources go before buffers because OpenAL
  // refuses to delete a buffer still attached to a source, and the context must stop being current
  // before it is destroyed.
  ~Impl() {
    if (!context) return;
    Current();
    for (const Voice& v : voices)
      if (v.source) alDeleteSources(1, &v.source);
    for (const OneShot& o : oneShots) alDeleteSources(1, &o.source);
    for (ALuint b : clips)
      if (b) alDeleteBuffers(1, &b);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  // Several devices may exist at once (tests); calls go to this one's context.
  bool Current() const {
    if (!context) return false;
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    return true;
  }

  // Null for an id out of range or a destroyed voice. The pointer goes into a vector, so it must
  // not be kept across CreateVoice, which may move the elements.
  Voice* Find(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices.size())) return nullptr;
    Voice& v = voices[static_cast<std::size_t>(voice)];
    return v.alive ? &v : nullptr;
  }

  // The voice's OpenAL source, or nullptr when there is nothing to drive.
  Voice* Audible(int voice) {
    Voice* v = Find(voice);
    return v && v->source && Current() ? v : nullptr;
  }

  bool ValidClip(int clip) const { return clip >= 0 && clip < static_cast<int>(clips.size()); }

  ALuint NewSource() {
    // Clears any earlier error, so the check below speaks of alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      if (!warnedNoSources) std::fprintf(stderr, "[audio] out of sound sources, some sounds will be mute\n");
      // The warning is printed once per device, while each failure still returns 0.
      warnedNoSources = true;
      return 0;
    }
    MakeFlat(source);
    return source;
  }

  // A finished one-shot source, a new one while the pool has room, else the oldest.
  OneShot* FreeOneShot() {
    for (OneShot& o : oneShots)
      if (!o.held && IsFinished(o.source)) return &o;
    if (static_cast<int>(oneShots.size()) < kOneShotSources) {
      // When OpenAL has no source left although the pool has room, the code falls through and
      // takes over the oldest sound instead.
      if (ALuint source = NewSource()) {
        oneShots.push_back({source});
        return &oneShots.back();
      }
    }
    if (oneShots.empty()) return nullptr;
    // With start orders 7, 5 and 9 the source of order 5 is cut off. It has to be stopped here
    // because the caller attaches a new buffer, which OpenAL refuses on a playing source.
    OneShot* oldest = &*std::min_element(oneShots.begin(), oneShots.end(),
                                         [](const OneShot& a, const OneShot& b) { return a.order < b.order; });
    alSourceStop(oldest->source);
    return oldest;
  }

  // Takes ownership of device, closing it if no context can be made. The result is never null: on
  // failure it is an Impl without a context, which runs silent.
  static std::unique_ptr<Impl> Start(ALCdevice* device, const ALCint* attributes, bool loopback) {
    auto impl = std::make_unique<Impl>();
    if (!device) return impl;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
      std::fprintf(stderr, "[audio] could not start the sound device, running silent\n");
      alcCloseDevice(device);
      return impl;
    }
    impl->device = device;
    impl->context = context;
    impl->loopback = loopback;
    impl->Current();
    alDistanceModel(AL_NONE);
    return impl;
  }
};

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::Open() { return OpenNamed({}); }

std::unique_ptr<AudioDevice> AudioDevice::OpenNamed(std::string_view deviceName) {
  const std::string name(deviceName);
  ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (!device) std::fprintf(stderr, "[audio] no sound device, running silent\n");
  return std::unique_ptr<AudioDevice>(new AudioDevice(Impl::Start(device, nullptr, false)));
}

#ifdef __EMSCRIPTEN__
// The browser's sound library cannot render into a buffer: tests of the mix run on the desktop.
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int) {
  std::fprintf(stderr, "[audio] no loopback rendering, running silent\n");
  return std::unique_ptr<AudioDevice>(new AudioDevice(Impl::Start(nullptr, nullptr, true)));
}
#else
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
  ALCdevice* device = nullptr;
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    std::fprintf(stderr, "[audio] no loopback rendering, running silent\n");
  } else if (!(device = alcLoopbackOpenDeviceSOFT(nullptr))) {
    std::fprintf(stderr, "[audio] could not open a loopback device, running silent\n");
  } else if (!alcIsRenderFormatSupportedSOFT(device, sampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
    std::fprintf(stderr, "[audio] loopback cannot render mono float at %d Hz, running silent\n", sampleRate);
    alcCloseDevice(device);
    // A null device makes Start return the silent Impl, so the closed handle is not used again.
    device = nullptr;
  }
  const ALCint attributes[] = {ALC_FREQUENCY, sampleRate,     ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                               ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_HRTF_SOFT, ALC_FALSE, 0};
  return std::unique_ptr<AudioDevice>(new AudioDevice(Impl::Start(device, attributes, true)));
}
#endif

bool AudioDevice::IsSilent() const { return impl_->context == nullptr; }

#ifdef __EMSCRIPTEN__
std::vector<float> AudioDevice::Render(int) { return {}; }
#else
// One mono float per frame, matching the format asked for in OpenLoopback. A loopback device has
// no clock of its own: its sounds move on only as frames are rendered here.
std::vector<float> AudioDevice::Render(int frames) {
  if (!impl_->loopback || !impl_->context || frames <= 0) return {};
  std::vector<float> out(static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(impl_->device, out.data(), frames);
  return out;
}
#endif

int AudioDevice::AddClip(const Pcm& pcm) {
  const int id = static_cast<int>(impl_->clips.size());
  ALuint buffer = 0;
  // The byte count passed to OpenAL is twice the sample count and must fit an int. The largest
  // count let through is 1073741822 samples, which makes 2147483644 bytes.
  if (pcm.samples.empty() || pcm.samples.size() >= INT_MAX / 2) {
    std::fprintf(stderr, "[audio] clip %d has %zu samples, it will play nothing\n", id, pcm.samples.size());
  } else if (pcm.sampleRate < 1000 || pcm.sampleRate > 192000) {
    std::fprintf(stderr, "[audio] clip %d has a bad sample rate (%d), it will play nothing\n", id, pcm.sampleRate);
  } else if (impl_->Current()) {
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * 2),
                 pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      std::fprintf(stderr, "[audio] could not load clip %d, it will play nothing\n", id);
      alDeleteBuffers(1, &buffer);
      buffer = 0;
    }
  }
  // A clip that failed is stored too, as buffer 0, so the ids of later clips still match their
  // places in the list.
  impl_->clips.push_back(buffer);
  return id;
}

int AudioDevice::CreateVoice() {
  Voice v;
  v.alive = true;
  if (impl_->Current()) v.source = impl_->NewSource();
  impl_->voices.push_back(v);
  return static_cast<int>(impl_->voices.size()) - 1;
}

// One-shots the voice started play on to their end; they only lose their owner, so no later volume
// or pitch change reaches them.
void AudioDevice::DestroyVoice(int voice) {
  Voice* v = impl_->Find(voice);
  if (!v) return;
  if (v->source && impl_->Current()) alDeleteSources(1, &v->source);
  *v = Voice{};
  for (OneShot& o : impl_->oneShots)
    if (o.owner == voice) o.owner = -1;
}

void AudioDevice::SetClip(int voice, int clip) {
  Voice* v = impl_->Find(voice);
  // Setting the clip a voice already has leaves it playing undisturbed.
  if (!v || !impl_->ValidClip(clip) || v->clip == clip) return;
  v->clip = clip;
  v->held = false;
  if (!impl_->Audible(voice)) return;
  // The source must be stopped before its buffer can be changed. The new clip does not start by
  // itself; that takes a Play.
  alSourceStop(v->source);
  alSourcei(v->source, AL_BUFFER, static_cast<ALint>(impl_->clips[static_cast<std::size_t>(clip)]));
}

void AudioDevice::Play(int voice) {
  Voice* v = impl_->Audible(voice);
  if (!v) return;
  alSourceRewind(v->source);
  // While everything is held the voice waits at its start and plays on ResumeAll.
  if (impl_->pausedAll)
    v->held = true;
  else
    alSourcePlay(v->source);
}

void AudioDevice::Stop(int voice) {
  Voice* v = impl_->Audible(voice);
  if (!v) return;
  v->held = false;
  alSourceStop(v->source);
}

void AudioDevice::Pause(int voice) {
  Voice* v = impl_->Audible(voice);
  if (!v) return;
  v->held = false;  // stays paused after ResumeAll
  alSourcePause(v->source);
}

// A held voice counts as playing although its source is paused or rewound, so a caller does not
// take PauseAll for the end of a sound.
bool AudioDevice::IsPlaying(int voice) const {
  Voice* v = impl_->Audible(voice);
  return v && (v->held || IsPlayingState(v->source));
}

void AudioDevice::SetLoop(int voice, bool loop) {
  if (Voice* v = impl_->Audible(voice)) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioDevice::SetVolume(int voice, float volume) {
  Voice* v = impl_->Find(voice);
  if (!v || !std::isfinite(volume)) return;
  // Stored before the check for a source, so a voice without one still passes its volume on to its
  // one-shots once they play.
  v->volume = Clamp01(volume);
  if (!impl_->Audible(voice)) return;
  alSourcef(v->source, AL_GAIN, v->volume);
  for (const OneShot& o : impl_->oneShots)
    if (o.owner == voice) alSourcef(o.source, AL_GAIN, Clamp01(v->volume * o.volumeScale));
}

void AudioDevice::SetPitch(int voice, float pitch) {
  Voice* v = impl_->Find(voice);
  if (!v || !std::isfinite(pitch)) return;
  // OpenAL accepts only a pitch above zero: 0 becomes 0.1, and 9 becomes 4.
  v->pitch = std::clamp(pitch, 0.1f, 4.0f);
  if (!impl_->Audible(voice)) return;
  alSourcef(v->source, AL_PITCH, v->pitch);
  for (const OneShot& o : impl_->oneShots)
    if (o.owner == voice) alSourcef(o.source, AL_PITCH, v->pitch);
}

void AudioDevice::PlayOneShot(int voice, int clip, float volumeScale) {
  Voice* v = impl_->Find(voice);
  // Unlike Play, a one-shot asked for while everything is paused is dropped, not kept for
  // ResumeAll.
  if (!v || !impl_->ValidClip(clip) || impl_->pausedAll || !impl_->Current()) return;
  const ALuint buffer = impl_->clips[static_cast<std::size_t>(clip)];
  if (!buffer) return;
  OneShot* o = impl_->FreeOneShot();
  if (!o) return;
  o->owner = voice;
  // A scale above 1 can make up for a quiet voice, but the product is clamped: volume 0.5 with
  // scale 1.5 gives gain 0.75, and with scale 3 gives 1.
  o->volumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
  o->order = ++impl_->oneShotOrder;
  alSourcei(o->source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(o->source, AL_LOOPING, AL_FALSE);
  alSourcef(o->source, AL_GAIN, Clamp01(v->volume * o->volumeScale));
  alSourcef(o->source, AL_PITCH, v->pitch);
  alSourcePlay(o->source);
}

void AudioDevice::SetMasterVolume(float volume) {
  if (!std::isfinite(volume)) return;
  impl_->master = Clamp01(volume);
  // The listener's gain scales every source in the context, so the voices' own gains need no
  // update.
  if (impl_->Current()) alListenerf(AL_GAIN, impl_->master);
}

float AudioDevice::MasterVolume() const { return impl_->master; }

void AudioDevice::PauseAll() {
  if (impl_->pausedAll) return;
  impl_->pausedAll = true;
  if (!impl_->Current()) return;
  // One batch call, so voices and their one-shots stay in step.
  std::vector<ALuint> playing;
  // Only sources playing now are marked, so a voice its caller had already paused stays paused
  // after ResumeAll.
  for (Voice& v : impl_->voices)
    if (v.source && IsPlayingState(v.source)) {
      v.held = true;
      playing.push_back(v.source);
    }
  for (OneShot& o : impl_->oneShots)
    if (IsPlayingState(o.source)) {
      o.held = true;
      playing.push_back(o.source);
    }
  if (playing.empty()) return;
#ifdef __EMSCRIPTEN__
  // The browser's batch calls hand source numbers where they want sources (and throw): one at a time.
  for (ALuint source : playing) alSourcePause(source);
#else
  alSourcePausev(static_cast<ALsizei>(playing.size()), playing.data());
#endif
}

void AudioDevice::ResumeAll() {
  if (!impl_->pausedAll) return;
  impl_->pausedAll = false;
  if (!impl_->Current()) return;
  std::vector<ALuint> held;
  for (Voice& v : impl_->voices)
    if (v.held) {
      v.held = false;
      // A held voice has a source for certain: held is set only where one was found, and
      // DestroyVoice clears it.
      held.push_back(v.source);
    }
  for (OneShot& o : impl_->oneShots)
    if (o.held) {
      o.held = false;
      held.push_back(o.source);
    }
  if (held.empty()) return;
#ifdef __EMSCRIPTEN__
  for (ALuint source : held) alSourcePlay(source);
#else
  // Paused sources go on from where they stopped, and voices rewound by Play during the pause
  // start from their beginning, all in the same call.
  alSourcePlayv(static_cast<ALsizei>(held.size()), held.data());
#endif
}

}  // namespace bb
