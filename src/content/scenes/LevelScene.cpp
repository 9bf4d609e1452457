// The level screen ("Level_Selection"): the chosen map's six levels as big
// numbered buttons with their locks, the advert caller, the back button and
// the loading overlay that fills while the race is made ready.
#include <string>

#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/MenuComponents.h"
#include "content/scenes/SharedBackKey.h"
#include "content/scenes/SharedButtons.h"
#include "content/scenes/SharedLoadingOverlay.h"
#include "content/scenes/SharedRewards.h"
#include "content/scenes/SharedSceneCores.h"
#include "game/ads/AdsCaller_CB.h"
#include "game/effects/NotYetAnswer.h"
#include "game/save/Keys.h"
#include "game/tracks/Level_Selection.h"
#include "game/tracks/Level_View.h"
#include "game/tracks/Selected_CurrentLevel.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/SettingsStore.h"

namespace bb {

using ui::At;

namespace {
constexpr int kLevels = 6;
}

// Three components on one screen object share what is built here: the loop fills their lists, and
// the loading overlay at the end goes to two of them and to the back key. The map is read once, so
// the core, the hills and the map icon agree.
void BuildLevelSelection(Engine& e) {
  int shownMap = Level_Selection::ChosenMap(e.prefs());
  std::string key = MapKey(shownMap);
  GameObject* canvas = BuildMenuCore(e, shownMap);
  ui::Picture(e, canvas, "Hills", "BG_" + key + "_Far", At(0.5f, 0, 0, 300, 1920, 600))->preserveAspect = false;
  GameObject* screen = e.CreateObject("LevelSelection");
  auto* view = screen->AddComponent<Level_View>();
  auto* levels = screen->AddComponent<Level_Selection>();
  auto* current = screen->AddComponent<Selected_CurrentLevel>();
  screen->AddComponent<AudioSource>()->clip = "car_arrive";
  // One entry for each map, all naming the same scene.
  levels->SceneString.assign(kMapCount, "GamePlay");

  ui::Picture(e, canvas, "LevelMap", "MapIcon_" + key, At(0.5f, 1, 0, -170, 260, 260))->raycastTarget = false;
  // The button callbacks run long after this function has returned, so they hold Refs and test
  // them before each use.
  Ref<Level_Selection> ls = levels;
  Ref<Level_View> lv = view;
  for (int b = 0; b < kLevels; ++b) {
    std::string n = std::to_string(b + 1);
    // Centres the row on the screen: b = 0 gives -2.5 * 290 = -725 and b = 5 gives 725. The step
    // of 290 leaves 30 between buttons 260 wide.
    float x = (static_cast<float>(b) - (kLevels - 1) / 2.0f) * 290;
    Button* button = ui::PictureButton(e, canvas, "Level" + n, "Button_Green", At(0.5f, 0.5f, x, -60, 260, 260), [ls, lv, b] {
      if (lv) lv->OnCheckLoading();
      // Levels count from 1 here, while the lists below count from 0.
      if (ls) ls->LoadCarSelection(b + 1);
    });
    button->GetComponent<Image>()->preserveAspect = false;
    button->interactable = false;  // until its lock goes
    ui::Label(e, button->gameObject(), "LevelNumber" + n, n, At(0.5f, 0.5f, 0, 10, 200, 160), 120);
    // The lock hangs on the canvas, not on the button, so its place is worked out from the row's x
    // and hiding the button would not hide it.
    GameObject* lock = ui::Picture(e, canvas, "LevelLock" + n, "Icon_Lock", At(0.5f, 0.5f, x + 80, 30, 120, 120))->gameObject();
    // Touches on the lock must reach the button under it.
    lock->GetComponent<Image>()->raycastTarget = false;
    button->gameObject()->AddComponent<ButtonFollowsLock>()->lock = lock;
    // A locked level: its lock shakes and the level to win first hops.
    NotYetAnswer* notYet = AnswerNotYet(e, button->gameObject(), lock);
    notYet->unlessUsable = button;
    notYet->whyNow = [ls]() -> GameObject* {
      GameObject* open = nullptr;
      // There is no break, so the last usable level wins: with levels 1 to 3 open it returns the
      // third. With none open it returns null. It looks at the buttons when called, so levels
      // opened since the build count.
      if (ls)
        for (auto& level : ls->levelButtons)
          if (level && level->interactable) open = level->gameObject();
      return open;
    };
    // These four lists grow together, so index b means the same level in each.
    levels->levelButtons.emplace_back(button);
    levels->lockImages.emplace_back(lock);
    view->lockDisable.emplace_back(lock);
    current->current_Level.emplace_back(button->gameObject());
  }

  // The advert caller shows an interstitial when it is switched on.
  GameObject* caller = e.CreateObject("calAdd");
  caller->AddComponent<AdsCaller_CB>()->AdsType = Adspref::Selection;
  caller->SetActive(false);
  levels->calAdd = caller;

  RewardPopups rewards = AddMenuRewardPanels(e, canvas);
  Button* back = ui::PictureButton(e, canvas, "BackButton", "Icon_Back", At(0, 1, 130, -120, 170, 170),
                                   [ls] { if (ls) ls->checkback(); });
  levels->back = back->gameObject();
  GameObject* loading = BuildLoadingOverlay(e, canvas, "Loading", 8);
  levels->loading = loading;
  view->Loading = loading;
  auto* backKey = screen->AddComponent<BackKeyTaps>();
  // The pop-ups' close buttons go in ahead of the screen's own back button, keeping the topmost
  // first. assign replaces the whole list, so it has to come before emplace_back.
  backKey->buttons.assign(rewards.closes.begin(), rewards.closes.end());
  backKey->buttons.emplace_back(back);
  backKey->busy = loading;
  backKey->busyToo = {rewards.giftOpen};
}

}  // namespace bb
