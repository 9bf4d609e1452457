/*
 * Plays the splash as a chain in which the end of one step starts the next. From ArrowCollid it
 * runs through the angular lines, their fill, the straight lines and the face to the name, which
 * then pulses on. Where two parts move together, only one of them carries the next step. Parts are
 * looked up by name at each step, and the chain stops where the part that carries it is missing.
 */
#include "game/shell/SplashAnimation.h"

#include "game/effects/FillUpFast.h"
#include "game/shell/DownArrowEffect.h"
#include "platform/Engine.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {

namespace {
const char* const kAngularLines[] = {"Pink-Angular-Line", "Blue-Angular-Line"};
const char* const kStraightLines[] = {"Pink-Straight-Line", "Blue-Straight-Line"};
}  // namespace

// Inactive objects are searched too, so a part may start hidden.
GameObject* SplashAnimation::Part(const std::string& name) const { return engine().FindIncludingInactive(name); }

// Moves a part in x and y and keeps its z. If the part is missing it returns before the tween is
// made, so `then` does not run.
void SplashAnimation::MovePart(const std::string& name, float x, float y, float seconds, int ease,
                               void (SplashAnimation::*then)()) {
  GameObject* o = Part(name);
  if (!o) return;
  auto tween = DoMove(*o, {x, y, o->position().z}, seconds).SetEase(static_cast<Ease>(ease));
  if (then) {
    Ref<SplashAnimation> self = this;
    tween.OnComplete([self, then] { if (self) (self.get()->*then)(); });
  }
}

void SplashAnimation::ScalePart(const std::string& name, Vec3 to, float seconds, void (SplashAnimation::*then)()) {
  GameObject* o = Part(name);
  if (!o) return;
  auto tween = DoScale(*o, to, seconds).SetEase(Ease::Linear);
  if (then) {
    Ref<SplashAnimation> self = this;
    // The reference is tested when the tween ends, as this component may have gone by then.
    tween.OnComplete([self, then] { if (self) (self.get()->*then)(); });
  }
}

void SplashAnimation::ArrowCollid() {
  // Only the pink arrow gets the follow-up; giving it to both would run AngularBarMove twice.
  MovePart("Pink-Arrow", -1.55f, 0.01f, 2, static_cast<int>(Ease::InOutBounce), &SplashAnimation::AngularBarMove);
  MovePart("Blue-Arrow", 1.549f, -0.016f, 2, static_cast<int>(Ease::InOutBounce), nullptr);
}

void SplashAnimation::AngularBarMove() {
  for (const char* name : kAngularLines)
    if (GameObject* o = Part(name))
      if (auto* image = o->GetComponent<Image>()) image->SetEnabled(true);
  MovePart("Pink-Angular-Line", -1.73f, 0.57f, 0.2f, static_cast<int>(Ease::Linear), &SplashAnimation::AngularBarOnOrignal);
  MovePart("Blue-Angular-Line", 1.7f, 0.5f, 0.2f, static_cast<int>(Ease::Linear), nullptr);
}

void SplashAnimation::AngularBarOnOrignal() {
  MovePart("Pink-Angular-Line", -1.2f, 0, 0.5f, static_cast<int>(Ease::Linear), &SplashAnimation::FillAmount);
  MovePart("Blue-Angular-Line", 1.2f, 0, 0.5f, static_cast<int>(Ease::Linear), nullptr);
}

void SplashAnimation::FillAmount() {
  for (const char* name : kAngularLines)
    if (GameObject* o = Part(name))
      if (auto* fill = o->GetComponent<FillUpFast>()) {
        fill->SetEnabled(false);  // enabling again restarts the fill at 0
        fill->SetEnabled(true);
      }
  Ref<SplashAnimation> self = this;
  // The straight lines start 0.25 s after the fill is restarted, without waiting for a signal from
  // it.
  Invoke([self] { if (self) self->CenterBarOn(); }, 0.25, "CenterBarOn");
}

void SplashAnimation::CenterBarOn() {
  for (const char* name : kStraightLines) {
    GameObject* o = Part(name);
    if (!o) continue;
    // Comparing pointers is enough here, since name comes from kStraightLines itself and equals
    // entry 0 for the pink line only.
    ScalePart(name, {o->localScale.x, 1.5f, o->localScale.z}, 1,
              name == kStraightLines[0] ? &SplashAnimation::CenterBarOrignal : nullptr);
  }
}

void SplashAnimation::CenterBarOrignal() {
  for (const char* name : kStraightLines) {
    GameObject* o = Part(name);
    if (!o) continue;
    // Brings the height back from the 1.5 of CenterBarOn to 1.
    ScalePart(name, {1, 1, o->localScale.z}, 0.5f, nullptr);
  }
  // The face comes at once and again half a second later (so the name's steps run twice).
  FaceActive();
  Ref<SplashAnimation> self = this;
  Invoke([self] { if (self) self->FaceActive(); }, 0.5, "FaceActive");
}

void SplashAnimation::FaceActive() {
  // Without a FacialParent the name is not reached, because the end of this move is what starts
  // NameActive.
  if (!FacialParent) return;
  FacialParent->SetActive(true);
  GameObject& face = *FacialParent;
  Ref<SplashAnimation> self = this;
  DoMove(face, {0, -1, face.position().z}, 1).SetEase(Ease::OutBounce).OnComplete([self] {
    if (self) self->NameActive();
  });
}

void SplashAnimation::NameActive() {
  AddEffectOnEye();
  for (const char* name : {"Tots", "zippy"}) {
    GameObject* o = Part(name);
    if (!o) continue;
    // Compared as text, since equal literals need not share one address.
    ScalePart(name, {o->localScale.x, 1, o->localScale.z}, 1,
              std::string(name) == "Tots" ? &SplashAnimation::NameEffect : nullptr);
  }
}

void SplashAnimation::AddEffectOnEye() {
  if (GameObject* eye = Part("Open-Eye")) eye->AddComponent<DownArrowEffect>();
}

void SplashAnimation::NameEffect() {
  GameObject* o = Part("NameParent");
  if (!o) return;
  // A count of -1 repeats without end, and Yoyo swings the scale between its starting value and
  // 0.9, half a second each way.
  DoScale(*o, Vec3{0.9f, 0.9f, o->localScale.z}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace bb
