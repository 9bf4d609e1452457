// The way from launch to the main page: the start-up defaults, the loaders'
// bar, hand-over and banner, the logo animation and the loading car.
#include <gtest/gtest.h>

#include <string>

#include "flows/FlowSupport.h"
#include "game/ads/AdsManager.h"
#include "game/save/Keys.h"
#include "game/save/StartupDefaults.h"
#include "game/shell/DownArrowEffect.h"
#include "game/shell/Loading.h"
#include "game/shell/LoadingHandeler_CB.h"
#include "game/shell/LoadingHandeler_CB1Custom.h"
#include "game/shell/WheelRot.h"
#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// A bare engine with a start scene the test fills in and a target to load.
struct LoaderFixture : ::testing::Test {
  Harness h;
  // Called each time "Start" is loaded, so a test sets it before h.Load("Start"). Left empty, the
  // scene holds just the ads manager. The tests' lambdas capture locals by reference, so those
  // locals have to outlive the load.
  std::function<void(Engine&)> build;
  void SetUp() override {
    // The order of these two registrations counts: "Start" becomes scene 0 and "Target" scene 1,
    // the index SecondPressWhileLoadingStartsNoSecondLoad loads by.
    h.engine().RegisterScene("Start", [this](Engine& e) {
      AdsManager::Ensure(e);
      if (build) build(e);
    });
    h.engine().RegisterScene("Target", [](Engine& e) { e.CreateObject("TargetMarker"); });
  }
  bool InTarget() { return h.engine().ActiveSceneName() == "Target"; }
  // Dereferences the shared instance, so it may be called only once AdsManager::Ensure has run,
  // either by loading "Start" or directly in the test.
  AdsManager& Ads() { return *AdsManager::Instance; }
};

TEST(StartupDefaults, FirstMapIsChosenOnceAndSoundComesBackOn) {
  const struct {
    int storedMap;  // 0: none stored
    int expectedMap;
  } cases[] = {{0, 1}, {3, 3}, {9, 9}};
  for (const auto& c : cases) {
    Harness h;
    // A 0 is not written to the store: the first case needs the key to be absent, not stored as 0.
    if (c.storedMap) h.engine().prefs().SetInt(keys::SelectedMap, c.storedMap);
    // Both switches start at 0, so the 1s expected below can come only from the launch.
    h.engine().prefs().SetInt(keys::ClickSound, 0);
    h.engine().prefs().SetInt(keys::Music, 0);
    h.engine().RegisterScene("Loading", [](Engine& e) { e.CreateObject("Loading")->AddComponent<Loading>(); });
    h.Load("Loading");
    h.Frames(1);
    EXPECT_EQ(h.StoredInt(keys::SelectedMap), c.expectedMap) << c.storedMap;
    EXPECT_EQ(h.StoredInt(keys::ClickSound), 1);
    EXPECT_EQ(h.StoredInt(keys::Music), 1);
  }
}

// The grown-ups' "keep my sound settings": off (the default), a launch
// switches sound and music back on; on, it keeps what is stored.
TEST(StartupDefaults, KeepMySoundSettingsKeepsTheStoredSwitchesAtLaunch) {
  const struct {
    int keep;  // -1: never set
    int sound, music;
    int expectSound, expectMusic;
  } cases[] = {{-1, 0, 0, 1, 1}, {0, 0, 1, 1, 1}, {1, 0, 0, 0, 0}, {1, 1, 0, 1, 0}, {1, 0, 1, 0, 1}, {2, 0, 0, 1, 1}};
  for (const auto& c : cases) {
    SettingsStore store;
    // With -1 the key stays unset, which tests the default itself and not a stored 0.
    if (c.keep >= 0) store.SetInt(keys::KeepSoundSettings, c.keep);
    store.SetInt(keys::ClickSound, c.sound);
    store.SetInt(keys::Music, c.music);
    ApplyStartupDefaults(store);
    // On a failure the three inputs print without a gap: "-100" is keep -1, sound 0, music 0.
    EXPECT_EQ(store.GetInt(keys::ClickSound), c.expectSound) << c.keep << c.sound << c.music;
    EXPECT_EQ(store.GetInt(keys::Music), c.expectMusic) << c.keep << c.sound << c.music;
  }
}

TEST(LoaderBar, EachStepAddsAtMostANinetiethOfTheBar) {
  const struct {
    float loadProgress;
    int stepsToFill;
  } cases[] = {{1.0f, 90}, {0.9f, 100}, {0.45f, 200}};
  for (const auto& c : cases) {
    float fill = 0;
    int steps = 0;
    // The cap of 1000 ends the loop if a step adds nothing; the checks below then fail instead of
    // the test hanging.
    while (fill < 1 && steps < 1000) {
      fill = LoaderStep(fill, c.loadProgress);
      ++steps;
    }
    // One step of slack is for float rounding: the sum of 90 ninetieths can land just under 1 and
    // need one step more.
    EXPECT_NEAR(steps, c.stepsToFill, 1) << c.loadProgress;
    // The slack above would also let 89 steps pass at full progress; this holds the lower bound
    // firmly.
    EXPECT_GE(steps, 90) << c.loadProgress;
    EXPECT_EQ(fill, 1.0f);
  }
  // 0.999 + 1/90 is about 1.010, so this step would overshoot if it were not cut off at 1.
  EXPECT_EQ(LoaderStep(0.999f, 1), 1.0f) << "kept within 0..1";
  EXPECT_EQ(LoaderStep(0, 0), 0.0f) << "a load that never progresses leaves the bar where it is";
}

TEST_F(LoaderFixture, CustomLoaderWritesDefaultsFillsAndHandsOver) {
  Ref<LoadingHandeler_CB1Custom> loader;
  Ref<Image> bar;
  build = [&](Engine& e) {
    GameObject* o = e.CreateObject("Loader");
    o->AddComponent<RectTransform>();
    auto* img = o->AddComponent<Image>();
    img->type = ImageType::Filled;
    img->fillAmount = 0;  // as the screen's author leaves it
    bar = img;
    loader = o->AddComponent<LoadingHandeler_CB1Custom>();
    loader->sceneUnloking = SceneUnlocking1::FromSceneString;
    loader->sceneName = "Target";
    loader->slider = img;
  };
  // Music is stored as off so that its change to 1 marks the moment the defaults are written.
  h.engine().prefs().SetInt(keys::Music, 0);
  h.Load("Start");
  // 0.25 s is just before the 0.3 s mark and the next 0.1 s goes just past it, so the two checks
  // close in on the delay from both sides.
  h.Seconds(0.25);
  EXPECT_EQ(h.StoredInt(keys::Music), 0) << "the defaults come 0.3 s after the start";
  h.Seconds(0.1);
  EXPECT_EQ(h.StoredInt(keys::Music), 1);
  EXPECT_EQ(h.StoredInt(keys::SelectedMap), 1);
  // At 60 frames a second about 3 frames have filled since the mark, at most 3/90 = 0.033. Had the
  // fill been kept from the start, some 21 frames could have brought it to about 0.23.
  EXPECT_LT(bar->fillAmount, 0.05f) << "what was shown in the first 0.3 s is discarded";
  // The bar belongs to the "Start" scene, so the condition tests the Ref before it reads through
  // it.
  ASSERT_TRUE(h.RunUntil([&] { return bar && bar->fillAmount >= 1; }, 10));
  const double fullAt = h.engine().time().time();
  EXPECT_FALSE(InTarget());
  ASSERT_TRUE(h.RunUntil([&] { return InTarget(); }, 3));
  EXPECT_NEAR(h.engine().time().time() - fullAt, 1.0, 0.1) << "a second's pause once the bar is full";
}

TEST_F(LoaderFixture, SecondPressWhileLoadingStartsNoSecondLoad) {
  Ref<LoadingHandeler_CB1Custom> loader;
  Ref<WheelRot> car;
  build = [&](Engine& e) {
    GameObject* o = e.CreateObject("Loader");
    loader = o->AddComponent<LoadingHandeler_CB1Custom>();
    loader->sceneUnloking = SceneUnlocking1::FromSceneIndex;
    loader->sceneIndex = 1;  // "Target"
    car = e.CreateObject("Car")->AddComponent<WheelRot>();
    car->LoadingHandeler_CB1Custom_ = loader;
  };
  h.Load("Start");
  // Two frames let the loader begin its load by itself, so the press below meets a load already
  // under way.
  h.Frames(2);
  auto first = loader->sceneToLoad;
  ASSERT_NE(first, nullptr);
  car->OnPress();
  h.Frames(1);
  // The same handle after the press means that the running load was not replaced.
  EXPECT_EQ(loader->sceneToLoad, first);
  ASSERT_TRUE(h.RunUntil([&] { return InTarget(); }, 10));
  h.Frames(5);
  EXPECT_TRUE(InTarget()) << "the target loads once and stays";
}

// Handles to what BuildTapLoader made. They are empty until "Start" has been loaded, because the
// build lambda assigns them during that load.
struct TapLoader {
  Ref<LoadingHandeler_CB> loader;
  Ref<Image> bar;
  Ref<Text> percent;
  Ref<GameObject> loadingCaption, tapCaption;
};

// Image, button and loader sit on the one object "TapLoader", so h.Tap("TapLoader") presses the
// button whose listener calls LoadNextScene. With crossPromotion set, the same screen is built and
// only the loader's flag differs.
TapLoader BuildTapLoader(Engine& e, bool crossPromotion) {
  TapLoader t;
  GameObject* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* o = e.CreateObject("TapLoader", canvas);
  auto* rt = o->AddComponent<RectTransform>();
  rt->sizeDelta = {600, 400};
  auto* img = o->AddComponent<Image>();
  img->type = ImageType::Filled;
  // Half full is a starting value that either outcome changes visibly: an ordinary loader has to
  // bring it to 1, and the cross-promotion one has to leave it at exactly 0.5.
  img->fillAmount = 0.5f;
  t.bar = img;
  auto* button = o->AddComponent<Button>();
  t.percent = e.CreateObject("Percent", o)->AddComponent<Text>();
  t.loadingCaption = e.CreateObject("LoadingCaption", o);
  t.tapCaption = e.CreateObject("TapCaption", o);
  // Hidden from the start, so its becoming active marks the moment the tap is offered.
  t.tapCaption->SetActive(false);
  // loadingButton is not assigned here. The loader fills it in itself, and the cross-promotion
  // test relies on it staying null in that mode.
  auto* l = o->AddComponent<LoadingHandeler_CB>();
  l->IsForCrossPromotion = crossPromotion;
  l->sceneUnloking = SceneUnlocking::FromSceneString;
  l->sceneName = "Target";
  l->slider = img;
  l->sliderText = t.percent.get();
  l->loadingGameObject = t.loadingCaption;
  l->TapToContinueGameObject = t.tapCaption;
  t.loader = l;
  // The listener holds a Ref and tests it, so a press does not go through a bare pointer to the
  // loader.
  Ref<LoadingHandeler_CB> lr = l;
  button->AddListener([lr] { if (lr) lr->LoadNextScene(); });
  return t;
}

TEST_F(LoaderFixture, TapLoaderShowsPercentOffersTheTapAndGoesOnBy13Seconds) {
  TapLoader t;
  build = [&](Engine& e) { t = BuildTapLoader(e, false); };
  h.Load("Start");
  h.Frames(1);
  EXPECT_FALSE(Ads().service.bannerShown());
  EXPECT_FALSE(t.loader->loadingButton->interactable) << "no tap before the bar is full";
  ASSERT_TRUE(h.RunUntil([&] { return t.bar->fillAmount >= 1; }, 10));
  // One more frame, so that the text has caught up with the full bar before it is read.
  h.Frames(1);
  EXPECT_EQ(t.percent->text, "100%");
  // This loader's waits are measured in real time, whereas the custom loader's pause above is
  // measured in game time. Both marks, 3 s and 13 s, count from this moment.
  const double fullAt = h.engine().time().realtimeSinceStartup();
  h.Seconds(2.9);
  EXPECT_FALSE(t.tapCaption->activeSelf());
  ASSERT_TRUE(h.RunUntil([&] { return t.tapCaption->activeSelf(); }, 0.5));
  EXPECT_NEAR(h.engine().time().realtimeSinceStartup() - fullAt, 3, 0.1);
  EXPECT_FALSE(t.loadingCaption->activeSelf());
  EXPECT_TRUE(t.loader->loadingButton->interactable);
  // 11 s leaves one second of slack over the 10 s the loader waits for a tap.
  ASSERT_TRUE(h.RunUntil([&] { return InTarget(); }, 11));
  EXPECT_NEAR(h.engine().time().realtimeSinceStartup() - fullAt, 13, 0.1) << "3 s + 10 s without a tap";
  EXPECT_TRUE(Ads().service.bannerShown());
}

TEST_F(LoaderFixture, TapLoaderGoesOnAtOnceWhenTapped) {
  TapLoader t;
  build = [&](Engine& e) { t = BuildTapLoader(e, false); };
  h.Load("Start");
  ASSERT_TRUE(h.RunUntil([&] { return t.tapCaption && t.tapCaption->activeSelf(); }, 10));
  ASSERT_TRUE(h.Tap("TapLoader"));
  // Untapped, the screen would stay for another 10 s, so arriving within 0.2 s can only be the
  // tap's doing.
  ASSERT_TRUE(h.RunUntil([&] { return InTarget(); }, 0.2));
}

TEST_F(LoaderFixture, CrossPromotionOnlyHidesTheBanner) {
  TapLoader t;
  build = [&](Engine& e) { t = BuildTapLoader(e, true); };
  // The banner is put up first; otherwise finding it hidden at the end would prove nothing.
  AdsManager::Ensure(h.engine()).ShowBanner();
  h.Load("Start");
  // Longer than an ordinary loader needs to fill its bar and wait out its 13 s, so a hand-over
  // would have happened by now.
  h.Seconds(20);
  EXPECT_FALSE(Ads().service.bannerShown());
  EXPECT_FALSE(InTarget());
  EXPECT_EQ(t.bar->fillAmount, 0.5f) << "the bar is left alone";
  EXPECT_EQ(t.loader->loadingButton, nullptr);
  EXPECT_EQ(t.loader->sceneToLoad, nullptr);
  EXPECT_TRUE(t.percent->text.empty());
  EXPECT_FALSE(t.tapCaption->activeSelf());
}

// The logo parts as the game's splash shows them.
TEST(SplashLogo, PartsEndWhereTheAnimationSendsThemAndTheEyeBobsTwice) {
  GameHarness h;
  h.Load("Splash");
  h.engine().Destroy(h.Find("HandOver"));  // watch the logo to its end
  // The waits add up: the checks below fall at about 2.1, 2.9, 3.2, 5.5 and 5.7 s after the load.
  // Changing one wait moves every later check along the animation.
  h.Seconds(2.1);
  GameObject* pink = h.Find("Pink-Arrow");
  ASSERT_NE(pink, nullptr);
  EXPECT_NEAR(pink->position().x, -1.55f, 1e-3);
  EXPECT_NEAR(h.Find("Blue-Arrow")->position().x, 1.549f, 1e-3);
  EXPECT_FALSE(h.IsShown("FacialParent"));
  EXPECT_TRUE(h.Find("Pink-Angular-Line")->GetComponent<Image>()->enabled()) << "lines shown once the arrows meet";
  h.Seconds(0.8);  // the lines are back at their place and filling
  EXPECT_NEAR(h.Find("Blue-Angular-Line")->position().x, 1.2f, 1e-3);
  h.Seconds(0.3);
  EXPECT_EQ(h.Find("Pink-Angular-Line")->GetComponent<Image>()->fillAmount, 1.0f);
  h.Seconds(2.3);  // the face has dropped in
  EXPECT_TRUE(h.IsShown("FacialParent"));
  EXPECT_NEAR(h.Find("FacialParent")->position().y, -1.0f, 0.05);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Splash") << "the logo itself never changes scene";
  h.Seconds(0.2);
  // Each run of the face step leaves its own DownArrowEffect on the eye, so counting the
  // components counts the runs.
  EXPECT_EQ(h.Find("Open-Eye")->GetComponents<DownArrowEffect>().size(), 2u) << "the face step runs twice";
}

// Untouched, the splash stays until the logo's last motion is over: the name
// has grown in fully (its second run too), and only its pulse is left.
TEST(SplashLogo, HandsOverOnlyOnceTheNameHasGrownIn) {
  GameHarness h;
  h.Load("Splash");
  // -1 stands for a part that was not seen at all, which fails the checks below.
  float tots = -1, zippy = -1;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        // The scene is tested first, so once the splash is gone the two scales keep the values
        // from its last frame.
        if (h.engine().ActiveSceneName() != "Splash") return true;
        if (GameObject* t = h.Find("Tots")) tots = t->localScale.y;
        if (GameObject* z = h.Find("zippy")) zippy = z->localScale.y;
        return false;
      },
      8));
  EXPECT_EQ(h.engine().ActiveSceneName(), "Loading");
  EXPECT_FLOAT_EQ(tots, 1.0f) << "on the splash's last frame";
  EXPECT_FLOAT_EQ(zippy, 1.0f);
}

TEST(LoadingCar, RoadCarTitleAndThenTheLoader) {
  GameHarness h;
  h.Load("Loading");
  h.Frames(1);
  auto* car = h.engine().FindFirst<WheelRot>();
  ASSERT_NE(car, nullptr);
  EXPECT_FALSE(h.IsShown("Loader"));
  h.Seconds(0.75);
  EXPECT_NEAR(car->Road->anchoredPosition.y, 92, 0.5);
  EXPECT_TRUE(car->Run) << "the wheels spin while the car drives in";
  const float before = car->AllWheels[0]->localEulerAngles.z;
  h.Frames(6);
  // The wheels turn 80 degrees a second: 6 frames of 1/60 s make 8 degrees.
  EXPECT_NEAR(car->AllWheels[0]->localEulerAngles.z - before, 80.0f * 6 / 60, 0.5);
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Loader"); }, 6));
  for (const auto& letter : car->AllText) {
    EXPECT_TRUE(letter->gameObject()->activeSelf());
    EXPECT_NEAR(letter->anchoredPosition.y, 0, 0.5);
  }
  EXPECT_FALSE(car->loadObj->activeSelf());
  EXPECT_FALSE(car->Run);
  ASSERT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "Main_Page"; }, 8));
}

TEST(LoadingCar, APressLetsTheMainPageInAsSoonAsItHasLoadedAndOnlyOnce) {
  GameHarness h;
  h.Load("Loading");
  h.Frames(1);
  // The loader's object is still switched off one frame in, hence the true passed to the search,
  // which the WheelRot lookup does without.
  auto* loader = h.engine().FindFirst<LoadingHandeler_CB1Custom>(true);
  ASSERT_NE(loader, nullptr);
  GameObject* mainPage = nullptr;
  {
    // Stays down until the block ends, so the main page has to arrive without the finger being
    // lifted.
    FingerAt finger(h, "LoadingTap");  // held: the press counts as it goes down
    ASSERT_TRUE(finger.down);
    ASSERT_NE(loader->sceneToLoad, nullptr) << "the load starts with the press";
    const AsyncLoad* load = loader->sceneToLoad.get();
    EXPECT_TRUE(h.IsShown("Loader")) << "the loader is switched on with the load";
    // Its own pointer id makes this a second finger and not a repeat of the first.
    FingerAt second(h, "LoadingTap", 9002);
    EXPECT_EQ(loader->sceneToLoad.get(), load) << "a second press starts no second load";
    // The load takes 8 frames here; the title and the bar are not waited for.
    ASSERT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "Main_Page"; }, 0.3));
    mainPage = h.Find("PlayButton");
  }
  ASSERT_NE(mainPage, nullptr);
  // Time enough for the loader's usual route, a filled bar and a second's pause, to bring the main
  // page in again if it were still running.
  h.Seconds(5);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Main_Page");
  // Compares the object itself and not just its name: a page built again would have its own
  // PlayButton.
  EXPECT_EQ(h.Find("PlayButton"), mainPage) << "the main page comes once";
}

// Any press new to the logo skips it, however short; a finger that was
// already down when it started (the press that left the screen before) does not.
TEST(SplashLogo, AnyNewPressSkipsItHoweverShortButNotAFingerAlreadyDown) {
  // TwoFrames lifts the finger a frame after it lands, WithinOneFrame queues both events for the
  // same frame, and Held does not lift it at all.
  enum class Press { TwoFrames, WithinOneFrame, Held };
  for (Press press : {Press::TwoFrames, Press::WithinOneFrame, Press::Held}) {
    SCOPED_TRACE(static_cast<int>(press));
    GameHarness h;
    Input& in = h.engine().input();
    const Vec2 at{960, 540};
    // The finger that pressed home on the screen before, still down.
    h.engine().RegisterScene("Before", [](Engine&) {});
    // Pointer 1 goes down before the splash is loaded and is still down while it starts.
    in.QueuePointer({RawPointer::Down, 1, at});
    h.Load("Before");
    h.Frames(1);
    h.Load("Splash");
    h.Frames(30);
    ASSERT_EQ(h.engine().ActiveSceneName(), "Splash");
    in.QueuePointer({RawPointer::Up, 1, at});
    h.Frames(30);
    ASSERT_EQ(h.engine().ActiveSceneName(), "Splash") << "lifting that finger is no press";
    in.QueuePointer({RawPointer::Down, 2, at});
    // Down and up reach the same frame, so a check of which fingers are down at its end would miss
    // this press.
    if (press == Press::WithinOneFrame) in.QueuePointer({RawPointer::Up, 2, at});
    h.Frames(1);
    if (press == Press::TwoFrames) in.QueuePointer({RawPointer::Up, 2, at});
    // Only about a second of the logo has played, long before it would hand over by itself, so a
    // change within 0.1 s comes from the press.
    EXPECT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "Loading"; }, 0.1));
  }
}

}  // namespace
}  // namespace bb
