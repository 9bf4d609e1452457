#include "content/Scenes.h"

#include <utility>

#include "content/TrackResources.h"
#include "game/audio/Sound_Setting.h"
#include "platform/Engine.h"

namespace bb {

void RegisterScenes(Engine& engine) {
  // Every screen starts at the volume the stored sound switch gives, whatever
  // the screen before left it at.
  auto add = [&engine](const char* name, Engine::SceneBuilder build) {
    engine.RegisterScene(name, [build = std::move(build)](Engine& e) {
      ApplyStoredSoundSwitch(e);
      build(e);
    });
  };
  add("Splash", BuildSplash);      // build index 0: the first screen
  add("GamePlay", BuildGamePlay);  // the career races, all nine maps
  add("GamePlayTest", BuildGamePlayTest);
  // The endless drives, one per map.
  add("Endless_City", [](Engine& e) { BuildEndless(e, 1); });
  add("Endless_Candy", [](Engine& e) { BuildEndless(e, 2); });
  add("Endless_Beach", [](Engine& e) { BuildEndless(e, 3); });
  add("Endless_Country", [](Engine& e) { BuildEndless(e, 4); });
  add("Endless_Forest", [](Engine& e) { BuildEndless(e, 5); });
  add("Endless_IceCream", [](Engine& e) { BuildEndless(e, 6); });
  add("Endless_Mountain", [](Engine& e) { BuildEndless(e, 7); });
  add("Endless_Racing", [](Engine& e) { BuildEndless(e, 8); });
  add("Endless_Snow", [](Engine& e) { BuildEndless(e, 9); });
  add("MiniGames", BuildMiniGames);
  add("Balloon_Pop", BuildBalloonPop);
  add("Puzzle_Track", BuildPuzzleTrack);
  add("Claw_Machine", BuildClawMachine);
  add("Coloring_Selection", BuildColoringSelection);
  add("Coloring_Paint", BuildColoringPaint);
  add("Loading", BuildLoading);
  add("Main_Page", BuildMainPage);
  add("Car_Selection", BuildCarSelection);
  add("Map_Selection", BuildMapSelection);
  add("Level_Selection", BuildLevelSelection);
  RegisterTrackResources(engine);
}

}  // namespace bb
