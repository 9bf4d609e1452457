// Noise-based clips: squeals, pops, cracks, booms, swishes, the crowd and the arriving car.
#include <cmath>

#include "content/sound/Clips.h"

namespace bb::sound {

namespace {

// Takes whole cycles, not radians, so callers can pass frequency times seconds or a running phase.
float Sin(double cycles) { return static_cast<float>(std::sin(kTau * cycles)); }
// Zero before its start, which lets Crack sum bursts that haven't begun yet.
float Decay(double t, double tau) { return t < 0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }
double Seconds(std::size_t frame) { return static_cast<double>(frame) / kRate; }

// A wavering tyre squeal around `hz`, `seconds` long with soft ends.
void AddSqueal(Wave& out, double at, double seconds, double hz, float gain, std::uint32_t seed) {
  Rng rng(seed);
  Wobble wob(seed + 1, 18);
  Svf hiss;
  double phase = 0;
  const int start = Frames(at);
  for (int i = 0; i < Frames(seconds); ++i) {
    const std::size_t idx = static_cast<std::size_t>(start + i);
    // A squeal running past the buffer is cut off, not wrapped.
    if (idx >= out.size()) break;
    const double t = static_cast<double>(i) / kRate;
    // Sags by 8% over its length, with a random wobble of about 2% and a 40 Hz swing nine times a
    // second. At 1750 Hz the centre ends near 1610.
    const double f = hz * (1 - 0.08 * t / seconds) * (1 + 0.02 * wob.Next()) + 40 * std::sin(kTau * 9 * t);
    phase += f / kRate;
    const float tone = Sin(phase) + 0.25f * Sin(2 * phase);
    const float noise = hiss.Process(rng.Noise(), hz * 1.7, 2).band;
    // Fades in over 30 ms and out over the last 40%, so a 0.5 s squeal starts fading at 0.3 s.
    const float env = Smoothstep(t / 0.03) * (1 - Smoothstep((t - 0.6 * seconds) / (0.4 * seconds)));
    out[idx] += gain * env * (0.8f * tone + 0.5f * noise);
  }
}

}  // namespace

Wave Brake() {
  Wave w = Silence(0.5);
  AddSqueal(w, 0, 0.5, 1750, 1, 0xB4A3);
  return w;
}

// One generator feeds the crowd, the claps and the whoops in turn, so changing the number of claps
// also changes the whoops. The crowd loop assigns its samples and must run before the parts that
// add to them.
Wave Cheer() {
  Wave w = Silence(2.0);
  // Full from 0.5 s to 1.4 s, then down to nothing at 2.0 s.
  auto swell = [](double t) { return Smoothstep(t / 0.5) * (1 - Smoothstep((t - 1.4) / 0.6)); };
  // The crowd: noise through two vowel-like bands, fluttering like many voices.
  Rng rng(0xC4EE);
  // Each band needs its own filter, because a filter carries state from frame to frame.
  Svf low, high;
  Wobble flutter(0xF1, 9), slow(0xF2, 3);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const float n = rng.Noise();
    const float vowel = low.Process(n, 650, 1.2).band + 0.7f * high.Process(n, 1400, 2).band;
    w[i] = swell(Seconds(i)) * vowel * (0.75f + 0.15f * flutter.Next() + 0.1f * slow.Next());
  }
  // Scattered claps.
  for (int k = 0; k < 60; ++k) {
    const double at = rng.Uniform(0.15f, 1.75f);
    const float gain = rng.Uniform(0.2f, 0.6f) * swell(at);
    OnePole hp(1500);
    Wave clap = Silence(0.02);
    for (std::size_t i = 0; i < clap.size(); ++i) clap[i] = hp.High(rng.Noise()) * Decay(Seconds(i), 0.004);
    AddWave(w, clap, Frames(at), gain, false);
  }
  // A few rising whoops.
  const Table voice({1, 0.35f, 0.12f});
  constexpr double whoops[] = {0.3, 0.65, 1.0, 1.3};
  for (double at : whoops) {
    const double from = rng.Uniform(500, 700);
    const int start = Frames(at);
    const int count = Frames(0.35);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
      const double u = static_cast<double>(i) / count;
      // Climbs by 80% over the whoop, fastest at first: 600 Hz heads for 1080 Hz. u * 0.35 is the
      // time in seconds, so the wobble runs at 7 Hz.
      const double hz = from * (1 + 0.8 * std::pow(u, 0.6)) * (1 + 0.03 * std::sin(kTau * 7 * u * 0.35));
      phase += hz / kRate;
      // u stays below 1, so the sine is never negative here; a negative base with the power 1.5
      // would give NaN.
      const float env = static_cast<float>(std::pow(std::sin(3.141592653589793 * u), 1.5));
      // There is no bounds check: the last whoop ends at 1.3 + 0.35 = 1.65 s, inside the 2 s
      // buffer. Later or longer ones must still fit.
      w[static_cast<std::size_t>(start + i)] += 0.3f * env * voice.At(phase);
    }
  }
  return w;
}

Wave Pop() {
  Wave w = Silence(0.2);
  Rng rng(0x9099);
  OnePole lp(6000);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(i);
    // The noise dies first and the 95 Hz thump rings on a little longer.
    w[i] = lp.Low(rng.Noise()) * Decay(t, 0.012) + 0.6f * Sin(95 * t) * Decay(t, 0.03);
  }
  return w;
}

Wave Crack() {
  Wave w = Silence(0.35);
  Rng rng(0xC3AC);
  Svf snap;
  struct Burst {
    double at;
    float gain;
    double tau;
  };
  // The main snap, then three weaker ones that make it splinter.
  constexpr Burst bursts[] = {{0, 1, 0.006}, {0.045, 0.4f, 0.004}, {0.1, 0.25f, 0.004}, {0.17, 0.15f, 0.004}};
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(i);
    float excite = 0;
    for (const Burst& b : bursts) excite += b.gain * Decay(t - b.at, b.tau);
    const float body = 0.6f * Sin(420 * t) * Decay(t, 0.045) + 0.35f * Sin(1130 * t) * Decay(t, 0.025);
    // The bursts shape the noise before the filter, so the filter can ring on after each one.
    w[i] = 2.5f * snap.Process(rng.Noise() * excite, 2200, 2.5).band + body;
  }
  return w;
}

Wave Blast() {
  Wave w = Silence(1.0);
  Rng rng(0xB1A5);
  Svf rumble;
  double phase = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(i);
    // The cutoff drops from 1550 Hz towards 150 Hz, turning a bright burst into a rumble.
    const float noise = rumble.Process(rng.Noise(), 150 + 1400 * std::exp(-t / 0.12), 0.8).low;
    phase += (40 + 55 * std::exp(-t / 0.08)) / kRate;
    w[i] = Smoothstep(t / 0.01) * (1.5f * noise * Decay(t, 0.28) + 0.8f * Sin(phase) * Decay(t, 0.35));
  }
  return w;
}

Wave Whoosh() {
  Wave w = Silence(0.5);
  Rng rng(0x3005);
  Svf band;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double u = Seconds(i) / 0.5;
    // The power moves the peak ahead of the middle, to about 0.22 s. The squared shape drives both
    // loudness and filter, which sweeps from 350 Hz to 2550 Hz and back.
    const double shape = std::sin(3.141592653589793 * std::pow(u, 0.85));
    w[i] = static_cast<float>(shape * shape) * band.Process(rng.Noise(), 350 + 2200 * shape * shape, 1.3).band;
  }
  return w;
}

Wave CarArrive() {
  // Drives up revving, slows down with a short squeak, idles and switches off.
  const Table cycle = EngineCycle();
  Wave w = Silence(1.2);
  Rng rng(0xCA77);
  Svf road;
  Wobble idle(0x1D1E, 6);
  double phase = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(i);
    // Later tests override earlier ones and the pieces meet: 1.7 rises to 2.0 at 0.55 s, falls to
    // 1.0 by 0.85 s, holds until 1.0 s, then sinks to 0.7.
    double pitch = 1.7 + 0.3 * t / 0.55;
    if (t >= 0.55) pitch = 2.0 - 1.0 * Smoothstep((t - 0.55) / 0.3);
    if (t >= 1.0) pitch = 1.0 - 0.3 * Smoothstep((t - 1.0) / 0.2);
    pitch *= 1 + 0.01 * idle.Next();
    phase += kEngineCycleHz * pitch / kRate;
    const float volume = (0.25f + 0.75f * Smoothstep(t / 0.55)) * (1 - Smoothstep((t - 1.0) / 0.2));
    // Road noise fades out by 0.85 s, just as the pitch reaches idle.
    const float rolling = 1 - Smoothstep((t - 0.55) / 0.3);
    w[i] = volume * (cycle.At(phase) + 1.5f * rolling * road.Process(rng.Noise(), 350, 0.7).low);
  }
  // Added after the loop, which assigns each sample and would wipe it out. It ends at 0.85 s,
  // together with the slowing down.
  AddSqueal(w, 0.6, 0.25, 1500, 0.25f, 0x5C1E);
  return w;
}

}  // namespace bb::sound
