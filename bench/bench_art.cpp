/*
 * Times DrawArt over two sets of names, the catalogue's cars and the whole list from ArtNames, one
 * iteration being a full pass.
 */
#include <benchmark/benchmark.h>

#include "content/CarCatalogue.h"
#include "content/art/ArtLibrary.h"

namespace {

void BM_DrawAllCars(benchmark::State& state) {
  for (auto _ : state) {
    for (const bb::CarInfo& car : bb::Cars()) {
      bb::Picture p = bb::DrawArt(car.picture);
      benchmark::DoNotOptimize(p.pixels.data());
    }
  }
}
BENCHMARK(BM_DrawAllCars)->Unit(benchmark::kMillisecond);

void BM_DrawEveryPicture(benchmark::State& state) {
  const auto names = bb::ArtNames();
  for (auto _ : state) {
    for (const auto& name : names) {
      bb::Picture p = bb::DrawArt(name);
      benchmark::DoNotOptimize(p.pixels.data());
    }
  }
  // Time per iteration divided by this count gives the mean cost of one picture.
  state.counters["pictures"] = static_cast<double>(names.size());
}
BENCHMARK(BM_DrawEveryPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
