/*
 * Builds the roads and backdrops of the nine maps and registers two builders per map with the
 * engine, one for the handler and one for the background. A handler root carries six levels, each
 * split into decor with hazards, terrain and coins with fuel, and the handler component holds
 * matching lists of them. The Track functions make the single parts from a LevelData and hang them
 * under the parent they are given. Their flags choose between a closed career road and an endless
 * one.
 */
#include "content/TrackResources.h"

#include <array>
#include <string>

#include "content/Hazards.h"
#include "content/art/ArtLibrary.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/SharedRoadEnds.h"
#include "content/scenes/SharedSkies.h"
#include "game/driving/Bubble_Blast.h"
#include "game/driving/EndlessItem_Handler.h"
#include "game/driving/ScoreItem.h"
#include "game/tracks/MapResources.h"
#include "game/tracks/TerrianHandler.h"
#include "game/wallet/CoinAdd_Controller.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/Sprite.h"
#include "platform/Terrain.h"

namespace bb {

namespace {


// Picks a prop's picture from the map and the prop's position in the list. Maps 1 and 8 alternate
// Fuel, Crate, Fuel; the default maps repeat Crate, Stone, Stone. "Fuel" is only a picture here:
// TrackDecor gives props no collider, so it can't be collected.
const char* PropSprite(int map, std::size_t i) {
  switch (map) {
    case 5: return "Log";
    case 7: return "Stone";
    case 1: case 8: return i % 2 ? "Crate" : "Fuel";
    default: return i % 3 == 0 ? "Crate" : "Stone";
  }
}

// The burst of a drive-through bubble.
TemplateRef BubbleBurst() {
  static const TemplateRef burst = MakeTemplate("BubbleBurst", [](GameObject& root) {
    auto* p = root.AddComponent<ParticleSystem>();
    p->loop = false;
    p->duration = 0.1f;
    p->rateOverTime = 0;
    p->burstCount = 24;
    p->randomColors = true;
    p->startSpeed = 5;
    p->startLifetime = 0.8f;
    p->spread = 360;
    p->gravity = {0, -4};
    // Emission lasts 0.1 and a star lives 0.8, so all are gone by 0.9, well before the object is
    // destroyed at 1.5.
    root.engine().Destroy(&root, 1.5);
  });
  return burst;
}

}  // namespace

// The drawn surface and the collider take the same points, so cars roll exactly on the visible
// edge. Change both together.
GameObject* TrackGround(Engine& e, GameObject* parent, const LevelData& level, int map, bool roadEnds) {
  const GroundTheme theme = GroundThemeFor(map);
  GameObject* t = e.CreateObject("Ground", parent);
  t->tag = "Ground";
  auto* draw = t->AddComponent<TerrainRenderer>();
  draw->points = level.ground;
  draw->fill = theme.fill;
  draw->fillDark = theme.fillDark;
  draw->edge = theme.edge;
  draw->edgeHighlight = theme.edgeHighlight;
  draw->edgeWidth = theme.edgeWidth;
  draw->bottom = -60;
  auto* chain = t->AddComponent<ChainCollider2D>();
  chain->points = level.ground;
  chain->friction = theme.friction;
  // The ends get the same bottom as the ground fill, so it must be set before this call.
  if (roadEnds) AddRoadEnds(e, t, level.ground, theme, draw->bottom);
  return t;
}

// Returns the coins first, then the fuel, each in level order. The counter runs on from one loop
// to the next: after 3 coins the first can is "Fuel3". Empty lists give an empty result.
std::vector<GameObject*> TrackPickups(Engine& e, GameObject* parent, const LevelData& level, bool endless) {
  std::vector<GameObject*> out;
  int n = 0;
  for (Vec2 c : level.coins) {
    GameObject* coin = e.CreateObject("Coin" + std::to_string(n++), parent);
    coin->localPosition = {c.x, c.y, 0};
    coin->AddComponent<CoinAdd_Controller>()->score = TrackCoinScore(endless);
    out.push_back(coin);
    auto* col = coin->AddComponent<CircleCollider2D>();
    col->radius = 0.5f;
    col->isTrigger = true;
    auto* s = coin->AddComponent<SpriteRenderer>();
    s->sprite = "Coin";
    s->size = {0.9f, 0.9f};
    s->sortingOrder = 3;
  }
  for (Vec2 f : level.fuel) {
    GameObject* fuel = e.CreateObject("Fuel" + std::to_string(n++), parent);
    fuel->localPosition = {f.x, f.y, 0};
    auto* item = fuel->AddComponent<ScoreItem>();
    item->type = ScoreType::Fuel;
    // Copied from localPosition, so the position has to be set first.
    item->ItemPos = fuel->localPosition;
    auto* col = fuel->AddComponent<CircleCollider2D>();
    col->radius = 0.6f;
    col->isTrigger = true;
    auto* s = fuel->AddComponent<SpriteRenderer>();
    s->sprite = "Fuel";
    s->size = {1.1f, 1.1f};
    s->sortingOrder = 3;
    if (endless) fuel->AddComponent<EndlessItem_Handler>();
    out.push_back(fuel);
  }
  return out;
}

void TrackDecor(Engine& e, GameObject* parent, const LevelData& level, int map) {
  int n = 0;
  for (Vec2 b : level.bubbles) {
    GameObject* bubble = e.CreateObject("Bubble" + std::to_string(n++), parent);
    bubble->localPosition = {b.x, b.y, 0};
    bubble->AddComponent<Bubble_Blast>()->hit = BubbleBurst();
    auto* col = bubble->AddComponent<CircleCollider2D>();
    col->radius = 0.8f;
    col->isTrigger = true;
    auto* s = bubble->AddComponent<SpriteRenderer>();
    s->sprite = "Bubble";
    s->size = {1.6f, 1.6f};
    s->sortingOrder = 4;
  }
  std::size_t i = 0;
  for (Vec2 p : level.props) {
    GameObject* prop = e.CreateObject("Prop" + std::to_string(i), parent);
    // The picture is 1 high, so lifting its centre by 0.45 sinks its lower edge 0.05 below the
    // prop's point.
    prop->localPosition = {p.x, p.y + 0.45f, 0.5f};  // a little behind the cars
    auto* s = prop->AddComponent<SpriteRenderer>();
    s->sprite = PropSprite(map, i++);
    s->size = {1.0f, 1.0f};
    s->sortingLayer = "Near";
  }
}

namespace {

// Every map number outside 1 to 8 gets TerrianHandler9.
void BuildHandler(GameObject& root, int map) {
  Engine& e = root.engine();
  TerrianHandler* h = nullptr;
  switch (map) {
    case 1: h = root.AddComponent<TerrianHandler1>(); break;
    case 2: h = root.AddComponent<TerrianHandler2>(); break;
    case 3: h = root.AddComponent<TerrianHandler3>(); break;
    case 4: h = root.AddComponent<TerrianHandler4>(); break;
    case 5: h = root.AddComponent<TerrianHandler5>(); break;
    case 6: h = root.AddComponent<TerrianHandler6>(); break;
    case 7: h = root.AddComponent<TerrianHandler7>(); break;
    case 8: h = root.AddComponent<TerrianHandler8>(); break;
    default: h = root.AddComponent<TerrianHandler9>(); break;
  }
  for (int l = 0; l < 6; ++l) {
    const LevelData& level = Level(map, l);
    std::string n = std::to_string(l);
    GameObject* levelRoot = e.CreateObject("Level" + n, &root);
    TrackDecor(e, levelRoot, level, map);
    // The returned objects are dropped: they matter only to an endless road, which shows them
    // again.
    AddHazards(e, levelRoot, level);
    GameObject* terrain = TrackGround(e, &root, level, map, true);
    terrain->name = "Terrain" + n;
    GameObject* coins = e.CreateObject("Coins" + n, &root);
    TrackPickups(e, coins, level, false);
    // All three start switched off, so the six levels don't overlap when the root is built.
    for (GameObject* o : {levelRoot, terrain, coins}) o->SetActive(false);
    // The four lists grow together, so one index means the same level in each of them.
    h->Levels.emplace_back(levelRoot);
    h->terrianParts.emplace_back(terrain);
    h->coinspawner.emplace_back(coins);
    h->LevelDistance.push_back(level.targetDistance);
  }
}

// A long strip repeating its picture, at depth z: further layers look smaller and move slower.
void Layer(Engine& e, GameObject& root, const std::string& name, const std::string& sprite, float z, float height,
           float y, float width, const char* sortingLayer) {
  GameObject* o = e.CreateObject(name, &root);
  // Puts the left edge at x = -200 for any width: 2200 is centred on 900 and ends at 2000, 1700 is
  // centred on 650 and ends at 1500.
  o->localPosition = {width / 2 - 200, y, z};
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = sprite;
  float tileWidth = height * 4;  // strips are 4:1
  s->size = {width, height};
  // Repeats may be fractional, which keeps the picture's proportions: height 48 gives tiles 192
  // wide, so 2200 holds about 11.5 of them.
  s->tiling = {width / tileWidth, 1};
  s->sortingLayer = sortingLayer;
}

void BuildBackground(GameObject& root, int map) {
  Engine& e = root.engine();
  std::string key = MapKey(map);
  // The sky far behind, big enough to fill the view from anywhere on the track.
  GameObject* sky = e.CreateObject("Sky", &root);
  sky->localPosition = {600, 40, 400};
  WorldSky(e, sky, map, {3600, 700}, 3);
  Layer(e, root, "Far", "BG_" + key + "_Far", 60, 48, 6, 2200, "Far");
  Layer(e, root, "Near", "BG_" + key + "_Near", 22, 22, 2, 1700, "Near");
}

}  // namespace

void RegisterTrackResources(Engine& engine) {
  for (int m = 1; m <= 9; ++m) {
    // Maps count from 1 and the table from 0. The builder captures m by value, because it can run
    // after the loop has ended.
    engine.RegisterResource(kMapResources[static_cast<std::size_t>(m - 1)].handler, [m](GameObject& root) { BuildHandler(root, m); });
    engine.RegisterResource(kMapResources[static_cast<std::size_t>(m - 1)].background, [m](GameObject& root) { BuildBackground(root, m); });
  }
}

}  // namespace bb
