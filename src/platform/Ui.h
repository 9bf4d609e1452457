// User-interface data: canvases, rectangle transforms, images, texts,
// buttons, sliders and pointer-event relays. Drawing happens elsewhere; this
// is what the game's components read and write.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class Engine;

enum class CanvasMode { Screen, World };

// Root of a user-interface tree. Screen canvases lie over the world in the
// 1920x1080 layout; world canvases are placed by their object's transform
// (canvas units times the object's scale give world units).
class Canvas : public Component {
 public:
  CanvasMode mode = CanvasMode::Screen;
  int sortingOrder = 0;
  std::string sortingLayer = "Default";
};

// Placement inside the parent rectangle, y up from the bottom-left, in layout
// pixels: anchors (0..1 of the parent), a position of the pivot relative to
// the anchors, and a size added to the anchor span.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  void Stretch() { anchorMin = {0, 0}; anchorMax = {1, 1}; sizeDelta = {0, 0}; }
};

// Where an element ends up: its pivot in canvas units (y up), its unscaled
// size, accumulated scale and rotation, and the canvas it lies on.
struct UiFrame {
  Vec2 pivotPos;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise
  Canvas* canvas = nullptr;
  bool Contains(Vec2 canvasPoint) const;
  Vec2 Center() const;  // centre of the rectangle in canvas units
};
UiFrame ComputeUiFrame(const GameObject& object);

// Base of drawable elements.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  std::string sprite;  // picture name; empty draws a plain rectangle of `color`
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // horizontal 0 left / 1 right; vertical 0 bottom / 1 top
  float fillAmount = 1;
  bool preserveAspect = false;
  // Sliced: corners of this many layout pixels (times the element's scale)
  // show as many pixels of the picture, unstretched; edges and centre stretch.
  float sliceBorder = 48;
  // Simple and with no picture: shades evenly from `color` at the top to
  // this at the bottom.
  std::optional<Color> gradientBottom;
  // Sizes the element to its picture's own size.
  void SetNativeSize();
};

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 48;
  TextAlign alignment = TextAlign::Center;
  float outline = 0;  // outline width in layout pixels
  Color outlineColor = Color::Black();
};

// A button: looks pressed while held, dimmed while not interactable, and
// calls its listeners on a click.
class Button : public Component {
 public:
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
  void RemoveAllListeners() { onClick.clear(); }
  bool pressed() const { return pressed_; }
  // Clicks as a finger would, without a touch (keyboard shortcuts).
  void Click();

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

// A bar that shows value between minValue and maxValue through its fill image.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  Ref<Image> fill;
  float value() const { return value_; }
  void SetValue(float v);
  float normalizedValue() const;
  void LateUpdate() override;

 private:
  float value_ = 0;
};

// Press, release and click relays for elements that are not buttons (pedals).
class PointerEvents : public Component {
 public:
  std::vector<std::function<void()>> onDown, onUp, onClick;
  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
};

// Layout pixels (y down) to canvas units (y up) and back, for screen canvases.
inline Vec2 LayoutToCanvas(Vec2 p) { return {p.x, 1080.0f - p.y}; }
inline Vec2 CanvasToLayout(Vec2 p) { return {p.x, 1080.0f - p.y}; }

// The topmost raycast target of the screen canvases under a point, or null.
GameObject* UiHitTest(Engine& engine, Vec2 layoutPos);
// Screen canvases in drawing order (lowest sorting order first).
std::vector<Canvas*> ScreenCanvases(Engine& engine);

}  // namespace bb
