// The progress to a file and back: a round trip keeps every entry, a file
// that is not a whole save of this game changes nothing, and starting again
// keeps a copy and the grown-ups' choices.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/save/Keys.h"
#include "game/save/ProgressFile.h"
#include "platform/SettingsStore.h"
#include "support/SettingsFiles.h"
#include "support/TempDir.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Puts a save with whole numbers, a fraction and texts into a store, which the tests then write to
// a file, read back or erase. The player's name holds a non-ASCII letter, quotes and a line break,
// so a round trip also proves the escaping. Most checks compare the complete contents of two
// stores, which catches lost and left-over entries alike. Two of the entries are grown-ups'
// choices, which starting again must keep while the rest of these go.
void Fill(SettingsStore& s) {
  s.SetInt(keys::Coins, 1234);
  s.SetInt(keys::MapUnlockedLevels(3), 5);
  s.SetFloat(keys::EngineVolume, 0.74f);
  s.SetText(keys::UnlockedCars, "0,1,2,7");
  s.SetText(keys::PlayerName, "Zo\xC3\xAB \"fast\"\n");
  s.SetInt(keys::EasyDrive, 2);
  s.SetInt(keys::ScreenTimeMinutes, 30);
}

TEST(ProgressFile, RoundTripKeepsEveryEntry) {
  TempDir dir("bb_progress");
  ASSERT_TRUE(dir.ok());
  SettingsStore from;
  Fill(from);
  // The name carries local time: the moment is 14:13:20 UTC, and the offset of 3600 s makes it
  // 151320.
  const fs::path file = dir.path() / ProgressFileName("progress", 1790000000, 3600);
  EXPECT_EQ(file.filename(), "progress-20260921-151320.json");
  ASSERT_TRUE(WriteProgressFile(from, file));
  SettingsStore to;
  to.SetInt(keys::Coins, 5);
  to.SetInt(keys::SelectLevel, 9);  // not in the file: gone after the load
  ASSERT_EQ(ReadProgressFile(to, file), ProgressLoad::Loaded);
  EXPECT_EQ(to.All(), from.All());
}

TEST(ProgressFile, AFileThatIsNotASaveChangesNothing) {
  TempDir dir("bb_progress");
  ASSERT_TRUE(dir.ok());
  const struct {
    const char* what;
    // Well-formed JSON is not enough: another game's object is refused because none of its keys
    // belong to this game. The size limit is tested one byte over and gives Unreadable, not
    // NotASave.
    std::string text;
    ProgressLoad answer;
  } cases[] = {
      {"words", "my holiday photos", ProgressLoad::NotASave},
      {"cut short", R"({"int": {"Coins": 5)", ProgressLoad::NotASave},
      {"another game's", R"({"int": {"Lives": 3}, "text": {"Hero": "Bob"}})", ProgressLoad::NotASave},
      {"empty object", "{}", ProgressLoad::NotASave},
      {"empty file", "", ProgressLoad::NotASave},
      {"a list", "[1, 2, 3]", ProgressLoad::NotASave},
      {"bad bytes", std::string("{\"text\": {\"PlayerName\": \"\xFF\xFE\"}}"), ProgressLoad::NotASave},
      {"too large", std::string(kSettingsFileLimit + 1, ' '), ProgressLoad::Unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir.path() / "chosen.json";
    WriteFile(file, c.text);
    // A fresh, filled store for each case, so that even a partly applied file would show as a
    // difference.
    SettingsStore store;
    Fill(store);
    const SettingsValues before = store.All();
    // GoogleTest allows one stderr capture at a time, so each pass has to collect its text before
    // the next one begins.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadProgressFile(store, file), c.answer);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty()) << "one line says why";
    EXPECT_EQ(store.All(), before);
  }
  SettingsStore store;
  Fill(store);
  const SettingsValues before = store.All();
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadProgressFile(store, dir.path() / "missing.json"), ProgressLoad::Unreadable);
  EXPECT_EQ(ReadProgressFile(store, dir.path()), ProgressLoad::Unreadable);  // a folder
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.All(), before);
}

TEST(ProgressFile, FilesBesideTheSaveAreListedNewestFirst) {
  TempDir dir("bb_progress");
  ASSERT_TRUE(dir.ok());
  const fs::path save = dir.path() / "settings.json";
  const auto now = fs::file_time_type::clock::now();
  const struct {
    // The files that must not be listed have age 0, so a listing by age alone would put them
    // first. The others sort by age as b (100), c (200), a (300).
    const char* name;
    int ageSeconds;
  } files[] = {{"settings.json", 0}, {"progress-a.json", 300}, {"progress-b.json", 100}, {"notes.txt", 0},
               {"before-start-again-c.json", 200}, {"settings.json.damaged", 0}};
  for (const auto& f : files) {
    WriteFile(dir.path() / f.name, "{}");
    // Set after the writing, which would otherwise leave its own time on the file.
    fs::last_write_time(dir.path() / f.name, now - std::chrono::seconds(f.ageSeconds));
  }
  const auto listed = ProgressFilesBeside(save, 5);
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].filename(), "progress-b.json");
  EXPECT_EQ(listed[1].filename(), "before-start-again-c.json");
  EXPECT_EQ(listed[2].filename(), "progress-a.json");
  EXPECT_EQ(ProgressFilesBeside(save, 1).size(), 1u);
  EXPECT_TRUE(ProgressFilesBeside({}, 5).empty());
}

TEST(ProgressFile, StartAgainKeepsACopyAndTheGrownUpsChoices) {
  TempDir dir("bb_progress");
  ASSERT_TRUE(dir.ok());
  SettingsStore store;
  Fill(store);
  store.SetInt(keys::AdvertCardsOff, 1);
  // A stored 0 has to survive as 0; the check below compares values, not just presence.
  store.SetInt(keys::ClickSound, 0);
  store.SetInt(keys::PrivacyPolicy, 1);
  const SettingsValues before = store.All();
  const fs::path copy = dir.path() / "before-start-again.json";
  ASSERT_TRUE(StartAgain(store, copy));
  for (const char* gone : {keys::Coins, keys::UnlockedCars, keys::PlayerName, keys::EngineVolume})
    EXPECT_FALSE(store.HasKey(gone)) << gone;
  EXPECT_FALSE(store.HasKey(keys::MapUnlockedLevels(3)));
  for (const char* kept : {keys::EasyDrive, keys::ScreenTimeMinutes, keys::AdvertCardsOff, keys::ClickSound, keys::PrivacyPolicy})
    EXPECT_EQ(store.All().at(kept), before.at(kept)) << kept;
  SettingsStore old;
  ASSERT_EQ(ReadProgressFile(old, copy), ProgressLoad::Loaded);
  EXPECT_EQ(old.All(), before) << "the copy holds the whole old save";

  // No copy, no erasing.
  SettingsStore kept;
  Fill(kept);
  const SettingsValues all = kept.All();
  testing::internal::CaptureStderr();
  // An ordinary file used as a folder in the path makes writing the copy fail, whatever rights the
  // test runs with.
  WriteFile(dir.path() / "a-file", "x");
  EXPECT_FALSE(StartAgain(kept, dir.path() / "a-file" / "copy.json"));  // a folder that cannot be
  EXPECT_FALSE(StartAgain(kept, {}));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(kept.All(), all);
}

}  // namespace
}  // namespace bb
