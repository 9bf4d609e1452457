#include "game/app/AppMain.h"

#include <cstdio>
#include <memory>
#include <random>

#include "content/GameContent.h"
#include "content/scenes/SharedOverlays.h"
#include "game/app/Autoplay.h"
#include "game/app/CommandLine.h"
#include "game/app/MenuFocus.h"
#include "game/save/Keys.h"
#include "game/save/StartupDefaults.h"
#include "game/save/StoredNumbers.h"
#include "platform/AppLoop.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

namespace {

// Whether the saved wallet holds every coin paid into and taken out of it.
void ReportWallet(const std::filesystem::path& file, std::int32_t walletAtStart) {
  SettingsStore saved(file);
  saved.Load();
  const std::int32_t wallet = saved.GetInt(keys::Coins, 0);
  const CoinLedger& ledger = WalletLedger();
  const bool agrees = walletAtStart + ledger.earned - ledger.spent == wallet;
  std::printf("[autoplay] coins: %d at start, %lld earned, %lld spent, %d saved (%s)\n", walletAtStart,
              static_cast<long long>(ledger.earned), static_cast<long long>(ledger.spent), wallet,
              agrees ? "as earned minus spent" : "NOT as earned minus spent");
}

// Builds the game on an engine and runs it; the engine is gone on return.
int RunWithEngine(const CommandLine& cl, const EngineOptions& options, std::int32_t& walletAtStart) {
  Engine engine(options);

  // Headless runs are silent; a window plays sound when a device is there.
  std::unique_ptr<AudioDevice> device = cl.headless ? nullptr : AudioDevice::Open();
  std::unique_ptr<SoundBank> bank = LoadSounds(engine, device.get());

  const auto pictures = RegisterGame(engine);
  std::string first = cl.scene.empty() ? engine.SceneName(0) : cl.scene;
  if (engine.SceneIndex(first) < 0) {
    if (engine.canQuit()) {
      std::fprintf(stderr, "beepbeep: no scene named \"%s\"\n", first.c_str());
      return 2;
    }
    // A page has nowhere to show a usage line: it starts as usual.
    std::fprintf(stderr, "beepbeep: no scene named \"%s\": starting as usual\n", first.c_str());
    first = engine.SceneName(0);
  }
  ApplyStartupDefaults(engine.prefs());
  // The grown-ups' switches stay as stored unless the command line asks for one.
  if (cl.easyDrive >= 0) engine.prefs().SetInt(keys::EasyDrive, cl.easyDrive);
  walletAtStart = engine.prefs().GetInt(keys::Coins, 0);
  AddSaveWarning(engine);
  AddAdvertCard(engine);
  AddRestCover(engine);
  engine.LoadSceneNow(first);
  AddMenuFocus(engine);
  std::unique_ptr<Autoplay> autoplay;
  if (cl.autoplay) autoplay = std::make_unique<Autoplay>(engine);

  RunOptions run;
  run.headless = cl.headless;
  run.seconds = cl.seconds;
  run.screenshotPath = cl.screenshotPath;
  run.screenshotAt = cl.screenshotAt;
  run.stats = cl.stats;
  const int code = RunGame(engine, run, pictures);
  if (autoplay && cl.stats) autoplay->Report();
  engine.prefs().Save();
  // The device and the bank go before the engine: its sources must not reach them.
  engine.SetAudio(nullptr, nullptr);
  return code;
}

}  // namespace

int AppMain(const std::vector<std::string>& args) {
  std::string error;
  auto cl = ParseCommandLine(args, error);
  if (!cl) {
    std::fprintf(stderr, "beepbeep: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (cl->help) {
    std::printf("Beep Beep Road: a driving game for small children.\n%s", UsageText());
    return 0;
  }

  std::filesystem::path dir = cl->dataDir.empty() ? SettingsStore::DefaultDirectory() : std::filesystem::path(cl->dataDir);
  EngineOptions options;
  options.settingsFile = dir / "settings.json";
  options.ownKeys = keys::IsOwnKey;
  options.seed = cl->seeded ? cl->seed : static_cast<std::uint32_t>(std::random_device{}());
  std::int32_t walletAtStart = 0;
  const int code = RunWithEngine(*cl, options, walletAtStart);
  // The scene's last payments happen as the engine closes it: the wallet is
  // read back from the saved file once the engine is gone.
  if (cl->autoplay && cl->stats) ReportWallet(options.settingsFile, walletAtStart);
  return code;
}

}  // namespace bb
