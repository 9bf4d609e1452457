// The career gameplay scene, one for all nine maps: the track of the stored
// map, the player's car and two rivals, the race's panels and the controls.
#include <array>
#include <string>

#include "content/CarTemplates.h"
#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/scenes/GamePlayComponents.h"
#include "content/scenes/GamePlayNameTag.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/SharedOverlays.h"
#include "content/scenes/SharedSceneCores.h"
#include "content/scenes/SharedSounds.h"
#include "game/ads/AdsManager.h"
#include "game/audio/StartSound_Controller.h"
#include "game/driving/GameManager.h"
#include "game/driving/GamePlayBgSound_Controll.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/driving/Pause.h"
#include "game/driving/SettingsLoader.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/driving/Star_Controller.h"
#include "game/driving/Toll_Controller.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Rank_Count.h"
#include "game/shell/ParentalGate.h"
#include "game/tracks/Active_Level.h"
#include "game/tracks/MapUnlock_Division.h"
#include "game/tracks/Switch_GamePlay.h"
#include "game/wallet/BubbleLoad.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Particles.h"
#include "platform/Sprite.h"

namespace bb {

void BuildGamePlay(Engine& e) {
  // A career scene is never an endless drive, from its first moment on.
  GameManager::IsEndless = false;
  AdsManager::Ensure(e);
  SceneCore core = BuildSceneCore(e);

  // Track assembly: the handler and background of the stored map.
  GameObject* backgrounds = e.CreateObject("Backgrounds");
  GameObject* assembly = e.CreateObject("SwitchGamePlay");
  auto* sw = assembly->AddComponent<Switch_GamePlay>();
  sw->parentobj = backgrounds;
  sw->BgPosition.assign(9, Vec3{0, 0, 0});

  // The user interface.
  GameObject* canvas = ui::Canvas(e, "Canvas", 10);
  Hud hud = BuildHud(e, canvas);
  MapUnlock_Division* division = BuildDivisionPanel(e, hud.root);
  hud.controls.push_back(division->gameObject());
  PreRace pre = BuildPreRace(e, canvas);
  Results results = BuildResults(e, canvas);
  Panels panels = BuildPanels(e, canvas);
  GameObject* meter = BuildUnlockMeter(e, canvas, division);
  BuildDivisionStrip(e, results.levelStrip, "Results", ui::At(0.5f, 0.5f, 0, 0, 700, 90), division);
  sw->player_Distance = hud.distanceBar;
  sw->Distance_Text = hud.target;

  // Gameplay manager, run display, results, level flow.
  GameManager* gm = core.manager;
  gm->nextLevelButton = results.next;
  auto* bubbles = AddRunDisplay(*gm, hud, core.coinSound);
  bubbles->cointText = results.coinText;
  bubbles->Win_menu = results.root;
  AddCoinPayout(e, PanelOf(results.root), results.coinPanel, {0, 0}, results.offers, results.next);

  // The run's timer starts with the race: its object is switched on at GO.
  GameObject* raceClock = e.CreateObject("RaceClock");
  GameObject* levelEnd = e.CreateObject("LevelComplete", raceClock);
  auto* lc = levelEnd->AddComponent<LevelComplete_Controller>();
  raceClock->AddComponent<ShowWhenRaceStarts>()->target = levelEnd;
  levelEnd->SetActive(false);
  for (Text* t : results.names) lc->playerName.emplace_back(t);
  for (Text* t : results.times) lc->playerTime.emplace_back(t);
  for (Image* i : results.flags) lc->playerflage.emplace_back(i);
  for (GameObject* fx : results.effects) lc->PlayerEffect.emplace_back(fx);
  lc->coinObj = results.coinPanel;
  lc->rateUs = results.rateUs;
  for (GameObject* b : results.buttons) lc->ComleteBtn.emplace_back(b);
  for (GameObject* o : results.offers) lc->WatchVideoAddCoin.emplace_back(o);
  lc->next = results.next;
  lc->LevelDivide = results.levelStrip;

  GameObject* flow = e.CreateObject("ActiveLevel");
  auto* active = flow->AddComponent<Active_Level>();
  active->Horn = AddSound(e, flow, "Horn", "horn", true);
  active->brakeSound = AddSound(e, flow, "BrakeSound", "brake");
  active->RateUs = results.rateUs;
  active->percentagepanel = meter;
  active->NewMapUnlock = panels.newMap;
  auto* happy = panels.newMap->AddComponent<ParticleSystem>();
  happy->playOnAwake = false;
  happy->loop = false;
  happy->burstCount = 60;
  happy->randomColors = true;
  happy->spread = 360;
  happy->startSpeed = 6;
  active->Happy_Particle = happy;
  AddSound(e, panels.newMap, "Fanfare", "fanfare")->playOnAwake = true;
  division->mapIconPopUp = panels.newMapIcon;

  // Pause.
  Pause* pause = WirePause(e, hud, panels, pre.root);
  Ref<Pause> p = pause;
  OnTapped(results.retry, [p] {
    Switch_GamePlay::RaceAgain();  // the same map and level, whatever the race's step stored for "next"
    if (p) p->Retry();
  });
  auto* back = pause->GetComponent<RaceBackKey>();
  for (GameObject* o : {results.root, panels.newMap, meter}) back->afterFinish.emplace_back(o);
  GameObject* tryAgain = AddTryAgain(e, canvas, *pause, panels.pauseMenu);
  AddAdvertBreaks(e, {results.root, tryAgain});
  Engine* engine = &e;
  OnTapped(results.home, [engine] {
    engine->SetTimeScale(1);
    engine->LoadScene(0);
  });
  Ref<Active_Level> al = active;
  OnTapped(results.next, [al] { if (al) al->NextLevel(); });
  OnTapped(panels.newMapClose, [al] { if (al) al->MapUnlcokCross(); });
  Ref<LevelComplete_Controller> lcr = lc;
  // The rating heart is for grown-ups: it asks at the gate, and once the link
  // is open the prompt goes away.
  ParentalGate* gate = BuildParentalGate(e, ui::Canvas(e, "GateCanvas", 50));
  back->gate = gate;
  if (GameObject* rate = e.CreateObject("RateButtons", results.ratePanel)) {
    rate->AddComponent<RectTransform>()->Stretch();
    Ref<ParentalGate> g = gate;
    Ref<GameObject> prompt = results.rateUs;
    OnTapped(ui::PictureButton(e, rate, "RateButton", "Icon_Heart", ui::At(0.5f, 0, 150, 105, 190, 190))->gameObject(),
             [g, lcr, prompt] {
               if (g) g->Ask([lcr, prompt] {
                 if (lcr) lcr->RateUsLoad();
                 if (prompt) prompt->SetActive(false);
               });
             });
    Button* later = ui::PictureButton(e, rate, "MaybeLater", "Icon_Close", ui::At(0.5f, 0, -150, 100, 160, 160));
    OnTapped(later->gameObject(), [prompt] { if (prompt) prompt->SetActive(false); });
    back->closes.emplace_back(later);  // the back key closes the prompt as its cross does
  }

  WireToggles(hud);
  AddSoundsAndMusic(e, core.coinSound);

  // The finish line at the target distance.
  GameObject* finish = e.CreateObject("FinishLine");
  finish->localPosition = {100000, 0, 0};  // far away until the track says where
  auto* box = finish->AddComponent<BoxCollider2D>();
  box->size = {1.5f, 400};
  box->isTrigger = true;
  finish->AddComponent<Rank_Count>();
  GameObject* flag = e.CreateObject("FinishFlag");
  auto* flagSprite = flag->AddComponent<SpriteRenderer>();
  flagSprite->sprite = "Finish_Flag";
  flagSprite->size = {3, 3};
  finish->AddComponent<FinishLineMarker>()->flag = flag;

  // The race: the player's car now, the rivals after play.
  GameObject* race = e.CreateObject("RaceController");
  // Behind x = 0: a car at or past the finish (0 until the track is read) stops for good.
  race->localPosition = {-6, 2.2f, 0};
  auto* mp = race->AddComponent<MultiPlayer_Controller>();
  mp->cars = AllCarTemplates();
  mp->aiCars = RivalTemplates(1);
  mp->aiCars2 = RivalTemplates(2);
  mp->racing_Set = NameTagTemplate();
  mp->Number = hud.countdown;
  mp->number_Sprite = {"Count_3", "Count_2", "Count_1", "Count_Go"};
  mp->gameplayUi = hud.root;
  mp->MainMenuUi = pre.root;
  mp->PlayBtn = pre.playButton;
  mp->carComing = AddSound(e, race, "CarComing", "car_arrive");
  Ref<MultiPlayer_Controller> mpr = mp;
  OnTapped(pre.playButton, [mpr] { if (mpr) mpr->StartGame(); });
  hud.root->SetActive(false);

  e.CreateObject("TapBubbles")->AddComponent<TapBubbleSpawner>();

  // The developer's jump-to-map actions, behind a key combination.
  GameObject* dev = ui::Group(e, canvas, "DeveloperPanel", ui::At(0.5f, 0.5f, 0, -300, 1600, 140));
  Ref<Switch_GamePlay> swr = sw;
  const std::pair<const char*, void (Switch_GamePlay::*)()> jumps[] = {
      {"Map2", &Switch_GamePlay::Map2}, {"Map3", &Switch_GamePlay::Map3}, {"map4", &Switch_GamePlay::map4},
      {"map5", &Switch_GamePlay::map5}, {"Map6", &Switch_GamePlay::Map6}, {"map7", &Switch_GamePlay::map7},
      {"map8", &Switch_GamePlay::map8}, {"map9", &Switch_GamePlay::map9}};
  float x = -700;
  int mapNumber = 2;
  for (auto& [name, action] : jumps) {
    std::string icon = std::string("MapIcon_") + std::array<const char*, 9>{"City", "Candy", "Beach", "Country", "Forest", "IceCream", "Mountain", "Racing", "Snow"}[static_cast<std::size_t>(mapNumber - 1)];
    auto act = action;
    OnTapped(ui::PictureButton(e, dev, std::string("Dev_") + name, icon, ui::At(0.5f, 0.5f, x, 0, 130, 130))->gameObject(),
            [swr, act] { if (swr) (swr.get()->*act)(); });
    x += 200;
    ++mapNumber;
  }
  dev->SetActive(false);
  e.CreateObject("DeveloperKeys")->AddComponent<DeveloperPanelToggle>()->panel = dev;
}

}  // namespace bb
