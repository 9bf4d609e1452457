/*
 * Mixes notes and waves into float buffers and turns the result into 16-bit samples. AddNote plays
 * a Table through an envelope and AddWave layers a ready wave; both add to what the buffer already
 * holds. Svf and Wobble keep state between calls, so each signal needs its own object, fed in
 * order. Finish comes last because it scales by the loudest sample, so sums may pass 1.0 until
 * then.
 */
#include "content/sound/Dsp.h"

#include <algorithm>

namespace bb::sound {

namespace {

// Walks frame indices from `start`, wrapping round the wave or stopping at its end.
template <typename Fn>
void ForFrames(Wave& out, int start, int count, bool wrap, Fn&& fn) {
  const int size = static_cast<int>(out.size());
  if (size == 0) return;
  if (wrap) {
    // The second modulo handles negative starts: -3 in a wave of 10 becomes 7. A count longer than
    // the wave goes round again and adds on top.
    int idx = ((start % size) + size) % size;
    for (int i = 0; i < count; ++i) {
      out[static_cast<std::size_t>(idx)] += fn(i);
      if (++idx == size) idx = 0;
    }
    return;
  }
  // Frames before 0 or past the end are skipped, yet fn still gets the offset from `start`. With
  // size 10, start 8 and count 5, only offsets 0 and 1 are written.
  const int first = std::max(0, -start);
  const int last = std::min(count, size - start);
  for (int i = first; i < last; ++i) out[static_cast<std::size_t>(start + i)] += fn(i);
}

}  // namespace

// Only the ratios between amplitudes matter, as the sum is scaled to a peak of 1. All zeros give a
// silent table.
Table::Table(const std::vector<float>& amplitudes) : v_(kSize + 1, 0.0f) {
  int harmonic = 1;
  for (float a : amplitudes) {
    if (a != 0)
      for (int i = 0; i < kSize; ++i)
        v_[static_cast<std::size_t>(i)] += a * static_cast<float>(std::sin(kTau * harmonic * i / kSize));
    ++harmonic;
  }
  float peak = 0;
  for (float x : v_) peak = std::max(peak, std::fabs(x));
  if (peak > 0)
    for (float& x : v_) x /= peak;
  // Copied after scaling, so interpolation past the last point joins the start of the cycle.
  v_[kSize] = v_[0];
}

void AddNote(Wave& out, int start, const Table& table, const Note& note, const Envelope& env, bool wrap) {
  const int size = static_cast<int>(out.size());
  if (size == 0) return;
  const int held = Frames(note.seconds);
  const int count = held + Frames(env.release);
  const int attack = std::max(1, Frames(env.attack));
  const float fall = static_cast<float>(std::exp(-1.0 / (std::max(env.decay, 1e-4) * kRate)));
  const float releaseStep = 1.0f / static_cast<float>(std::max(1, count - held));
  // With decay 0.1 and sustain 0.7, the level 0.1 s after the attack is about 0.7 + 0.3 * 0.37 =
  // 0.81.
  float decay = 1;  // exp(-(t - attack) / env.decay), stepped each frame
  float level = 0, releaseFrom = 0;
  double phase = 0;
  int idx = wrap ? ((start % size) + size) % size : start;
  for (int i = 0; i < count; ++i, ++idx) {
    if (wrap && idx == size) idx = 0;
    if (!wrap && idx >= size) break;
    double hz = note.hz;
    if (note.vibrato > 0) {
      const double t = static_cast<double>(i) / kRate;
      hz *= 1 + note.vibrato * std::clamp((t - 0.15) / 0.2, 0.0, 1.0) * std::sin(kTau * 5.5 * t);
    }
    // A scoop of 0.05 on 440 Hz starts at 418 Hz and reaches full pitch at frame 1764.
    if (note.scoop > 0) hz *= 1 - note.scoop * std::max(0.0, 1 - static_cast<double>(i) / (0.04 * kRate));
    // Adding up the phase keeps the wave continuous while the pitch moves.
    phase += hz / kRate;
    if (phase >= 1) phase -= std::floor(phase);
    if (i < held) {
      if (i < attack) {
        level = static_cast<float>(i) / static_cast<float>(attack);
      } else {
        level = env.sustain + (1 - env.sustain) * decay;
        decay *= fall;
      }
      releaseFrom = level;
    } else {
      // Starts from the last held level, even if the attack was cut short, and reaches exactly 0
      // on the last frame.
      level = releaseFrom * (1 - static_cast<float>(i - held + 1) * releaseStep);
    }
    // Without wrap a negative start still advances phase and envelope, but writes nothing before
    // frame 0.
    if (idx >= 0) out[static_cast<std::size_t>(idx)] += table.AtUnit(phase) * level * note.gain;
  }
}

void AddWave(Wave& out, const Wave& src, int start, float gain, bool wrap) {
  ForFrames(out, start, static_cast<int>(src.size()), wrap,
            [&](int i) { return src[static_cast<std::size_t>(i)] * gain; });
}

Svf::Out Svf::Process(float x, double hz, double q) {
  // The upper limit of 19845 Hz stays below half the sample rate, where the tangent would blow up.
  const double g = std::tan(3.141592653589793 * std::clamp(hz, 10.0, 0.45 * kRate) / kRate);
  const double k = 1.0 / std::max(q, 0.1);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = static_cast<float>(2 * v1 - ic1_);
  ic2_ = static_cast<float>(2 * v2 - ic2_);
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k * v1 - v2)};
}

float Wobble::Next() {
  // t_ starts at 1, so the first call picks a target at once and glides there from 0.
  t_ += step_;
  if (t_ >= 1) {
    t_ -= 1;
    from_ = to_;
    to_ = rng_.Noise();
  }
  return from_ + (to_ - from_) * Smoothstep(t_);
}

Pcm Finish(Wave wave, float peak, bool loop) {
  Pcm pcm;
  const int n = static_cast<int>(wave.size());
  if (n == 0) return pcm;
  if (!loop) {
    // The quarter limit keeps the two fades from overlapping in very short clips.
    const int in = std::min(Frames(0.002), n / 4);
    const int out = std::min(Frames(0.010), n / 4);
    for (int i = 0; i < in; ++i) wave[static_cast<std::size_t>(i)] *= Smoothstep(static_cast<double>(i) / in);
    for (int i = 0; i < out; ++i) wave[static_cast<std::size_t>(n - 1 - i)] *= Smoothstep(static_cast<double>(i) / out);
  }
  float top = 0;
  for (float x : wave) top = std::max(top, std::fabs(x));
  // A silent wave gets scale 0 instead of a division by zero.
  const float scale = top > 0 ? peak / top : 0.0f;
  pcm.samples.reserve(wave.size());
  for (float x : wave)
    pcm.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(x * scale, -1.0f, 1.0f) * 32767.0f)));
  return pcm;
}

}  // namespace bb::sound
