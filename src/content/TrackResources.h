// The game's resources loaded by path: each map's terrain handler (all six
// levels: ground, coins, fuel, bubbles, props) and gameplay background.
#pragma once

namespace bb {

class Engine;
void RegisterTrackResources(Engine& engine);

}  // namespace bb
