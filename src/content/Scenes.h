// The scenes of the game, registered in build order.
#pragma once

namespace bb {

class Engine;

void RegisterScenes(Engine& engine);

// Scene builders (one file each under scenes/).
void BuildSplash(Engine& engine);
void BuildGamePlay(Engine& engine);
void BuildGamePlayTest(Engine& engine);
// The endless drive of map 1..9, and its scene name ("Endless_City" ..).
void BuildEndless(Engine& engine, int map);
const char* EndlessSceneName(int map);
void BuildMiniGames(Engine& engine);
void BuildBalloonPop(Engine& engine);
void BuildPuzzleTrack(Engine& engine);
void BuildClawMachine(Engine& engine);
void BuildColoringSelection(Engine& engine);
void BuildColoringPaint(Engine& engine);
void BuildLoading(Engine& engine);
void BuildMainPage(Engine& engine);
void BuildCarSelection(Engine& engine);
void BuildMapSelection(Engine& engine);
void BuildLevelSelection(Engine& engine);

}  // namespace bb
