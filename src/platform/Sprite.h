// World drawing data: sprites and the camera that looks at them.
#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"

namespace bb {

// Sorting layers from back to front; an unknown name sorts as "Default".
int SortingLayerIndex(const std::string& layer);

class SpriteRenderer : public Component {
 public:
  std::string sprite;  // picture name
  Color color = Color::White();
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  Vec2 size{1, 1};        // world units at scale 1
  Vec2 uvOffset;          // texture offset (scrolling backgrounds)
  Vec2 tiling{1, 1};      // texture repeats across the sprite
  // With no picture: shades evenly from `color` at the top to this at the
  // bottom (a sky drawn without a picture to sample).
  std::optional<Color> gradientBottom;
};

// A perspective camera looking along +z at the scene plane z = 0.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float aspect = 16.0f / 9.0f;
  Color background = Color::Hex(0x8fd3ff);
  Vec2 shake;  // screen shake offset in world units (vibration on the desktop)

  // Viewport: 0..1 from the bottom-left; z is the distance in front of the camera.
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  // Layout pixels (1920x1080, y down).
  Vec2 WorldToLayout(Vec3 world) const;
  Vec3 LayoutToWorld(Vec2 layout, float depth) const;
  // World units per layout pixel at a depth.
  float UnitsPerPixel(float depth) const;
};

// The main camera: the object tagged "MainCamera" or named "Main Camera".
Camera* MainCamera(Engine& engine);

}  // namespace bb
