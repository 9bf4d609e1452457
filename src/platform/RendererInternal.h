// State shared by the pieces of Renderer: Renderer.cpp, RendererTextures.cpp,
// RendererShapes.cpp, RendererFrame.cpp, RendererText.cpp, RendererEvents.cpp,
// RendererSoftware.cpp and RendererWindow.cpp. Private to src/platform: it sees SDL.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Gamepad.h"
#include "platform/Renderer.h"

namespace bb {

// One rendered label, kept while it is among the most recently drawn.
struct TextEntry {
  std::string key;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // window pixels
};

struct HeldFinger {
  long long id = 0;
  Vec2 pos;  // output pixels
};

// The window's renderer: GL on a graphics card, SDL's software renderer
// where GL would only draw in software (RendererChoice.h); null if neither
// can be made.
SDL_Renderer* MakeWindowRenderer(SDL_Window* window, Uint32 flags);

struct Renderer::Impl {
  RendererOptions options;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen target
  SDL_Renderer* renderer = nullptr;
  bool videoStarted = false;
  bool ttfStarted = false;

  // Layout mapping: window = offset + layout * scale.
  int outputW = 0, outputH = 0;
  float scale = 1;
  Vec2 offset;

  std::vector<SDL_Texture*> textures;
  // Per texture: every pixel opaque, and the blend mode it is set to now.
  // Opaque pictures with an opaque tint are drawn without blending, which
  // spares the rasteriser a read of every pixel underneath.
  std::vector<bool> opaque;
  std::vector<TextureCoverage> coverage;
  std::vector<SDL_BlendMode> textureBlend;
  std::vector<Vec2> logicalSize;  // per texture: the size its picture stands for
  SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND;  // plain-colour shapes
  std::uint64_t textureGeneration = 0;
  std::vector<SDL_Vertex> scratch;

  TTF_Font* font = nullptr;
  int fontSize = 0;
  bool fontMissingLogged = false;
  std::list<TextEntry> textLru;  // front = most recently used
  std::unordered_map<std::string, std::list<TextEntry>::iterator> textIndex;

  std::unordered_map<SDL_FingerID, HeldFinger> fingers;
  long long nextFingerId = 1;
  bool mouseDown = false;
  Vec2 lastMousePos;  // output pixels
  bool backgrounded = false;
  // Game controllers, by joystick instance id, and what they press.
  std::unordered_map<SDL_JoystickID, SDL_GameController*> pads;
  GamepadKeys padKeys;
  bool padsStarted = false;

  // The last frame, kept so a small change can be drawn over it: the window
  // draws into `keptFrame` (a texture of the window's size, copied to the window
  // at present); offscreen, the surface itself keeps it.
  SDL_Texture* keptFrame = nullptr;
  int keptW = 0, keptH = 0;
  bool keptValid = false;     // holds a whole frame at the current size
  bool keptUnsupported = false;  // no render targets: every frame is drawn whole
  bool drawingKept = false;   // the frame being drawn goes into `keptFrame`
  SDL_Rect frameClip{};       // where this frame draws: the layout area, or the part redrawn
  std::size_t textureBytes = 0;

  Uint64 nextFrame = 0;
  // Presents in step with the display: asked for and granted (vsync), and
  // not yet seen to come faster than the display refreshes (vsyncHolds).
  bool vsync = false;
  bool vsyncHolds = true;
  int displayRate = 0;         // refreshes a second of the window's display at the start; 0 if not known
  bool presented = false;      // since the last SleepUntilNextFrame
  double pacedRate = 60;       // the rate SleepUntilNextFrame was last asked for
  Uint64 unpacedSince = 0;     // the first of a run of presents with no sleep between them
  int unpacedPresents = 0;
  bool clipEmpty = false;
  bool software = false;       // SDL's software renderer draws (it fills plain rectangles far faster than shaded triangles)
  bool badTextureLogged = false;
  bool badTrianglesLogged = false;
  bool badOriginLogged = false;

  ~Impl();
  // Opens `window` with its `renderer` (null if none could be made); false, logged, if no window opens.
  bool OpenWindow();
  void UpdateLayout();
  // Window: makes `keptFrame` match the window and draws into it; false (then the
  // frame goes straight to the window) if render targets do not work here.
  bool TargetKept();
  void DropKept();
  SDL_Rect LayoutPixels() const;  // the layout area, whole window pixels
  SDL_Texture* Texture(int id);
  SDL_Vertex ToSdl(Vec2 layoutPos, SDL_Color color, Vec2 uv) const;
  // Draws `scratch` (window pixels) with picture texture `id` (-1: plain
  // colour), blended only where something shows through.
  void Submit(int id);
  // Draws `scratch` with any texture as it is set, dropping triangles with bad coordinates.
  void Draw(SDL_Texture* texture);
  void ClearTextCache();
};

SDL_Color ToSdlColor(Color c);

inline bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// An upright opaque rectangle shading from `top` to `bottom`, `rect` in window
// pixels, as one plain row of pixels (or run of equal rows) after another:
// what the software renderer's shaded triangles would draw, for a small part
// of their cost.
void FillGradientRows(Renderer::Impl& m, SDL_FRect rect, SDL_Color top, SDL_Color bottom);

}  // namespace bb
