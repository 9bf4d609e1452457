// Draws a frame of the scene through the Renderer: the camera's background,
// the world (sprites, terrain, particles, world canvases) through the
// perspective camera in sorting order, then the screen canvases on top.
// Bodies, and what is drawn with them, stand as DrawnPoses places them
// between their last two physics steps.
// A frame is first built as a list of drawing commands and compared with
// the last one drawn, so a window can skip a frame whose picture would not
// visibly change (nothing moved by as much as an eighth of a window pixel),
// and draw a small change over the kept last frame, inside the rectangle
// that holds what changed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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

// How a frame differs from the last one drawn.
enum class FrameChange {
  None,   // looks the same
  Small,  // only within a small part of the screen (a pulsing button, a blinking hint)
  Large,
};

class SceneRenderer {
 public:
  using PictureSource = std::function<Picture(const std::string&)>;

  // Pictures drawn at one size whatever the window.
  SceneRenderer(Renderer& renderer, PictureSource pictureSource);
  // Pictures drawn at the window's scale (TextureScaleFor), and drawn again
  // when the window's size asks for another; a picture shown larger than its
  // own size is drawn larger (up to that size), so it is not magnified blurred.
  SceneRenderer(Renderer& renderer, ScaledPictureSource pictureSource);

  // The scale pictures are drawn at for a window of `layoutScale` window
  // pixels per layout pixel: rounded up to a sixteenth (never smaller than
  // shown, and a window dragged a little wider keeps its pictures), at least
  // a quarter, at most 1 (the size the pictures are made for).
  static float TextureScaleFor(float layoutScale);

  // Draws one frame; does not present (call Renderer::EndFrame after, so a
  // screenshot can still be read in between).
  void Draw(Engine& engine);
  // Builds the frame and draws it only if its picture differs from the last
  // one drawn, or after Invalidate; true if it drew (then present it).
  bool DrawIfChanged(Engine& engine);
  // The same in two steps, so the caller can choose not to draw a small change yet.
  // A small change is drawn over the last frame, where it changed, when the
  // renderer kept that frame; anything else draws the whole frame.
  FrameChange Prepare(Engine& engine);
  void DrawPrepared();
  // Layout pixels holding the old and new places of what the last Prepare
  // found changed (none if nothing did): a few rectangles apart from each
  // other, so changes far apart are drawn again each in its own place.
  const std::vector<ScreenRect>& Changed() const { return dirty_; }
  // The next DrawIfChanged draws even an unchanged frame (after a resize or
  // an expose, or before a screenshot: a skipped frame leaves no picture to read).
  void Invalidate() { drawn_.valid = false; }
  // The pixels of the last frame drawn (window pixels, bars included).
  Picture Screenshot() { return renderer_.ReadPixels(); }

  // Forgets every texture, after Renderer::Remake: pictures are drawn again
  // as they are next shown, and the next frame is drawn whole.
  void ForgetTextures();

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

  // One drawing call of the frame, in layout pixels.
  struct Command {
    enum Kind : std::uint8_t { Quad, Filled, Triangles, Label, Gradient } kind = Quad;
    int texture = -1;
    Vec2 center, size;  // Label: the anchor in `center`
    float rotation = 0;
    Color color;   // Gradient: the top colour
    Color bottom;  // Gradient: the bottom colour
    bool flip = false;
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;
    float pixelSize = 0, outlinePx = 0;
    Color outline;
    TextAlign align = TextAlign::Center;
    std::size_t first = 0, count = 0;  // Triangles: range of vertices_; Label: range of text_
    bool hidesBelow = false;  // opaque over the whole layout area: what came before is not drawn
    // Opaque over a rectangle that reaches down to the bottom of what it
    // covers (the ground, a strip's opaque rows), in layout pixels: what came
    // before is not drawn where such bands together cover the layout's width.
    bool band = false;
    float bandLeft = 0, bandRight = 0, bandTop = 0, bandBottom = 0;
  };

  // What one frame draws.
  struct Frame {
    Color clear;
    Vec2 window;
    float scale = 1;
    std::uint64_t textureGeneration = 0;
    std::vector<Command> commands;
    std::vector<Vertex> vertices;
    std::string text;
    bool valid = false;
  };

  // Fills `frame_` for the current state of the scene.
  void Build(Engine& engine);
  // How `frame_` differs from `drawn_`; `dirty` gets the rectangle holding the differences.
  FrameChange Compare(std::vector<ScreenRect>& dirty) const;
  // Draws `frame_` whole (kept for small changes to follow if `keep`), or only
  // what meets `within` over the kept last frame.
  void Replay(const ScreenRect* within, bool keep);
  // Fills `hiddenFrom_` for the commands from `first` on (`pixel`: a window pixel in layout pixels).
  void NoteHidden(std::size_t first, float pixel);
  // Hands one command to the renderer.
  void Play(const Command& c);
  // The first command drawn: the last that hides all before it.
  std::size_t FirstDrawn() const;
  // True if drawing `frame_` whole covers more than the screen once (then a
  // small change drawn over a kept copy costs less than drawing it all).
  bool WorthKeeping() const;
  bool Meets(const Command& c, const ScreenRect& r) const;
  // Layout pixels holding what the command draws; false if that is not known
  // (a label with no font to measure it).
  bool Bounds(const Command& c, const Frame& frame, ScreenRect& out) const;
  Vec2 MeasureLabel(std::string_view text, float pixelSize, float outlinePx) const;
  void AddQuad(int texture, Vec2 center, Vec2 size, float rotation, Color color, bool flip = false);
  void AddFilled(int texture, Vec2 center, Vec2 size, float rotation, Color color, FillMethod method, int origin,
                 float amount);
  void AddTriangles(const std::vector<Vertex>& vertices, int texture = -1);
  // A plain rectangle shading from `top` to `bottom`, marked as a cover when it hides the layout area.
  void AddGradient(Vec2 center, Vec2 size, float rotation, Color top, Color bottom);
  void AddText(const std::string& text, float pixelSize, Vec2 anchor, TextAlign align, Color color,
               float outlinePx, Color outline);

  // Marks the last command as hiding everything before it when it is an
  // opaque upright rectangle covering the layout area.
  void NoteCover(Vec2 center, Vec2 size, float rotation, Color color);
  // Marks the last command as opaque over the rectangle `left`..`right`, `top`..`bottom`.
  void NoteBand(float left, float right, float top, float bottom);
  void DrawWorld(Engine& engine, const Camera& camera);
  void DrawSprite(const SpriteRenderer& sprite, const Camera& camera);
  void DrawTerrain(const TerrainRenderer& terrain, const Camera& camera);
  void DrawParticles(const ParticleSystem& particles, const Camera& camera);
  void DrawWorldCanvas(Canvas& canvas, const Camera& camera);
  void DrawCanvas(Canvas& canvas, const UiMapping& mapping);
  void DrawElement(GameObject& object, bool root, const UiMapping& mapping, UiState state);
  // Nine pieces: corners of `border` layout pixels (x, y) showing `uvBorder`
  // of the picture, edges stretched along one axis, the centre along both.
  void DrawSliced(int texture, Vec2 center, Vec2 size, float rotation, Color color, Vec2 border, Vec2 uvBorder);
  int DotTexture();
  // Draws again, larger, the pictures this frame shows larger than they are drawn.
  void SharpenMagnified();
  Picture FromSource(const std::string& picture, float scale);

  Renderer& renderer_;
  ScaledPictureSource pictureSource_;
  bool scaledSource_ = false;
  float textureScale_ = 1;  // what the pictures are drawn at for the current window
  struct Loaded {
    int id = -1;
    float window = 1;  // the window's texture scale it was drawn for
    float scale = 1;   // the scale it is drawn at: the window's, or more where shown larger
  };
  std::unordered_map<std::string, Loaded> textures_;
  std::vector<Loaded*> loadedById_;  // by texture id; null for textures not drawn from the source
  int dotTexture_ = -2;  // -2: not made yet
  std::vector<Vertex> scratch_;
  std::vector<float> hiddenFrom_;  // per command of the frame drawn: below this layout y it is covered
  std::vector<ScreenRect> bands_;

  Frame frame_;  // being built
  Frame drawn_;  // the last one drawn; not valid: draw the next one
  FrameChange prepared_ = FrameChange::Large;  // how frame_ differs, once Prepare has looked
  FrameChange lastDrawn_ = FrameChange::Large;  // how the last frame drawn differed from its own last
  std::vector<ScreenRect> dirty_;
  mutable std::unordered_map<std::string, Vec2> measured_;  // label sizes by text, size and outline
  mutable float measuredAt_ = 0;  // the window scale they were measured at
  std::vector<Command>& commands_ = frame_.commands;
  std::vector<Vertex>& vertices_ = frame_.vertices;
  std::string& text_ = frame_.text;
};

}  // namespace bb
