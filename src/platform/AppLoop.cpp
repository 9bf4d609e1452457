// The run loop, headless or in a window.
#include "platform/AppLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/AudioDevice.h"
#include "platform/Collider2D.h"
#include "platform/DrawnPoses.h"
#include "platform/Engine.h"
#include "platform/FrameStats.h"
#include "platform/Physics.h"
#include "platform/PngWriter.h"
#include "platform/Rigidbody2D.h"
#include "platform/Renderer.h"
#include "platform/SettingsStore.h"
#include "platform/SceneRenderer.h"
#include "platform/Sprite.h"
#include "platform/PictureDue.h"
#include "platform/Ui.h"

namespace bb {

namespace {

using PictureSource = ScaledPictureSource;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kClockSlack = 1e-9;
// An unchanged picture is still drawn again this often, in case the window lost it unnoticed.
constexpr std::chrono::milliseconds kRedrawAtLeastEvery{5000};

using Clock = std::chrono::steady_clock;

// Frame statistics when asked for: a no-op otherwise.
class StatsRecorder {
 public:
  // `perScreen`: also a line for each screen when it ends, with the frames
  // run and the pictures shown while it was up (a window's run).
  explicit StatsRecorder(bool on, bool perScreen = false) : on_(on), perScreen_(on && perScreen), start_(Clock::now()) {}
  void Frame(Clock::time_point began, bool presented, const Engine& engine) {
    if (!on_) return;
    const auto now = Clock::now();
    stats_.Add(Seconds(now - began), presented, Seconds(now - start_), engine.time().realtimeSinceStartup());
    CountForScreen(now, presented, engine.ActiveSceneName());
    if (presented && engine.ActiveSceneName() != shownScene_) {
      // On the wall clock, so a script can measure from the moment it started the game.
      shownScene_ = engine.ActiveSceneName();
      const double epoch =
          std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
      std::printf("[stats] first frame of scene \"%s\" at epoch %.3f\n", shownScene_.c_str(), epoch);
      std::fflush(stdout);
    }
  }
  void Finish(const Engine& engine) {
    if (!on_) return;
    stats_.Finish(Seconds(Clock::now() - start_), engine.time().realtimeSinceStartup());
    CountForScreen(Clock::now(), false, {});
  }
  // After a frame's drawing: where the car the camera follows is shown this
  // refresh (from the picture presented now, or the one still showing).
  void Shown(Engine& engine, bool presented, double period) {
    if (!on_) return;
    GameObject* car = CameraLeader(engine);
    auto* body = car ? car->GetComponent<Rigidbody2D>() : nullptr;
    if (!body) return;
    if (presented) {
      const DrawnPoses drawn(engine);
      shownX_ = car->position().x;
      shownOf_ = car;
    }
    if (shownOf_ == car) stats_.AddShown(shownX_, body->velocity().x, period);
  }

 private:
  static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
  // "[stats] screen "Main_Page": 600 frames, 301 pictures in 10.02 s (59.9 and 30.0 a second)"
  // once the screen is gone: a screen's own rate, the same figure in a window and in the page.
  void CountForScreen(Clock::time_point now, bool presented, const std::string& scene) {
    if (!perScreen_) return;
    if (scene != countedScene_) {
      const double seconds = Seconds(now - countedSince_);
      if (!countedScene_.empty() && seconds > 0) {
        std::printf("[stats] screen \"%s\": %lld frames, %lld pictures in %.2f s (%.1f and %.1f a second)\n",
                    countedScene_.c_str(), screenFrames_, screenPictures_, seconds,
                    static_cast<double>(screenFrames_) / seconds, static_cast<double>(screenPictures_) / seconds);
        std::fflush(stdout);
      }
      countedScene_ = scene;
      countedSince_ = now;
      screenFrames_ = screenPictures_ = 0;
    }
    ++screenFrames_;
    if (presented) ++screenPictures_;
  }
  bool on_, perScreen_;
  Clock::time_point start_;
  std::string countedScene_;
  Clock::time_point countedSince_;
  long long screenFrames_ = 0, screenPictures_ = 0;
  // The object the main camera is drawn with (the car it follows), if any.
  static GameObject* CameraLeader(Engine& engine) {
    Camera* camera = MainCamera(engine);
    if (!camera) return nullptr;
    for (const Engine::DrawnFollower& f : engine.drawnFollowers())
      if (f.follower.get() == camera->gameObject()) return f.leader.get();
    return nullptr;
  }
  FrameStats stats_;
  std::string shownScene_;
  double shownX_ = 0;
  const GameObject* shownOf_ = nullptr;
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
    case Key::PadA: return InputKey::PadA;
    case Key::PadStart: return InputKey::PadStart;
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

double RefreshClock::Next(double elapsed, double period) {
  const double wanted = elapsed + carried_;
  const double refreshes = period > 0 ? std::round(wanted / period) : 0;
  if (!(refreshes >= 1 && refreshes <= kMostRefreshes)) {
    carried_ = 0;
    return wanted > 0 ? wanted : elapsed;
  }
  carried_ = wanted - refreshes * period;
  return refreshes * period;
}

void RefreshRateGuess::Add(double interval) {
  // Only what a display between 24 and 250 Hz could take: not a stall, not an early wake.
  if (!(interval >= 1.0 / 250 && interval <= 1.0 / 24)) return;
  recent_[static_cast<std::size_t>(next_)] = interval;
  next_ = (next_ + 1) % kFrames;
  count_ = std::min(count_ + 1, kFrames);
}

double RefreshRateGuess::Rate() const {
  if (count_ < kFewest) return 0;
  // A frame can come a refresh or more late, never early: the quickest
  // quarter of the frames tells one refresh apart from several, and the
  // mean of the frames one refresh long gives its length.
  std::array<double, kFrames> sorted = recent_;
  const auto end = sorted.begin() + count_;
  std::sort(sorted.begin(), end);
  const double rough = sorted[static_cast<std::size_t>(count_ / 4)];
  double sum = 0;
  int n = 0;
  for (auto it = sorted.begin(); it != end; ++it)
    if (*it >= 0.75 * rough && *it <= 1.25 * rough) sum += *it, ++n;
  const double measured = static_cast<double>(n) / sum;
  // Displays refresh at one of a few rates: the nearest, where the frames'
  // jitter leaves it close, so frame times in whole refreshes keep to the
  // wall without a doubled frame every second or so.
  double nearest = measured, gap = std::numeric_limits<double>::infinity();
  for (const double usual : {50.0, 60.0, 72.0, 75.0, 90.0, 100.0, 120.0, 144.0, 165.0, 240.0})
    if (const double off = std::fabs(measured - usual); off <= 0.02 * usual && off < gap) nearest = usual, gap = off;
  return nearest;
}

GameObject* WorldObjectAt(Engine& engine, Vec2 layoutPos) {
  Camera* camera = MainCamera(engine);
  if (!camera) return nullptr;
  const float depth = -camera->gameObject()->position().z;  // distance to the plane z = 0
  if (!(depth > 0)) return nullptr;
  const Vec3 world = camera->LayoutToWorld(layoutPos, depth);
  return ColliderObjectAt(engine, world.xy());
}

int RunGame(Engine& engine, const RunOptions& options, ScaledPictureSource pictureSource) {
  engine.worldHitTest = [&engine](Vec2 layoutPos) { return WorldObjectAt(engine, layoutPos); };
  return options.headless ? RunHeadless(engine, options, pictureSource)
                          : RunWindowed(engine, options, pictureSource);
}

int RunGame(Engine& engine, const RunOptions& options, std::function<Picture(const std::string&)> pictureSource) {
  return RunGame(engine, options, [source = std::move(pictureSource)](const std::string& name, float) {
    return source ? source(name) : Picture{};
  });
}

}  // namespace bb
