// The hazards a map puts on its roads: falling stones and a landslide in the
// mountains, rolling logs and wheels, parked cars to smash, crates, candy
// blocks and sparkles. More of them on later levels; none sits on a steep
// slope, so a car with the gas held always gets past.
#pragma once

#include <vector>

#include "content/levels/LevelTable.h"
#include "platform/Component.h"

namespace bb {

class Stone_Controller;

enum class HazardKind { Stones, Landslide, Rolling, ParkedCar, Crate, Block, Sparkle };

struct HazardSpot {
  HazardKind kind;
  float x;
};

// Where the hazards of a level or an endless piece of road go, left to right.
std::vector<HazardSpot> PlanHazards(const LevelData& level);

// Builds the planned hazards under `parent` and returns the objects that an
// endless road shows again each time it comes round (crates, blocks, cars).
std::vector<GameObject*> AddHazards(Engine& e, GameObject* parent, const LevelData& level);

// Lets stones fall only while a car is close to the spawn point, so that
// a road keeps a handful of stones at most.
class StoneSwitch : public Component {
 public:
  Ref<Stone_Controller> spawner;
  float before = 40;  // how far ahead of the point a car switches it on
  float after = 6;    // and how far past it
  void Update() override;
};

// Starts the landslide's shake when the player's car drives in.
class LandslideStart : public Component {
 public:
  void OnTriggerEnter(Collider2D& other) override;

 private:
  bool started_ = false;
};

}  // namespace bb
