// The endless drives, one scene per map: the map's road goes on piece by
// piece until the car crashes; the distance is the score. The pedals work
// at once, coins are worth less than in the career and the endless tune plays.
#include <array>
#include <string>

#include "content/CarTemplates.h"
#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/scenes/EndlessRoad.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/SharedSceneCores.h"
#include "content/scenes/SharedSounds.h"
#include "game/ads/AdsManager.h"
#include "game/driving/EndlessRunEnd.h"
#include "game/driving/FuelGauge_Controller.h"
#include "game/driving/GameManager.h"
#include "game/driving/Pause.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/tracks/MapResources.h"
#include "game/tracks/Map_Selection.h"
#include "game/wallet/BubbleLoad.h"
#include "game/wallet/Coin_Update.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Ui.h"

namespace bb {

namespace {

constexpr std::array<const char*, 9> kEndlessScenes = {
    "Endless_City",   "Endless_Candy",    "Endless_Beach",  "Endless_Country", "Endless_Forest",
    "Endless_IceCream", "Endless_Mountain", "Endless_Racing", "Endless_Snow"};

// The fuel gauge where a race has its distance bar: a can and a bar that
// empties as the road goes by; the can pulses red when little is left.
void AddFuelGauge(Engine& e, const Hud& hud, GameManager& manager) {
  GameObject* box = ui::Group(e, hud.root, "FuelGauge", ui::At(0.5f, 1, -60, -70, 640, 100));
  ui::Picture(e, box, "FuelIcon", "Fuel", ui::At(0, 0.5f, 50, 0, 100, 100))->raycastTarget = false;
  Image* low = ui::Picture(e, box, "FuelLow", "Fuel", ui::At(0, 0.5f, 50, 0, 100, 100));
  low->raycastTarget = false;
  low->color = Color::Hex(0xff6b5b);
  auto* pulse = low->gameObject()->AddComponent<SimpleAnimation>();
  pulse->kind = AnimationKind::Pulse;
  pulse->amount = 0.18f;
  pulse->speed = 2;
  Image* back = ui::Picture(e, box, "FuelBack", "Bar_Back", ui::At(0, 0.5f, 380, 0, 520, 50));
  back->preserveAspect = false;
  back->raycastTarget = false;
  Image* fill = ui::Picture(e, back->gameObject(), "FuelFill", "Bar_Fill", ui::At(0.5f, 0.5f, 0, 0, 520, 50));
  fill->preserveAspect = false;
  fill->raycastTarget = false;
  fill->type = ImageType::Filled;
  auto* gauge = manager.gameObject()->AddComponent<FuelGauge_Controller>();
  gauge->fill = fill;
  gauge->lowSign = low->gameObject();
  low->gameObject()->SetActive(false);
}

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
  AddFuelGauge(e, hud, *core.manager);
  // However the drive ends, its record and coins are kept.
  core.manager->gameObject()->AddComponent<EndlessRunEnd>()->map = map;
  if (auto* wallet = hud.coins->gameObject()->AddComponent<Coin_Update>()) wallet->Coin_Text = hud.coins;

  Pause* pause = WirePause(e, hud, panels, nullptr);
  AddAdvertBreaks(e, {AddTryAgain(e, canvas, *pause, panels.pauseMenu)});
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
