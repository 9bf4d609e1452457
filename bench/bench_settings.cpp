// Cost of the settings store at the size of a real save (~300 keys).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A temporary folder for one benchmark run, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "bb_bench_settings_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// 100 ints, 100 floats and 100 texts, like progress plus options.
void FillRealisticStore(bb::SettingsStore& store) {
  for (int i = 0; i < 100; ++i) {
    store.SetInt("Level" + std::to_string(i) + "Stars", i % 4);
    store.SetFloat("Option" + std::to_string(i), static_cast<float>(i) * 0.013f);
    store.SetText("Car" + std::to_string(i) + "Colours", "red,blue,yellow," + std::to_string(i));
  }
}

void BM_BurstOfSetIntThenSave(benchmark::State& state) {
  TempDir dir;
  bb::SettingsStore store(dir.Path() / "settings.json");
  FillRealisticStore(store);
  store.Save();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 1000; ++i) store.SetInt("Level" + std::to_string(i % 100) + "Stars", round + i);
    if (!store.Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_BurstOfSetIntThenSave)->Unit(benchmark::kMicrosecond);

void BM_Save(benchmark::State& state) {
  TempDir dir;
  bb::SettingsStore store(dir.Path() / "settings.json");
  FillRealisticStore(store);
  int round = 0;
  for (auto _ : state) {
    // One change so that the save has something to write.
    state.PauseTiming();
    store.SetInt("Coins", ++round);
    state.ResumeTiming();
    if (!store.Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
