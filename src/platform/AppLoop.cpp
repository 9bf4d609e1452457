// The run loop, headless or in a window.
#include "platform/AppLoop.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>

#include "platform/AudioDevice.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/FrameStats.h"
#include "platform/Physics.h"
#include "platform/PngWriter.h"
#include "platform/Renderer.h"
#include "platform/SettingsStore.h"
#include "platform/SceneRenderer.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

namespace {

using PictureSource = std::function<Picture(const std::string&)>;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kClockSlack = 1e-9;
// An unchanged picture is still drawn again this often, in case the window lost it unnoticed.
constexpr std::chrono::milliseconds kRedrawAtLeastEvery{1000};

using Clock = std::chrono::steady_clock;

// Frame statistics when asked for: a no-op otherwise.
class StatsRecorder {
 public:
  explicit StatsRecorder(bool on) : on_(on), start_(Clock::now()) {}
  void Frame(Clock::time_point began, bool presented, const Engine& engine) {
    if (!on_) return;
    const auto now = Clock::now();
    stats_.Add(Seconds(now - began), presented, Seconds(now - start_), engine.time().realtimeSinceStartup());
  }
  void Finish(const Engine& engine) {
    if (on_) stats_.Finish(Seconds(Clock::now() - start_), engine.time().realtimeSinceStartup());
  }

 private:
  static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
  bool on_;
  Clock::time_point start_;
  FrameStats stats_;
};

// The object of the collider under a world point.
GameObject* ColliderObjectAt(Engine& engine, Vec2 point) {
  Collider2D* collider = engine.physics().OverlapPoint(point);
  return collider ? collider->gameObject() : nullptr;
}

bool SaveShot(const std::string& path, const Picture& picture) {
  if (picture.Empty() || !SavePng(path, picture)) {
    std::fprintf(stderr, "[app] screenshot not saved: %s\n", path.c_str());
    return false;
  }
  std::printf("screenshot saved: %s\n", path.c_str());
  std::fflush(stdout);
  return true;
}

// The keys the game reads; the rest stay with the window.
std::optional<InputKey> GameKey(Key key) {
  switch (key) {
    case Key::Left: return InputKey::Left;
    case Key::Right: return InputKey::Right;
    case Key::A: return InputKey::A;
    case Key::D: return InputKey::D;
    case Key::Space: return InputKey::Space;
    case Key::Escape: return InputKey::Escape;
    case Key::AndroidBack: return InputKey::Back;
    case Key::Enter: return InputKey::Enter;
    case Key::Up: return InputKey::Up;
    case Key::Down: return InputKey::Down;
    default: return std::nullopt;
  }
}

bool TimeUp(const Engine& engine, const RunOptions& options) {
  return options.seconds > 0 && engine.time().realtimeSinceStartup() >= options.seconds - kClockSlack;
}

bool ShotDue(const Engine& engine, const RunOptions& options, bool taken) {
  return !taken && !options.screenshotPath.empty() &&
         engine.time().realtimeSinceStartup() >= options.screenshotAt - kClockSlack;
}

int RunHeadless(Engine& engine, const RunOptions& options, const PictureSource& pictures) {
  RunOptions o = options;
  if (!o.screenshotPath.empty() && o.seconds > 0 && o.screenshotAt > o.seconds) {
    std::fprintf(stderr, "[app] screenshot at %.2f s is after the end of the run: taken at %.2f s\n", o.screenshotAt,
                 o.seconds);
    o.screenshotAt = o.seconds;
  }
  bool shotTaken = false;
  auto draw = [&] {
    if (!ShotDue(engine, o, shotTaken)) return;
    shotTaken = true;
    RendererOptions ro;
    ro.window = false;
    auto renderer = Renderer::Create(ro);
    if (!renderer) return;
    SceneRenderer scene(*renderer, pictures);
    scene.Draw(engine);
    SaveShot(o.screenshotPath, scene.Screenshot());
  };
  // The virtual clock runs far ahead of the wall: autosaves at most once a wall second.
  engine.prefs().SetWallSaveGap(1.0);
  StatsRecorder stats(o.stats);
  while (!engine.quitRequested() && !TimeUp(engine, o)) {
    const auto began = Clock::now();
    engine.Frame(kFrame, draw);
    stats.Frame(began, false, engine);
  }
  stats.Finish(engine);
  if (!o.screenshotPath.empty() && !shotTaken)
    std::fprintf(stderr, "[app] the game quit before the screenshot at %.2f s\n", o.screenshotAt);
  return 0;
}

std::string NextScreenshotName() {
  for (int n = 1;; ++n) {
    std::string name = "./beepbeep-" + std::to_string(n) + ".png";
    std::error_code ec;
    if (!std::filesystem::exists(name, ec)) return name;
  }
}

// Keyboard play: Space also presses the on-screen jump button, if there is one.
void PressJumpButton(Engine& engine) {
  if (GameObject* jump = engine.Find("Jump"))
    if (auto* button = jump->GetComponent<Button>(); button && button->interactable) button->Click();
}

int RunWindowed(Engine& engine, const RunOptions& options, const PictureSource& pictures) {
  RendererOptions ro;
  ro.window = true;
  ro.width = 1280;
  ro.height = 720;
  ro.title = "Beep Beep Road";
  auto renderer = Renderer::Create(ro);
  if (!renderer) {
    std::fprintf(stderr, "[app] no display available: run with --headless to play without a window\n");
    return 1;
  }
  SceneRenderer scene(*renderer, pictures);

  StatsRecorder stats(options.stats);
  auto last = Clock::now(), lastShown = last;
  bool running = true, paused = false, skipClock = false, shotTaken = false, f12 = false;
  int vibrations = engine.vibrations();
  std::size_t urlsOpened = 0;
  CameraShake shake;

  while (running && !engine.quitRequested() && !TimeUp(engine, options)) {
    for (const InputEvent& ev : renderer->PollEvents()) {
      switch (ev.kind) {
        case InputEvent::PointerDown: engine.input().QueuePointer({RawPointer::Down, ev.pointerId, ev.pos}); break;
        case InputEvent::PointerMove: engine.input().QueuePointer({RawPointer::Move, ev.pointerId, ev.pos}); break;
        case InputEvent::PointerUp: engine.input().QueuePointer({RawPointer::Up, ev.pointerId, ev.pos}); break;
        case InputEvent::KeyDown:
        case InputEvent::KeyUp: {
          const bool down = ev.kind == InputEvent::KeyDown;
          if (auto key = GameKey(ev.key)) engine.input().SetKey(*key, down);
          if (down && ev.key == Key::Space) PressJumpButton(engine);
          if (down && ev.key == Key::F11) renderer->ToggleFullscreen();
          if (down && ev.key == Key::F12) f12 = true;
          break;
        }
        case InputEvent::Quit: running = false; break;
        case InputEvent::Resized:
        case InputEvent::Restored:
        case InputEvent::Exposed: scene.Invalidate(); break;
        default: break;
      }
    }
    if (!running) break;

    // Minimized: no frames, no sound, and no jump of the clock on return.
    if (renderer->Minimized()) {
      if (!paused && engine.audio()) engine.audio()->PauseAll();
      paused = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    if (paused) {
      if (engine.audio()) engine.audio()->ResumeAll();
      paused = false;
      skipClock = true;
      scene.Invalidate();
    }

    const double target = engine.time().targetFrameRate > 0 ? engine.time().targetFrameRate : 60;
    const auto now = Clock::now();  // the frame's work starts here
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    if (skipClock || !(elapsed > 0)) elapsed = 1.0 / target;
    skipClock = false;

    Camera* camera = MainCamera(engine);
    if (camera && (shake.Active() || camera->shake != Vec2{0, 0})) camera->shake = shake.Next(elapsed);

    // The game updates every frame; the picture is drawn and presented only
    // when it changes, which keeps a still screen nearly free.
    if (now - lastShown >= kRedrawAtLeastEvery) scene.Invalidate();
    bool drew = false;
    engine.Frame(elapsed, [&] {
      const bool shot = ShotDue(engine, options, shotTaken);
      if (shot || f12) scene.Invalidate();  // a skipped frame leaves nothing to read back
      drew = scene.DrawIfChanged(engine);
      if (shot) {
        shotTaken = true;
        SaveShot(options.screenshotPath, scene.Screenshot());
      }
      if (f12) SaveShot(NextScreenshotName(), scene.Screenshot());
      f12 = false;
    });
    if (drew) {
      renderer->EndFrame();
      lastShown = now;
    }

    if (engine.vibrations() > vibrations) shake.Kick();
    vibrations = engine.vibrations();
    const auto& urls = engine.openedUrls();
    for (; urlsOpened < urls.size(); ++urlsOpened)
      if (SDL_OpenURL(urls[urlsOpened].c_str()) != 0)
        std::fprintf(stderr, "[app] cannot open %s: %s\n", urls[urlsOpened].c_str(), SDL_GetError());

    stats.Frame(now, drew, engine);
    renderer->SleepUntilNextFrame(target);
  }
  stats.Finish(engine);
  if (Camera* camera = MainCamera(engine)) camera->shake = {};
  return 0;
}

}  // namespace

Vec2 CameraShake::Next(double dt) {
  if (left_ <= 0) return {};
  left_ -= dt;
  phase_ += dt;
  if (left_ <= 0) return {};
  const auto fade = static_cast<float>(left_ / kDuration);
  const auto t = static_cast<float>(phase_);
  return {kAmplitude * fade * std::sin(t * 97.0f), kAmplitude * fade * std::cos(t * 71.0f)};
}

GameObject* WorldObjectAt(Engine& engine, Vec2 layoutPos) {
  Camera* camera = MainCamera(engine);
  if (!camera) return nullptr;
  const float depth = -camera->gameObject()->position().z;  // distance to the plane z = 0
  if (!(depth > 0)) return nullptr;
  const Vec3 world = camera->LayoutToWorld(layoutPos, depth);
  return ColliderObjectAt(engine, world.xy());
}

int RunGame(Engine& engine, const RunOptions& options, std::function<Picture(const std::string&)> pictureSource) {
  engine.worldHitTest = [&engine](Vec2 layoutPos) { return WorldObjectAt(engine, layoutPos); };
  return options.headless ? RunHeadless(engine, options, pictureSource)
                          : RunWindowed(engine, options, pictureSource);
}

}  // namespace bb
