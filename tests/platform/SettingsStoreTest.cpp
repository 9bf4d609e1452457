/*
 * Checks a store of int, float and text values both through its calls and through the JSON file it
 * keeps. File tests work in a temporary folder of their own and usually read back with a second
 * store on the same path, so a value has to pass through the disk to be seen. Where a problem
 * should be reported, stderr is captured around the call and its lines are counted. Time is passed
 * to Tick as a plain number, so the save interval is tested without waiting. The default location
 * depends on environment variables, which are changed for one scope and then put back.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include "support/SettingsFiles.h"
#include "support/TempDir.h"
#include <stdlib.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace bb {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Comparing bits tells -0.0f from 0.0f, which == treats as equal.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Sets or unsets (nullptr) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, because setenv and unsetenv may invalidate the
    // pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    // An empty string still sets the variable; only nullptr removes it. The location test relies
    // on the difference.
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that was not set before is removed again, not left behind as an empty one.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly after someone else had changed it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* name_;
  // No value means the variable was not set, which differs from being set to "".
  std::optional<std::string> old_;
};

class SettingsStoreTest : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs without its folder.
  void SetUp() override { ASSERT_TRUE(temp_.ok()); }
  fs::path File() const { return dir_ / "settings.json"; }
  // Loads a fresh store, so the answer comes from the file and not from the memory of the store
  // under test. A missing file or key gives -1. Load moves a damaged file aside, so this is not a
  // pure read.
  std::int32_t IntOnDisk(const char* key) const {
    SettingsStore reader(File());
    reader.Load();
    return reader.GetInt(key, -1);
  }

  // Must be declared before dir_, which refers to its path: members are initialised in the order
  // of declaration.
  TempDir temp_{"bb_settings"};
  const fs::path& dir_ = temp_.path();
};

TEST_F(SettingsStoreTest, RoundTripsAllKindsThroughTheFile) {
  const std::vector<std::pair<std::string, std::int32_t>> ints = {
      {"Coins", 120}, {"coins", -1}, {"Zero", 0},
      {"Min", std::numeric_limits<std::int32_t>::min()},
      {"Max", std::numeric_limits<std::int32_t>::max()}};
  const std::vector<std::pair<std::string, float>> floats = {
      {"EngineVolume", 0.74f}, {"Tenth", 0.1f}, {"Whole", 3.0f}, {"NegZero", -0.0f},
      {"Odd", -1234.5678f}, {"Largest", std::numeric_limits<float>::max()},
      {"Normal", std::numeric_limits<float>::min()},
      {"Subnormal", std::numeric_limits<float>::denorm_min()}};
  // The s suffix on Tricky keeps the text after the embedded nul, where a plain literal would be
  // cut. The empty string is a valid key too.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"UnlockedCars", "0,1,2"}, {"Empty", ""}, {"Name", "Zo\u00eb \U0001F697"},
      {"Tricky", "quote \" backslash \\ newline \n tab \t nul \0 end"s}, {"", "empty key"}};
  // The folder does not exist yet: saving creates it.
  const fs::path file = dir_ / "new" / "folder" / "settings.json";
  {
    SettingsStore store(file);
    EXPECT_EQ(store.Load(), SettingsLoad::NoFile);
    for (const auto& [key, value] : ints) store.SetInt(key, value);
    for (const auto& [key, value] : floats) store.SetFloat(key, value);
    for (const auto& [key, value] : texts) store.SetText(key, value);
    // A key holds one kind at a time: the int set next replaces this text, and after loading only
    // the 5 may be found.
    store.SetText("Switched", "was text");
    store.SetInt("Switched", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.Dirty());
  }
  SettingsStore loaded(file);
  ASSERT_EQ(loaded.Load(), SettingsLoad::Fine);
  EXPECT_EQ(loaded.Path(), file);
  // The fallbacks 99 and "?" are not among the stored values, so a lost key cannot pass for a good
  // one.
  for (const auto& [key, value] : ints) EXPECT_EQ(loaded.GetInt(key, 99), value) << key;
  for (const auto& [key, value] : floats) {
    EXPECT_EQ(Bits(loaded.GetFloat(key, 99.0f)), Bits(value)) << key;
  }
  for (const auto& [key, value] : texts) EXPECT_EQ(loaded.GetText(key, "?"), value) << key;
  EXPECT_EQ(loaded.GetInt("Switched"), 5);
  EXPECT_EQ(loaded.GetText("Switched", "none"), "none");
  EXPECT_FALSE(loaded.Dirty());
}

TEST_F(SettingsStoreTest, FileIsPrettySortedJson) {
  SettingsStore store(File());
  store.SetText("UnlockedCars", "0,1,2");
  store.SetInt("Coins", 120);
  store.SetFloat("EngineVolume", 0.74f);
  // Set last but expected before Coins, which shows that the order in the file comes from sorting
  // and not from the calls.
  store.SetInt("Alpha", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadFile(File()),
            "{\n"
            "  \"float\": {\n    \"EngineVolume\": 0.74\n  },\n"
            "  \"int\": {\n    \"Alpha\": 1,\n    \"Coins\": 120\n  },\n"
            "  \"text\": {\n    \"UnlockedCars\": \"0,1,2\"\n  }\n"
            "}\n");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // Clearing the store does not delete the file: the next save writes the three kinds as empty
  // objects.
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("Coins"));
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadFile(File()), "{\n  \"float\": {},\n  \"int\": {},\n  \"text\": {}\n}\n");
}

TEST(SettingsStoreMemory, MissingKeysAndOtherKindsReadAsTheFallback) {
  SettingsStore store;
  store.SetInt("I", 7);
  store.SetFloat("F", 2.5f);
  store.SetText("T", "hi");
  struct Case {
    const char* key;
    std::int32_t asInt;
    float asFloat;
    const char* asText;
    bool has;
  };
  // Each key is read as all three kinds. Only the kind it was stored as answers, the others give
  // the fallback, while HasKey is true whatever the kind.
  const Case cases[] = {
      {"I", 7, -1.0f, "fallback", true},
      {"F", -1, 2.5f, "fallback", true},
      {"T", -1, -1.0f, "hi", true},
      {"i", -1, -1.0f, "fallback", false},  // keys are case-sensitive
      {"Missing", -1, -1.0f, "fallback", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(store.GetInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
    EXPECT_EQ(store.GetText(c.key, "fallback"), c.asText) << c.key;
    EXPECT_EQ(store.HasKey(c.key), c.has) << c.key;
  }
  // Another kind replaces the old value at once.
  store.SetFloat("I", 1.5f);
  EXPECT_EQ(store.GetInt("I", -1), -1);
  EXPECT_EQ(store.GetFloat("I"), 1.5f);
  store.DeleteKey("I");
  EXPECT_FALSE(store.HasKey("I"));
}

TEST_F(SettingsStoreTest, MemoryOnlyStoreNeverTouchesTheDisk) {
  // Both the data directory variable and the working directory point at the empty test folder, so
  // a store that fell back to a default or relative path would leave a file there.
  ScopedEnv dataDir("BEEPBEEP_DATA_DIR", dir_.c_str());
  const fs::path oldCwd = fs::current_path();
  fs::current_path(dir_);
  SettingsStore store;
  EXPECT_TRUE(store.MemoryOnly());
  EXPECT_EQ(store.Load(), SettingsLoad::NoFile);
  store.SetInt("Coins", 3);
  // Saving with no file behind the store counts as success.
  EXPECT_TRUE(store.Save());
  store.SetInt("Coins", 4);
  store.Tick(10.0);
  EXPECT_EQ(store.GetInt("Coins"), 4);
  // The working directory belongs to the whole process, so it is put back before the temporary
  // folder goes. The checks above are EXPECT and not ASSERT, so a failure still gets here.
  fs::current_path(oldCwd);
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not JSON", "beep beep"},
      {"empty", ""},
      {"cut short", R"({"int": {"Coins": 12)"},
      {"top level is a list", "[1, 2, 3]"},
      {"top level is null", "null"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [name, text] = cases[i];
    WriteFile(File(), text);
    SettingsStore store(File());
    CaptureStderr();
    EXPECT_EQ(store.Load(), SettingsLoad::Damaged) << name;
    const std::string log = GetCapturedStderr();
    EXPECT_EQ(LogLines(log), 1) << name << ": " << log;
    EXPECT_EQ(store.LastLoad(), SettingsLoad::Damaged) << name;
    // In the cut short case the 12 may be the start of a longer number, so it is not kept.
    EXPECT_FALSE(store.HasKey("Coins")) << name;
    EXPECT_FALSE(fs::exists(File())) << name;
    // Earlier damaged files are kept: later ones get a number.
    const std::string aside = i == 0 ? "settings.json.damaged"
                                     : "settings.json.damaged." + std::to_string(i + 1);
    // The copies pile up in one folder: the second case (i = 1) lands in settings.json.damaged.2,
    // the fifth in settings.json.damaged.5.
    EXPECT_EQ(ReadFile(dir_ / aside), text) << name;

    // After a damaged load the store must still be usable and able to write a new file to the old
    // path.
    store.SetInt("Coins", 7);
    ASSERT_TRUE(store.Save()) << name;
    SettingsStore reloaded(File());
    EXPECT_EQ(reloaded.Load(), SettingsLoad::Fine) << name;
    EXPECT_EQ(reloaded.GetInt("Coins"), 7) << name;
    // Frees the path; after the last round a folder is created under the same name.
    fs::remove(File());
  }

  // A file that cannot be read at all (here a folder) is moved aside too.
  fs::create_directory(File());
  SettingsStore store(File());
  CaptureStderr();
  EXPECT_EQ(store.Load(), SettingsLoad::Damaged);
  EXPECT_EQ(LogLines(GetCapturedStderr()), 1);
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SettingsStoreTest, PartlyBadFileKeepsTheGoodEntries) {
  const std::string text = R"({
    "int": {"Coins": 120, "Max": 2147483647, "Min": -2147483648, "Whole": 7.0,
            "TooBig": 2147483648, "TooSmall": -2147483649, "Huge": 18446744073709551616,
            "Half": 1.5, "Quoted": "7", "Flag": true},
    "float": {"Volume": 0.74, "One": 1, "Word": "loud", "Nothing": null, "Overflow": 1e39,
              "Coins": 3.5},
    "text": {"Cars": "0,1,2", "Number": 5, "Nothing": null, "List": ["a"]},
    "extra": 1
  })";
  WriteFile(File(), text);
  SettingsStore store(File());
  CaptureStderr();
  EXPECT_EQ(store.Load(), SettingsLoad::SkippedSome);
  const std::string log = GetCapturedStderr();
  // One line for all 14 mended or left out: 4 ints mended and 2 left out, 4
  // floats (one a key already used), 3 texts, 1 unknown.
  EXPECT_EQ(LogLines(log), 1) << log;
  EXPECT_NE(log.find("14 entries"), std::string::npos) << log;

  // Coins is also listed under float as 3.5. The int entry wins, and the float one is counted
  // among the 14.
  EXPECT_EQ(store.GetInt("Coins"), 120);
  EXPECT_EQ(store.GetInt("Max"), 2147483647);
  EXPECT_EQ(store.GetInt("Min"), -2147483647 - 1);
  EXPECT_EQ(store.GetInt("Whole"), 7);
  // Out of range or not whole: the nearest value an int holds.
  EXPECT_EQ(store.GetInt("TooBig"), 2147483647);
  EXPECT_EQ(store.GetInt("TooSmall"), -2147483647 - 1);
  EXPECT_EQ(store.GetInt("Huge"), 2147483647);
  // 1.5 is rounded to 2, not cut to 1, and counts as mended. Whole, written as 7.0, loses nothing
  // and is not counted.
  EXPECT_EQ(store.GetInt("Half"), 2);
  EXPECT_EQ(store.GetFloat("Volume"), 0.74f);
  EXPECT_EQ(store.GetFloat("One"), 1.0f);
  EXPECT_EQ(store.GetText("Cars"), "0,1,2");
  for (const char* bad : {"Quoted", "Flag", "Word", "Nothing", "Overflow", "Number", "List", "extra"}) {
    EXPECT_FALSE(store.HasKey(bad)) << bad;
  }
  // The whole file is kept aside; the good entries are written back at once.
  EXPECT_EQ(ReadFile(dir_ / "settings.json.damaged"), text);
  // Load has already saved the mended entries, so nothing is left for Tick or Save to write.
  EXPECT_FALSE(store.Dirty());
  EXPECT_EQ(IntOnDisk("Coins"), 120);
  EXPECT_EQ(IntOnDisk("TooBig"), 2147483647);
  EXPECT_EQ(IntOnDisk("Quoted"), -1);
}

TEST_F(SettingsStoreTest, TickSavesAtMostOncePerSecond) {
  SettingsStore store(File());
  store.SetInt("Coins", 0);
  store.Tick(0.0);  // the first change is saved at once
  EXPECT_FALSE(store.Dirty());
  EXPECT_EQ(IntOnDisk("Coins"), 0);

  struct Step {
    double time;
    bool saved;
  };
  // The second is counted from the last save, not the last Tick. After the save at 0.0, 0.99 is
  // too early and 1.0 is just enough; 1.5 is only half a second after that, and 7.2 only 0.2 after
  // the save at 7.0.
  const Step steps[] = {{0.5, false}, {0.99, false}, {1.0, true}, {1.5, false},
                        {2.0, true},  {7.0, true},   {7.2, false}, {9.0, true}};
  std::int32_t coins = 0, onDisk = 0;
  for (const Step& step : steps) {
    // The value changes in every step, so an unsaved step is held back by the time limit and not
    // for lack of a change.
    store.SetInt("Coins", ++coins);
    store.Tick(step.time);
    if (step.saved) onDisk = coins;
    EXPECT_EQ(store.Dirty(), !step.saved) << step.time;
    EXPECT_EQ(IntOnDisk("Coins"), onDisk) << step.time;
  }

  // Nothing changed (rewriting the same value counts as nothing): no write.
  fs::remove(File());
  store.Tick(20.0);
  store.SetInt("Coins", coins);
  store.Tick(30.0);
  EXPECT_FALSE(fs::exists(File()));

  // An explicit save restarts the second.
  store.SetInt("Coins", 100);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(IntOnDisk("Coins"), 100);
  store.SetInt("Coins", 101);
  // Save takes no time argument, so its second runs from the latest Tick, at 30.0: 30.5 must wait
  // and 31.0 may write. Had the save not restarted it, 30.5 would be long past the one at 9.0.
  store.Tick(30.5);
  EXPECT_EQ(IntOnDisk("Coins"), 100);
  store.Tick(31.0);
  EXPECT_EQ(IntOnDisk("Coins"), 101);
}

TEST_F(SettingsStoreTest, FailedSaveKeepsTheChangesForTheNextTry) {
  struct Case {
    const char* name;
    fs::path file;
    fs::path blocker;  // removed to let the next save succeed
    bool blockerIsFolder;
  };
  // In the first case the parent folder cannot be created because a plain file has its name; in
  // the second a folder sits where the settings file should go.
  const Case cases[] = {
      {"folder is a file", dir_ / "blocked" / "settings.json", dir_ / "blocked", false},
      {"file is a folder", File(), File(), true},
  };
  for (const Case& c : cases) {
    if (c.blockerIsFolder) {
      // The folder is given contents, so removing it as an empty directory would not work.
      fs::create_directories(c.blocker / "inside");
    } else {
      WriteFile(c.blocker, "in the way");
    }
    SettingsStore store(c.file);
    store.SetInt("Coins", 5);
    CaptureStderr();
    EXPECT_FALSE(store.Save()) << c.name;
    EXPECT_FALSE(store.Save()) << c.name;  // the same error is not logged again
    const std::string log = GetCapturedStderr();
    EXPECT_EQ(LogLines(log), 1) << c.name << ": " << log;
    EXPECT_TRUE(store.Dirty()) << c.name;
    EXPECT_EQ(store.GetInt("Coins"), 5) << c.name;
    // concat adds to the full name, giving settings.json.tmp. A failed save must not leave that
    // file behind.
    EXPECT_FALSE(fs::exists(fs::path(c.file).concat(".tmp"))) << c.name;

    // With the obstacle gone, the same store saves without the value being set again, because the
    // failures left it dirty.
    fs::remove_all(c.blocker);
    EXPECT_TRUE(store.Save()) << c.name;
    EXPECT_FALSE(store.Dirty()) << c.name;
    SettingsStore reader(c.file);
    EXPECT_EQ(reader.Load(), SettingsLoad::Fine) << c.name;
    EXPECT_EQ(reader.GetInt("Coins"), 5) << c.name;
  }
}

TEST_F(SettingsStoreTest, BadValuesNeverBreakTheFile) {
  SettingsStore store(File());
  store.SetFloat("Volume", 0.5f);
  CaptureStderr();
  store.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
  store.SetFloat("Volume", std::numeric_limits<float>::infinity());
  store.SetFloat("New", -std::numeric_limits<float>::infinity());
  // Each refused value gets a line of its own, even when the key repeats.
  EXPECT_EQ(LogLines(GetCapturedStderr()), 3);
  // A refused value leaves the earlier one in place, and a key that had none is not created.
  EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
  EXPECT_FALSE(store.HasKey("New"));
  // Bytes that are not UTF-8 are replaced in the file rather than failing the save.
  store.SetText("Name", "Zo\xff");
  // The byte C3 starts a two-byte UTF-8 sequence that never ends, so keys need the same
  // replacement as texts.
  store.SetText("\xc3", "bad key");
  ASSERT_TRUE(store.Save());

  SettingsStore reader(File());
  // Fine, not SkippedSome: the bytes were replaced while saving, so the file itself is valid and
  // needs no mending.
  ASSERT_EQ(reader.Load(), SettingsLoad::Fine);
  EXPECT_EQ(reader.GetFloat("Volume"), 0.5f);
  EXPECT_EQ(reader.GetText("Name"), "Zo\uFFFD");
  EXPECT_EQ(reader.GetText("\uFFFD"), "bad key");
}

TEST(SettingsStoreLocation, DefaultDirectoryFollowsTheEnvironment) {
  struct Case {
    const char* dataDir;
    const char* xdg;
    const char* expected;
  };
  // The data directory variable wins and is used as it is, while the XDG path gets a beepbeep
  // folder added. Empty counts as not set, and a relative XDG path is ignored in favour of the
  // folder under HOME.
  const Case cases[] = {
      {"/games/bb", "/xdg", "/games/bb"},
      {"", "/xdg", "/xdg/beepbeep"},
      {nullptr, "/xdg", "/xdg/beepbeep"},
      {nullptr, "", "/home/kid/.local/share/beepbeep"},
      {nullptr, nullptr, "/home/kid/.local/share/beepbeep"},
      {nullptr, "relative/xdg", "/home/kid/.local/share/beepbeep"},
  };
  // HOME is fixed, so the expected paths do not depend on who runs the test.
  ScopedEnv home("HOME", "/home/kid");
  for (const Case& c : cases) {
    // Both variables are put back at the end of each round, so no case sees the values of the one
    // before.
    ScopedEnv dataDir("BEEPBEEP_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(SettingsStore::DefaultDirectory(), fs::path(c.expected)) << c.expected;
    EXPECT_EQ(SettingsStore::DefaultFile(), fs::path(c.expected) / "settings.json");
  }
}

}  // namespace
}  // namespace bb
