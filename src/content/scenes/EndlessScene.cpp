// The endless drives, one scene per map: the map's road goes on piece by
// piece until the car crashes; the distance is the score. The pedals work
// at once, coins are worth less than in the career and the endless tune plays.
#include <array>
#include <string>

#include "content/CarTemplates.h"
#include "content/Scenes.h"
#include "content/scenes/EndlessRoad.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/SceneParts.h"
#include "content/UiKit.h"
#include "game/app/AdsManager.h"
#include "game/driving/BubbleLoad.h"
#include "game/driving/GameManager.h"
#include "game/driving/Pause.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Coin_Update.h"
#include "game/tracks/MapResources.h"
#include "game/tracks/Map_Selection.h"
#include "platform/AudioSource.h"
#include "platform/Ui.h"

namespace bb {

namespace {

constexpr std::array<const char*, 9> kEndlessScenes = {
    "Endless_City",   "Endless_Candy",    "Endless_Beach",  "Endless_Country", "Endless_Forest",
    "Endless_IceCream", "Endless_Mountain", "Endless_Racing", "Endless_Snow"};

}  // namespace

const char* EndlessSceneName(int map) {
  return kEndlessScenes[static_cast<std::size_t>((map < 1 || map > 9 ? 1 : map) - 1)];
}

void BuildEndless(Engine& e, int map) {
  // The scene is the mode: every reader sees it from the first moment.
  GameManager::IsEndless = true;
  // The distance records go to the map this scene drives.
  Map_Selection::getDistanceValue = map;
  AdsManager::Ensure(e);
  SceneCore core = BuildSceneCore(e);

  GameObject* backgrounds = e.CreateObject("Backgrounds");
  if (GameObject* bg = e.Instantiate(e.LoadResource(kMapResources[static_cast<std::size_t>(map - 1)].background), {}, 0, backgrounds))
    bg->AddComponent<EndlessBackdrop>();
  BuildEndlessRoad(e, map);

  GameObject* canvas = ui::Canvas(e, "Canvas", 10);
  Hud hud = BuildHud(e, canvas);
  Panels panels = BuildPanels(e, canvas);
  // No finish: no target and no progress bar.
  hud.target->gameObject()->SetActive(false);
  hud.distanceBar->gameObject()->SetActive(false);
  if (GameObject* flag = e.FindIncludingInactive("FinishIcon")) flag->SetActive(false);
  AddRunDisplay(*core.manager, hud, core.coinSound);
  core.manager->DitanceSlider = nullptr;
  if (auto* wallet = hud.coins->gameObject()->AddComponent<Coin_Update>()) wallet->Coin_Text = hud.coins;

  // An endless drive ends only in a crash: the pause menu's home picture is the way out.
  Pause* pause = WirePause(e, hud, panels, nullptr, true);
  AddTryAgain(e, canvas, *pause, panels.pauseMenu);
  WireToggles(hud);
  AddSoundsAndMusic(e, core.coinSound);

  // The player's car, on the road at once.
  GameObject* race = e.CreateObject("RaceController");
  race->localPosition = {-6, 2.2f, 0};
  auto* mp = race->AddComponent<MultiPlayer_Controller>();
  mp->cars = AllCarTemplates();
  mp->aiCars = RivalTemplates(1);
  mp->aiCars2 = RivalTemplates(2);
  mp->gameplayUi = hud.root;
  mp->carComing = AddSound(e, race, "CarComing", "car_arrive");
}

}  // namespace bb
