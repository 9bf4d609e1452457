// Small building blocks for the synthesised clips: float waves at 44.1 kHz,
// oscillators, envelopes, filters and mixing (with wrap-around for loops).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/AudioDevice.h"

namespace bb::sound {

constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

using Wave = std::vector<float>;

inline int Frames(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
inline Wave Silence(double seconds) { return Wave(static_cast<std::size_t>(Frames(seconds)), 0.0f); }
// Equal temperament, A4 (midi 69) = 440 Hz.
inline double MidiHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

// Fixed-seed noise: the same seed always gives the same clip.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Bits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Noise() { return static_cast<float>(Bits() >> 8) * (1.0f / 8388608.0f) - 1.0f; }  // -1..1
  float Uniform(float lo, float hi) { return lo + (hi - lo) * 0.5f * (Noise() + 1.0f); }

 private:
  std::uint32_t state_;
};

// One cycle of a harmonic tone, read with linear interpolation.
class Table {
 public:
  static constexpr int kSize = 2048;
  // amplitudes[n] is the amplitude of harmonic n + 1.
  explicit Table(std::initializer_list<float> amplitudes) : Table(std::vector<float>(amplitudes)) {}
  explicit Table(const std::vector<float>& amplitudes);
  float At(double cycles) const { return AtUnit(cycles - std::floor(cycles)); }
  float AtUnit(double cycles) const {  // cycles in [0, 1)
    const double pos = cycles * kSize;
    const auto i = std::min(static_cast<std::size_t>(pos), std::size_t{kSize - 1});
    const float f = static_cast<float>(pos - static_cast<double>(i));
    return v_[i] + f * (v_[i + 1] - v_[i]);
  }

 private:
  std::vector<float> v_;  // kSize + 1 points, the last repeats the first
};

// Linear attack, exponential decay towards sustain, release after the note's length.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  float sustain = 0.7f;
  double release = 0.05;  // linear, from wherever the note has got to
};

struct Note {
  double hz = 440;
  double seconds = 0.25;  // before the release
  float gain = 1;
  float vibrato = 0;  // depth as a ratio of the pitch, at 5.5 Hz after a short delay
  float scoop = 0;  // starts this ratio flat and slides up in 40 ms
};

// Adds a note at frame `start`; with `wrap` the tail continues at the wave's start.
void AddNote(Wave& out, int start, const Table& table, const Note& note, const Envelope& env, bool wrap);
// Adds `src` at frame `start`, scaled by `gain`, wrapping or clipped at the end.
void AddWave(Wave& out, const Wave& src, int start, float gain, bool wrap);

// Topology-preserving state-variable filter (stable under fast cutoff sweeps).
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Out Process(float x, double hz, double q);

 private:
  float ic1_ = 0, ic2_ = 0;
};

class OnePole {
 public:
  explicit OnePole(double hz) : a_(static_cast<float>(1.0 - std::exp(-kTau * hz / kRate))) {}
  float Low(float x) { return y_ += a_ * (x - y_); }
  float High(float x) { return x - Low(x); }

 private:
  float a_;
  float y_ = 0;
};

// Smooth random wobble in -1..1 that picks a new target `rate` times a second.
class Wobble {
 public:
  Wobble(std::uint32_t seed, double rate) : rng_(seed), step_(1.0 / (rate * kRate)) {}
  float Next();

 private:
  Rng rng_;
  double step_;
  double t_ = 1;
  float from_ = 0, to_ = 0;
};

inline float Smoothstep(double t) {
  const double x = t < 0 ? 0 : (t > 1 ? 1 : t);
  return static_cast<float>(x * x * (3 - 2 * x));
}

// Peak-normalises to `peak` and converts to 16 bits. One-shots get short fades at both
// ends so they start and stop without a click; loops are left whole so they join.
Pcm Finish(Wave wave, float peak, bool loop);

}  // namespace bb::sound
