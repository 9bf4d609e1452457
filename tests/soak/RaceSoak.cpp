// Plays race after race headless with the autoplay driver, as the game does
// with --headless --autoplay, and prints the memory in use along the way.
// Not a test: scripts/soak.sh builds and runs it and reads the figures.
//   race_soak RACES DATA_DIR
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "content/scenes/SharedOverlays.h"
#include "game/app/Autoplay.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/save/StartupDefaults.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace {

long RssKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: race_soak RACES DATA_DIR\n");
    return 2;
  }
  const int races = std::atoi(argv[1]);
  bb::EngineOptions options;
  options.settingsFile = std::filesystem::path(argv[2]) / "settings.json";
  options.seed = 2024;
  bb::Engine engine(options);
  std::unique_ptr<bb::SoundBank> bank = bb::LoadSounds(engine, nullptr);
  bb::RegisterGame(engine);
  bb::ApplyStartupDefaults(engine.prefs());
  bb::AddSaveWarning(engine);
  engine.LoadSceneNow(engine.SceneName(0));
  bb::Autoplay autoplay(engine);

  // A race that has not finished after 20 minutes of play is stuck.
  constexpr double kFrame = 1.0 / 60.0;
  constexpr long kFramesPerRaceLimit = 20L * 60 * 60;
  int done = 0;
  long framesThisRace = 0;
  int last = bb::LevelComplete_Controller::rateUsId;
  while (done < races) {
    engine.Frame(kFrame, nullptr);
    ++framesThisRace;
    if (bb::LevelComplete_Controller::rateUsId != last) {
      last = bb::LevelComplete_Controller::rateUsId;
      ++done;
      framesThisRace = 0;
      if (done == 1 || done % 50 == 0 || done == races)
        std::printf("race %d: rss %ld KB, game time %.0f s\n", done, RssKb(), engine.time().realtimeSinceStartup());
      std::fflush(stdout);
    }
    if (framesThisRace > kFramesPerRaceLimit) {
      std::printf("stuck: race %d did not finish in 20 minutes of play\n", done + 1);
      return 1;
    }
  }
  engine.prefs().Save();
  engine.SetAudio(nullptr, nullptr);
  return 0;
}
