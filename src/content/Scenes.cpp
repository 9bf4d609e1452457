#include "content/Scenes.h"

#include "content/TrackResources.h"
#include "platform/Engine.h"

namespace bb {

void RegisterScenes(Engine& engine) {
  engine.RegisterScene("Splash", BuildSplash);      // build index 0: the first screen
  engine.RegisterScene("GamePlay", BuildGamePlay);  // the career races, all nine maps
  engine.RegisterScene("GamePlayTest", BuildGamePlayTest);
  engine.RegisterScene("MiniGames", BuildMiniGames);
  engine.RegisterScene("Balloon_Pop", BuildBalloonPop);
  engine.RegisterScene("Puzzle_Track", BuildPuzzleTrack);
  engine.RegisterScene("Claw_Machine", BuildClawMachine);
  engine.RegisterScene("Coloring_Selection", BuildColoringSelection);
  engine.RegisterScene("Coloring_Paint", BuildColoringPaint);
  engine.RegisterScene("Loading", BuildLoading);
  engine.RegisterScene("Main_Page", BuildMainPage);
  RegisterTrackResources(engine);
}

}  // namespace bb
