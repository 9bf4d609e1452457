// The colouring game's first screen: six pictures to choose from; the chosen
// one opens on the painting screen.
#include <string>

#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/art/MiniGameArt.h"
#include "content/scenes/SharedButtons.h"
#include "content/scenes/SharedSceneCores.h"
#include "content/scenes/SharedSkies.h"
#include "game/minigames/Coloring_Selection.h"
#include "platform/Animation.h"

namespace bb {

using ui::At;

// Lays the pictures out in a grid of three columns and turns a tap into a choice followed by a
// scene change. The painting screen reads Coloring_Selection::TextureValue while it is being
// built, so the choice is reported before the load is requested.
void BuildColoringSelection(Engine& e) {
  BuildMiniGameCore(e, Color::Hex(0xe8ddff));
  GameObject* canvas = ui::Canvas(e, "Canvas");
  ScreenSky(e, canvas, "Sky", 6);
  GameObject* selectionObject = e.CreateObject("ColoringSelection");
  auto* selection = selectionObject->AddComponent<Coloring_Selection>();
  Ref<Coloring_Selection> sel = selection;
  Engine* engine = &e;
  const int count = art::ColouringPictureCount();
  // Numbers start at 1, the lowest picture number the painting screen accepts.
  for (int p = 1; p <= count; ++p) {
    const int col = (p - 1) % 3, row = (p - 1) / 3;
    // Picture 5 is column 1, row 1, so it sits at x 0, y -225. A seventh picture would open a
    // third row at y -665.
    const Vec2 at{-470.0f + 470.0f * static_cast<float>(col), 215.0f - 440.0f * static_cast<float>(row)};
    Button* b = ui::PictureButton(e, canvas, "Picture" + std::to_string(p), "Colour_" + std::to_string(p) + "_Thumb",
                                  At(0.5f, 0.5f, at.x, at.y, 400, 400), [sel, engine, p] {
                                    if (sel) sel->OnChechColoring(p);
                                    engine->LoadScene("Coloring_Paint");
                                  });
    auto* bob = b->gameObject()->AddComponent<SimpleAnimation>();
    bob->kind = AnimationKind::Bob;
    bob->amount = 6;
    // Speeds run from 0.40 for picture 1 upwards in steps of 0.05, so the pictures drift out of
    // step instead of bobbing as one.
    bob->speed = 0.35f + 0.05f * static_cast<float>(p);
  }
  selection->back = BackButton(e, canvas, "MiniGames");
}

}  // namespace bb
