// Every stored key at each awkward value, on every registered screen, with
// the autoplay driver playing: nothing may crash, trip a sanitizer or read
// past a list. Per value and screen: one run with every key at that value,
// then one run per key the screen reads with only that key changed. The
// screens come from the game's own scene list, so new screens are covered.
// Runs are short here; scripts/stored-value-matrix.sh plays each case for
// 200 s (BEEP_MATRIX_SECONDS; BEEP_MATRIX_ONE_SECONDS for the one-key runs).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/CarCatalogue.h"
#include "content/GameContent.h"
#include "game/app/Autoplay.h"
#include "game/save/Keys.h"
#include "game/save/StartupDefaults.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

using Keys = std::set<std::string, std::less<>>;

struct Value {
  const char* name;
  enum Kind { Missing, Int, Text, Float } kind;
  std::int32_t i = 0;
};

// Names the case in test listings (instead of the value's bytes).
void PrintTo(const Value& v, std::ostream* os) { *os << v.name; }

const Value kValues[] = {
    {"missing", Value::Missing}, {"minus1", Value::Int, -1}, {"0", Value::Int, 0},
    {"1", Value::Int, 1},        {"2", Value::Int, 2},       {"6", Value::Int, 6},
    {"7", Value::Int, 7},        {"9", Value::Int, 9},       {"10", Value::Int, 10},
    {"54", Value::Int, 54},      {"78", Value::Int, 78},     {"100", Value::Int, 100},
    {"INT_MAX", Value::Int, INT_MAX}, {"INT_MIN", Value::Int, INT_MIN},
    {"text", Value::Text},       {"float", Value::Float},
};

// The catalogue of stored keys; screens may read more, and those are found
// by watching the store.
Keys Catalogue() {
  Keys k = {keys::Coins, keys::Coinstemp, keys::DoubleCoin, keys::SelectedMap, keys::SelectedMapLast,
            keys::MapChange, keys::SelectedTry, keys::NewMap, keys::AllMap, keys::AllLevel, keys::SelectLevel,
            keys::SelectedLevel, keys::RandomLevel, keys::LevelsHold, keys::Division1, keys::MapCount,
            keys::MapUnlocked, keys::SelectedMapUnlock, keys::SelectedMapLast1, keys::SelectedMapLast2,
            keys::Animalcar, keys::candycar, keys::iccreamcar, keys::BigDistance, keys::LevelComplete,
            keys::CarSelection, keys::isLoadGamePlay, keys::GamePlayNext, keys::UnlockedCars, keys::SelectedCar,
            keys::SelectedCarStatic, keys::PercentageCoun, keys::CurrentCount, keys::FillImage,
            keys::ScrollRectMove, keys::NormalCarUnlock, keys::ClassicCarUnlock, keys::TimeStart,
            keys::RemainingTime, keys::AchievedCars, keys::RandomSelected, keys::ClickSound, keys::Music,
            keys::Vibration, keys::EngineVolume, keys::PrivacyPolicy, keys::pp, keys::privacy, keys::AppRate,
            keys::ratePopupCount, keys::watcAdd, keys::Adcounter, keys::rateus, keys::PlayerName, keys::player,
            keys::Score, keys::setplayBaloon, keys::setplayPuzzlevehicle, keys::palyall, keys::StartToturial};
  for (int m = 1; m <= 9; ++m) {
    k.insert(keys::SelectedLevelMap(m));
    k.insert(keys::DistanceCount(m));
  }
  for (int m = 1; m <= 6; ++m) k.insert(keys::MapUnlockedLevels(m));
  for (int m = 2; m <= 6; ++m) k.insert(keys::CongratsMap(m));
  for (int t = 1; t <= 4; ++t) {
    k.insert(keys::TimeStartOf(t));
    k.insert(keys::StringOf(t));
    k.insert(keys::AchievedCarsOf(t));
  }
  for (const CarInfo* car : {FindCar(0), FindCar(77)}) {
    if (!car) continue;
    k.insert(keys::UnlockCarpercent(car->picture));
    k.insert(keys::SelectedCarStaticOf(car->picture));
  }
  return k;
}

bool IsTextKey(std::string_view key) {
  return key == keys::UnlockedCars || (key.rfind("String", 0) == 0 && key.size() > 6);
}
bool IsFloatKey(std::string_view key) { return key == keys::FillImage || key == keys::EngineVolume; }

// Stores `v` under `key` in the kind its readers expect, or, for the "text"
// and "float" values, in the wrong kind.
void Put(SettingsStore& store, const std::string& key, const Value& v) {
  switch (v.kind) {
    case Value::Missing: store.DeleteKey(key); break;
    case Value::Int:
      if (IsTextKey(key)) {
        store.SetText(key, std::to_string(v.i));
      } else if (IsFloatKey(key)) {
        store.SetFloat(key, static_cast<float>(v.i));
      } else {
        store.SetInt(key, v.i);
      }
      break;
    case Value::Text: store.SetText(key, IsTextKey(key) ? "0,1,2,abc,999,-4,,77" : "abc"); break;
    case Value::Float: store.SetFloat(key, IsFloatKey(key) ? 1e30f : 2.5f); break;
  }
}

double RunSeconds(const char* variable, double fallback) {
  const char* s = std::getenv(variable);
  double v = s ? std::atof(s) : 0;
  return v > 0 ? v : fallback;
}

class StoredValueMatrix : public testing::TestWithParam<Value> {
 protected:
  static void SetUpTestSuite() {
    // The sounds are made once: only their lengths matter headless.
    Harness h;
    sounds_ = LoadSounds(h.engine(), nullptr);
    h.engine().SetAudio(nullptr, nullptr);
  }
  static void TearDownTestSuite() { sounds_.reset(); }

  // One start of the game at `scene` with the store prepared by `prepare`;
  // returns the keys read while it played.
  Keys Play(const std::string& scene, double seconds, const std::function<void(SettingsStore&)>& prepare) {
    Harness h;
    Engine& e = h.engine();
    e.SetAudio(nullptr, sounds_.get());
    RegisterGame(e);
    prepare(e.prefs());
    ApplyStartupDefaults(e.prefs());
    Keys reads;
    e.prefs().RecordReads(&reads);
    Autoplay autoplay(e);
    h.Load(scene);
    h.Seconds(seconds);
    e.prefs().RecordReads(nullptr);
    e.SetAudio(nullptr, nullptr);
    ++runs_;
    return reads;
  }

  static std::unique_ptr<SoundBank> sounds_;
  int runs_ = 0;
};
std::unique_ptr<SoundBank> StoredValueMatrix::sounds_;

TEST_P(StoredValueMatrix, EveryScreenPlaysOnWithEveryKeyAtThisValue) {
  const Value v = GetParam();
  const double allSeconds = RunSeconds("BEEP_MATRIX_SECONDS", 12);
  const double oneSeconds = RunSeconds("BEEP_MATRIX_ONE_SECONDS", RunSeconds("BEEP_MATRIX_SECONDS", 2));
  std::vector<std::string> scenes;
  {
    Harness h;
    RegisterGame(h.engine());
    for (int i = 0; i < h.engine().SceneCount(); ++i) scenes.push_back(h.engine().SceneName(i));
  }
  ASSERT_FALSE(scenes.empty());
  const Keys catalogue = Catalogue();
  std::set<std::string> keysTried;
  int cases = 0;
  for (const std::string& scene : scenes) {
    SCOPED_TRACE("scene " + scene + ", value " + v.name);
    // Every key at once: what a fresh game reads is added to the catalogue.
    Keys all = catalogue;
    Keys fresh = Play(scene, oneSeconds, [](SettingsStore&) {});
    all.insert(fresh.begin(), fresh.end());
    Keys read = Play(scene, allSeconds, [&](SettingsStore& s) {
      for (const std::string& k : all) Put(s, k, v);
    });
    read.insert(fresh.begin(), fresh.end());
    // One key at a time, for each key this screen reads.
    for (const std::string& key : read) {
      SCOPED_TRACE("key " + key);
      Play(scene, oneSeconds, [&](SettingsStore& s) { Put(s, key, v); });
      keysTried.insert(key);
      ++cases;
    }
    for (const std::string& k : all) keysTried.insert(k);
  }
  std::printf("[matrix] value %s: %zu keys x %zu scenes, %d single-key cases, %d runs, 0 crashes\n", v.name,
              keysTried.size(), scenes.size(), cases, runs_);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredValueMatrix, testing::ValuesIn(kValues),
                         [](const testing::TestParamInfo<Value>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace bb
