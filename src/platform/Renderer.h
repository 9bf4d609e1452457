// Window, 2D drawing and input on top of SDL2. All drawing takes "layout
// pixels": a 1920x1080 frame (origin top-left, y down) scaled to the window
// with bars (black, or the frame's clear colour) so proportions are kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Picture.h"
#include "platform/Ui.h"  // TextAlign and FillMethod, shared with the UI data

namespace bb {

constexpr float kLayoutWidth = 1920.0f;
constexpr float kLayoutHeight = 1080.0f;

struct RendererOptions {
  bool window = true;  // false: draw offscreen into memory, no video driver needed
  int width = 1280, height = 720;
  std::string title = "Beep Beep Road";
  bool resizable = true;
  bool vsync = false;  // presents in step with the display's refresh, where the driver can
  bool barsInClearColour = false;  // the bars around the layout in the frame's clear colour, not black
  std::size_t textCacheCapacity = 64;  // rendered text labels kept as textures
};

// Axis-aligned rectangle; the unit (layout or window pixels) is named where used.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const ScreenRect&) const = default;
};

// Texture coordinates of a sub-image, 0..1, v down.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct Vertex {
  Vec2 pos;  // layout pixels
  Color color;
  Vec2 uv;
};

// Where a texture's pixels show, in uv. `visible` holds every pixel that is
// not fully clear, grown by a texel (filtering reads that far), so a quad cut
// to it looks the same; the rows from `opaqueFromV` to the bottom edge are
// opaque all across, short of a texel, so that part draws without blending.
struct TextureCoverage {
  UvRect visible;
  float opaqueFromV = 1;
};

// Fill origins (FillMethod): horizontal 0 left, 1 right; vertical 0 bottom,
// 1 top; Radial360 (clockwise) 0 bottom, 1 right, 2 top, 3 left.

// PadA and PadStart are a game controller's A and Start buttons.
enum class Key { Unknown, Left, Right, A, D, Space, Escape, AndroidBack, F11, F12, Enter, Up, Down, PadA, PadStart };

struct InputEvent {
  // Exposed: the window's picture was lost or damaged and must be drawn again.
  enum Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Quit, Minimized, Restored, Resized, Exposed };
  Kind kind = Quit;
  long long pointerId = 0;  // 0 the mouse; touch fingers count up from 1
  Vec2 pos;                 // layout pixels (pointer events)
  Key key = Key::Unknown;   // key events
  float wheel = 0;          // wheel notches; positive (turned down or right) moves on to later items
};

class Renderer {
 public:
  // Returns nullptr (after one log line) if no window or renderer can be made.
  static std::unique_ptr<Renderer> Create(const RendererOptions& options);
  // True if a video driver starts and reports at least one display.
  static bool DisplayAvailable();
  // Process-wide settings read by the graphics driver when it starts; call
  // first thing in main(), before any thread runs (it may set environment
  // variables).
  static void PrepareProcess();

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Textures. Ids are small integers; -1 means "no texture" (plain colour).
  int AddTexture(const Picture& picture);
  void UpdateTexture(int id, const Picture& picture);
  // The picture's logical size (what layout and hit tests use), whatever
  // size in pixels it was drawn at.
  Vec2 TextureSize(int id) const;
  int TextureCount() const;
  // True if every pixel of the texture is opaque (drawn without blending
  // when its tint is opaque too).
  bool TextureOpaque(int id) const;
  // Nothing shown for an unknown id.
  TextureCoverage Coverage(int id) const;
  // Changes whenever any texture's pixels are set.
  std::uint64_t TextureGeneration() const;
  // Bytes held by the pictures' textures (four a pixel).
  std::size_t TextureBytes() const;
  // True when SDL's software renderer draws (offscreen, or a window without GL).
  bool DrawsInSoftware() const;

  // Frame: clears the layout area to `clear` and the bars to black (or also
  // to `clear`, as the options say), and
  // resets the clip to the layout area. `keep`: draw it so that a later frame
  // can draw over part of it (BeginPartialFrame); a window then draws into a
  // texture of its size and copies that whole at present, which is worth it
  // only when small changes follow and a whole frame costs more than a copy.
  // Offscreen, the surface keeps every frame.
  void BeginFrame(Color clear, bool keep = false);
  // Draws over the last frame, inside `layoutRect` only (layout pixels, grown
  // to whole window pixels): clears that part to `clear` and keeps drawing
  // within it. False, with nothing begun, when the last frame was not kept
  // (no frame yet, a new window size, render targets lost or not supported):
  // then draw the frame whole with BeginFrame.
  bool BeginPartialFrame(Color clear, ScreenRect layoutRect);
  void EndFrame();  // presents (no-op offscreen)
  // The kept last frame's size in pixels; {0, 0} while none is kept.
  Vec2 KeptFrameSize() const;

  // Rotation is counter-clockwise on screen, in degrees.
  void DrawQuad(int texture, Vec2 center, Vec2 size, float rotationDeg, Color tint, bool flipX = false,
                UvRect uv = {});
  // Every three vertices make one triangle.
  void DrawTriangles(const std::vector<Vertex>& vertices, int texture = -1);
  void DrawTriangles(const Vertex* vertices, std::size_t count, int texture = -1);
  // A plain rectangle shading evenly from `top` to `bottom` along its own
  // vertical axis (a sky); drawn without blending when both are opaque.
  void DrawGradient(Vec2 center, Vec2 size, float rotationDeg, Color top, Color bottom);
  // Draws only the part of the image given by `amount` (0..1) of the fill.
  void DrawFilledQuad(int texture, Vec2 center, Vec2 size, float rotationDeg, Color tint, FillMethod method,
                      int origin, float amount);

  // Text anchored at `anchorPos`: x is the left edge, centre or right edge by
  // `align`; y is the vertical centre of the text box. '\n' breaks lines.
  void DrawText(std::string_view utf8, float pixelSize, Vec2 anchorPos, TextAlign align, Color color,
                float outlinePx = 0, Color outline = Color::Black());
  Vec2 MeasureText(std::string_view utf8, float pixelSize, float outlinePx = 0);
  std::size_t TextCacheSize() const;

  // Limits drawing to a rectangle in layout pixels (always within the layout area).
  void SetClip(std::optional<ScreenRect> layoutRect);

  // Layout mapping.
  Vec2 WindowToLayout(Vec2 windowPixels) const;
  Vec2 LayoutToWindow(Vec2 layoutPixels) const;
  ScreenRect LayoutRect() const;  // the layout area in window pixels
  float LayoutScale() const;      // window pixels per layout pixel

  // The whole output in window pixels; call before EndFrame.
  Picture ReadPixels();

  // Window.
  void SetFullscreen(bool on);
  void ToggleFullscreen();
  Vec2 WindowSize() const;  // output pixels
  bool Minimized() const;

  // After the graphics context was lost and came back: makes the window and
  // renderer again and forgets every texture (their pixels are gone), so
  // textures added next count from id 0 again. False, logged, if no renderer
  // could be made.
  bool Remake();

  // Input since the last call (always empty offscreen).
  std::vector<InputEvent> PollEvents();

  // The refresh rate of the display the window is on, in frames a second;
  // 0 when not known (offscreen, or a driver that does not say).
  double RefreshRate() const;
  // Sleeps so that frames start at most `targetFps` times a second; not at
  // all after a present that waited for the display's refresh. A wake
  // `wakeWithin` seconds from now, before the frame after the next, comes
  // instead of the next regular frame (which would not yet see a wait of the
  // game due then), so a short real-time wait lasts what it says; 0 wakes at once.
  void SleepUntilNextFrame(double targetFps, double wakeWithin = std::numeric_limits<double>::infinity());

  struct Impl;

 private:
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace bb
