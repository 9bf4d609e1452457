// A first gameplay scene for trying cars: a hilly test track of about 400
// units with coins and a fuel can; the pedals work at once.
#include <cmath>
#include <vector>

#include "content/CarTemplates.h"
#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/GamePlayComponents.h"
#include "content/scenes/GamePlayTestTrack.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/SharedRoadEnds.h"
#include "content/scenes/SharedSceneCores.h"
#include "game/ads/AdsManager.h"
#include "game/driving/GameManager.h"
#include "game/driving/ScoreItem.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/wallet/BubbleLoad.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Sprite.h"
#include "platform/Terrain.h"

namespace bb {

// Builds the scene in one pass, and the order matters: the core comes first because its manager
// and coin sound are wired to the interface later, and the ground and pickups stand before the
// car's controller is made. The finish distance of 400 is written three times, as the slider's
// maximum, the target label and the starter's distance, so a change to one needs the other two.
void BuildGamePlayTest(Engine& e) {
  AdsManager::Ensure(e);
  SceneCore core = BuildSceneCore(e);

  e.Instantiate(e.LoadResource("BackGround/Country_GamePlay"), {});
  GameObject* ground = e.CreateObject("Ground");
  ground->tag = "Ground";
  GroundTheme theme = GroundThemeFor(4);
  auto* draw = ground->AddComponent<TerrainRenderer>();
  draw->points = TestTrackPoints();
  draw->fill = theme.fill;
  draw->fillDark = theme.fillDark;
  draw->edge = theme.edge;
  draw->edgeHighlight = theme.edgeHighlight;
  draw->edgeWidth = theme.edgeWidth;
  // The collider takes the same points that are drawn, so cars roll on the line the player sees.
  auto* chain = ground->AddComponent<ChainCollider2D>();
  chain->points = draw->points;
  chain->friction = theme.friction;
  AddRoadEnds(e, ground, draw->points, theme, draw->bottom);

  // Coins worth 10 in rows, and one fuel can.
  GameObject* pickups = e.CreateObject("Pickups");
  // Runs on across the four rows while i restarts in each, so the names stay unique: Coin0 to
  // Coin19.
  int n = 0;
  for (float x0 : {40.0f, 120.0f, 220.0f, 320.0f})
    for (int i = 0; i < 5; ++i) {
      // The row from 40 has coins at 40, 41.5, 43, 44.5 and 46; the height is read for each one,
      // so a row follows the slope.
      float x = x0 + 1.5f * static_cast<float>(i);
      GameObject* coin = e.CreateObject("Coin" + std::to_string(n++), pickups);
      coin->localPosition = {x, TestTrackHeight(x) + 1.2f, 0};
      auto* item = coin->AddComponent<ScoreItem>();
      item->Score = 10;
      // Must come after localPosition is set, since it takes its value from there.
      item->ItemPos = coin->localPosition;
      auto* c = coin->AddComponent<CircleCollider2D>();
      c->radius = 0.5f;
      c->isTrigger = true;
      auto* s = coin->AddComponent<SpriteRenderer>();
      s->sprite = "Coin";
      s->size = {0.9f, 0.9f};
    }
  GameObject* fuel = e.CreateObject("Fuel", pickups);
  // In the gap between the second row, which ends at 126, and the third, which starts at 220.
  fuel->localPosition = {180, TestTrackHeight(180) + 1.2f, 0};
  fuel->AddComponent<ScoreItem>()->type = ScoreType::Fuel;
  auto* fc = fuel->AddComponent<CircleCollider2D>();
  fc->radius = 0.6f;
  fc->isTrigger = true;
  fuel->AddComponent<SpriteRenderer>()->sprite = "Fuel";

  GameObject* canvas = ui::Canvas(e, "Canvas", 10);
  Hud hud = BuildHud(e, canvas);
  ShowWalletByTheCoin(hud);  // its coins pay into the wallet as they are taken
  core.manager->DistanceTXT = hud.distance;
  core.manager->CoinTXT = hud.coins;
  core.manager->DitanceSlider = hud.distanceBar;
  hud.distanceBar->maxValue = 400;
  hud.target->text = "400";
  core.manager->Jump = hud.jump;
  auto* bubbles = core.manager->gameObject()->AddComponent<BubbleLoad>();
  for (GameObject* c : hud.controls) bubbles->UiObject.emplace_back(c);
  bubbles->cointText1 = hud.runCoins;
  bubbles->coinAudio = core.coinSound;

  GameObject* race = e.CreateObject("RaceController");
  // Behind x = 0: a car at or past the finish (0 until the track is read) stops for good.
  race->localPosition = {-6, 2.2f, 0};
  // Only the player's cars are filled in; there are no rival lists, name tag or countdown as in
  // the career scene, and no play button is wired to StartGame.
  race->AddComponent<MultiPlayer_Controller>()->cars = AllCarTemplates();
  e.CreateObject("TestDrive")->AddComponent<TestDriveStarter>()->targetDistance = 400;
}

}  // namespace bb
