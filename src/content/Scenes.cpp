/*
 * Gives the engine a name and a builder function for each scene, then registers the track
 * resources that are loaded by path. No scene is built here; the engine gets the builders to call
 * when it needs them. The order of the calls is the build order, so a new scene put in the middle
 * shifts the index of those after it.
 */
#include "content/Scenes.h"

#include "content/TrackResources.h"
#include "platform/Engine.h"

namespace bb {

void RegisterScenes(Engine& engine) {
  engine.RegisterScene("Splash", BuildSplash);      // build index 0: the first screen
  engine.RegisterScene("GamePlay", BuildGamePlay);  // the career races, all nine maps
  engine.RegisterScene("GamePlayTest", BuildGamePlayTest);
  // The endless drives, one per map.
  engine.RegisterScene("Endless_City", [](Engine& e) { BuildEndless(e, 1); });
  // BuildEndless needs a map number besides the engine, so a small lambda fixes it. Names and
  // numbers must agree with EndlessSceneName, which gives the scene name for a map.
  engine.RegisterScene("Endless_Candy", [](Engine& e) { BuildEndless(e, 2); });
  engine.RegisterScene("Endless_Beach", [](Engine& e) { BuildEndless(e, 3); });
  engine.RegisterScene("Endless_Country", [](Engine& e) { BuildEndless(e, 4); });
  engine.RegisterScene("Endless_Forest", [](Engine& e) { BuildEndless(e, 5); });
  engine.RegisterScene("Endless_IceCream", [](Engine& e) { BuildEndless(e, 6); });
  engine.RegisterScene("Endless_Mountain", [](Engine& e) { BuildEndless(e, 7); });
  engine.RegisterScene("Endless_Racing", [](Engine& e) { BuildEndless(e, 8); });
  engine.RegisterScene("Endless_Snow", [](Engine& e) { BuildEndless(e, 9); });
  engine.RegisterScene("MiniGames", BuildMiniGames);
  engine.RegisterScene("Balloon_Pop", BuildBalloonPop);
  engine.RegisterScene("Puzzle_Track", BuildPuzzleTrack);
  engine.RegisterScene("Claw_Machine", BuildClawMachine);
  engine.RegisterScene("Coloring_Selection", BuildColoringSelection);
  engine.RegisterScene("Coloring_Paint", BuildColoringPaint);
  engine.RegisterScene("Loading", BuildLoading);
  engine.RegisterScene("Main_Page", BuildMainPage);
  engine.RegisterScene("Car_Selection", BuildCarSelection);
  engine.RegisterScene("Map_Selection", BuildMapSelection);
  engine.RegisterScene("Level_Selection", BuildLevelSelection);
  RegisterTrackResources(engine);
}

}  // namespace bb
