/*
 * Ranks sorting layers and converts points between world, viewport and layout space; the layout
 * conversions go through the viewport pair, whose shake and half-size formulas must stay mirrored
 * to undo each other.
 */
#include "platform/Sprite.h"

#include <array>
#include <cmath>

#include "platform/Engine.h"

namespace bb {

int SortingLayerIndex(const std::string& layer) {
  static const std::array<const char*, 8> kLayers = {"Sky", "Background", "Far", "Near", "Default", "Ground", "Front", "Top"};
  for (std::size_t i = 0; i < kLayers.size(); ++i)
    if (layer == kLayers[i]) return static_cast<int>(i);
  // The position of "Default" in kLayers; reordering that list means changing this too.
  return 4;
}

Vec3 Camera::WorldToViewport(Vec3 w) const {
  Vec3 cam = gameObject()->position();
  float depth = w.z - cam.z;
  // Absolute depth keeps the size positive behind the camera; only the returned z carries the
  // sign.
  float halfH = std::fabs(depth) * std::tan(fieldOfView * 0.5f * kDeg2Rad);
  float halfW = halfH * aspect;
  // In the camera's own plane the view has no height to divide by, so the centre is returned.
  if (halfH <= 0) return {0.5f, 0.5f, depth};
  return {0.5f + (w.x - cam.x - shake.x) / (2 * halfW), 0.5f + (w.y - cam.y - shake.y) / (2 * halfH), depth};
}

Vec3 Camera::ViewportToWorld(Vec3 v) const {
  Vec3 cam = gameObject()->position();
  float halfH = std::fabs(v.z) * std::tan(fieldOfView * 0.5f * kDeg2Rad);
  float halfW = halfH * aspect;
  return {cam.x + shake.x + (v.x - 0.5f) * 2 * halfW, cam.y + shake.y + (v.y - 0.5f) * 2 * halfH, cam.z + v.z};
}

Vec2 Camera::WorldToLayout(Vec3 world) const {
  Vec3 v = WorldToViewport(world);
  return {v.x * 1920.0f, (1 - v.y) * 1080.0f};
}

Vec3 Camera::LayoutToWorld(Vec2 layout, float depth) const {
  return ViewportToWorld({layout.x / 1920.0f, 1 - layout.y / 1080.0f, depth});
}

float Camera::UnitsPerPixel(float depth) const {
  return 2 * std::fabs(depth) * std::tan(fieldOfView * 0.5f * kDeg2Rad) / 1080.0f;
}

Camera* MainCamera(Engine& engine) {
  // A tagged object without a Camera falls through to the name, then to FindFirst.
  if (GameObject* o = engine.FindWithTag("MainCamera"))
    if (auto* c = o->GetComponent<Camera>()) return c;
  if (GameObject* o = engine.Find("Main Camera"))
    if (auto* c = o->GetComponent<Camera>()) return c;
  return engine.FindFirst<Camera>();
}

}  // namespace bb
