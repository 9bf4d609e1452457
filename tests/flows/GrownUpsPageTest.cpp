// The grown-ups' page: reached from the settings through the parental gate
// only, left by its button or the back key; each switch stores its choice;
// the progress goes to a file and back, a file that is not a save is
// refused with a picture; starting again takes a 3 s hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "flows/PieceBoxes.h"
#include "game/app/MenuFocus.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"
#include "support/SettingsFiles.h"
#include "support/TempDir.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

struct GrownUpsPageFlow : ::testing::Test {
  TempDir dir{"bb_grownups"};
  std::unique_ptr<GameHarness> game;
  GameHarness& h() { return *game; }
  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    game = std::make_unique<GameHarness>(7, dir.path() / "settings.json");
    h().engine().prefs().SetInt(keys::PrivacyPolicy, 1);
  }
  void PassTheGate() {
    ASSERT_TRUE(h().IsShown("ParentalGate"));
    h().Hold("GateSpotA");
    h().Hold("GateSpotB");
    h().Seconds(3.1);
    h().Release("GateSpotA");
    h().Release("GateSpotB");
  }
  void OpenPage() {
    h().Load("Main_Page");
    h().Frames(2);
    ASSERT_TRUE(h().Tap("SettingsButton"));
    ASSERT_TRUE(h().Tap("SettingsGrownUps"));
    EXPECT_FALSE(h().IsShown("GrownUpsPage")) << "the gate comes first";
    PassTheGate();
    ASSERT_TRUE(h().IsShown("GrownUpsPage"));
  }
};

TEST_F(GrownUpsPageFlow, OpensThroughTheGateAndClosesByItsButtonOrTheBackKey) {
  h().Load("Main_Page");
  h().Frames(2);
  ASSERT_TRUE(h().Tap("SettingsButton"));
  EXPECT_EQ(h().Find("SettingsAdverts"), nullptr) << "the advert switch lives on the page now";
  ASSERT_TRUE(h().Tap("SettingsGrownUps"));
  ASSERT_TRUE(h().Tap("GateClose"));
  EXPECT_FALSE(h().IsShown("GrownUpsPage"));
  EXPECT_FALSE(h().Tap("AdvertsOff"));

  ASSERT_TRUE(h().Tap("SettingsGrownUps"));
  PassTheGate();
  ASSERT_TRUE(h().IsShown("GrownUpsPage"));
  h().Back();
  h().Frames(1);
  EXPECT_FALSE(h().IsShown("GrownUpsPage"));
  EXPECT_TRUE(h().IsShown("SettingsPanel")) << "one step back at a time";

  ASSERT_TRUE(h().Tap("SettingsGrownUps"));
  PassTheGate();
  ASSERT_TRUE(h().Tap("GrownUpsBack"));
  EXPECT_FALSE(h().IsShown("GrownUpsPage"));
}

TEST_F(GrownUpsPageFlow, EachSwitchStoresItsChoiceAndLightsIt) {
  OpenPage();
  const struct {
    const char* button;
    const char* key;
    int value;
    const char* unlit;  // the row's other button that was lit before
  } cases[] = {
      {"AdvertsOff", keys::AdvertCardsOff, 1, "AdvertsOn"},
      {"KeepSoundOn", keys::KeepSoundSettings, 1, "KeepSoundOff"},
      {"EasyDriveHoldAnywhere", keys::EasyDrive, 1, "EasyDriveOff"},
      {"EasyDriveDrivesItself", keys::EasyDrive, 2, "EasyDriveHoldAnywhere"},
      {"ScreenTime15", keys::ScreenTimeMinutes, 15, "ScreenTimeOff"},
      {"ScreenTime60", keys::ScreenTimeMinutes, 60, "ScreenTime15"},
      {"ScreenTimeOff", keys::ScreenTimeMinutes, 0, "ScreenTime60"},
  };
  auto sprite = [&](const char* name) { return h().Find(name)->GetComponent<Image>()->sprite; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(sprite(c.unlit), "Button_Green");
    ASSERT_TRUE(h().Tap(c.button));
    h().Frames(1);
    EXPECT_EQ(h().StoredInt(c.key, -1), c.value);
    EXPECT_EQ(sprite(c.button), "Button_Green");
    EXPECT_EQ(sprite(c.unlit), "Button_Blue");
  }
}

TEST_F(GrownUpsPageFlow, EveryControlIsLargeAndEverySwitchHasAPicture) {
  OpenPage();
  GameObject* page = h().Find("GrownUpsPage");
  int controls = 0;
  for (Graphic* g : page->GetComponentsInChildren<Graphic>()) {
    GameObject* o = g->gameObject();
    if (!o->GetComponent<Button>() && !o->GetComponent<PointerEvents>()) continue;
    ++controls;
    const Vec2 size = ComputeUiFrame(*o).size;
    EXPECT_GE(std::min(size.x, size.y), 145.0f) << o->name;
  }
  EXPECT_GE(controls, 14);
  for (const char* row : {"Adverts", "KeepSound", "EasyDrive", "ScreenTime", "Progress", "StartAgain"})
    EXPECT_TRUE(h().IsShown(std::string(row) + "Picture")) << row;
}

// The words of every button on the page, as the renderer's font draws them,
// stay inside the button's face (clear of its rounded ends), whichever
// button the keyboard focus is on: the focus ring round one button never
// covers the words of another. Two listed files: a save, and a long name.
TEST_F(GrownUpsPageFlow, EveryButtonsWordsFitItAndNoFocusRingCoversThem) {
  std::unique_ptr<Renderer> fonts = FontsOnly();
  ASSERT_NE(fonts, nullptr);
  AddMenuFocus(h().engine());
  auto* focus = h().engine().FindFirst<MenuFocus>();
  WriteFile(dir.path() / "the photos of our long summer holiday by the sea.json", "{}");
  OpenPage();
  ASSERT_TRUE(h().Tap("ProgressSave"));
  h().Frames(focus->lookEvery + 1);
  ASSERT_TRUE(h().IsShown("ProgressFile1"));

  struct Words {
    GameObject* button;
    GameObject* label;
    const Text* text;
  };
  std::vector<Words> words;
  GameObject* page = h().Find("GrownUpsPage");
  for (Graphic* g : page->GetComponentsInChildren<Graphic>()) {
    GameObject* o = g->gameObject();
    if (!o->GetComponent<Button>() && !o->GetComponent<PointerEvents>()) continue;
    for (Text* t : o->GetComponentsInChildren<Text>())
      if (!t->text.empty()) words.push_back({o, t->gameObject(), t});
  }
  ASSERT_GE(words.size(), 14u);

  std::set<std::string> visited;
  auto check = [&] {
    const Button* focused = focus->focused();
    const std::string on = focused ? focused->gameObject()->name : "";
    visited.insert(on);
    for (const Words& w : words) {
      if (!w.button->activeInHierarchy()) continue;
      const Box text = TextBoxOf(*fonts, *w.label, *w.text);
      const Box rect = RectOf(*w.button);
      const float end = 0.2f * rect.Height();  // the rounded end of the pill
      EXPECT_TRUE(text.Inside({rect.x0 + end, rect.y0, rect.x1 - end, rect.y1}))
          << w.label->name << " " << text << " runs out of " << w.button->name << " " << rect;
      if (!focus->ring() || w.button->name == on) continue;
      // A round ring is drawn as the oval inscribed in its rectangle, a
      // frame (a sliced picture) to the rectangle's edges.
      const Box ring = RectOf(*focus->ring());
      const bool frame = focus->ring()->GetComponent<Image>()->type == ImageType::Sliced;
      const float cx = (ring.x0 + ring.x1) / 2, cy = (ring.y0 + ring.y1) / 2;
      const float nx = (std::clamp(cx, text.x0, text.x1) - cx) / (ring.Width() / 2);
      const float ny = (std::clamp(cy, text.y0, text.y1) - cy) / (ring.Height() / 2);
      const bool covered = frame ? ring.Overlaps(text) : nx * nx + ny * ny <= 1.0f;
      EXPECT_FALSE(covered) << "the ring round " << on << " " << ring << " covers " << w.label->name << " " << text;
    }
  };
  // The focus goes to the one button left when the others go, and stays
  // there when they come back.
  std::vector<std::pair<GameObject*, bool>> buttons;
  for (Button* b : page->GetComponentsInChildren<Button>()) buttons.emplace_back(b->gameObject(), b->gameObject()->activeSelf());
  for (const auto& [target, shown] : buttons) {
    if (!shown) continue;
    for (const auto& [other, was] : buttons)
      if (other != target) other->SetActive(false);
    h().Frames(focus->lookEvery + 1);
    for (const auto& [other, was] : buttons) other->SetActive(was);
    h().Frames(1);
    ASSERT_EQ(focus->focused() ? focus->focused()->gameObject() : nullptr, target) << target->name;
    check();
  }
  for (const char* name : {"EasyDriveOff", "EasyDriveHoldAnywhere", "EasyDriveDrivesItself", "ScreenTime60",
                           "ProgressSave", "ProgressFile1"})
    EXPECT_TRUE(visited.count(name)) << name << " had the focus once";
}

TEST_F(GrownUpsPageFlow, ProgressGoesToAFileAndBackAndANonSaveIsRefused) {
  h().engine().prefs().SetInt(keys::Coins, 321);
  h().engine().prefs().SetInt(keys::MapUnlockedLevels(2), 4);
  OpenPage();
  EXPECT_FALSE(h().IsShown("ProgressFile0")) << "no file yet";
  ASSERT_TRUE(h().Tap("ProgressSave"));
  h().Frames(1);
  ASSERT_TRUE(h().IsShown("ProgressFile0"));
  const std::string name = h().Label("ProgressFile0_Label");
  EXPECT_TRUE(name.starts_with("progress-") && name.ends_with(".json")) << name;
  EXPECT_TRUE(fs::exists(dir.path() / name));
  EXPECT_EQ(h().Label("ProgressNote"), "Saved as " + name);

  // Progress changes, then the file brings it back (and the game starts over on it).
  h().engine().prefs().SetInt(keys::Coins, 5);
  h().engine().prefs().DeleteKey(keys::MapUnlockedLevels(2));
  ASSERT_TRUE(h().Tap("ProgressFile0"));
  h().Frames(2);
  EXPECT_EQ(h().StoredInt(keys::Coins), 321);
  EXPECT_EQ(h().StoredInt(keys::MapUnlockedLevels(2)), 4);
  EXPECT_EQ(h().engine().ActiveSceneName(), h().engine().SceneName(0));

  // A file that is not a save, newest in the list: a picture, and nothing changes.
  WriteFile(dir.path() / "holiday.json", R"({"photos": [1, 2, 3]})");
  OpenPage();
  ASSERT_EQ(h().Label("ProgressFile0_Label"), "holiday.json");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(h().Tap("ProgressFile0"));
  testing::internal::GetCapturedStderr();
  h().Frames(1);
  EXPECT_TRUE(h().IsShown("ProgressRefused"));
  EXPECT_TRUE(h().IsShown("GrownUpsPage"));
  EXPECT_EQ(h().StoredInt(keys::Coins), 321);
  h().Seconds(3.2);
  EXPECT_FALSE(h().IsShown("ProgressRefused"));
}

TEST_F(GrownUpsPageFlow, StartAgainErasesAfterAThreeSecondHoldKeepingACopy) {
  h().engine().prefs().SetInt(keys::Coins, 777);
  h().engine().prefs().SetInt(keys::EasyDrive, 2);
  OpenPage();
  ASSERT_TRUE(h().Hold("StartAgain"));
  h().Seconds(2.5);
  ASSERT_TRUE(h().Release("StartAgain"));
  h().Frames(1);
  EXPECT_EQ(h().StoredInt(keys::Coins), 777) << "let go early: nothing happens";
  ASSERT_TRUE(h().Hold("StartAgain"));
  h().Seconds(2.5);
  EXPECT_EQ(h().StoredInt(keys::Coins), 777) << "the hold starts again from 0";
  h().Seconds(0.7);
  h().Release("StartAgain");
  EXPECT_FALSE(h().engine().prefs().HasKey(keys::Coins));
  EXPECT_EQ(h().StoredInt(keys::EasyDrive), 2) << "the grown-ups' choices stay";
  h().Frames(2);
  EXPECT_EQ(h().engine().ActiveSceneName(), h().engine().SceneName(0));
  int copies = 0;
  for (const auto& f : fs::directory_iterator(dir.path()))
    if (f.path().filename().string().starts_with("before-start-again-")) {
      ++copies;
      EXPECT_NE(ReadFile(f.path()).find("\"Coins\": 777"), std::string::npos);
    }
  EXPECT_EQ(copies, 1);
}

}  // namespace
}  // namespace bb
