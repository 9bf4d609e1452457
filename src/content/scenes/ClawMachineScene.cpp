// The claw machine: germs drop into the glass box one by one; the child
// steers the claw with the two arrow buttons and presses the big red button
// to grab one and drop it in the prize chute on the left.
#include <algorithm>
#include <string>

#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/scenes/SharedButtons.h"
#include "content/scenes/SharedSceneCores.h"
#include "content/scenes/SharedSkies.h"
#include "content/scenes/SharedSounds.h"
#include "game/audio/Sound_Effect.h"
#include "game/effects/NotYetAnswer.h"
#include "game/minigames/Claw_Handler.h"
#include "game/minigames/Claw_TriggerController.h"
#include "game/minigames/CranEffect.h"
#include "game/minigames/Jerms_Enabled.h"
#include "game/minigames/Jerms_Handler.h"
#include "game/minigames/MainClaw_Controller.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Particles.h"
#include "platform/Rigidbody2D.h"
#include "platform/Sprite.h"

namespace bb {

using ui::At;

namespace {

// The rope's upper end is fixed at this height and the crane picture is centred 0.25 above it, so
// changing it moves both.
constexpr float kRailY = 2.55f;
// Serves both as the number of germs built and as the number of prizes that starts the
// celebration, so the two cannot drift apart. Germ sprites are named from Germ_0 to Germ_5, so a
// higher count needs more pictures.
constexpr int kGerms = 6;

// What the machine's author adds around the components: the rope, the motor
// and claw sounds, the arrow keys and the cheer when the box is empty.
class ClawMachineGlue : public Component {
 public:
  Ref<GameObject> rope, prizes, celebrate;
  Ref<AudioSource> motor, drop, cheer;
  Ref<Claw_Handler> leftHandler, rightHandler;

  // Works by comparing the claw's position and isTrigger with the values kept from the previous
  // frame. Without a controller or claw it returns before touching last_ and wasDropping_, so the
  // comparison later resumes from the last frame that had both.
  void LateUpdate() override {
    MainClaw_Controller* m = MainClaw_Controller::instance.get();
    if (!m || !m->Claw) return;
    const Vec3 head = m->Claw->position();
    if (rope) {
      // From the rail down to the top of the claw's head.
      const float top = kRailY, bottom = head.y + 0.5f;
      // The head is 1 unit tall, hence the 0.5 from its centre to its top. With the head at y 0.55
      // the rope ends at 1.05, so it is 1.5 long and centred at 1.8.
      rope->SetPosition({head.x, (top + bottom) / 2, 0.05f});
      // The floor of 0.1 keeps the height positive when the head comes up to the rail or above it.
      if (auto* s = rope->GetComponent<SpriteRenderer>()) s->size = {0.25f, std::max(0.1f, top - bottom)};
    }
    const bool moving = head.x != last_.x || head.y != last_.y;
    if (motor) {
      // The isPlaying test stops the sound from restarting on every frame of a long move.
      if (moving && !motor->isPlaying()) motor->Play();
      if (!moving && motor->isPlaying()) motor->Stop();
    }
    // Fires on the change of isTrigger from false to true, so one drop gives one whoosh however
    // long the flag stays set.
    if (m->isTrigger && !wasDropping_ && drop) drop->Play();
    wasDropping_ = m->isTrigger;
    last_ = head;
    // Counts children of prizes, the same object the grabber receives as germshandler. The
    // activeSelf test makes this run once, since the celebration is then showing.
    if (prizes && celebrate && !celebrate->activeSelf() && prizes->childCount() >= kGerms) {
      celebrate->SetActive(true);
      if (cheer) cheer->Play();
    }
  }

  void Update() override {
    // The arrow keys and a pad hold the steering buttons; Space, Enter or the pad's A drops.
    Input& in = engine().input();
    Key(in, InputKey::Left, leftHandler, leftHeld_);
    Key(in, InputKey::Right, rightHandler, rightHeld_);
    MainClaw_Controller* m = MainClaw_Controller::instance.get();
    const bool dropKey = in.GetKeyDown(InputKey::Space) || in.GetKeyDown(InputKey::Enter) || in.GetKeyDown(InputKey::PadA);
    if (m && dropKey && m->clawbtn && m->clawbtn->activeInHierarchy())
      if (auto* b = m->clawbtn->GetComponent<Button>(); b && b->interactable) b->Click();
  }

 private:
  // Turns a key into a press and release of the on-screen button. A press needs an active button,
  // but the release does not, so a button hidden while the key is down still gets its Released
  // call. The held flag limits Released to presses that began here, leaving a finger's hold on the
  // button alone.
  static void Key(Input& in, InputKey key, const Ref<Claw_Handler>& h, bool& held) {
    if (!h) return;
    if (in.GetKeyDown(key) && h->gameObject()->activeInHierarchy()) {
      held = true;
      h->Pressed();
    } else if (held && !in.GetKey(key)) {
      held = false;
      h->Released();
    }
  }
  Vec3 last_;
  bool wasDropping_ = false;
  bool leftHeld_ = false, rightHeld_ = false;
};

// Makes an unseen, unmoving wall or floor; the position is its centre and the size its full
// extent. PitFloor at y -5.25 with height 0.5 therefore has its surface at -5.0.
GameObject* Solid(Engine& e, const char* name, Vec2 at, Vec2 size) {
  GameObject* o = e.CreateObject(name);
  o->localPosition = {at.x, at.y, 0};
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->friction = 0.8f;
  return o;
}

// Returns the pivot, not the picture: the picture hangs off-centre below it, so turning the pivot
// swings the finger about its hinge. side is -1 for left and 1 for right, and mirrors the offsets
// as well as the sprite.
GameObject* Finger(Engine& e, GameObject* head, const char* name, float side) {
  GameObject* pivot = e.CreateObject(name, head);
  pivot->localPosition = {0.32f * side, -0.3f, -0.01f};
  GameObject* picture = e.CreateObject(std::string(name) + "Picture", pivot);
  picture->localPosition = {0.22f * side, -0.62f, 0};
  auto* s = picture->AddComponent<SpriteRenderer>();
  s->sprite = "Claw_Finger";
  s->size = {0.85f, 1.4f};
  s->flipX = side > 0;
  s->sortingLayer = "Front";
  return pivot;
}

}  // namespace

void BuildClawMachine(Engine& e) {
  BuildMiniGameCore(e, Color::Hex(0xffd6ea));
  WorldBackdrop(e, 2);
  GameObject* cabinet = e.CreateObject("Cabinet");
  cabinet->localPosition = {0, -1.0f, 0.5f};
  auto* cab = cabinet->AddComponent<SpriteRenderer>();
  cab->sprite = "Claw_Cabinet";
  cab->size = {14.2f, 10.65f};
  cab->sortingLayer = "Far";

  // The glass box: the germ pit on the right, the prize chute on the left.
  Solid(e, "PitFloor", {3.15f, -5.25f}, {5.5f, 0.5f});
  Solid(e, "PitWall", {0.25f, -3.9f}, {0.3f, 3.2f});
  Solid(e, "GlassRight", {6.2f, -1}, {0.4f, 10});
  Solid(e, "ChuteFloor", {-2.65f, -4.15f}, {5.6f, 0.4f});
  Solid(e, "GlassLeft", {-5.7f, -1}, {0.4f, 10});
  GameObject* prizes = e.CreateObject("Prizes");
  prizes->localPosition = {0, 0, 0};

  GameObject* crane = e.CreateObject("Crane");
  crane->localPosition = {0, kRailY + 0.25f, 0.1f};
  auto* cs = crane->AddComponent<SpriteRenderer>();
  cs->sprite = "Claw_Crane";
  cs->size = {12.4f, 1.55f};
  cs->sortingLayer = "Near";
  crane->AddComponent<CranEffect>();

  // The claw moves in the machine's space (1 unit of it is 4 of the world).
  GameObject* machine = e.CreateObject("ClawMachine");
  machine->localPosition = {0, -4.6f, 0};
  machine->localScale = {4, 4, 1};
  GameObject* claw = e.CreateObject("Claw", machine);
  claw->localPosition = {-1.0f, MainClaw_Controller::kHangY, -0.1f};
  claw->localScale = {0.25f, 0.25f, 1};
  auto* head = claw->AddComponent<SpriteRenderer>();
  head->sprite = "Claw_Head";
  head->size = {1.25f, 1.0f};
  head->sortingLayer = "Front";
  head->sortingOrder = 2;
  GameObject* left = Finger(e, claw, "Lefthandle", -1);
  GameObject* right = Finger(e, claw, "righthandle", 1);
  GameObject* grabber = e.CreateObject("Grabber", claw);
  grabber->localPosition = {0, -1.05f, 0};
  auto* grab = grabber->AddComponent<BoxCollider2D>();
  grab->size = {1.1f, 0.7f};
  grab->isTrigger = true;
  auto* trigger = grabber->AddComponent<Claw_TriggerController>();
  trigger->Lefthandle = left;
  trigger->righthandle = right;
  trigger->germshandler = prizes;
  // Six places in two rows on the chute floor, low enough that the claw passes over them.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      trigger->prizePlaces.push_back({-4.55f + 1.7f * static_cast<float>(col), -3.28f + 1.25f * static_cast<float>(row), 0});
  trigger->prizeScale = 0.7f;

  GameObject* rope = e.CreateObject("Rope");
  auto* rs = rope->AddComponent<SpriteRenderer>();
  rs->sprite = "Claw_Rope";
  rs->sortingLayer = "Near";
  rs->sortingOrder = 1;

  // The germs, dropped in from the top one after another.
  GameObject* germRoot = e.CreateObject("Germs");
  auto* loader = germRoot->AddComponent<Jerms_Enabled>();
  for (int i = 0; i < kGerms; ++i) {
    GameObject* g = e.CreateObject("Germ" + std::to_string(i + 1), germRoot);
    g->tag = "Empty";
    g->localPosition = {1.3f + 0.85f * static_cast<float>(i), -1.0f + 0.5f * static_cast<float>(i % 2), 0};
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = "Germ_" + std::to_string(i);
    s->size = {1.9f, 1.9f};
    s->sortingLayer = "Default";
    auto* body = g->AddComponent<Rigidbody2D>();
    body->SetGravityScale(1.5f);
    auto* c = g->AddComponent<CircleCollider2D>();
    c->radius = 0.8f;
    c->bounciness = 0.25f;
    g->AddComponent<Jerms_Handler>();
    auto* dance = g->AddComponent<SimpleAnimation>();
    dance->kind = AnimationKind::Bob;
    dance->amount = 0.15f;
    dance->speed = 1.2f;
    dance->SetEnabled(false);
    g->SetActive(false);
    loader->germs.emplace_back(g);
  }

  // Controls: arrows bottom left, the big red claw button bottom right.
  GameObject* canvas = ui::Canvas(e, "Canvas", 10);
  GameObject* controllerObject = e.CreateObject("MainClaw");
  e.CreateObject("PadControls");  // the arrows steer here: the menu focus stands aside
  auto* m = controllerObject->AddComponent<MainClaw_Controller>();
  m->Claw = claw;
  auto steer = [&](const char* name, const char* normal, const char* press, bool isRight, float x) {
    Image* img = ui::Picture(e, canvas, name, normal, At(0, 0, x, 190, 195, 195));
    auto* h = img->gameObject()->AddComponent<Claw_Handler>();
    h->Claw = claw;
    h->Normal = normal;
    h->Press = press;
    h->isPlay = isRight;
    return h;
  };
  // Both arrows fit left of the machine's frame (its left edge is at x 415).
  Claw_Handler* lh = steer("LeftButton", "Steer_Left", "Steer_Left_Press", false, 108);
  Claw_Handler* rh = steer("RightButton", "Steer_Right", "Steer_Right_Press", true, 308);
  m->leftbtn = lh->gameObject();
  m->Rightbtn = rh->gameObject();
  Ref<MainClaw_Controller> mc = m;
  Button* dropButton = ui::PictureButton(e, canvas, "ClawButton", "Claw_Drop", At(1, 0, -230, 220, 290, 290), [mc] {
    if (mc) mc->OnClickClawbtn();
  });
  dropButton->interactable = false;
  // Pressed before the claw is over the germs, it says not yet and the arrow
  // that steers it there hops.
  AnswerNotYet(e, dropButton->gameObject(), nullptr, rh->gameObject())->unlessUsable = dropButton;
  m->clawbtn = dropButton->gameObject();
  BackButton(e, canvas, "MiniGames");

  // All germs caught: confetti and a way to play again.
  GameObject* done = ui::Group(e, canvas, "AllCaught", At(0.5f, 0.5f, 0, 0, 10, 10));
  auto* confetti = done->AddComponent<ParticleSystem>();
  confetti->loop = false;
  confetti->burstCount = 90;
  confetti->randomColors = true;
  confetti->spread = 360;
  confetti->startSpeed = 8;
  Engine* engine = &e;
  Button* again = ui::PictureButton(e, done, "PlayAgain", "Icon_Retry", At(0.5f, 0.5f, 0, 330, 240, 240),
                                    [engine] { engine->LoadScene("Claw_Machine"); });
  auto* pulse = again->gameObject()->AddComponent<SimpleAnimation>();
  pulse->kind = AnimationKind::Pulse;
  done->SetActive(false);

  auto* glue = controllerObject->AddComponent<ClawMachineGlue>();
  glue->rope = rope;
  glue->prizes = prizes;
  glue->celebrate = done;
  glue->leftHandler = lh;
  glue->rightHandler = rh;
  glue->motor = AddSound(e, controllerObject, "ClawMachineLeftRight", "engine", true);
  glue->motor->SetPitch(2.6f);
  glue->motor->SetVolume(0.5f);
  glue->drop = AddSound(e, controllerObject, "DropSound", "whoosh");
  glue->cheer = AddSound(e, controllerObject, "Cheer", "cheer");
}

}  // namespace bb
