#include "content/scenes/SceneParts.h"

#include <algorithm>
#include <cmath>

#include "content/UiKit.h"
#include "content/art/ArtLibrary.h"
#include "game/app/Sound_Effect.h"
#include "game/driving/GameManager.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/save/SaveWarning.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Sprite.h"
#include "platform/Terrain.h"
#include "platform/Ui.h"

namespace bb {

AudioSource* AddSound(Engine& e, GameObject* parent, const std::string& name, const std::string& clip, bool loop) {
  GameObject* o = e.CreateObject(name, parent);
  auto* s = o->AddComponent<AudioSource>();
  s->clip = clip;
  s->loop = loop;
  return s;
}

GameObject* AddSaveWarning(Engine& e) {
  GameObject* canvas = ui::Canvas(e, "SaveWarning", 1000);
  // Top middle, small and out of the way of every button; taps pass through.
  Image* icon = ui::Picture(e, canvas, "SaveWarningIcon", "Icon_SaveWarning", ui::At(0.5f, 1, 0, -46, 72, 72));
  icon->raycastTarget = false;
  icon->gameObject()->SetActive(false);
  canvas->AddComponent<SaveWarning>()->icon = icon->gameObject();
  e.DontDestroyOnLoad(canvas);
  return canvas;
}

std::vector<Vec2> RoadEndBank(Vec2 edge, int outwards) {
  // The slope steepens from level to 50 degrees over the first 14 units and
  // keeps it up to 32 units above the road: a car reversing at full speed
  // climbs a third of it and rolls back.
  constexpr float kRamp = 14, kSteepest = 50, kHeight = 32;
  std::vector<Vec2> out{edge};
  float d = 0, y = edge.y;
  while (y < edge.y + kHeight) {
    d += 1;
    const float deg = kSteepest * std::min(1.0f, d / kRamp);
    y += std::tan(deg * kDeg2Rad);
    out.push_back({edge.x + static_cast<float>(outwards) * d, y});
  }
  if (outwards < 0) std::reverse(out.begin(), out.end());
  return out;
}

GameObject* AddRoadEnd(Engine& e, GameObject* parent, Vec2 edge, int outwards, const GroundTheme& theme, float bottom) {
  GameObject* bank = e.CreateObject(outwards < 0 ? "RoadStartBank" : "RoadEndBank", parent);
  bank->tag = "Ground";
  auto* draw = bank->AddComponent<TerrainRenderer>();
  draw->points = RoadEndBank(edge, outwards);
  draw->fill = theme.fill;
  draw->fillDark = theme.fillDark;
  draw->edge = theme.edge;
  draw->edgeHighlight = theme.edgeHighlight;
  draw->edgeWidth = theme.edgeWidth;
  draw->bottom = bottom;
  auto* chain = bank->AddComponent<ChainCollider2D>();
  chain->points = draw->points;
  chain->friction = theme.friction;
  return bank;
}

void AddRoadEnds(Engine& e, GameObject* parent, const std::vector<Vec2>& road, const GroundTheme& theme, float bottom) {
  if (road.size() < 2) return;
  AddRoadEnd(e, parent, road.front(), -1, theme, bottom);
  AddRoadEnd(e, parent, road.back(), +1, theme, bottom);
}

SceneCore BuildSceneCore(Engine& e) {
  SceneCore core;
  core.camera = e.CreateObject("Main Camera");
  core.camera->tag = "MainCamera";
  core.camera->localPosition = {0, 3, -15};
  auto* cam = core.camera->AddComponent<Camera>();
  cam->fieldOfView = 50;
  core.camera->AddComponent<SmoothFollow2D>();

  GameObject* sm = e.CreateObject("Sound_Manager");
  sm->AddComponent<AudioSource>();
  sm->AddComponent<Sound_Effect>()->Click_Sound = {"click"};

  GameObject* gmObject = e.CreateObject("GameManager");
  gmObject->tag = "GameManager";
  core.manager = gmObject->AddComponent<GameManager>();
  core.coinSound = AddSound(e, gmObject, "CoinSound", "coin");
  core.manager->coinSound = core.coinSound;
  core.manager->crowd = AddSound(e, gmObject, "Crowd", "cheer");
  return core;
}

}  // namespace bb
