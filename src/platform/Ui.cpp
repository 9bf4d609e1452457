/*
 * Lays out UI elements, finds the graphic under a point and runs button, slider and pointer
 * callbacks. ComputeUiFrame climbs to the nearest canvas and derives each frame from its parent's
 * on the way back, storing nothing. Hit tests take canvases and graphics from a cache on the
 * engine, rebuilt when the hierarchy version changes, and then check the components' current state
 * from front to back.
 */
#include "platform/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace bb {

namespace {

// Positive degrees turn x towards y: (1, 0) by 90 gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
  float a = degrees * kDeg2Rad, c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A screen canvas has a fixed frame and its RectTransform is not read. Other modes take size and
// pivot from it but leave position, rotation and scale at their defaults, so children are laid out
// relative to the canvas.
UiFrame CanvasFrame(Canvas& canvas) {
  UiFrame f;
  f.canvas = &canvas;
  if (canvas.mode == CanvasMode::Screen) {
    f.pivotPos = {960, 540};
    f.size = {1920, 1080};
  } else if (auto* rt = canvas.GetComponent<RectTransform>()) {
    f.size = rt->sizeDelta;
    f.pivot = rt->pivot;
  }
  return f;
}

}  // namespace

// Size is unscaled, so the step from pivot to centre is scaled, then rotated. Size 200 x 100 with
// pivot (0, 0), scale 1 and no rotation gives pivotPos + (100, 50).
Vec2 UiFrame::Center() const {
  Vec2 local{size.x * (0.5f - pivot.x) * scale.x, size.y * (0.5f - pivot.y) * scale.y};
  return pivotPos + Rotate(local, rotation);
}

bool UiFrame::Contains(Vec2 p) const {
  // Undoes the frame's transform in reverse order, rotation before scale, then compares with the
  // unscaled rectangle around the pivot. Edges count as inside.
  Vec2 d = Rotate(p - pivotPos, -rotation);
  // A frame scaled to zero has no area, and the division below needs a nonzero scale.
  if (scale.x == 0 || scale.y == 0) return false;
  d = {d.x / scale.x, d.y / scale.y};
  return d.x >= -size.x * pivot.x && d.x <= size.x * (1 - pivot.x) && d.y >= -size.y * pivot.y &&
         d.y <= size.y * (1 - pivot.y);
}

// A canvas ends the climb, so a nested one ignores its parents' frames. The position, scale and
// rotation of an object without a RectTransform have no effect on the result.
UiFrame ComputeUiFrame(const GameObject& object) {
  if (auto* canvas = object.GetComponent<Canvas>()) return CanvasFrame(*canvas);
  if (!object.parent()) return UiFrame{};
  UiFrame parent = ComputeUiFrame(*object.parent());
  auto* rt = object.GetComponent<RectTransform>();
  if (!rt) return parent;  // plain grouping objects pass their parent's frame on
  // The parent's lower corner measured from its pivot, before scaling: 200 x 100 with a centred
  // pivot gives (-100, -50).
  Vec2 lo{-parent.size.x * parent.pivot.x, -parent.size.y * parent.pivot.y};
  Vec2 a0{lo.x + parent.size.x * rt->anchorMin.x, lo.y + parent.size.y * rt->anchorMin.y};
  Vec2 a1{lo.x + parent.size.x * rt->anchorMax.x, lo.y + parent.size.y * rt->anchorMax.y};
  UiFrame f;
  f.canvas = parent.canvas;
  // sizeDelta adds to the span between the anchors. With equal anchors it is the size itself; with
  // anchors 0 and 1 in a parent 200 wide, -20 gives 180.
  f.size = {a1.x - a0.x + rt->sizeDelta.x, a1.y - a0.y + rt->sizeDelta.y};
  f.pivot = rt->pivot;
  Vec2 local{a0.x + (a1.x - a0.x) * rt->pivot.x + rt->anchoredPosition.x,
             a0.y + (a1.y - a0.y) * rt->pivot.y + rt->anchoredPosition.y};
  // Only the parent's scale and rotation move the pivot; the object's own act around it and go
  // into the frame below.
  f.pivotPos = parent.pivotPos + Rotate({local.x * parent.scale.x, local.y * parent.scale.y}, parent.rotation);
  f.scale = {parent.scale.x * object.localScale.x, parent.scale.y * object.localScale.y};
  f.rotation = parent.rotation + object.localEulerAngles.z;
  return f;
}

void Image::SetNativeSize() {
  auto* rt = GetComponent<RectTransform>();
  // The current size stays when there is no sprite name, no size lookup, or no positive size.
  if (!rt || sprite.empty() || !engine().pictureSize) return;
  Vec2 s = engine().pictureSize(sprite);
  if (s.x > 0 && s.y > 0) rt->sizeDelta = s;
}

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  auto listeners = onClick;  // a listener may change the list
  for (auto& f : listeners) f();
}

void Button::OnPointerDown(const PointerEvent&) { pressed_ = interactable; }
void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }
void Button::OnPointerClick(const PointerEvent&) { Click(); }

// The bounds are ordered first because std::clamp needs low <= high, and a slider may run from a
// higher minValue to a lower maxValue.
void Slider::SetValue(float v) { value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue)); }

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed one works: from 10 to 0, value 2.5 gives -7.5
  // / -10 = 0.75.
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::LateUpdate() {
  SetValue(value_);  // keeps the value inside a changed range
  if (fill) fill->fillAmount = normalizedValue();
}

void PointerEvents::OnPointerDown(const PointerEvent&) {
  // Runs a copy, so a handler can change the list without disturbing the loop.
  auto calls = onDown;
  for (auto& f : calls) f();
}
void PointerEvents::OnPointerUp(const PointerEvent&) {
  auto calls = onUp;
  for (auto& f : calls) f();
}
void PointerEvents::OnPointerClick(const PointerEvent&) {
  auto calls = onClick;
  for (auto& f : calls) f();
}

namespace {
// The graphics of a canvas in drawing order (parents before children, siblings
// in order), stopping at nested canvases, which draw on their own.
void CollectGraphics(GameObject& o, bool root, std::vector<Graphic*>& out) {
  // Skipping an inactive object skips its whole subtree. Disabled graphics are still collected;
  // UiHitTest filters them.
  if (!o.activeSelf()) return;
  if (!root && o.GetComponent<Canvas>()) return;
  for (auto* g : o.GetComponents<Graphic>()) out.push_back(g);
  for (int i = 0; i < o.childCount(); ++i) CollectGraphics(*o.GetChild(i), false, out);
}

// The walk over the scene happens only when the hierarchy changed; the
// components' fields are read afresh by the callers.
const Engine::CanvasCache& Canvases(Engine& engine) {
  Engine::CanvasCache& cache = engine.canvasCache();
  if (cache.valid && cache.version == engine.hierarchyVersion()) return cache;
  cache.canvases.clear();
  cache.graphics.clear();
  engine.VisitObjects(
      [&](GameObject& o) {
        if (o.activeInHierarchy())
          if (auto* c = o.GetComponent<Canvas>()) {
            cache.canvases.push_back(c);
            // Pushed together with the canvas, so index i means the same canvas in both lists.
            CollectGraphics(o, true, cache.graphics.emplace_back());
          }
        return false;
      },
      false);
  cache.valid = true;
  cache.version = engine.hierarchyVersion();
  return cache;
}

// Indices of the usable screen canvases, back to front.
std::vector<std::size_t> ScreenCanvasOrder(const Engine::CanvasCache& cache) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < cache.canvases.size(); ++i) {
    const Canvas* c = cache.canvases[i];
    if (c->Alive() && c->isActiveAndEnabled() && c->mode == CanvasMode::Screen) out.push_back(i);
  }
  // Stable, so canvases with equal sortingOrder keep their visiting order and the later one lies
  // in front.
  std::stable_sort(out.begin(), out.end(), [&](std::size_t a, std::size_t b) {
    return cache.canvases[a]->sortingOrder < cache.canvases[b]->sortingOrder;
  });
  return out;
}
}  // namespace

std::vector<Canvas*> ScreenCanvases(Engine& engine) {
  const Engine::CanvasCache& cache = Canvases(engine);
  std::vector<Canvas*> out;
  for (std::size_t i : ScreenCanvasOrder(cache)) out.push_back(cache.canvases[i]);
  return out;
}

GameObject* UiHitTest(Engine& engine, Vec2 layoutPos) {
  Vec2 p = LayoutToCanvas(layoutPos);
  const Engine::CanvasCache& cache = Canvases(engine);
  const std::vector<std::size_t> order = ScreenCanvasOrder(cache);
  // Front to back: the last graphic drawn that takes rays and holds the point.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const std::vector<Graphic*>& graphics = cache.graphics[*it];
    // Alive comes first because the cached pointers are raw, and the frame test last because it
    // climbs the hierarchy. Colour is not tested, so a transparent graphic can still be hit.
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->Alive() && (*g)->raycastTarget && (*g)->isActiveAndEnabled() &&
          ComputeUiFrame(*(*g)->gameObject()).Contains(p))
        return (*g)->gameObject();
  }
  return nullptr;
}

}  // namespace bb
