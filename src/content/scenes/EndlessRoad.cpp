/*
 * Builds an endless road as a ring of pieces laid end to end, then links each piece's triggers to
 * its neighbours. Building and linking are separate passes because a trigger needs objects from
 * the piece before or after its own. After that the trigger components do the work as the car
 * passes. The backdrop component runs apart from this, shifting picture layers as the camera
 * moves.
 */
#include "content/scenes/EndlessRoad.h"

#include <cmath>
#include <string>

#include "content/Hazards.h"
#include "content/TrackResources.h"
#include "content/art/ArtLibrary.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/SharedRoadEnds.h"
#include "game/driving/EndColliderHit_Controller.h"
#include "game/driving/Joint_Terrian.h"
#include "game/driving/StartColliderHit_Controller.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace bb {

namespace {

constexpr float kFirstStart = -40;  // the cars start near x = 0 on the first piece
constexpr float kGroundBottom = -60;  // as deep as the road's own fill

// x is measured from the piece's start. The box is 14 tall around a point 3 above the ground, so
// it reaches from 4 below to 10 above and a jumping car still meets it.
GameObject* Trigger(Engine& e, GameObject* parent, const std::string& name, const LevelData& d, float x) {
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {x, GroundHeightAt(d, x) + 3, 0};
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {1, 14};
  box->isTrigger = true;
  return o;
}

// The bank at the piece's start, shown while the piece behind is gone: the
// road's back end looks as a career road's ends do, and a car that rolls
// back climbs it a little and rolls forward again.
GameObject* BackBank(Engine& e, GameObject* parent, const LevelData& d, int map) {
  GameObject* o = AddRoadEnd(e, parent, d.ground.front(), -1, GroundThemeFor(map), kGroundBottom);
  o->SetActive(false);
  return o;
}

}  // namespace

EndlessRoad BuildEndlessRoad(Engine& e, int map) {
  EndlessRoad road;
  GameObject* root = e.CreateObject("EndlessRoad");
  const float length = EndlessSegmentLength();
  struct Piece {
    GameObject *start, *joint, *end, *endPoint;
    std::vector<GameObject*> shownAgain;
  };
  std::vector<Piece> pieces;
  for (int i = 0; i < kEndlessSegments; ++i) {
    const LevelData d = BuildEndlessSegment(map, i);
    GameObject* seg = e.CreateObject("Segment" + std::to_string(i), root);
    seg->localPosition = {kFirstStart + length * static_cast<float>(i), 0, 0};
    TrackGround(e, seg, d, map, false);
    Piece p;
    GameObject* items = e.CreateObject("Pickups", seg);
    p.shownAgain = TrackPickups(e, items, d, true);
    GameObject* decor = e.CreateObject("Decor", seg);
    TrackDecor(e, decor, d, map);
    // Hazards join the pickups here, so the joint trigger of the piece before brings back both.
    for (GameObject* o : AddHazards(e, decor, d)) p.shownAgain.push_back(o);
    // The three triggers lie in driving order, at 10, length / 2 and length - 30, as long as a
    // piece is longer than 60.
    p.start = Trigger(e, seg, "StartTrigger", d, 10);
    p.joint = Trigger(e, seg, "JointTrigger", d, length / 2);
    p.end = Trigger(e, seg, "EndTrigger", d, length - 30);
    p.endPoint = e.CreateObject("EndPoint", seg);
    p.endPoint->localPosition = {length, d.ground.back().y, 0};
    road.walls.push_back(BackBank(e, seg, d, map));
    road.segments.push_back(seg);
    pieces.push_back(std::move(p));
  }
  const std::size_t n = pieces.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from wrapping: with three pieces, piece
    // 0 has prev 2 and next 1.
    const std::size_t next = (i + 1) % n, prev = (i + n - 1) % n;
    auto* start = pieces[i].start->AddComponent<StartColliderHit_Controller>();
    start->Terrian = road.segments[prev];
    start->BackCollider = road.walls[i];
    start->jointCollider = pieces[i].joint;
    auto* joint = pieces[i].joint->AddComponent<Joint_Terrian>();
    joint->terrian = road.segments[next];
    joint->StartCollider = road.walls[next];
    joint->myEndPoint = pieces[i].endPoint;
    for (GameObject* o : pieces[next].shownAgain) joint->ObjectHolder.emplace_back(o);
    pieces[i].end->AddComponent<EndColliderHit_Controller>()->Terrian = road.segments[next];
  }
  // The first two pieces lie ready; the bank behind the start stands.
  for (std::size_t i = 2; i < n; ++i) road.segments[i]->SetActive(false);
  // The car starts past the first start trigger (world x = -40 + 10 = -30), so this bank has to be
  // shown by hand.
  road.walls[0]->SetActive(true);
  return road;
}

void EndlessBackdrop::LateUpdate() {
  Camera* camera = MainCamera(engine());
  if (!camera) return;
  const float camX = camera->gameObject()->position().x;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    GameObject* layer = gameObject()->GetChild(i);
    auto* s = layer ? layer->GetComponent<SpriteRenderer>() : nullptr;
    // Tiling of zero or less gives no tile width to divide by.
    if (!s || s->tiling.x <= 0) continue;
    const float tile = s->size.x / s->tiling.x;
    const float off = layer->position().x - camX;
    if (std::fabs(off) <= tile) continue;
    // With tiles 20 wide, a layer 25 ahead rounds to one tile and ends 5 ahead. The shift is a
    // world distance put on a local position, which needs parents without scale or rotation.
    const float tiles = std::round(off / tile);
    Vec3 p = layer->localPosition;
    p.x -= tiles * tile;
    layer->localPosition = p;
  }
}

}  // namespace bb
