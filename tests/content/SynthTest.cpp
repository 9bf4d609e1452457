// The synthesised clips: shape, bounds, loop seams and determinism.
#include "content/sound/Synth.h"

#include "content/sound/Dsp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace bb {
namespace {

// 0.9 * 32768 is 29491.2, cut to 29491. A quarter of it, 7372, serves as the lower limit for a
// clip's peak.
constexpr int kPeakBound = static_cast<int>(0.9 * 32768);

// Each clip is synthesised once, on the first call, and shared by all tests, which spares them
// repeating the slow work.
const std::map<std::string, Pcm>& AllClips() {
  static const std::map<std::string, Pcm> clips = [] {
    std::map<std::string, Pcm> out;
    for (const std::string& name : ClipNames()) out[name] = Synthesize(name);
    return out;
  }();
  return clips;
}

double Seconds(const Pcm& pcm) { return double(pcm.samples.size()) / pcm.sampleRate; }

// Sample i of a loop, wrapping round both ends.
int At(const Pcm& pcm, long i) {
  // In C++ the remainder of a negative index is negative, hence the added n: with n = 5, index -1
  // gives -1, then 4, the last sample. The clip must not be empty, or this divides by zero.
  const long n = static_cast<long>(pcm.samples.size());
  return pcm.samples[static_cast<std::size_t>(((i % n) + n) % n)];
}
int Step(const Pcm& pcm, long i) { return std::abs(At(pcm, i + 1) - At(pcm, i)); }
// The change of slope at sample i: 10, 20, 30 gives 0, while 0, 10, 0 gives 20. It finds a kink
// that Step misses when the values themselves join up.
int Bend(const Pcm& pcm, long i) { return std::abs(At(pcm, i + 1) - 2 * At(pcm, i) + At(pcm, i - 1)); }

// The caller keeps from + count within the clip; nothing is wrapped or clamped here.
int PeakIn(const Pcm& pcm, std::size_t from, std::size_t count) {
  int peak = 0;
  for (std::size_t k = from; k < from + count; ++k) peak = std::max(peak, std::abs(int(pcm.samples[k])));
  return peak;
}

// A plain tone changes sign twice per cycle, so the count is halved: 237 changes in 0.18 seconds
// give about 658 Hz. `to` must be greater than `from`.
double ZeroCrossingHz(const Pcm& pcm, double from, double to) {
  const auto a = static_cast<std::size_t>(from * pcm.sampleRate), b = static_cast<std::size_t>(to * pcm.sampleRate);
  int crossings = 0;
  for (std::size_t i = a + 1; i < b; ++i)
    if ((pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0)) ++crossings;
  return crossings / 2.0 / (to - from);
}

TEST(Synth, EveryClipIsDistinctMonoAndWithinThePeakBound) {
  std::set<std::vector<std::int16_t>> seen;
  for (const auto& [name, pcm] : AllClips()) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(pcm.samples.empty());
    EXPECT_EQ(pcm.sampleRate, 44100);
    const auto [lo, hi] = std::minmax_element(pcm.samples.begin(), pcm.samples.end());
    // Widened to int before negating, as 32768 does not fit in 16 bits.
    EXPECT_LT(std::max(-int(*lo), int(*hi)), kPeakBound);
    EXPECT_GT(std::max(-int(*lo), int(*hi)), kPeakBound / 4);  // not near-silent
    EXPECT_TRUE(seen.insert(pcm.samples).second) << "same samples as another clip";
    if (!ClipLoops(name)) {  // faded in and out: no click at either end
      EXPECT_LT(std::abs(pcm.samples.front()), 100);
      EXPECT_LT(std::abs(pcm.samples.back()), 100);
    }
  }
}

TEST(Synth, LengthsAndLoopingFitEachClip) {
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
    bool loops;
  };
  const Case cases[] = {
      {"engine", 0.45, 0.55, true},      {"click", 0.01, 0.1, false},      {"coin", 0.2, 0.8, false},
      {"beep", 0.22, 0.28, false},       {"beep_end", 0.35, 1.0, false},   {"horn", 0.2, 1.0, true},
      {"brake", 0.2, 0.8, false},        {"cheer", 1.7, 2.5, false},       {"pop", 0.05, 0.3, false},
      {"crack", 0.1, 0.5, false},        {"blast", 0.5, 1.5, false},       {"boing", 0.3, 1.0, false},
      {"whoosh", 0.2, 0.8, false},       {"car_arrive", 1.0, 1.4, false},  {"purchase", 0.8, 1.3, false},
      {"fanfare", 1.7, 2.5, false},      {"music_menu", 8, 16, true},      {"music_race1", 8, 16, true},
      {"music_race2", 8, 16, true},      {"music_race3", 8, 16, true},     {"music_endless", 8, 16, true},
      {"music_rest", 8, 16, true},
  };
  std::set<std::string> covered;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double seconds = Seconds(AllClips().at(c.name));
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    EXPECT_EQ(ClipLoops(c.name), c.loops);
    covered.insert(c.name);
  }
  // A new clip without a row fails here, while a row naming an unknown clip already fails at the
  // lookup above.
  EXPECT_EQ(covered, std::set<std::string>(ClipNames().begin(), ClipNames().end()));
}

TEST(Synth, CountdownBeepsHaveTheirPitch) {
  const Pcm& beep = AllClips().at("beep");
  const Pcm& go = AllClips().at("beep_end");
  // The window ends before the shortest beep allowed, 0.22 seconds. One sign change more or less
  // shifts the result by about 3 Hz, well within the 15.
  EXPECT_NEAR(ZeroCrossingHz(beep, 0.02, 0.2), 660, 15);
  EXPECT_GT(ZeroCrossingHz(go, 0.02, 0.3), 700);
  EXPECT_GT(Seconds(go), Seconds(beep));
}

TEST(Synth, LoopsJoinWithoutAJumpOrAKink) {
  for (const auto& [name, pcm] : AllClips()) {
    if (!ClipLoops(name)) continue;
    SCOPED_TRACE(name);
    // Across the seam the wave moves and bends no more than it does just around it.
    const long n = static_cast<long>(pcm.samples.size());
    int step = 0, bend = 0;
    for (long k = 1; k <= 64; ++k) {
      // k starts at 1, so the step from the last sample to the first never enters its own
      // yardstick.
      step = std::max({step, Step(pcm, n - 1 - k), Step(pcm, k - 1)});
      bend = std::max({bend, Bend(pcm, n - 1 - k), Bend(pcm, k)});
    }
    // The fixed 64 leaves room for loops that are almost still around the seam, where twice the
    // step would be close to 0.
    EXPECT_LE(Step(pcm, n - 1), 2 * step + 64);
    // Two bends reach across the seam, one centred on the last sample and one on the first.
    EXPECT_LE(std::max(Bend(pcm, n - 1), Bend(pcm, 0)), 2 * bend + 64);
  }
}

// Music notes near a loop's end ring on into its start instead of being cut.
TEST(SoundMixing, WrappedSoundsCarryTheirTailToTheStart) {
  const sound::Table tone({1, 0.5f});
  // Placed at 8000 in a loop of 10000, these 3000 samples run 1000 past the end, so they must
  // reappear at 0 to 999.
  const sound::Wave burst(3000, 0.25f);
  for (const bool note : {true, false}) {
    // The open buffer is twice as long and keeps the tail unwrapped as the reference.
    sound::Wave loop(10000, 0.0f), open(20000, 0.0f);
    for (auto [wave, wrap] : {std::pair{&loop, true}, std::pair{&open, false}}) {
      if (note)
        sound::AddNote(*wave, 8000, tone, {440, 0.1}, {}, wrap);
      else
        sound::AddWave(*wave, burst, 8000, 1, wrap);
    }
    // Folding the open buffer's second half onto its first must give the loop. For the burst at i
    // = 500 that is 0 + 0.25.
    for (std::size_t i = 0; i < loop.size(); ++i)
      ASSERT_FLOAT_EQ(loop[i], open[i] + open[i + loop.size()]) << (note ? "note" : "wave") << " at " << i;
  }
}

TEST(Synth, HeldLoopsStayAtFullLevelUpToTheSeam) {
  for (const char* name : {"engine", "horn"}) {
    const Pcm& pcm = AllClips().at(name);
    const std::size_t edge = 88;  // 2 ms: a fade would show here
    // Measured over the whole clip, so each edge is judged against the clip's own loudness.
    const int peak = PeakIn(pcm, 0, pcm.samples.size());
    EXPECT_GT(PeakIn(pcm, 0, edge), peak / 2) << name;
    EXPECT_GT(PeakIn(pcm, pcm.samples.size() - edge, edge), peak / 2) << name;
  }
}

TEST(Synth, SameNameGivesTheSameSamples) {
  // A fresh synthesis is compared with the cached one, so random state carried from call to call
  // would show.
  for (const auto& [name, pcm] : AllClips()) EXPECT_EQ(Synthesize(name).samples, pcm.samples) << name;
}

TEST(Synth, UnknownNamesGiveAnEmptyClip) {
  // Names must match exactly: a capital, a mere prefix or a trailing space finds no clip.
  for (const char* name : {"", "Engine", "music", "coin "}) {
    EXPECT_TRUE(Synthesize(name).samples.empty()) << '"' << name << '"';
    EXPECT_FALSE(ClipLoops(name));
  }
}

}  // namespace
}  // namespace bb
