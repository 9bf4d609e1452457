// The mini-game hub: a big picture card per game and one for the endless drive.
#include <string>

#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/scenes/SharedButtons.h"
#include "content/scenes/SharedCoins.h"
#include "content/scenes/SharedSceneCores.h"
#include "content/scenes/SharedSkies.h"
#include "game/audio/Sound_Effect.h"
#include "game/minigames/Mini_Game_Controller.h"
#include "platform/Animation.h"

namespace bb {

using ui::At;

void BuildMiniGames(Engine& e) {
  BuildMiniGameCore(e, Color::Hex(0x8fd8ff));
  GameObject* canvas = ui::Canvas(e, "Canvas");
  ScreenSky(e, canvas, "Sky", 2);

  // Starting a game goes through this controller, which holds the scene names, so a card passes on
  // nothing but its slot number.
  GameObject* hubObject = e.CreateObject("MiniGameController");
  auto* hub = hubObject->AddComponent<Mini_Game_Controller>();
  // Slot 5 has no game; slot 6's own entry is replaced by the map screen.
  hub->MiniGameSceneString = {"Balloon_Pop", "Claw_Machine", "Puzzle_Track", "Coloring_Selection", "", "Map_Selection"};
  Ref<Mini_Game_Controller> h = hub;

  struct Card {
    int slot;
    const char* picture;
    Vec2 at;
  };
  // Slots count from 1 in the order of the scene list, so slot 3 is Puzzle_Track; 5 is left out
  // here. Positions are offsets from the canvas centre, with the lower two cards sitting under the
  // gaps of the upper three.
  const Card cards[] = {{1, "Hub_Balloon", {-540, 130}}, {2, "Hub_Claw", {0, 130}},      {3, "Hub_Puzzle", {540, 130}},
                        {4, "Hub_Colouring", {-280, -290}}, {6, "Hub_Endless", {280, -290}}};
  for (const Card& c : cards) {
    // The press handler keeps its own copy of the number, because `c` refers to a local array that
    // is gone by the time a card is pressed.
    const int slot = c.slot;
    Button* b = ui::PictureButton(e, canvas, "MiniGame" + std::to_string(slot), c.picture, At(0.5f, 0.5f, c.at.x, c.at.y, 460, 380), [h, slot] {
      if (Sound_Effect::instance) Sound_Effect::instance->Click_SoundPlay();
      if (h) h->OnClickMiniGamePlay(slot);
    });
    auto* bob = b->gameObject()->AddComponent<SimpleAnimation>();
    bob->kind = AnimationKind::Bob;
    bob->amount = 8;
    // Speeds run from 0.47 for slot 1 to 0.82 for slot 6, so the cards drift out of step.
    bob->speed = 0.4f + 0.07f * static_cast<float>(slot);
  }
  BackButton(e, canvas, "Main_Page");
  WalletBox(e, canvas);
}

}  // namespace bb
