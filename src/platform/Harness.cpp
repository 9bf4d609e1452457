/*
 * Plays the engine without a window by queueing input and stepping it in fixed frames. Queued
 * input takes effect when a frame begins, so Hold, Release and Back run a frame after each change.
 * Hold finds the object's point on screen and keeps it with a pointer id under the object's name,
 * where Release looks it up.
 */
#include "platform/Harness.h"

#include "platform/AppLoop.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

Harness::Harness(EngineOptions options) : engine_(std::move(options)) {
  // Touches reach colliders in the world as they do in the window.
  Engine* e = &engine_;
  engine_.worldHitTest = [e](Vec2 p) { return WorldObjectAt(*e, p); };
}

void Harness::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_.Frame(kFrame);
}

// Rounds to the nearest frame: 0.02 s is 1.2 frames, so 1. A bare cast could lose a frame when the
// quotient falls just short of a whole number.
void Harness::Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

bool Harness::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  int frames = static_cast<int>(maxSeconds / kFrame + 0.5);
  // The condition is tested before each frame and once after the last, so one that already holds
  // costs no frame.
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    engine_.Frame(kFrame);
  }
  return condition();
}

bool Harness::ScreenPoint(const GameObject& object, Vec2& out) const {
  return LayoutPointOf(const_cast<Engine&>(engine_), object, out);
}

bool LayoutPointOf(Engine& e, const GameObject& object, Vec2& out) {
  // An element on a canvas that is not in screen mode falls through to the camera, like a plain
  // world object.
  if (object.GetComponent<RectTransform>()) {
    UiFrame f = ComputeUiFrame(object);
    if (!f.canvas) return false;
    if (f.canvas->mode == CanvasMode::Screen) {
      out = CanvasToLayout(f.Center());
      return true;
    }
  }
  Camera* cam = MainCamera(e);
  if (!cam) return false;
  out = cam->WorldToLayout(object.position());
  return true;
}

bool Harness::Hold(const std::string& name) {
  GameObject* o = engine_.Find(name);
  Vec2 p;
  if (!o || !ScreenPoint(*o, p)) return false;
  long long id = nextPointer_++;
  held_[name] = {id, p};
  engine_.input().QueuePointer({RawPointer::Down, id, p});
  Frames(1);
  return true;
}

bool Harness::Release(const std::string& name) {
  auto it = held_.find(name);
  if (it == held_.end()) return false;
  // The finger lifts where it went down, even if the object has since moved or been hidden.
  engine_.input().QueuePointer({RawPointer::Up, it->second.first, it->second.second});
  held_.erase(it);
  Frames(1);
  return true;
}

bool Harness::Tap(const std::string& name) { return Hold(name) && Release(name); }

void Harness::Back() {
  engine_.input().SetKey(InputKey::Escape, true);
  Frames(1);
  engine_.input().SetKey(InputKey::Escape, false);
  Frames(1);
}

bool Harness::IsShown(const std::string& name) const {
  GameObject* o = engine_.Find(name);
  return o && o->activeInHierarchy();
}

std::string Harness::Label(const std::string& name) const {
  // Hidden objects are searched as well, so a label can be read before it is shown.
  GameObject* o = engine_.FindIncludingInactive(name);
  if (!o) return "";
  if (auto* t = o->GetComponentInChildren<Text>(true)) return t->text;
  return "";
}

int Harness::StoredInt(const std::string& key, int fallback) { return engine_.prefs().GetInt(key, fallback); }
float Harness::StoredFloat(const std::string& key, float fallback) { return engine_.prefs().GetFloat(key, fallback); }
std::string Harness::StoredText(const std::string& key, const std::string& fallback) {
  return engine_.prefs().GetText(key, fallback);
}

}  // namespace bb
