// A save file as the game meets it at launch: a damaged one keeps the
// game's own keys, and the wallet holds what the wallet can hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/GameContent.h"
#include "game/app/Autoplay.h"
#include "game/save/Keys.h"
#include "game/save/StartupDefaults.h"
#include "game/save/StoredNumbers.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "support/SettingsFiles.h"
#include "support/TempDir.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Every key any screen reads in a few seconds of play is one the store keeps
// first from a file too large to keep whole.
TEST(SaveFile, EveryKeyTheScreensReadIsTheGamesOwn) {
  std::set<std::string, std::less<>> reads;
  Harness h;
  Engine& e = h.engine();
  RegisterGame(e);
  ApplyStartupDefaults(e.prefs());
  e.prefs().RecordReads(&reads);
  Autoplay autoplay(e);
  for (int i = 0; i < e.SceneCount(); ++i) {
    h.Load(e.SceneName(i));
    h.Seconds(4);
  }
  e.prefs().RecordReads(nullptr);
  ASSERT_GT(reads.size(), 40u);
  for (const std::string& key : reads) EXPECT_TRUE(keys::IsOwnKey(key)) << key;
}

// The wallet in the file, as the first screen finds it.
TEST(SaveFile, WalletOutOfRangeBecomesTheNearestItHolds) {
  const struct {
    const char* stored;
    std::int32_t coins;
    bool damaged;  // the file is kept aside as a copy
  } cases[] = {
      {"120", 120, false},          {"5000000", kMaxCoins, false}, {"-5", 0, false},
      {"2147483648", kMaxCoins, true}, {"-9999999999", 0, true},   {"1e400", kMaxCoins, true},
      {"1234.6", 1235, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    TempDir dir("bb_wallet");
    ASSERT_TRUE(dir.ok());
    const fs::path file = dir.path() / "settings.json";
    WriteFile(file, std::string(R"({"int": {"Coins": )") + c.stored + R"(, "SelectLevel": 12}})");
    EngineOptions options;
    options.settingsFile = file;
    options.ownKeys = keys::IsOwnKey;
    testing::internal::CaptureStderr();
    Harness h(options);
    testing::internal::GetCapturedStderr();
    ApplyStartupDefaults(h.engine().prefs());
    EXPECT_EQ(h.StoredInt(keys::Coins), c.coins);
    EXPECT_EQ(h.StoredInt(keys::SelectLevel), 12);
    EXPECT_EQ(fs::exists(dir.path() / "settings.json.damaged"), c.damaged);
  }
}

}  // namespace
}  // namespace bb
