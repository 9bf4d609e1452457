// Pitched clips: the engine hum, UI ticks and beeps, the horn and the jingles.
#include <cmath>
#include <utility>

#include "content/sound/Clips.h"

namespace bb::sound {

namespace {

float Sin(double cycles) { return static_cast<float>(std::sin(kTau * cycles)); }

double Seconds(int frame) { return static_cast<double>(frame) / kRate; }

// A struck bell: a few partials, the higher ones dying faster.
void AddBell(Wave& out, const Table& sine, double at, double hz, double ring, float gain) {
  struct Partial {
    double ratio;
    float gain;
    double decay;
  };
  constexpr Partial partials[] = {{1, 1, 1}, {2, 0.35f, 0.6}, {3, 0.15f, 0.4}, {4.2, 0.08f, 0.25}};
  for (const Partial& p : partials)
    AddNote(out, Frames(at), sine, {hz * p.ratio, ring, gain * p.gain},
            {0.002, ring * p.decay * 0.35, 0, 0.02}, false);
}

}  // namespace

Table EngineCycle() {
  // Harmonics of 28 Hz: the even ones are the 56 Hz hum, the odd ones its rough half-beat.
  std::vector<float> amps(32);
  for (int k = 1; k <= 32; ++k)
    amps[static_cast<std::size_t>(k - 1)] =
        k % 2 == 0 ? static_cast<float>(1.0 / std::pow(k / 2, 0.9)) : 0.25f / static_cast<float>((k + 1) / 2);
  return Table(amps);
}

Wave Engine() {
  // 0.5 s holds whole cycles of every partial and modulation, so the loop joins.
  const Table cycle = EngineCycle();
  Wave w = Silence(0.5);
  const int n = static_cast<int>(w.size());
  // Noise of the firing strokes, low-passed round the loop twice so it wraps cleanly.
  Rng rng(0xE61E);
  Wave noise(w.size());
  for (float& x : noise) x = rng.Noise();
  const Wave raw = noise;
  OnePole lp(500);
  for (float x : raw) lp.Low(x);
  for (std::size_t i = 0; i < raw.size(); ++i) noise[i] = lp.Low(raw[i]);
  for (int i = 0; i < n; ++i) {
    const double t = Seconds(i);
    const double beat = t * 56;
    const float firing = std::pow(0.5f + 0.5f * Sin(beat), 4.0f);
    const float sway = 1 + 0.08f * Sin(4 * t);
    w[static_cast<std::size_t>(i)] =
        sway * (cycle.At(t * kEngineCycleHz) + 1.2f * firing * noise[static_cast<std::size_t>(i)]);
  }
  return w;
}

Wave Click() {
  Wave w = Silence(0.04);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(static_cast<int>(i));
    w[i] = static_cast<float>(std::exp(-t / 0.004)) * (Sin(1500 * t) + 0.3f * Sin(3700 * t) * static_cast<float>(std::exp(-t / 0.0015)));
  }
  return w;
}

Wave Coin() {
  const Table bright({1, 0, 0.3f, 0, 0.12f});
  Wave w = Silence(0.5);
  AddNote(w, 0, bright, {MidiHz(83), 0.07}, {0.002, 0.08, 0.8f, 0.01}, false);  // B5
  AddNote(w, Frames(0.07), bright, {MidiHz(88), 0.37}, {0.002, 0.25, 0, 0.05}, false);  // E6
  return w;
}

Wave Beep() {
  Wave w = Silence(0.25);
  AddNote(w, 0, Table({1, 0, 0.15f}), {660, 0.22}, {0.005, 1, 1, 0.03}, false);
  return w;
}

Wave BeepEnd() {
  Wave w = Silence(0.6);
  AddNote(w, 0, Table({1, 0.2f, 0.1f}), {880, 0.54}, {0.005, 0.4, 0.75f, 0.06}, false);
  return w;
}

Wave Horn() {
  // A major third, 440 and 554 Hz: both make whole cycles in 0.5 s, so it loops while held.
  const Table reed({1, 0.6f, 0.45f, 0.3f, 0.2f, 0.15f, 0.1f, 0.07f});
  Wave w = Silence(0.5);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(static_cast<int>(i));
    w[i] = (1 + 0.05f * Sin(6 * t)) * (0.55f * reed.At(440 * t) + 0.45f * reed.At(554 * t));
  }
  return w;
}

Wave Boing() {
  const Table spring({1, 0.3f, 0.15f});
  Wave w = Silence(0.7);
  double phase = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = Seconds(static_cast<int>(i));
    const double hz = (190 + 85 * t) * (1 + 0.3 * std::exp(-t / 0.18) * std::sin(kTau * 13 * t));
    phase += hz / kRate;
    w[i] = spring.At(phase) * Smoothstep(t / 0.003) * static_cast<float>(std::exp(-t / 0.2));
  }
  return w;
}

Wave Purchase() {
  const Table sine({1});
  Wave w = Silence(1.0);
  const int notes[] = {84, 88, 91};  // C6 E6 G6, then a ringing C7
  for (int k = 0; k < 3; ++k) AddBell(w, sine, 0.09 * k, MidiHz(notes[k]), 0.25, 0.7f);
  AddBell(w, sine, 0.27, MidiHz(96), 0.68, 0.8f);
  const Table soft({1, 0.2f});
  for (int midi : {72, 76, 79})  // C major underneath the last note
    AddNote(w, Frames(0.27), soft, {MidiHz(midi), 0.5, 0.25f}, {0.01, 0.3, 0.4f, 0.2}, false);
  return w;
}

Wave Fanfare() {
  const Table brass({1, 0.7f, 0.5f, 0.38f, 0.28f, 0.2f, 0.14f, 0.1f, 0.07f, 0.05f});
  const Envelope blow{0.025, 0.15, 0.75f, 0.12};
  Wave w = Silence(2.0);
  struct Call {
    double at;
    int midi;
    double seconds;
  };
  // Ta-ta-ta-taa, then up to a held G over a C major chord.
  constexpr Call calls[] = {{0.0, 67, 0.1}, {0.15, 67, 0.1}, {0.3, 67, 0.1}, {0.45, 72, 0.35}, {0.85, 76, 0.15}};
  for (const Call& c : calls) AddNote(w, Frames(c.at), brass, {MidiHz(c.midi), c.seconds, 0.8f, 0, 0.03f}, blow, false);
  AddNote(w, Frames(1.05), brass, {MidiHz(79), 0.8, 0.8f, 0.006f, 0.03f}, blow, false);
  for (int midi : {60, 64, 67})
    AddNote(w, Frames(1.05), brass, {MidiHz(midi), 0.8, 0.3f, 0, 0.02f}, blow, false);
  // Soft timpani on the first and the last note.
  for (const auto& [at, hz] : {std::pair{0.0, 98.0}, std::pair{1.05, 65.4}}) {
    const int start = Frames(at);
    for (int i = 0; i < Frames(0.6); ++i) {
      const double t = Seconds(i);
      w[static_cast<std::size_t>(start + i)] += 0.5f * Sin(hz * t) * static_cast<float>(std::exp(-t / 0.18));
    }
  }
  return w;
}

}  // namespace bb::sound
