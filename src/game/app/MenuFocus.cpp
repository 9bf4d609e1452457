#include "game/app/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/Ui.h"

namespace bb {

void AddMenuFocus(Engine& engine) {
  GameObject* o = engine.CreateObject("MenuFocus");
  engine.DontDestroyOnLoad(o);
  o->AddComponent<MenuFocus>();
}

bool MenuFocus::IsReachable(Button& b) const {
  if (!b.interactable || !b.isActiveAndEnabled()) return false;
  Engine& e = engine();
  GameObject& o = *b.gameObject();
  Vec2 p;
  if (!LayoutPointOf(e, o, p)) return false;
  GameObject* hit = UiHitTest(e, p);
  return hit && (hit == &o || hit->IsChildOf(&o));
}

std::vector<Button*> MenuFocus::Reachable() const {
  std::vector<Button*> out;
  engine().ForEachObject(
      [&](GameObject& o) {
        if (auto* b = o.GetComponent<Button>(); b && IsReachable(*b)) out.push_back(b);
      },
      false);
  return out;
}

Button* MenuFocus::NearestTheMiddle(const std::vector<Button*>& buttons) const {
  for (const std::string& name : preferred)
    for (Button* b : buttons)
      if (b->gameObject()->name == name) return b;
  Button* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  for (Button* b : buttons) {
    Vec2 p;
    LayoutPointOf(engine(), *b->gameObject(), p);
    const float d = (p - Vec2{960, 540}).Length();
    if (d < bestD) bestD = d, best = b;
  }
  return best;
}

void MenuFocus::Focus(Button* b) {
  if (focused_.get() == b) return;
  if (focused_) focused_->gameObject()->localScale = focusedScale_;
  if (ring_) engine().Destroy(ring_.get());
  ring_ = nullptr;
  focused_ = b;
  if (!b) return;
  GameObject& o = *b->gameObject();
  focusedScale_ = o.localScale;
  o.localScale = {focusedScale_.x * grow, focusedScale_.y * grow, focusedScale_.z};
  // The ring: a bright hoop round the button, drawn over it, never in a tap's way.
  GameObject* ring = engine().CreateObject("FocusRing", &o);
  auto* rect = ring->AddComponent<RectTransform>();
  rect->Stretch();
  const Vec2 size = ComputeUiFrame(o).size;
  auto* picture = ring->AddComponent<Image>();
  picture->raycastTarget = false;
  if (size.x >= longButton * size.y) {
    rect->sizeDelta = {2 * pillMargin, 2 * pillMargin};
    picture->sprite = pillPicture;
    picture->type = ImageType::Sliced;
    picture->sliceBorder = pillCorner;
  } else {
    const float side = std::max(size.x, size.y) * 0.3f + 24;
    rect->sizeDelta = {side, side};
    picture->sprite = ringPicture;
  }
  ring_ = ring;
}

// To the nearest reachable button that lies that way (up is -y in layout pixels).
void MenuFocus::Move(Vec2 direction) {
  std::vector<Button*> buttons = Reachable();
  if (buttons.empty()) return Focus(nullptr);
  Button* current = focused_.get();
  bool currentReachable = false;
  for (Button* b : buttons) currentReachable |= b == current;
  Vec2 from;
  if (!currentReachable || !LayoutPointOf(engine(), *current->gameObject(), from))
    return Focus(NearestTheMiddle(buttons));  // start from the middle of the screen
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : buttons) {
    if (b == current) continue;
    Vec2 p;
    LayoutPointOf(engine(), *b->gameObject(), p);
    const Vec2 d = p - from;
    const float along = d.x * direction.x + d.y * direction.y;
    if (along <= 1) continue;
    const float across = std::fabs(d.x * direction.y - d.y * direction.x);
    const float score = along + 2 * across;  // prefer buttons in line
    if (score < bestScore) bestScore = score, best = b;
  }
  if (best) Focus(best);
}

void MenuFocus::Update() {
  Engine& e = engine();
  Input& in = e.input();
  if (focused_ && !focused_->isActiveAndEnabled()) Focus(nullptr);
  if (in.GetKeyDown(InputKey::PadStart))
    for (const std::string& name : pauseButtons)
      if (GameObject* o = lookup_.Find(e, name))
        if (auto* b = o->GetComponent<Button>(); b && b->interactable) {
          b->Click();
          return;
        }
  if (GameObject* p = lookup_.Find(e, pedal); p && p->activeInHierarchy()) return Focus(nullptr);
  if (GameObject* p = lookup_.Find(e, padControls); p && p->activeInHierarchy()) return Focus(nullptr);
  const struct {
    InputKey key;
    Vec2 dir;
  } moves[] = {{InputKey::Left, {-1, 0}}, {InputKey::Right, {1, 0}}, {InputKey::Up, {0, -1}}, {InputKey::Down, {0, 1}}};
  for (const auto& m : moves)
    if (in.GetKeyDown(m.key)) return Move(m.dir);
  // A focus from the start, and again when the focused button is pressed,
  // covered or gone: looked for every few frames, not on every one.
  if (++sinceLook_ >= lookEvery) {
    sinceLook_ = 0;
    if (!focused_ || !IsReachable(*focused_)) Focus(NearestTheMiddle(Reachable()));
  }
  // Enter with a finger or the mouse held down belongs to what is held: the
  // parental gate's one spot and Enter, on a computer with one mouse.
  if ((in.GetKeyDown(InputKey::Enter) || in.GetKeyDown(InputKey::PadA)) && focused_ && in.touchCount() == 0) {
    Ref<Button> pressed = focused_;
    Focus(nullptr);  // the press may change the screen
    if (pressed) pressed->Click();
  }
}

}  // namespace bb
