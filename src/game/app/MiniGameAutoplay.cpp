/*
 * Plays by queuing pointer and key events in the engine's input, a small step per frame. Update
 * first finishes what earlier frames began (releasing the back key, moving or lifting the finger),
 * then waits for nextActionAt_, then acts for the current scene. The methods for the games start a
 * touch through TapAt and set the time of the next action; the drag and the release follow in
 * later updates. painted_ is kept across scene changes, so the picture choice is left instead of
 * starting another painting.
 */
#include "game/app/MiniGameAutoplay.h"

#include <vector>

#include "game/minigames/Baloon_Pressed.h"
#include "game/minigames/MainClaw_Controller.h"
#include "game/minigames/Replace_Car.h"
#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/Ui.h"

namespace bb {

namespace {
const char* const kGames[] = {"MiniGame1", "MiniGame2", "MiniGame3", "MiniGame4"};
// Must equal the length of kGames, since gamesPlayed indexes that array while it is below this
// count.
constexpr int kGameCount = 4;
bool IsMiniGame(const std::string& s) {
  return s == "Balloon_Pop" || s == "Claw_Machine" || s == "Puzzle_Track" || s == "Coloring_Selection" ||
         s == "Coloring_Paint";
}
}  // namespace

// Starts a plain tap under a new finger id. It clears the drag and hold state, so a caller that
// wants either must set it after this call.
void MiniGameAutoplay::TapAt(Vec2 layout) {
  finger_ = nextId_++;
  fingerAt_ = layout;
  dragSteps_ = 0;
  holding_ = false;
  engine().input().QueuePointer({RawPointer::Down, finger_, layout});
}

bool MiniGameAutoplay::TapObject(const GameObject* o) {
  Vec2 p;
  if (!o || !o->activeInHierarchy() || !LayoutPointOf(engine(), *o, p)) return false;
  // An object without a Button still gets the tap; only a switched-off button is refused. False
  // means that no finger went down.
  if (auto* b = o->GetComponent<Button>(); b && !b->interactable) return false;
  TapAt(p);
  return true;
}

bool MiniGameAutoplay::TapNamed(const std::string& name) { return TapObject(engine().Find(name)); }

void MiniGameAutoplay::Back() {
  // The device back key, pressed for one frame.
  engine().input().SetKey(InputKey::Escape, true);
  // The next Update releases the key and does nothing else, so the press lasts a full frame.
  backPressed_ = true;
}

void MiniGameAutoplay::Update() {
  Engine& e = engine();
  const double now = time().realtimeSinceStartup();
  if (backPressed_) {
    e.input().SetKey(InputKey::Escape, false);
    backPressed_ = false;
    return;
  }
  if (e.ActiveSceneName() != scene_) {
    scene_ = e.ActiveSceneName();
    enteredAt_ = now;
    // One second passes before the first action in a new scene.
    nextActionAt_ = now + 1.0;
    finger_ = -1;  // a new scene drops every finger
    if (scene_ == "Coloring_Paint") painted_ = true;
    if (scene_ == "MiniGames") painted_ = false;
    if (scene_ == "Main_Page") gamesPlayed = 0;  // the next visit tours them all again
  }
  if (scene_ != "MiniGames" && !IsMiniGame(scene_)) return;

  // A finger that is down: a tap lifts next frame, a drag moves on to its end.
  if (finger_ >= 0) {
    if (dragSteps_ > 0) {
      // Moves by the remaining distance divided by the remaining steps, which gives equal steps:
      // 240 pixels in 24 steps is 10, then 230 / 23 is 10 again. The last step divides by 1 and
      // lands on dragTo_; the finger lifts in the next update.
      fingerAt_ = {fingerAt_.x + (dragTo_.x - fingerAt_.x) / static_cast<float>(dragSteps_),
                   fingerAt_.y + (dragTo_.y - fingerAt_.y) / static_cast<float>(dragSteps_)};
      --dragSteps_;
      e.input().QueuePointer({RawPointer::Move, finger_, fingerAt_});
      return;
    }
    // During a hold nextActionAt_ is also the time of release.
    if (holding_ && now < nextActionAt_) return;
    e.input().QueuePointer({RawPointer::Up, finger_, fingerAt_});
    finger_ = -1;
    holding_ = false;
    return;
  }
  if (now < nextActionAt_) return;
  const double inScene = now - enteredAt_;

  if (scene_ == "MiniGames") {
    nextActionAt_ = now + 1.5;
    if (gamesPlayed < kGameCount) {
      // Counts a game only when its button took the tap, so a button not yet on screen is tried
      // again 1.5 s later.
      if (TapNamed(kGames[gamesPlayed])) ++gamesPlayed;
    } else {
      TapNamed("BackButton");  // home
    }
    return;
  }
  // Each game a while, then back (the painting screen goes back twice).
  if (inScene > secondsPerGame || (scene_ == "Coloring_Paint" && inScene > secondsPerGame * 0.6)) {
    // With the default of 14 s, the painting screen is left after 14 * 0.6 = 8.4 s.
    Back();
    nextActionAt_ = now + 1.0;
    return;
  }
  if (scene_ == "Balloon_Pop") Balloons();
  else if (scene_ == "Claw_Machine") Claw(inScene);
  else if (scene_ == "Puzzle_Track") Puzzle();
  else if (scene_ == "Coloring_Selection") {
    if (painted_) {
      Back();
      return;
    }
    // Index(6) gives 0 to 5, so this names Picture1 to Picture6.
    TapNamed("Picture" + std::to_string(1 + random().Index(6)));
    nextActionAt_ = now + 2;
  } else if (scene_ == "Coloring_Paint") Paint();
}

void MiniGameAutoplay::Balloons() {
  // The balloon nearest the line, now and then missing one as a child would.
  GameObject* top = nullptr;
  // Takes the highest balloon above y = -6 and passes over those already marked for destruction.
  engine().ForEachObject([&](GameObject& o) {
    if (o.GetComponent<Baloon_Pressed>() && !o.pendingDestroy() && o.position().y > -6 &&
        (!top || o.position().y > top->position().y))
      top = &o;
  }, false);
  const double now = time().realtimeSinceStartup();
  nextActionAt_ = now + 0.45;
  // A draw of 0 out of ten values skips the tap, so about one turn in ten is missed.
  if (top && random().Index(10) > 0) TapObject(top);
}

void MiniGameAutoplay::Claw(double inScene) {
  MainClaw_Controller* m = MainClaw_Controller::instance.get();
  const double now = time().realtimeSinceStartup();
  nextActionAt_ = now + 0.5;
  if (!m || !m->enableWork || m->isTrigger || !m->Claw) return;
  GameObject* right = engine().Find("RightButton");
  if (!right) return;  // a catch under way
  // The target x changes with each second in the scene, from 0.5 to 0.9, so the drops are spread
  // out. At 7 s it is 0.5 + 0.1 * 2 = 0.7; a claw left of that is moved right, otherwise it is
  // dropped.
  if (m->Claw->localPosition.x < 0.5f + 0.1f * static_cast<float>(static_cast<int>(inScene) % 5)) {
    // Hold the right arrow a moment.
    if (TapObject(right)) {
      holding_ = true;
      nextActionAt_ = now + 0.4;
    }
  } else {
    TapNamed("ClawButton");
    nextActionAt_ = now + 1.5;
  }
}

void MiniGameAutoplay::Puzzle() {
  const double now = time().realtimeSinceStartup();
  nextActionAt_ = now + 1.2;
  // Restarting comes before any drag, and the || stops after the first button that takes the tap.
  if (TapNamed("levelCompleteRestart") || TapNamed("GameoverRestart")) return;
  // Drag the first car left onto its own silhouette.
  for (int i = 1; i <= 3; ++i) {
    GameObject* car = engine().Find("Car" + std::to_string(i));
    if (!car || !car->GetComponent<Replace_Car>()) continue;
    for (int s = 1; s <= 3; ++s) {
      GameObject* shadow = engine().Find("Shadow" + std::to_string(s));
      Vec2 from, to;
      // A car and its silhouette are paired by tag, not by number. The order of the tests also
      // fills from and to before they are used.
      if (!shadow || shadow->tag != car->tag || !LayoutPointOf(engine(), *car, from) ||
          !LayoutPointOf(engine(), *shadow, to))
        continue;
      // Must come before the two drag fields are set, because TapAt resets dragSteps_ to 0.
      TapAt(from);
      dragTo_ = to;
      dragSteps_ = 24;
      return;
    }
  }
}

void MiniGameAutoplay::Paint() {
  const double now = time().realtimeSinceStartup();
  nextActionAt_ = now + 0.6;
  // About one turn in three picks one of Paint1 to Paint15; the others touch the board at a random
  // point.
  if (random().Index(3) == 0) {
    TapNamed("Paint" + std::to_string(1 + random().Index(15)));
    return;
  }
  GameObject* board = engine().Find("Board");
  if (!board) return;
  const UiFrame f = ComputeUiFrame(*board);
  const Vec2 c = CanvasToLayout(f.Center());
  const float half = f.size.x * f.scale.x * 0.45f;
  TapAt({c.x + random().Range(-half, half), c.y + random().Range(-half, half)});
}

}  // namespace bb
