// The user interface: images, texts and buttons of a canvas, parents first,
// children on top; pressed buttons shrink and darken, locked ones dim;
// sliced images keep their corners unstretched.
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
      if (image->type == ImageType::Sliced && texture >= 0 && image->sliceBorder > 0 &&
          std::isfinite(image->sliceBorder)) {
        // The border is in canvas units on screen and in pixels of the picture.
        const float k = image->sliceBorder * state.scale;
        const Vec2 border{k * std::fabs(frame.scale.x) * m.axisX.Length(),
                          k * std::fabs(frame.scale.y) * m.axisY.Length()};
        const Vec2 picture = renderer_.TextureSize(texture);
        DrawSliced(texture, toLayout(center), layoutSize, rotation, color, border,
                   {image->sliceBorder / picture.x, image->sliceBorder / picture.y});
        continue;
      }
      if (texture < 0 && image->gradientBottom && image->type == ImageType::Simple) {
        AddGradient(toLayout(center), layoutSize, rotation, color, tint(*image->gradientBottom));
        continue;
      }
      Vec2 drawSize = layoutSize;
      if (image->preserveAspect && texture >= 0) drawSize = FitAspect(layoutSize, renderer_.TextureSize(texture));
      if (image->type == ImageType::Filled) {
        AddFilled(texture, toLayout(center), drawSize, rotation, color, image->fillMethod, image->fillOrigin,
                  Clamp01(image->fillAmount));
      } else {
        AddQuad(texture, toLayout(center), drawSize, rotation, color);
        NoteCover(toLayout(center), drawSize, rotation, color);
      }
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
      AddText(text->text, pixelSize, toLayout(anchor), text->alignment, color, text->outline * scale, outline);
    }
  }

  for (int i = 0; i < object.childCount(); ++i) DrawElement(*object.GetChild(i), false, m, state);
}

void SceneRenderer::DrawSliced(int texture, Vec2 center, Vec2 size, float rotation, Color color, Vec2 border,
                               Vec2 uvBorder) {
  if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) return;
  // Corners too big for the rectangle shrink together, so they keep their shape.
  border = border * std::min({1.0f, 0.5f * size.x / border.x, 0.5f * size.y / border.y});
  uvBorder = {std::min(uvBorder.x, 0.5f), std::min(uvBorder.y, 0.5f)};
  const float xs[4] = {0, border.x, size.x - border.x, size.x}, ys[4] = {0, border.y, size.y - border.y, size.y};
  const float us[4] = {0, uvBorder.x, 1 - uvBorder.x, 1}, vs[4] = {0, uvBorder.y, 1 - uvBorder.y, 1};
  const float c = std::cos(rotation * kDeg2Rad), s = std::sin(rotation * kDeg2Rad);
  // Upright pieces meet on whole window pixels: the software renderer snaps
  // upright quads to pixels, which would otherwise open seams between them.
  const bool upright = std::fabs(c * s) < 1e-5f;
  auto at = [&](int i, int j) {
    const float x = xs[i] - 0.5f * size.x, y = ys[j] - 0.5f * size.y;
    const Vec2 p = center + Vec2{x * c + y * s, -x * s + y * c};  // counter-clockwise on a y-down screen
    if (!upright) return p;
    const Vec2 w = renderer_.LayoutToWindow(p);
    return renderer_.WindowToLayout({std::round(w.x), std::round(w.y)});
  };
  scratch_.clear();
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (!(xs[i + 1] > xs[i]) || !(ys[j + 1] > ys[j])) continue;
      const Vertex q[4] = {{at(i, j), color, {us[i], vs[j]}},
                           {at(i + 1, j), color, {us[i + 1], vs[j]}},
                           {at(i + 1, j + 1), color, {us[i + 1], vs[j + 1]}},
                           {at(i, j + 1), color, {us[i], vs[j + 1]}}};
      for (int k : {0, 1, 2, 0, 2, 3}) scratch_.push_back(q[k]);
    }
  if (!scratch_.empty()) AddTriangles(scratch_, texture);
}

}  // namespace bb
