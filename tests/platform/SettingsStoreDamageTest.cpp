// Hostile and damaged settings files: the store must never abort, must keep a
// copy of the file aside, keep every entry it can trust and say so in one line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SettingsStore.h"
#include "support/SettingsFiles.h"
#include "support/TempDir.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Builds depth openers, the inside text, then depth closers. For the object case this is 100000 *
// (5 + 1) + 1 = 600001 bytes, still below 1 MiB, so it tests depth and not file size.
std::string Nested(const std::string& open, const std::string& close, int depth, const char* inside = "") {
  std::string s;
  s.reserve(static_cast<std::size_t>(depth) * (open.size() + close.size()));
  for (int i = 0; i < depth; ++i) s += open;
  s += inside;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

// A file of `keys` int entries, as a runaway writer could leave it, then `tail`.
std::string ManyKeys(int keys, const std::string& tail = "") {
  std::string s = R"({"int": {"Coins": 7)";
  for (int i = 0; i < keys; ++i) s += ", \"Junk" + std::to_string(i) + "\": " + std::to_string(i);
  return s + tail + "}}";
}

class SettingsDamageTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.ok()); }
  fs::path File() const { return dir_ / "settings.json"; }

  // Must stay declared before dir_, which is initialised from it; members are initialised in
  // declaration order.
  TempDir temp_{"bb_settings_damage"};
  const fs::path& dir_ = temp_.path();
};

struct Kept {
  const char* key;
  std::int32_t value;
};

struct DamageCase {
  const char* name;
  std::string text;
  SettingsLoad expected;
  std::vector<Kept> kept;          // ints that must survive, in memory and on disk
  std::vector<const char*> gone;   // keys that must not be read
  std::vector<std::pair<const char*, std::string>> texts = {};  // texts that must survive
};

constexpr std::int32_t kIntMax = 2147483647;

TEST_F(SettingsDamageTest, DamagedFilesKeepWhatCanBeTrustedAndACopy) {
  const std::string digits401 = "1" + std::string(400, '0');
  const std::vector<DamageCase> cases = {
      // An int out of range becomes the nearest it can hold; a float out of range is left out.
      {"number too large for a double", R"({"int": {"SelectLevel": 9, "Coins": 1e400, "Music": 1}})",
       SettingsLoad::SkippedSome, {{"SelectLevel", 9}, {"Coins", kIntMax}, {"Music", 1}}, {}},
      {"negative float overflow", R"({"int": {"Coins": 5}, "float": {"EngineVolume": -1e309}})",
       SettingsLoad::SkippedSome, {{"Coins", 5}}, {"EngineVolume"}},
      {"401-digit integer", R"({"int": {"Coins": )" + digits401 + R"(, "SelectLevel": 2}})",
       SettingsLoad::SkippedSome, {{"Coins", kIntMax}, {"SelectLevel", 2}}, {}},
      {"many huge numbers", R"({"int": {"A": 1e400, "B": 1e400, "C": 1e400, "D": 1e400, "E": 1e400,
        "F": 1e400, "G": 1e400, "H": 1e400, "I": -1e400, "J": 1e400, "Music": 1}})",
       SettingsLoad::SkippedSome, {{"A", kIntMax}, {"I", -kIntMax - 1}, {"J", kIntMax}, {"Music", 1}}, {}},
      // Bad text costs the entry at fault alone: a bad name drops that entry,
      // bad bytes or escapes in a text value become U+FFFD in that value.
      {"lone surrogate in a text", R"({"int": {"Coins": 5}, "text": {"Name": "\ud800x", "UnlockedCars": "0,1,2,7"}})",
       SettingsLoad::SkippedSome, {{"Coins", 5}}, {}, {{"Name", "\xEF\xBF\xBDx"}, {"UnlockedCars", "0,1,2,7"}}},
      {"lone low surrogate and a bad escape", R"({"text": {"A": "a\udc00b\qc", "B": "ok"}})",
       SettingsLoad::SkippedSome, {}, {}, {{"A", "a\xEF\xBF\xBD" "b\xEF\xBF\xBDqc"}, {"B", "ok"}}},
      {"bytes that are not UTF-8 in a text", "{\"text\": {\"A\": \"x\xFF\xC0\x80\ty\", \"B\": \"\xE2\x82\xAC\"}}",
       SettingsLoad::SkippedSome, {}, {}, {{"A", "x\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDy"}, {"B", "\xE2\x82\xAC"}}},
      {"a name that is not UTF-8", "{\"int\": {\"Coins\": 5, \"Ba\xFF" "d\": 3, \"Music\": 1, \"SelectLevel\": 4}}",
       SettingsLoad::SkippedSome, {{"Coins", 5}, {"Music", 1}, {"SelectLevel", 4}}, {"Ba\xFF" "d", "Ba\xEF\xBF\xBD" "d"}},
      {"a bare huge number", "1e999", SettingsLoad::Damaged, {}, {}},
      {"arrays nested 100000 deep",
       R"({"int": {"SelectLevel": 3, "Coins": )" + Nested("[", "]", 100000) + R"(, "Music": 1}})",
       SettingsLoad::SkippedSome, {{"SelectLevel", 3}, {"Music", 1}}, {"Coins"}},
      {"objects nested 100000 deep", R"({"x": )" + Nested(R"({"a":)", "}", 100000, "0") +
       R"(, "int": {"Music": 1}})",
       SettingsLoad::SkippedSome, {{"Music", 1}}, {"x"}},
      {"duplicate top-level member",
       R"({"int": {"Coins": 120, "SelectLevel": 17}, "float": {}, "int": {"Music": 1}})",
       SettingsLoad::SkippedSome, {{"Coins", 120}, {"SelectLevel", 17}, {"Music", 1}}, {}},
      {"duplicate key keeps the last", R"({"int": {"Coins": 5, "Music": 1, "Coins": 7}})",
       SettingsLoad::SkippedSome, {{"Coins", 7}, {"Music", 1}}, {}},
      {"member of the wrong shape", R"({"int": {"Coins": 1}, "text": "0,1,2"})",
       SettingsLoad::SkippedSome, {{"Coins", 1}}, {"text"}},
      {"entry of the wrong shape", R"({"int": {"Coins": {"a": [1]}, "Music": 1}})",
       SettingsLoad::SkippedSome, {{"Music", 1}}, {"Coins"}},
      // The last number before the cut may itself be cut ("12" of "120").
      {"cut short", R"({"int": {"SelectLevel": 4, "Coins": 12)", SettingsLoad::Damaged,
       {{"SelectLevel", 4}}, {"Coins"}},
      {"junk after the end", R"({"int": {"Coins": 3}} trailing)", SettingsLoad::Damaged,
       {{"Coins", 3}}, {}},
      // Over the size limit: read entry by entry; past the entry cap only the game's own keys.
      {"larger than the size limit", ManyKeys(100000, R"(, "Music": 1)"), SettingsLoad::SkippedSome,
       {{"Coins", 7}, {"Junk1", 1}, {"Music", 1}}, {"Junk99999"}},
      {"a text longer than the cap in a large file",
       R"({"text": {"Junk": ")" + std::string(kSettingsFileLimit, 'x') + R"(", "UnlockedCars": "0,1,2,9"}, "int": {"Coins": 8}})",
       SettingsLoad::SkippedSome, {{"Coins", 8}}, {"Junk"}, {{"UnlockedCars", "0,1,2,9"}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const DamageCase& c = cases[i];
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteFile(File(), c.text);
    {
      SettingsStore store(File());
      store.SetOwnKeys([](std::string_view key) { return !key.starts_with("Junk"); });
      CaptureStderr();
      EXPECT_EQ(store.Load(), c.expected) << c.name;
      const std::string log = GetCapturedStderr();
      EXPECT_EQ(LogLines(log), 1) << c.name << ": " << log;
      EXPECT_LT(log.size(), 600u) << c.name;
      EXPECT_TRUE(ReadFile(dir_ / "settings.json.damaged") == c.text) << c.name;
      for (const Kept& k : c.kept) EXPECT_EQ(store.GetInt(k.key, -1), k.value) << c.name << " " << k.key;
      for (const auto& [key, text] : c.texts) EXPECT_EQ(store.GetText(key, "?"), text) << c.name << " " << key;
      for (const char* key : c.gone) EXPECT_FALSE(store.HasKey(key)) << c.name << " " << key;
    }
    // What was kept is on disk at once, and the next start reads it cleanly.
    SettingsStore next(File());
    CaptureStderr();
    EXPECT_EQ(next.Load(), c.kept.empty() && c.texts.empty() ? SettingsLoad::NoFile : SettingsLoad::Fine) << c.name;
    EXPECT_EQ(LogLines(GetCapturedStderr()), 0) << c.name;
    for (const Kept& k : c.kept) EXPECT_EQ(next.GetInt(k.key, -1), k.value) << c.name << " " << k.key;
    for (const auto& [key, text] : c.texts) EXPECT_EQ(next.GetText(key, "?"), text) << c.name << " " << key;
  }
}

TEST_F(SettingsDamageTest, FileJustUnderTheSizeLimitLoads) {
  WriteFile(File(), ManyKeys(40000));
  ASSERT_LT(fs::file_size(File()), 1u << 20);
  SettingsStore store(File());
  EXPECT_EQ(store.Load(), SettingsLoad::Fine);
  // Coins is the first entry and Junk39999 the last, so both ends of the file were read.
  EXPECT_EQ(store.GetInt("Coins"), 7);
  EXPECT_EQ(store.GetInt("Junk39999"), 39999);
}

TEST_F(SettingsDamageTest, EntriesThatAreNotFilesAreMovedAside) {
  // A pipe would block a plain read for ever.
  ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
  SettingsStore store(File());
  CaptureStderr();
  EXPECT_EQ(store.Load(), SettingsLoad::Damaged);
  EXPECT_EQ(LogLines(GetCapturedStderr()), 1);
  EXPECT_FALSE(fs::exists(File()));
  // The pipe itself was renamed: a copy of its contents would be a regular file.
  EXPECT_TRUE(fs::is_fifo(dir_ / "settings.json.damaged"));
}

}  // namespace
}  // namespace bb
