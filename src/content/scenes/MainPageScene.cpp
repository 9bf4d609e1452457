// The main page: a little car drives across a sunny town while the big play
// button opens the choice of modes (the career, the endless drive, the
// mini-games). Settings, the privacy notice, the rating reminder and the
// exit question sit in panels.
#include "content/CarTemplates.h"
#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/MainPageUi.h"
#include "content/scenes/MenuComponents.h"
#include "content/scenes/SharedBackKey.h"
#include "content/scenes/SharedOverlays.h"
#include "content/scenes/SharedRewards.h"
#include "content/scenes/SharedSounds.h"
#include "game/ads/AdsManager.h"
#include "game/audio/Sound_Effect.h"
#include "game/driving/GameManager.h"
#include "game/driving/StartPoint1.h"
#include "game/effects/hearteffect.h"
#include "game/rewards/PopupTurn.h"
#include "game/save/Keys.h"
#include "game/shell/Main_Page.h"
#include "game/shell/ParentalGate.h"
#include "game/shell/PopupHandler_CB.h"
#include "game/shell/SelectedMode_Controller.h"
#include "platform/Animation.h"
#include "platform/Collider2D.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"
#include "platform/Terrain.h"

namespace bb {

namespace {

// How far the demonstration car drives before the page starts it over (a few minutes).
constexpr int kDemoDistance = 2400;

void BuildDemoDrive(Engine& e, GameObject*& managerObject) {
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {0, 4.5f, -16};
  cam->AddComponent<Camera>()->fieldOfView = 50;
  cam->AddComponent<FollowCarX>()->ahead = 3;

  e.Instantiate(e.LoadResource("BackGround/City_GamePlay"), {});
  GameObject* ground = e.CreateObject("Ground");
  ground->tag = "Ground";
  const GroundTheme theme = GroundThemeFor(1);
  auto* draw = ground->AddComponent<TerrainRenderer>();
  for (float x = -60; x <= kDemoDistance + 200; x += 20) draw->points.push_back({x, 0});
  draw->fill = theme.fill;
  draw->fillDark = theme.fillDark;
  draw->edge = theme.edge;
  draw->edgeHighlight = theme.edgeHighlight;
  draw->edgeWidth = theme.edgeWidth;
  auto* chain = ground->AddComponent<ChainCollider2D>();
  chain->points = draw->points;
  chain->friction = theme.friction;

  managerObject = e.CreateObject("GameManager");
  managerObject->tag = "GameManager";
  managerObject->AddComponent<GameManager>()->targetDistance = kDemoDistance;
  GameObject* start = e.CreateObject("StartPoint");
  start->localPosition = {-10, 1.6f, 0};
  start->AddComponent<StartPoint1>()->cars = AllCarTemplates();
}

}  // namespace

void BuildMainPage(Engine& e) {
  e.SetPictureRate(kMenuPictureRate);  // the town scrolls by: 30 pictures a second are plenty
  AdsManager::Ensure(e);
  AddClickSounds(e);
  AddMenuMusic(e);
  GameObject* managerObject = nullptr;
  BuildDemoDrive(e, managerObject);

  GameObject* canvas = ui::Canvas(e, "Canvas", 10);
  GameObject* top = ui::Canvas(e, "GateCanvas", 50);
  ParentalGate* gate = BuildParentalGate(e, top);
  Ref<ParentalGate> gr = gate;
  Engine* engine = &e;

  // The back key closes what is open over the page, topmost first, before the
  // page hears it: only with nothing else open does it ask whether to leave.
  auto* backKey = e.CreateObject("MainPageBackKey")->AddComponent<BackKeyTaps>();
  backKey->takesKey = true;

  GameObject* pageObject = e.CreateObject("MainPage");
  auto* page = pageObject->AddComponent<Main_Page>();
  page->SceneString = "Car_Selection";
  Ref<Main_Page> mp = page;
  auto* rating = pageObject->AddComponent<PopupHandler_CB>();

  // The page's own buttons, under the panels.
  ui::Picture(e, canvas, "TitleLogo", "Logo", ui::At(0.5f, 1, 0, -230, 820, 410));
  Button* play = ui::PictureButton(e, canvas, "PlayButton", "Icon_Play", ui::At(0.5f, 0.5f, 0, -110, 340, 340));
  play->gameObject()->AddComponent<hearteffect>();
  Button* settingsButton = ui::PictureButton(e, canvas, "SettingsButton", "Icon_Settings", ui::At(0, 1, 110, -110, 170, 170));
  Button* exitButton = ui::PictureButton(e, canvas, "ExitButton", "Icon_Exit", ui::At(1, 1, -110, -110, 170, 170));
  // Where the game cannot quit (a web page), there is no door to quit by.
  if (!e.canQuit()) exitButton->gameObject()->SetActive(false);
  Button* more = ui::PictureButton(e, canvas, "MoreGamesButton", "Icon_MoreGames", ui::At(0, 0, 130, 130, 170, 170),
                                   [gr, mp] { if (gr) gr->Ask([mp] { if (mp) mp->OnClickMore_Game(); }); });
  auto* swing = more->gameObject()->AddComponent<SimpleAnimation>();
  swing->kind = AnimationKind::Swing;
  swing->amount = 12;
  page->More = more->GetComponent<Image>();
  page->MoreSprite = "Icon_MoreGames";
  Button* rateButton = ui::PictureButton(e, canvas, "RateButton", "Icon_Rate", ui::At(1, 0, -130, 130, 170, 170));

  // The mode choice, over the page: the demonstration drive's manager is hidden meanwhile.
  GameObject* modes = ui::Fill(e, canvas, "ModeSelection", Color::Hex(0x102040, 0.55f));
  modes->tag = kPopupTag;  // the offers wait while the child chooses
  modes->GetComponent<Image>()->raycastTarget = true;
  auto* mode = modes->AddComponent<SelectedMode_Controller>();
  mode->gamemanager = managerObject;
  Ref<SelectedMode_Controller> mc = mode;
  ui::PictureButton(e, modes, "RacingMode", "Mode_Career", ui::At(0.5f, 0.5f, -520, 40, 420, 420), [mc, engine] {
    if (!mc) return;
    mc->OnClickRacingMode();
    PlayClickSound(*engine);
    // Until the garage is in the game, the career starts with the race itself.
    if (engine->SceneIndex("Car_Selection") < 0)
      mc->Invoke([engine] { engine->LoadSceneAsync("GamePlay"); }, 0.3, "ToRace");
  });
  ui::PictureButton(e, modes, "EndlessMode", "Mode_Endless", ui::At(0.5f, 0.5f, 0, 40, 420, 420), [mc, engine] {
    if (!mc) return;
    mc->OnClickendlessMode();
    PlayClickSound(*engine);
    // Until the map screen is in the game, the endless drive of the stored map starts at once.
    std::string to = "Map_Selection";
    if (engine->SceneIndex(to) < 0) to = std::string("Endless_") + MapKey(engine->prefs().GetInt(keys::SelectedMap, 1));
    mc->Invoke([engine, to] { engine->LoadSceneAsync(to); }, 0.3, "ToMaps");
  });
  ui::PictureButton(e, modes, "MiniGamesMode", "Mode_MiniGames", ui::At(0.5f, 0.5f, 520, 40, 420, 420), [mc, engine] {
    if (!mc) return;
    mc->OnClickMiniGameMode();
    PlayClickSound(*engine);
    mc->Invoke([engine] { engine->LoadSceneAsync("MiniGames"); }, 0.3, "ToMiniGames");
  });
  ui::Picture(e, modes, "BestDistanceIcon", "Icon_Trophy", ui::At(0.5f, 0.5f, -90, -280, 130, 130));
  // The record starts beside the trophy, clear of it.
  mode->distancetext = ui::Label(e, modes, "BestDistance", "0", ui::At(0.5f, 0.5f, 130, -280, 260, 110), 80,
                                 Color::Hex(0xFFD23F), TextAlign::Left);
  Ref<GameObject> demo = managerObject;
  ui::PictureButton(e, modes, "ModeBack", "Icon_Back", ui::At(0, 1, 110, -110, 170, 170), [modes, demo, engine] {
    modes->SetActive(false);
    SetShown(demo, true);
    PlayClickSound(*engine);
  });
  modes->SetActive(false);
  OnClick(play->gameObject(), [modes, engine] {
    modes->SetActive(true);
    PlayClickSound(*engine);
  });

  // Panels on top: settings, then the notices.
  SettingsPanel settings = BuildSettingsPanel(e, canvas, page, rating, gate);
  NoticePanels notices = BuildNoticePanels(e, canvas, page, rating, gate);
  page->privacy_policy = notices.privacy;
  page->Rate_us = notices.rate;
  page->Exit = notices.exit;
  rating->rateUsPopUp = notices.rate;
  GameObject* settingsRoot = settings.root;
  GameObject* exitRoot = notices.exit;
  GameObject* rateRoot = notices.rate;
  // The gift box, its timer button, the trophy badge and the offer pop-ups.
  Ref<PopupHandler_CB> rater = rating;
  RewardPopups rewards =
      AddRewardPanels(e, canvas, ui::At(0, 0.5f, 130, 140, 170, 170), ui::At(0, 0.5f, 130, -130, 170, 170), [gr, rater] {
        if (gr) gr->Ask([rater] { if (rater) rater->RateUs(); });
      });
  auto closeOf = [](GameObject* panel, const char* name) -> Ref<Button> {
    GameObject* o = panel ? panel->FindChild(name) : nullptr;
    return o ? o->GetComponent<Button>() : nullptr;
  };
  backKey->buttons.push_back(closeOf(gate->gameObject(), "GateClose"));
  backKey->buttons.push_back(closeOf(exitRoot, "ExitNo"));  // the key closes the quit question as its cross does
  backKey->buttons.insert(backKey->buttons.end(), rewards.closes.begin(), rewards.closes.end());
  backKey->buttons.push_back(closeOf(rateRoot, "RateLater"));
  backKey->buttons.push_back(closeOf(settings.grownUps, "GrownUpsBack"));
  backKey->buttons.push_back(closeOf(settingsRoot, "SettingsClose"));
  backKey->buttons.push_back(closeOf(modes, "ModeBack"));
  backKey->busyToo = {rewards.giftOpen};
  OnClick(settingsButton->gameObject(), [settingsRoot, engine] {
    settingsRoot->SetActive(true);
    PlayClickSound(*engine);
  });
  OnClick(exitButton->gameObject(), [exitRoot, engine] {
    exitRoot->SetActive(true);
    PlayClickSound(*engine);
  });
  OnClick(rateButton->gameObject(), [rateRoot, engine] {
    rateRoot->SetActive(true);
    PlayClickSound(*engine);
  });
}

}  // namespace bb
