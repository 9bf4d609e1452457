// The game's resources loaded by path: each map's terrain handler (all six
// levels: ground, coins, fuel, bubbles, props, hazards) and gameplay
// background; and the pieces of a road, shared with the endless drives.
#pragma once

#include <vector>

namespace bb {

class Engine;
class GameObject;
struct LevelData;

void RegisterTrackResources(Engine& engine);

// The ground of a road (tagged "Ground"), in the map's colours; with banks
// at both ends when `roadEnds`.
GameObject* TrackGround(Engine& e, GameObject* parent, const LevelData& level, int map, bool roadEnds);
// The road's coins (into the run's coins, worth less on an endless road) and
// fuel cans; returns them all.
std::vector<GameObject*> TrackPickups(Engine& e, GameObject* parent, const LevelData& level, bool endless);
// Drive-through bubbles and props.
void TrackDecor(Engine& e, GameObject* parent, const LevelData& level, int map);

}  // namespace bb
