// The car puzzle: three cars along the road at the bottom, their silhouettes
// above; drag each car onto its own shadow. Hearts at the top, stars and ten
// coins for the finished board.
#include <string>

#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/art/MiniGameArt.h"
#include "content/scenes/SharedButtons.h"
#include "content/scenes/SharedCoins.h"
#include "content/scenes/SharedPadPointer.h"
#include "content/scenes/SharedSceneCores.h"
#include "content/scenes/SharedSkies.h"
#include "content/scenes/SharedSounds.h"
#include "game/audio/Sound_Effect.h"
#include "game/minigames/Puzzle_Controller.h"
#include "game/minigames/Replace_Car.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Particles.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"
#include "platform/Sprite.h"
#include "platform/TweenShortcuts.h"

namespace bb {

using ui::At;

namespace {

constexpr int kCarLayer = 8;  // cars pass over each other without counting as drops
// Shared by both rows, so car slot i starts straight below shadow slot i.
constexpr float kSlotX[3] = {-7.2f, 0, 7.2f};

struct Board {
  GameObject* gameOver = nullptr;
  GameObject* complete = nullptr;
  std::vector<GameObject*> stars;
};

// A result panel over a dimmed screen, with restart and home buttons.
GameObject* ResultPanel(Engine& e, GameObject* canvas, const std::string& name, Puzzle_Controller* pc) {
  // The dimmer is what callers get and switch on or off; the panel must stay its first child,
  // because BuildPuzzleTrack reaches it with GetChild(0) to add hearts, stars and the reward.
  GameObject* dim = ui::Fill(e, canvas, name, Color{0.1f, 0.1f, 0.2f, 0.55f});
  Image* panel = ui::Picture(e, dim, name + "Panel", "Panel", At(0.5f, 0.5f, 0, 0, 960, 720));
  panel->type = ImageType::Sliced;
  panel->preserveAspect = false;
  auto* pop = panel->gameObject()->AddComponent<TweenAnimation>();
  pop->kind = PreparedTween::Scale;
  pop->from = {0.3f, 0.3f, 1};
  pop->to = {1, 1, 1};
  pop->duration = 0.5f;
  Ref<Puzzle_Controller> p = pc;
  // Captured as a pointer, since capturing `e` by value would copy the engine itself. The engine
  // therefore has to outlive the button.
  Engine* engine = &e;
  ui::PictureButton(e, panel->gameObject(), name + "Restart", "Icon_Retry", At(0.5f, 0.5f, -170, -230, 240, 240), [p] {
    if (Sound_Effect::instance) Sound_Effect::instance->Click_SoundPlay();
    if (p) p->OnClickRestart();
  });
  ui::PictureButton(e, panel->gameObject(), name + "Home", "Icon_Back", At(0.5f, 0.5f, 170, -230, 240, 240),
                    [engine] { engine->LoadScene("MiniGames"); });
  dim->SetActive(false);
  return dim;
}

}  // namespace

// The controller is made early and its lists are filled while the pieces are built. Position in a
// list is what ties things together: entry i of car_Image and of shadow_Image belongs to column i,
// and hearts and stars go in from left to right.
void BuildPuzzleTrack(Engine& e) {
  BuildMiniGameCore(e, Color::Hex(0x9fe3ff));
  WorldBackdrop(e, 4);
  e.physics().IgnoreLayerCollision(kCarLayer, kCarLayer);

  GameObject* road = e.CreateObject("Road");
  road->localPosition = {0, -5.2f, 0};
  auto* roadSprite = road->AddComponent<SpriteRenderer>();
  roadSprite->sprite = "Puzzle_Road";
  roadSprite->size = {26, 4.2f};
  roadSprite->sortingLayer = "Far";

  GameObject* controllerObject = e.CreateObject("PuzzleController");
  auto* pc = controllerObject->AddComponent<Puzzle_Controller>();
  // Both pictures are pushed in the same pass, so one index gives a car and its own silhouette.
  // Filling the lists in different orders would break the pairing.
  for (int car : art::PuzzleCars()) {
    pc->car.push_back(art::PuzzleCarPicture(car));
    pc->shadow.push_back(art::PuzzleShadowPicture(car));
  }
  pc->pixelsPerUnit = 64;
  pc->correct = AddSound(e, controllerObject, "Correct", "purchase");
  pc->wrong = AddSound(e, controllerObject, "Wrong", "boing");

  for (int i = 0; i < 3; ++i) {
    // Silhouette slots above, each with a pop when it is filled.
    GameObject* shadowSlot = e.CreateObject("Shadow" + std::to_string(i + 1));
    shadowSlot->localPosition = {kSlotX[i], 1.6f, 0};
    auto* ss = shadowSlot->AddComponent<SpriteRenderer>();
    ss->sortingLayer = "Near";
    auto* sbox = shadowSlot->AddComponent<BoxCollider2D>();
    sbox->size = {2.6f, 1.6f};
    sbox->isTrigger = true;
    auto* fill = shadowSlot->AddComponent<TweenAnimation>();
    fill->kind = PreparedTween::Scale;
    fill->from = {1.3f, 1.3f, 1};
    fill->to = {1, 1, 1};
    fill->duration = 0.5f;
    // Unlike the result panels' tween, this one waits to be played; otherwise the three slots
    // would pop as the scene opens.
    fill->autoPlay = false;
    pc->shadow_Image.emplace_back(ss);

    // Draggable cars on the road.
    GameObject* carSlot = e.CreateObject("Car" + std::to_string(i + 1));
    carSlot->layer = kCarLayer;
    carSlot->localPosition = {kSlotX[i], -4.2f, -0.2f};
    auto* cs = carSlot->AddComponent<SpriteRenderer>();
    cs->sortingLayer = "Front";
    auto* body = carSlot->AddComponent<Rigidbody2D>();
    // The road is only a picture and the car's box is a trigger, so nothing would hold the car up.
    // Without gravity it stays where it is put.
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    auto* cbox = carSlot->AddComponent<BoxCollider2D>();
    // With the silhouette's 2.6 x 1.6 box, an unscaled car overlaps once the centres are within
    // 3.1 across and 2.0 up. Slots lie 7.2 apart, so a car cannot touch two silhouettes at once,
    // and its starting place, 5.8 below, touches none. Check these sums when changing a size or a
    // position.
    cbox->size = {3.6f, 2.4f};
    cbox->isTrigger = true;
    auto* rc = carSlot->AddComponent<Replace_Car>();
    rc->screenPoint = {0, 0, 15};  // the camera's distance to the play plane
    Ref<Replace_Car> car = rc;
    // Picking up and letting go set fixed scales instead of multiplying the current one, so
    // repeated grabs cannot make a car grow.
    rc->ActionDownEvent.Subscribe([car] {
      if (Sound_Effect::instance) Sound_Effect::instance->Drag_SoundPlay();
      if (car) car->gameObject()->localScale = {1.12f, 1.12f, 1};
    });
    rc->ActionUpEvent.Subscribe([car] {
      if (car) car->gameObject()->localScale = {1, 1, 1};
    });
    pc->car_Image.emplace_back(cs);
  }

  GameObject* canvas = ui::Canvas(e, "Canvas", 10);
  GameObject* hearts = ui::Group(e, canvas, "Hearts", At(0.5f, 1, 0, -95, 560, 150));
  for (int i = 0; i < 3; ++i) {
    Image* heart = ui::Picture(e, hearts, "Heart" + std::to_string(i + 1), "Icon_Heart",
                               At(0.5f, 0.5f, -170.0f + 170.0f * static_cast<float>(i), 0, 140, 140));
    // Presses pass through the hearts to whatever lies behind them.
    heart->raycastTarget = false;
    pc->Heart.emplace_back(heart->gameObject());
  }
  BackButton(e, canvas, "MiniGames");
  WalletBox(e, canvas);

  pc->Gameover = ResultPanel(e, canvas, "Gameover", pc);
  // The lost-game picture is the ordinary heart icon tinted grey. It goes on the panel inside the
  // dimmer, so it shows and hides with it.
  ui::Picture(e, pc->Gameover->GetChild(0), "BrokenHeart", "Icon_Heart", At(0.5f, 0.5f, 0, 110, 260, 260), Color::Hex(0x9aa0aa));
  pc->levelComplete = ResultPanel(e, canvas, "levelComplete", pc);
  GameObject* panel = pc->levelComplete->GetChild(0);
  for (int i = 0; i < 3; ++i) {
    // The stars stand at x -230, 0 and 230, the middle one 30 higher, which makes a shallow arch.
    const Vec2 at{-230.0f + 230.0f * static_cast<float>(i), i == 1 ? 150.0f : 120.0f};
    ui::Picture(e, panel, "StarSlot" + std::to_string(i + 1), "Star_Empty", At(0.5f, 0.5f, at.x, at.y, 200, 200));
    // The full star is added after its empty slot at the same place, so it covers the slot once
    // switched on; until then the empty one shows.
    Image* star = ui::Picture(e, panel, "Star" + std::to_string(i + 1), "Star", At(0.5f, 0.5f, at.x, at.y, 200, 200));
    auto* pop = star->gameObject()->AddComponent<SimpleAnimation>();
    pop->kind = AnimationKind::PopIn;
    star->gameObject()->SetActive(false);
    pc->Star.emplace_back(star->gameObject());
  }
  GameObject* reward = ui::Group(e, panel, "Reward", At(0.5f, 0.5f, 0, -40, 400, 120));
  ui::Picture(e, reward, "RewardCoin", "Icon_Coin", At(0.5f, 0.5f, -70, 0, 110, 110));
  // The amount is fixed text, not read from the controller, so a change to the reward has to be
  // made here as well.
  ui::Label(e, reward, "RewardText", "+10", At(0.5f, 0.5f, 70, 0, 180, 100), 80, Color::Hex(0xffe066));
  auto* confetti = panel->AddComponent<ParticleSystem>();
  confetti->loop = false;
  confetti->burstCount = 80;
  confetti->randomColors = true;
  confetti->spread = 360;
  confetti->startSpeed = 7;
  // The source sits under a result panel that is already hidden, so playOnAwake ties the fanfare
  // to the panel being shown, not to the scene being opened.
  AddSound(e, panel, "Fanfare", "fanfare")->playOnAwake = true;
  AddPadPointer(e);
}

}  // namespace bb
