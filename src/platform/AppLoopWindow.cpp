// A window's run: events to the game's input, frames at the display's
// refresh, pictures drawn only when they change, screenshots, screen shake
// and links out; in a page, the page drives the frames.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/AppLoopInternal.h"
#include "platform/AudioDevice.h"
#include "platform/PictureDue.h"
#include "platform/Renderer.h"
#include "platform/SceneRenderer.h"
#include "platform/Ui.h"

namespace bb {

namespace {

using PictureSource = ScaledPictureSource;
// An unchanged picture is still drawn again this often, in case the window lost it unnoticed.
constexpr std::chrono::milliseconds kRedrawAtLeastEvery{5000};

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
    case Key::PadA: return InputKey::PadA;
    case Key::PadStart: return InputKey::PadStart;
    default: return std::nullopt;
  }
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

// One window's run: the loop's state, and one frame of it per Step. The
// desktop calls Step in a loop with sleeps between frames; the browser calls
// it from the page's animation frames.
class WindowedRun {
 public:
  WindowedRun(Engine& engine, const RunOptions& options, std::unique_ptr<Renderer> renderer,
              const PictureSource& pictures)
      : engine_(engine),
        options_(options),
        renderer_(std::move(renderer)),
        scene_(*renderer_, pictures),
        stats_(options.stats, true),
        vibrations_(engine.vibrations()) {
    last_ = lastShown_ = Clock::now();
    rate_ = MeasureTargetRate();
  }
  ~WindowedRun() {
    stats_.Finish(engine_);
    if (options_.stats) {
      // What the pictures hold in texture memory at the window's size.
      const Vec2 window = renderer_->WindowSize(), kept = renderer_->KeptFrameSize();
      std::printf("[stats] textures at %.0fx%.0f: %d, %.2f MiB of pictures, kept frame %.0fx%.0f\n", window.x,
                  window.y, renderer_->TextureCount(),
                  static_cast<double>(renderer_->TextureBytes()) / (1024.0 * 1024.0), kept.x, kept.y);
      std::fflush(stdout);
    }
    if (Camera* camera = MainCamera(engine_)) camera->shake = {};
  }

  // Runs one frame; false once the run is over.
  bool Step() {
    if (!running_ || engine_.quitRequested() || TimeUp(engine_, options_)) return false;
    ReadEvents();
    if (!running_) return false;
#ifdef __EMSCRIPTEN__
    RemakeIfContextCameBack();
#endif

    // Minimized (or held by the page): no frames, no sound, and no jump of the clock on return.
    if (renderer_->Minimized() || PageHolds()) {
      if (!paused_ && engine_.audio()) engine_.audio()->PauseAll();
      paused_ = true;
#ifndef __EMSCRIPTEN__
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the page paces itself
#endif
      return true;
    }
    if (paused_) {
      if (engine_.audio()) engine_.audio()->ResumeAll();
      paused_ = false;
      skipClock_ = true;
      scene_.Invalidate();
    }

    const auto now = Clock::now();  // the frame's work starts here
    double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    if (!skipClock_) pageRefreshes_.Add(elapsed);
    rate_ = MeasureTargetRate();  // once a frame: it asks the display (or the page) each time
    if (skipClock_ || !(elapsed > 0)) elapsed = 1.0 / TargetRate(), refreshes_.Reset();
    skipClock_ = false;
    elapsed = refreshes_.Next(elapsed, 1.0 / TargetRate());

    Camera* camera = MainCamera(engine_);
    if (camera && (shake_.Active() || camera->shake != Vec2{0, 0})) camera->shake = shake_.Next(elapsed);

    // The game updates every frame; the picture is drawn and presented only
    // when it changes, which keeps a still screen nearly free.
    if (now - lastShown_ >= kRedrawAtLeastEvery) scene_.Invalidate();
    bool drew = false;
    const int sceneBefore = engine_.ActiveSceneIndex();
    engine_.Frame(elapsed, [&] {
      const bool shot = ShotDue(engine_, options_, shotTaken_);
      if (shot || f12_) scene_.Invalidate();  // a skipped frame leaves nothing to read back
      const FrameChange change = scene_.Prepare(engine_);
      // A change in a small part of the screen only (a pulsing button) is
      // drawn over the kept last frame, but every present still copies the
      // whole window to the screen: PictureDue spaces such changes out.
      drew = PictureDue(change, {std::chrono::duration<double>(now - lastShown_).count(), TargetRate(),
                                 engine_.pictureRate(), touched_});
      if (drew) scene_.DrawPrepared();
      if (shot) {
        shotTaken_ = true;
        SaveShot(options_.screenshotPath, scene_.Screenshot());
      }
      if (f12_) SaveShot(NextScreenshotName(), scene_.Screenshot());
      f12_ = false;
      stats_.Shown(engine_, drew, 1.0 / TargetRate());
    });
    if (drew) {
      renderer_->EndFrame();
      lastShown_ = now;
      touched_ = false;
    }
    sceneChanged_ = engine_.ActiveSceneIndex() != sceneBefore;

    if (engine_.vibrations() > vibrations_) shake_.Kick();
    vibrations_ = engine_.vibrations();
    const auto& urls = engine_.openedUrls();
    for (; urlsOpened_ < urls.size(); ++urlsOpened_)
      if (SDL_OpenURL(urls[urlsOpened_].c_str()) != 0)
        std::fprintf(stderr, "[app] cannot open %s: %s\n", urls[urlsOpened_].c_str(), SDL_GetError());

    stats_.Frame(now, drew, engine_);
#ifdef __EMSCRIPTEN__
    TellPage(drew);
#endif
    return true;
  }

  // Frames a second, as measured at the start of this frame.
  double TargetRate() const { return rate_; }
  // One frame per refresh of the display the window is on; the game's own
  // rate where the display does not say. A page's display never says, and
  // its animation frames come once per refresh: there the rate they come at.
  double MeasureTargetRate() const {
#ifdef __EMSCRIPTEN__
    // The page measures how often its animation frames come, the display's
    // refresh, which SDL does not know in a browser.
    const double page = EM_ASM_DOUBLE({ return Module.beepDisplayRate || 0; });
    if (page >= 20 && page <= 500) return page;
#endif
    const double display = renderer_->RefreshRate();
    if (display > 0) return display;
#ifdef __EMSCRIPTEN__
    if (const double page = pageRefreshes_.Rate(); page > 0) return page;
#endif
    return engine_.time().targetFrameRate > 0 ? engine_.time().targetFrameRate : 60;
  }
  // Wall seconds from now until the loop wakes before its next regular
  // frame: at once when a new scene came in (its first frame follows without
  // a frame's wait), or when the game's soonest real-time wait falls due.
  double SecondsToWake() const {
    if (sceneChanged_) return 0;
    constexpr double kMargin = 0.0002;  // so the woken frame's clock has surely reached it
    const double due = engine_.SecondsToNextRealWait();
    if (!std::isfinite(due)) return due;
    return std::max(0.0, due + kMargin - std::chrono::duration<double>(Clock::now() - last_).count());
  }
  Renderer& renderer() { return *renderer_; }

 private:

  void ReadEvents() {
    for (const InputEvent& ev : renderer_->PollEvents()) {
      // A press, release, wheel turn or key; not a pointer merely moving over the window.
      if (ev.kind <= InputEvent::KeyUp && ev.kind != InputEvent::PointerMove) touched_ = true;
      switch (ev.kind) {
        case InputEvent::PointerDown: engine_.input().QueuePointer({RawPointer::Down, ev.pointerId, ev.pos}); break;
        case InputEvent::PointerMove: engine_.input().QueuePointer({RawPointer::Move, ev.pointerId, ev.pos}); break;
        case InputEvent::PointerUp: engine_.input().QueuePointer({RawPointer::Up, ev.pointerId, ev.pos}); break;
        case InputEvent::Wheel: engine_.input().AddWheel(ev.wheel); break;
        case InputEvent::KeyDown:
        case InputEvent::KeyUp: {
          const bool down = ev.kind == InputEvent::KeyDown;
          if (auto key = GameKey(ev.key)) engine_.input().SetKey(*key, down);
          if (down && (ev.key == Key::Space || ev.key == Key::PadA)) PressJumpButton(engine_);
          if (down && ev.key == Key::F11) renderer_->ToggleFullscreen();
          if (down && ev.key == Key::F12) f12_ = true;
          break;
        }
        case InputEvent::Quit: running_ = false; break;
        case InputEvent::Resized:
        case InputEvent::Restored:
        case InputEvent::Exposed: scene_.Invalidate(); break;
        default: break;
      }
    }
  }

#ifdef __EMSCRIPTEN__
  // The page holds the game while it is hidden, turned upright or without
  // its drawing context.
  static bool PageHolds() { return EM_ASM_INT({ return Module.beepHeld ? 1 : 0; }) != 0; }

  // A drawing context lost and given back has none of the pictures: the
  // renderer is made again and every picture drawn again as it is shown.
  void RemakeIfContextCameBack() {
    if (!EM_ASM_INT({ var back = Module.beepContextRestored; Module.beepContextRestored = false; return back ? 1 : 0; }))
      return;
    if (renderer_->Remake()) scene_.ForgetTextures();
  }

  // The page can read which screen is showing, how many pictures were shown
  // and when the first came (for its tests and load-time figures).
  void TellPage(bool drew) {
    if (drew) EM_ASM(window.beepFrames = (window.beepFrames || 0) + 1;);
    if (drew && !toldFirstFrame_) {
      toldFirstFrame_ = true;
      EM_ASM(window.beepTimes = window.beepTimes || {}; window.beepTimes.firstFrame = performance.now(););
    }
    if (engine_.ActiveSceneName() != toldScene_) {
      toldScene_ = engine_.ActiveSceneName();
      EM_ASM({
        var name = UTF8ToString($0);
        window.beepScene = name;
        window.beepTimes = window.beepTimes || {};
        if (!(name in window.beepTimes)) window.beepTimes[name] = performance.now();
      }, toldScene_.c_str());
    }
  }
  bool toldFirstFrame_ = false;
  std::string toldScene_;
#else
  static bool PageHolds() { return false; }
#endif

  Engine& engine_;
  RunOptions options_;
  std::unique_ptr<Renderer> renderer_;
  SceneRenderer scene_;
  StatsRecorder stats_;
  Clock::time_point last_, lastShown_;
  RefreshClock refreshes_;
  RefreshRateGuess pageRefreshes_;
  double rate_ = 60;  // TargetRate's figure for the frame under way
  bool touched_ = false;  // input since the last picture shown
  bool running_ = true, paused_ = false, skipClock_ = false, shotTaken_ = false, f12_ = false, sceneChanged_ = false;
  int vibrations_ = 0;
  std::size_t urlsOpened_ = 0;
  CameraShake shake_;
};

}  // namespace

int RunWindowed(Engine& engine, const RunOptions& options, const PictureSource& pictures) {
  RendererOptions ro;
  ro.window = true;
  ro.width = 1280;
  ro.height = 720;
  ro.title = "Beep Beep Road";
#ifdef __EMSCRIPTEN__
  ro.barsInClearColour = true;  // the page's sky goes on round the picture
#else
  ro.vsync = true;  // the page's animation frames already come once per refresh
#endif
  auto renderer = Renderer::Create(ro);
  if (!renderer) {
#ifdef __EMSCRIPTEN__
    EM_ASM(if (Module.beepFailed) Module.beepFailed("The game could not open its picture."););
#endif
    std::fprintf(stderr, "[app] no display available: run with --headless to play without a window\n");
    return 1;
  }
#ifdef __EMSCRIPTEN__
  // The page drives the frames; this never returns, and the run (like the
  // caller's engine) lives as long as the page.
  auto* run = new WindowedRun(engine, options, std::move(renderer), pictures);
  emscripten_set_main_loop_arg([](void* p) { static_cast<WindowedRun*>(p)->Step(); }, run, 0, 1);
  return 0;
#else
  WindowedRun run(engine, options, std::move(renderer), pictures);
  while (run.Step()) run.renderer().SleepUntilNextFrame(run.TargetRate(), run.SecondsToWake());
  return 0;
#endif
}

}  // namespace bb
