// The engine: owns the scene objects, runs the frame (see Engine::Frame for
// the order of phases), loads scenes, keeps time, and holds the services the
// game's components use (settings store, randomness, input, tweens, physics,
// sound). There is one per run; it is passed around, never global.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SettingsFile.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace bb {

class SettingsStore;
class TweenSystem;
class Physics;
class AudioDevice;
class SoundBank;
class Canvas;
class Graphic;
class ParentalGate;

// Proof that a grown-up has just passed the parental gate: only the gate can
// make one, so only the gate can let a link out of the app be opened.
class GatePass {
  friend class ParentalGate;
  GatePass() = default;
};

// A scene load in the background: progress rises to 0.9, then waits until
// activation is allowed; it reaches 1 (and isDone) when the scene is in.
struct AsyncLoad {
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

struct EngineOptions {
  std::filesystem::path settingsFile;  // empty: the store lives in memory only
  std::uint32_t seed = 12345;
  bool loadSettings = true;
  SettingsKeyTest ownKeys;  // the game's own stored keys (see SettingsStore::SetOwnKeys)
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- Scenes -------------------------------------------------------------
  using SceneBuilder = std::function<void(Engine&)>;
  // Build indices follow the order of registration, from 0.
  void RegisterScene(const std::string& name, SceneBuilder build);
  int SceneIndex(const std::string& name) const;  // -1 if unknown
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  const std::string& SceneName(int index) const;
  // A load takes effect at the end of the frame (a background one once it is
  // ready and allowed); a request while another load waits is dropped.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
  // Applies a load now (used at start-up and by tests between frames).
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  // The scene that was active before this one ("" at the first): where a
  // screen with more than one way in came from.
  const std::string& PreviousSceneName() const { return previousScene_; }
  int ActiveSceneIndex() const { return SceneIndex(activeScene_); }
  void DontDestroyOnLoad(GameObject* root);

  // ---- Templates and resources --------------------------------------------
  void RegisterResource(const std::string& path, std::function<void(GameObject&)> build);
  TemplateRef LoadResource(const std::string& path) const;  // nullptr if none
  // Copy of a template (or of an object made from one) at a world position
  // and z rotation, under a parent (nullptr: a root).
  GameObject* Instantiate(const TemplateRef& from, Vec3 position = {}, float rotationZ = 0, GameObject* parent = nullptr);
  GameObject* Instantiate(const GameObject& madeFromTemplate, Vec3 position, float rotationZ = 0, GameObject* parent = nullptr);

  // ---- Objects ------------------------------------------------------------
  // A new active object; during a scene or template build its moments wait
  // until the build is done.
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  // Destruction takes effect at the end of the frame (or after `delay` seconds).
  void Destroy(GameObject* object, double delay = 0);
  void Destroy(Component* component);
  GameObject* Find(const std::string& name) const;         // active objects only
  GameObject* FindIncludingInactive(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;   // active objects only
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  template <class T> T* FindFirst(bool includeInactive = false) const;
  // Changes whenever objects are made, destroyed, shown, hidden or moved in
  // the hierarchy, or get a component: what Find answers stays true while it
  // does not change.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // The canvases on shown objects in hierarchy order and the graphics of
  // each in drawing order, as last worked out (in Ui.cpp) for `version`.
  struct CanvasCache {
    bool valid = false;
    std::uint64_t version = 0;
    std::vector<Canvas*> canvases;
    std::vector<std::vector<Graphic*>> graphics;  // one list per canvas
  };
  CanvasCache& canvasCache() const { return canvasCache_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Runs f on every object, depth first, parents before children.
  void ForEachObject(const std::function<void(GameObject&)>& f, bool includeInactive = true) const;
  // The same walk without a std::function call per object; it stops as soon
  // as f returns true.
  template <class F> bool VisitObjects(F&& f, bool includeInactive = true) const;

  // ---- The frame ----------------------------------------------------------
  // One frame of `realSeconds`. `draw` runs after the updates, before the
  // end-of-frame routines.
  void Frame(double realSeconds, const std::function<void()>& draw = {});
  // A finger that turned out to drag a list: the element it pressed is let go
  // now (it sees the release) and gets no click when the finger lifts.
  void CancelClick(long long pointerId);
  // Real seconds from this frame's clock until the soonest routine waiting
  // in real time falls due (0 if one is due already); infinity if none
  // waits. A window wakes for it rather than at its next regular frame.
  double SecondsToNextRealWait() const;
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // The share of a physics step (0 up to 1) the clock has run past the last
  // step this frame. Only what is drawn reads it (DrawnPoses, and particles
  // starting where their emitter is drawn): the game's components see the
  // poses the steps left.
  float stepFraction() const { return stepFraction_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

  // ---- Services -----------------------------------------------------------
  SettingsStore& prefs() { return *prefs_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  TweenSystem& tweens() { return *tweens_; }
  Physics& physics() { return *physics_; }
  WallClock& wallClock() { return *wallClock_; }
  void SetWallClock(std::unique_ptr<WallClock> clock) { wallClock_ = std::move(clock); }
  // Sound: a silent engine (no device) still keeps every source's state.
  AudioDevice* audio() { return audio_; }
  SoundBank* sounds() { return sounds_; }
  void SetAudio(AudioDevice* device, SoundBank* bank) { audio_ = device; sounds_ = bank; }
  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float v);

  // Device requests, recorded so tests and the window can act on them.
  void Vibrate() { ++vibrations_; }
  int vibrations() const { return vibrations_; }
  // Every link out of the app goes through here. It opens only while a gate
  // pass is held (inside WithGatePassed); otherwise it opens nothing, logs one
  // line and returns false.
  bool OpenURL(const std::string& url);
  // Runs `action` with links allowed, for that call alone.
  void WithGatePassed(const GatePass& pass, const std::function<void()>& action);
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  int refusedUrls() const { return refusedUrls_; }
  // Ignored (logged) where the game cannot quit: a web page stays open.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  bool canQuit() const { return canQuit_; }
  void SetCanQuit(bool can) { canQuit_ = can; }
  // The most pictures a second the active scene needs shown: 0 for one a
  // display refresh; a menu whose motion is scenery sets 30 when it is built
  // (a window still shows the picture after a touch or a key at once). A new
  // scene starts at 0.
  int pictureRate() const { return pictureRate_; }
  void SetPictureRate(int perSecond) { pictureRate_ = perSecond > 0 ? perSecond : 0; }

  // Drawing between physics steps: `follower` is drawn moved by as much as
  // `leader` is (the part along `axes`), for an object a late update keeps
  // by a body, such as a camera or a name tag. A null leader ends it.
  struct DrawnFollower {
    Ref<GameObject> follower, leader;
    Vec2 axes{1, 1};
  };
  void DrawWith(GameObject* follower, GameObject* leader, Vec2 axes = {1, 1});
  const std::vector<DrawnFollower>& drawnFollowers() const { return drawnFollowers_; }

  // Where the world is looked at from and hit-tested (set by the renderer side).
  std::function<GameObject*(Vec2 layoutPos)> worldHitTest;
  // Size in pixels of a named picture (set by the art side; {0,0} if unknown).
  std::function<Vec2(const std::string& picture)> pictureSize;

 private:
  friend class GameObject;
  friend class Component;
  struct SceneEntry {
    std::string name;
    SceneBuilder build;
  };
  struct PendingLoad {
    int index;
    std::shared_ptr<AsyncLoad> async;  // null for an immediate load
  };
  struct PendingInvoke {
    Ref<Component> target;
    std::int64_t dueTick;
    std::function<void()> call;
    std::string name;
  };
  struct PendingDestroy {
    Ref<GameObject> target;
    std::int64_t dueTick;
  };

  // Lifecycle (Lifecycle.cpp).
  void Activate(GameObject& object);    // first activation or re-show of a subtree
  void Deactivate(GameObject& object, bool root = true);  // hiding a subtree
  void AwakeComponent(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void RunStarts();
  void MarkDestroyed(GameObject& object);
  void FlushDestroyed();
  void BuildScope(const std::function<void()>& build);

  // Frame phases (EngineFrame.cpp).
  enum Moment { kFixedUpdate, kUpdate, kLateUpdate, kMomentCount };
  void DispatchPointers(const std::vector<RawPointer>& events);
  void RunMoment(Moment moment);
  void ResumeRoutines(bool endOfFrame);
  void ResumeRoutine(RoutineState& routine);
  void RunInvokes();
  void QueueLoad(PendingLoad load);
  void ApplySceneLoads();
  void ReplaceScene(int index);
  GameObject* PointerTarget(Vec2 layoutPos);

  std::vector<SceneEntry> scenes_;
  std::string activeScene_;
  std::string previousScene_;
  std::optional<PendingLoad> pendingLoad_;
  std::unordered_map<std::string, TemplateRef> resources_;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> live_;  // every component, in creation order
  // Cached walks of the frame, each in creation order: components shown but
  // not yet started, those that take each per-frame moment (rebuilt from live_ when
  // stale), and those with timed routines (newcomers join at the next pass).
  std::vector<Component*> startPending_;
  std::vector<Component*> moments_[kMomentCount];
  bool momentsStale_ = true;
  std::vector<Component*> routineOwners_;
  std::vector<Component*> newRoutineOwners_;
  std::uint64_t nextComponentSerial_ = 0;
  std::uint64_t hierarchyVersion_ = 0;
  mutable CanvasCache canvasCache_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<PendingInvoke> invokes_;
  std::vector<PendingDestroy> delayedDestroys_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  int building_ = 0;
  std::vector<GameObject*> builtRoots_;
  std::vector<GameObject*> builtObjects_;
  int routinePass_ = 0;
  int nextRoutineId_ = 1;
  std::int64_t fixedAccumulator_ = 0;
  double scaledRemainder_ = 0;
  float stepFraction_ = 0;

  struct PressedPointer {
    long long id;
    Ref<GameObject> target;
  };
  std::vector<PressedPointer> pressed_;
  std::vector<DrawnFollower> drawnFollowers_;

  Time time_;
  Random random_;
  Input input_;
  std::unique_ptr<SettingsStore> prefs_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<WallClock> wallClock_;
  AudioDevice* audio_ = nullptr;
  SoundBank* sounds_ = nullptr;
  float masterVolume_ = 1;
  int vibrations_ = 0;
  std::vector<std::string> openedUrls_;
  int refusedUrls_ = 0;
  int gatePasses_ = 0;  // depth of WithGatePassed calls under way
  bool quitRequested_ = false;
  int pictureRate_ = 0;
#ifdef __EMSCRIPTEN__
  bool canQuit_ = false;
#else
  bool canQuit_ = true;
#endif
};

template <class F>
bool Engine::VisitObjects(F&& f, bool includeInactive) const {
  // Index loops: f may add objects.
  auto walk = [&](auto& self, GameObject& o) -> bool {
    if (!o.Alive() || (!includeInactive && !o.activeSelf())) return false;
    if (f(o)) return true;
    for (std::size_t i = 0; i < o.children_.size(); ++i)
      if (self(self, *o.children_[i])) return true;
    return false;
  };
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (walk(walk, *roots_[i])) return true;
  return false;
}

template <class T>
T* Engine::FindFirst(bool includeInactive) const {
  T* found = nullptr;
  VisitObjects(
      [&](GameObject& o) {
        if (includeInactive || o.activeInHierarchy()) found = o.GetComponent<T>();
        return found != nullptr;
      },
      includeInactive);
  return found;
}

}  // namespace bb
