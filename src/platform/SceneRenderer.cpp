// A frame, as a list of steps: built as drawing commands, compared with the
// last one drawn, then drawn whole or, over the kept last frame, only where
// it changed. The steps live in their own files: the world
// (SceneRendererWorld.cpp), the user interface (SceneRendererUi.cpp), the
// commands and their bounds (SceneRendererCommands.cpp), the comparison
// (SceneRendererCompare.cpp), the replay (SceneRendererReplay.cpp) and the
// pictures (SceneRendererTextures.cpp).
#include "platform/SceneRenderer.h"

#include <utility>

#include "platform/DrawnPoses.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

SceneRenderer::SceneRenderer(Renderer& renderer, PictureSource pictureSource) : renderer_(renderer) {
  if (pictureSource)
    pictureSource_ = [source = std::move(pictureSource)](const std::string& name, float) { return source(name); };
}

SceneRenderer::SceneRenderer(Renderer& renderer, ScaledPictureSource pictureSource)
    : renderer_(renderer), pictureSource_(std::move(pictureSource)), scaledSource_(true) {}

void SceneRenderer::Draw(Engine& engine) {
  Build(engine);
  Replay(nullptr, false);
  lastDrawn_ = FrameChange::Large;
  std::swap(frame_, drawn_);
}

bool SceneRenderer::DrawIfChanged(Engine& engine) {
  if (Prepare(engine) == FrameChange::None) return false;
  DrawPrepared();
  return true;
}

FrameChange SceneRenderer::Prepare(Engine& engine) {
  Build(engine);
  prepared_ = Compare(dirty_);
  return prepared_;
}

void SceneRenderer::DrawPrepared() {
  // Keep the frame or not: frames changing whole one after another (driving)
  // go straight to the window; once changes are small, a costly frame is
  // kept to draw them over.
  const bool keep =
      (prepared_ != FrameChange::Large || lastDrawn_ != FrameChange::Large) && WorthKeeping();
  // A small change over the kept frame, each changed rectangle in turn;
  // anything else, the whole frame.
  if (prepared_ == FrameChange::Small && keep && !dirty_.empty() &&
      renderer_.BeginPartialFrame(frame_.clear, dirty_.front())) {
    for (std::size_t k = 0; k < dirty_.size(); ++k)
      if (k == 0 || renderer_.BeginPartialFrame(frame_.clear, dirty_[k])) Replay(&dirty_[k], true);
  } else {
    Replay(nullptr, keep);
  }
  // The frame drawn becomes the one the next is compared with.
  lastDrawn_ = prepared_;
  prepared_ = FrameChange::Large;
  std::swap(frame_, drawn_);
}

void SceneRenderer::Build(Engine& engine) {
  // A fresh frame, at the window's size and scale.
  commands_.clear();
  vertices_.clear();
  text_.clear();
  frame_.valid = true;
  frame_.window = renderer_.WindowSize();
  frame_.scale = renderer_.LayoutScale();
  // Pictures at the scale this window asks for.
  if (scaledSource_) textureScale_ = TextureScaleFor(frame_.scale);
  // Bodies between their last two steps, for this build only.
  const DrawnPoses between(engine);
  // The camera's background, then the world through it in sorting order.
  Camera* camera = MainCamera(engine);
  frame_.clear = camera ? camera->background : kNoCameraBackground;
  if (camera) DrawWorld(engine, *camera);
  // The screen canvases on top: canvas units are layout pixels, y up.
  const UiMapping screen{{0, kLayoutHeight}, {1, 0}, {0, -1}, 1, 0};
  for (Canvas* canvas : ScreenCanvases(engine)) DrawCanvas(*canvas, screen);
  // Pictures this frame shows larger than drawn, drawn again larger.
  if (scaledSource_) SharpenMagnified();
  // The pictures' generation, after those first drawn in this frame.
  frame_.textureGeneration = renderer_.TextureGeneration();
}

}  // namespace bb
