// Draws a frame of the scene through the Renderer: the camera's background,
// the world (sprites, terrain, particles, world canvases) through the
// perspective camera in sorting order, then the screen canvases on top.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/Picture.h"
#include "platform/Renderer.h"

namespace bb {

class Camera;
class Canvas;
class Engine;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TerrainRenderer;

// Sky blue, used when the scene has no camera.
constexpr Color kNoCameraBackground = Color::Hex(0x8fd3ff);

class SceneRenderer {
 public:
  using PictureSource = std::function<Picture(const std::string&)>;

  SceneRenderer(Renderer& renderer, PictureSource pictureSource);

  // Draws one frame; does not present (call Renderer::EndFrame after, so a
  // screenshot can still be read in between).
  void Draw(Engine& engine);
  // The pixels of the last frame drawn (window pixels, bars included).
  Picture Screenshot() { return renderer_.ReadPixels(); }

  // The texture of a named picture, drawn on first use; -1 (logged once) if
  // the source has no such picture.
  int TextureFor(const std::string& picture);

 private:
  // How canvas units (y up) land on the layout for one canvas.
  struct UiMapping {
    Vec2 origin;      // layout position of canvas point (0, 0)
    Vec2 axisX{1, 0};  // layout offset of one canvas unit along x
    Vec2 axisY{0, -1};  // ... and along y
    float textScale = 1;  // layout pixels per canvas unit, for text
    float rotation = 0;   // extra rotation of the canvas itself, degrees
    Vec2 Map(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
  };
  // Pressed buttons shrink their subtree about their centre: p -> p * scale + offset.
  struct UiState {
    float scale = 1;
    Vec2 offset;
    float alpha = 1;
    float shade = 1;  // multiplies red, green and blue
  };

  void DrawWorld(Engine& engine, const Camera& camera);
  void DrawSprite(const SpriteRenderer& sprite, const Camera& camera);
  void DrawTerrain(const TerrainRenderer& terrain, const Camera& camera);
  void DrawParticles(const ParticleSystem& particles, const Camera& camera);
  void DrawWorldCanvas(Canvas& canvas, const Camera& camera);
  void DrawCanvas(Canvas& canvas, const UiMapping& mapping);
  void DrawElement(GameObject& object, bool root, const UiMapping& mapping, UiState state);
  int DotTexture();

  Renderer& renderer_;
  PictureSource pictureSource_;
  std::unordered_map<std::string, int> textures_;
  int dotTexture_ = -2;  // -2: not made yet
  std::vector<Vertex> scratch_;
};

}  // namespace bb
