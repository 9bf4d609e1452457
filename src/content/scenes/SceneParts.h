// Pieces every driving scene has: the camera, the click-sound object and the
// gameplay manager with its sounds.
#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace bb {

class AudioSource;
class Button;
class GameManager;
class NotYetAnswer;
class Image;
class ParentalGate;
class Sound_Effect;
class SpriteRenderer;
struct GroundTheme;
class UiBgSound_Controll;

struct SceneCore {
  GameObject* camera = nullptr;
  GameManager* manager = nullptr;
  AudioSource* coinSound = nullptr;
};
SceneCore BuildSceneCore(Engine& e);

// The "not yet" answer of a picture that looks like a button but cannot act
// yet: pressed, `wobble` (the target itself when null) shakes with a boing
// and `why` hops. The target takes presses from then on.
NotYetAnswer* AnswerNotYet(Engine& e, GameObject* target, GameObject* wobble = nullptr, GameObject* why = nullptr);

// The save-warning picture over every screen (kept across scene loads),
// shown only while progress cannot be saved.
GameObject* AddSaveWarning(Engine& e);
// The grown-ups' screen-time limit and its rest picture over every screen
// (kept across scene loads), hidden until the day's time is up.
GameObject* AddRestCover(Engine& e);

// A bank rising from the end of a road so that no car drives or rolls off
// the world: `edge` is the road's end point and `outwards` -1 for its left
// end, +1 for its right. The points run left to right like the road's.
std::vector<Vec2> RoadEndBank(Vec2 edge, int outwards);
// The bank as ground (tagged "Ground", drawn in the road's colours, filled
// down to `bottom`) on a new child of `parent`.
GameObject* AddRoadEnd(Engine& e, GameObject* parent, Vec2 edge, int outwards, const GroundTheme& theme,
                       float bottom = -60);
// Both ends of a road given by its top edge.
void AddRoadEnds(Engine& e, GameObject* parent, const std::vector<Vec2>& road, const GroundTheme& theme,
                 float bottom = -60);

// A sound source on a new child object.
AudioSource* AddSound(Engine& e, GameObject* parent, const std::string& name, const std::string& clip, bool loop = false);

// A map's sky (SkyThemeFor): a gradient with its sun, clouds and twinkles
// as small sprites on child objects, at the depth and size of `sky`'s own
// transform and `size` (world units). The picture's frame repeats `tiles`
// times across; the sprite keeps `tiling` {tiles, 1}, so a backdrop shifted
// by whole tiles looks the same. Colours are multiplied by `tint`.
SpriteRenderer* WorldSky(Engine& e, GameObject* sky, int map, Vec2 size, int tiles = 1, Color tint = Color::White());
// The same on a user interface: an element filling 1920x1080 at the middle
// of `parent`, the pieces on its children.
Image* ScreenSky(Engine& e, GameObject* parent, const std::string& name, int map);

// Menu furniture shared by the menu screens.
// The click-sound object "Sound_Manager".
Sound_Effect* AddClickSounds(Engine& e);
// The menu music: UiBgSound_Controll on its own looping source.
UiBgSound_Controll* AddMenuMusic(Engine& e);
// A back button (top left) that loads `scene` (Back_ToMainPage) and answers the back key.
Button* ScreenBackButton(Engine& e, GameObject* canvas, const std::string& scene, bool adPlay = false);
// A home button (top left, beside the back button's place) that restarts the start-up path (BackHome).
Button* HomeButton(Engine& e, GameObject* canvas);
// The parental gate, hidden until asked; put it on the topmost canvas.
ParentalGate* BuildParentalGate(Engine& e, GameObject* canvas);

// Pieces every menu screen has: the camera, the click-sound object, the
// menu music, the advert door and the sky of map `skyMap` behind the
// screen's canvas (returned).
GameObject* BuildMenuCore(Engine& e, int skyMap);

// The loading overlay of the menu screens (hidden until shown): the player's
// car drives along a road while a bar fills over `seconds`; with a scene
// named, it is loaded once the bar is full.
GameObject* BuildLoadingOverlay(Engine& e, GameObject* canvas, const std::string& name, double seconds,
                                const std::string& scene = {});

}  // namespace bb
