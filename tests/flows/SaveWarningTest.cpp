// A save that fails is tried again at the next save point, and the warning
// picture shows exactly while progress is held only in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/scenes/SharedOverlays.h"
#include "game/save/Keys.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

TEST(SaveWarning, ShowsWhileSavesFailAndGoesOnceASaveWorks) {
  TempDir temp("bb_save_warning");
  ASSERT_TRUE(temp.ok());
  // The data folder's place is taken by a file, as a read-only or full disk
  // would refuse the save.
  const fs::path blocker = temp.path() / "data";
  std::ofstream(blocker) << "in the way";
  EngineOptions options;
  options.settingsFile = blocker / "settings.json";
  Harness h(options);
  Engine& e = h.engine();
  e.RegisterScene("Race", [](Engine&) {});
  e.RegisterScene("Garage", [](Engine&) {});
  AddSaveWarning(e);
  h.Load("Race");
  h.Frames(2);
  EXPECT_FALSE(h.IsShown("SaveWarningIcon"));

  testing::internal::CaptureStderr();
  e.prefs().SetInt(keys::Coins, 40);
  h.Frames(2);
  EXPECT_TRUE(e.prefs().SaveFailing());
  EXPECT_TRUE(h.IsShown("SaveWarningIcon"));
  // Still failing a few seconds and a scene change later; the line is logged once.
  e.prefs().SetInt(keys::Coins, 50);
  h.Seconds(3);
  e.LoadScene("Garage");
  h.Frames(2);
  EXPECT_TRUE(h.IsShown("SaveWarningIcon"));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("save failed"), log.rfind("save failed")) << log;

  // The disk has room again: the next save point writes everything.
  fs::remove(blocker);
  h.Seconds(1.1);
  EXPECT_FALSE(e.prefs().SaveFailing());
  EXPECT_FALSE(h.IsShown("SaveWarningIcon"));
  SettingsStore onDisk(options.settingsFile);
  ASSERT_EQ(onDisk.Load(), SettingsLoad::Fine);
  EXPECT_EQ(onDisk.GetInt(keys::Coins), 50);
}

}  // namespace
}  // namespace bb
