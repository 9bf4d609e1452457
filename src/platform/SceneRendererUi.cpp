// The user interface: images, texts and buttons of a canvas, parents first,
// children on top; pressed buttons shrink and darken, locked ones dim.
#include <algorithm>
#include <cmath>

#include "platform/SceneRenderer.h"
#include "platform/Ui.h"

namespace bb {

namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kPressedShade = 0.8f;
constexpr float kLockedAlpha = 0.5f;

Vec2 Rotate(Vec2 v, float degrees) {
  const float a = degrees * kDeg2Rad, c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Largest rectangle of the picture's proportions inside `box`.
Vec2 FitAspect(Vec2 box, Vec2 picture) {
  if (!(picture.x > 0) || !(picture.y > 0) || !(box.x > 0) || !(box.y > 0)) return box;
  const float k = std::min(box.x / picture.x, box.y / picture.y);
  return {picture.x * k, picture.y * k};
}

}  // namespace

void SceneRenderer::DrawCanvas(Canvas& canvas, const UiMapping& mapping) {
  DrawElement(*canvas.gameObject(), true, mapping, UiState{});
}

void SceneRenderer::DrawElement(GameObject& object, bool root, const UiMapping& m, UiState state) {
  if (!object.activeSelf() || !object.Alive()) return;
  if (!root && object.GetComponent<Canvas>()) return;  // a nested canvas draws on its own
  const UiFrame frame = ComputeUiFrame(object);

  if (auto* button = object.GetComponent<Button>(); button && button->enabled()) {
    if (!button->interactable) {
      state.alpha *= kLockedAlpha;
    } else if (button->pressed()) {
      // Shrink this element and its children about its centre.
      const Vec2 c = frame.Center();
      state.offset = state.offset + c * ((1 - kPressedScale) * state.scale);
      state.scale *= kPressedScale;
      state.shade *= kPressedShade;
    }
  }

  // Canvas units of this element (after any pressed-button shrink) to layout pixels.
  auto toLayout = [&](Vec2 p) { return m.Map(p * state.scale + state.offset); };
  const Vec2 size{std::fabs(frame.size.x * frame.scale.x) * state.scale,
                  std::fabs(frame.size.y * frame.scale.y) * state.scale};
  const Vec2 layoutSize{size.x * m.axisX.Length(), size.y * m.axisY.Length()};
  const Vec2 center = frame.Center();
  const float rotation = frame.rotation + m.rotation;
  auto tint = [&](Color c) {
    return Color{c.r * state.shade, c.g * state.shade, c.b * state.shade, c.a * state.alpha};
  };

  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->enabled()) continue;
    const Color color = tint(graphic->color);
    if (!(color.a > 0)) continue;
    if (auto* image = dynamic_cast<Image*>(graphic)) {
      int texture = -1;  // no picture name: a plain rectangle of the colour
      if (!image->sprite.empty() && (texture = TextureFor(image->sprite)) < 0) continue;
      Vec2 drawSize = layoutSize;
      if (image->preserveAspect && texture >= 0) drawSize = FitAspect(layoutSize, renderer_.TextureSize(texture));
      if (image->type == ImageType::Filled)
        renderer_.DrawFilledQuad(texture, toLayout(center), drawSize, rotation, color, image->fillMethod,
                                 image->fillOrigin, Clamp01(image->fillAmount));
      else
        renderer_.DrawQuad(texture, toLayout(center), drawSize, rotation, color);
    } else if (auto* text = dynamic_cast<Text*>(graphic)) {
      if (text->text.empty()) continue;
      const float scale = std::fabs(frame.scale.y) * state.scale * m.textScale;
      const float pixelSize = text->fontSize * scale;
      if (!(pixelSize >= 1)) continue;
      // Anchored at the left edge, the centre or the right edge of the rectangle.
      float along = 0;
      if (text->alignment == TextAlign::Left) along = -size.x * 0.5f / state.scale;
      if (text->alignment == TextAlign::Right) along = size.x * 0.5f / state.scale;
      const Vec2 anchor = center + Rotate({along, 0}, frame.rotation);
      Color outline = text->outlineColor;
      outline.a *= state.alpha;
      renderer_.DrawText(text->text, pixelSize, toLayout(anchor), text->alignment, color, text->outline * scale,
                         outline);
    }
  }

  for (int i = 0; i < object.childCount(); ++i) DrawElement(*object.GetChild(i), false, m, state);
}

}  // namespace bb
