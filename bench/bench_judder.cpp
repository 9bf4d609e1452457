// How evenly the test drive's car crosses the screen, gas held for 20
// simulated seconds: the judder figure (JudderMeter) in per cent.
// BM_DriveJudder runs it on a display clock of 60 and 144 refreshes a second,
// for the car as the steps leave it (what a picture made only when a step has
// moved something shows) and as drawn between the steps. BM_PageJudder runs
// it on a page's animation frames at 90, 120 and 144 Hz (woken with a little
// jitter), each frame run for the time the loop gives it in whole refreshes:
// of a 60 Hz guess, or of the rate learnt from the frames (RefreshRateGuess).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "BenchSupport.h"
#include "platform/AppLoop.h"
#include "platform/DrawnPoses.h"
#include "platform/FrameStats.h"
#include "platform/Rigidbody2D.h"

namespace {

// Drives the test drive for `refreshes` display refreshes of `period`
// seconds; `frame` gets the wall time of each and returns what the frame runs for.
bool Drive(benchmark::State& state, int refreshes, double period, const std::function<double(int)>& frame,
           bb::JudderMeter* stepped, bb::JudderMeter& drawn) {
  bb::Harness h;
  const std::unique_ptr<bb::SoundBank> sounds = bb::StartTestDrive(h);
  h.Hold("GasPedal");
  bb::GameObject* car = h.engine().FindWithTag("Car");
  auto* body = car ? car->GetComponent<bb::Rigidbody2D>() : nullptr;
  if (!body) {
    state.SkipWithError("no car in the test drive");
    return false;
  }
  if (stepped) stepped->Clear();
  drawn.Clear();
  for (int i = 0; i < refreshes; ++i) {
    double shown = 0;
    h.engine().Frame(frame(i), [&] {
      const bb::DrawnPoses poses(h.engine());
      shown = car->position().x;
    });
    if (stepped) stepped->Add(car->position().x, body->velocity().x, period);
    drawn.Add(shown, body->velocity().x, period);
  }
  return true;
}

void BM_DriveJudder(benchmark::State& state) {
  const double rate = static_cast<double>(state.range(0));
  bb::JudderMeter stepped, drawn;
  for (auto _ : state)
    if (!Drive(state, static_cast<int>(20 * rate), 1 / rate, [&](int) { return 1 / rate; }, &stepped, drawn)) return;
  state.counters["judder_steps_pct"] = 100 * stepped.Spread();
  state.counters["judder_drawn_pct"] = 100 * drawn.Spread();
  state.counters["steady_refreshes"] = static_cast<double>(drawn.samples());
}
BENCHMARK(BM_DriveJudder)->Arg(60)->Arg(144)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PageJudder(benchmark::State& state) {
  const double rate = static_cast<double>(state.range(0));
  constexpr double kJitter[] = {0.0003, -0.0002, 0, -0.0003, 0.0002};
  bb::JudderMeter guessed60, learnt;
  for (auto _ : state)
    for (bool learn : {false, true}) {
      bb::RefreshClock clock;
      bb::RefreshRateGuess guess;
      auto frame = [&](int i) {
        const double wall = 1 / rate + kJitter[i % 5];
        guess.Add(wall);
        const double known = learn ? guess.Rate() : 0;
        return clock.Next(wall, known > 0 ? 1 / known : 1.0 / 60);
      };
      if (!Drive(state, static_cast<int>(20 * rate), 1 / rate, frame, nullptr, learn ? learnt : guessed60)) return;
    }
  state.counters["judder_60hz_guess_pct"] = 100 * guessed60.Spread();
  state.counters["judder_learnt_pct"] = 100 * learnt.Spread();
}
BENCHMARK(BM_PageJudder)->Arg(90)->Arg(120)->Arg(144)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
