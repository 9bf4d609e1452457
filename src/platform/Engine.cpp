/*
 * Runs the engine's bookkeeping for scenes, resource templates, objects and a few services.
 * Requests are mostly queued: a scene change waits in pendingLoad_ until ApplySceneLoads takes it,
 * and a destroy waits in a queue that ReplaceScene flushes before it builds the next scene. Scenes
 * and template copies are built inside BuildScope, and while building_ is above zero CreateObject
 * only lists new objects instead of activating them. LoadSceneNow is the way round the queue and
 * replaces the scene at once.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cstdio>

#include "platform/Physics.h"
#include "platform/SettingsStore.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace bb {

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      prefs_(options.settingsFile.empty() ? std::make_unique<SettingsStore>()
                                          : std::make_unique<SettingsStore>(options.settingsFile)),
      tweens_(std::make_unique<TweenSystem>()),
      wallClock_(std::make_unique<WallClock>()) {
  prefs_->SetOwnKeys(std::move(options.ownKeys));
  if (options.loadSettings && !options.settingsFile.empty()) prefs_->Load();
  // Made in the body, after the other members, because Physics is handed this engine.
  physics_ = std::make_unique<Physics>(*this);
}

// Order matters. Every root is marked destroyed before any is freed, then the lists of bare
// pointers into those objects are emptied. Physics goes after the objects, so it still exists
// while colliders and bodies are torn down, and settings are saved last to catch anything written
// on the way.
Engine::~Engine() {
  for (auto& r : roots_) MarkDestroyed(*r);
  roots_.clear();
  live_.clear();
  startPending_.clear();
  for (auto& list : moments_) list.clear();
  routineOwners_.clear();
  newRoutineOwners_.clear();
  tweens_->KillAll();
  physics_.reset();
  prefs_->Save();
}

// ---- Scenes ---------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder build) {
  for (auto& s : scenes_)
    if (s.name == name) {
      // Registering a known name swaps its builder but keeps its place, so build indices already
      // in use stay valid.
      s.build = std::move(build);
      return;
    }
  scenes_.push_back({name, std::move(build)});
}

int Engine::SceneIndex(const std::string& name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Engine::SceneName(int index) const {
  // The result is a reference, so a bad index needs an empty string that outlives the call.
  static const std::string none;
  if (index < 0 || index >= SceneCount()) return none;
  return scenes_[static_cast<std::size_t>(index)].name;
}

void Engine::LoadScene(const std::string& name) {
  int index = SceneIndex(name);
  if (index < 0) {
    std::fprintf(stderr, "[engine] no scene named \"%s\"; staying here\n", name.c_str());
    return;
  }
  QueueLoad({index, nullptr});
}

void Engine::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    std::fprintf(stderr, "[engine] no scene with build index %d; staying here\n", buildIndex);
    return;
  }
  QueueLoad({buildIndex, nullptr});
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  int index = SceneIndex(name);
  if (index < 0) {
    std::fprintf(stderr, "[engine] no scene named \"%s\"; staying here\n", name.c_str());
    return op;  // never completes
  }
  QueueLoad({index, op});
  return op;  // never completes if the load was dropped
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    std::fprintf(stderr, "[engine] no scene with build index %d; staying here\n", buildIndex);
    return std::make_shared<AsyncLoad>();
  }
  return LoadSceneAsync(SceneName(buildIndex));
}

// One load at a time: a second request while one waits (a double tap, two
// buttons answering one tap) is dropped, so the scene is built once.
void Engine::QueueLoad(PendingLoad load) {
  if (pendingLoad_) {
    std::fprintf(stderr, "[engine] \"%s\" is already on its way; the load of \"%s\" is dropped\n",
                 SceneName(pendingLoad_->index).c_str(), SceneName(load.index).c_str());
    return;
  }
  pendingLoad_ = std::move(load);
}

void Engine::LoadSceneNow(const std::string& name) {
  int index = SceneIndex(name);
  // Leaves pendingLoad_ alone: a load already waiting still takes place later. An unknown name is
  // ignored without a log line.
  if (index >= 0) ReplaceScene(index);
}

void Engine::DontDestroyOnLoad(GameObject* root) {
  // The mark goes on the topmost ancestor because ReplaceScene looks at roots only; a kept root
  // keeps its whole tree.
  if (!root) return;
  while (root->parent()) root = root->parent();
  root->dontDestroyOnLoad_ = true;
}

void Engine::ReplaceScene(int index) {
  prefs_->Save();
  for (auto& r : roots_)
    if (!r->dontDestroyOnLoad_ && r->Alive()) destroyQueue_.push_back(r.get());
  // Flushed here rather than at the usual time, so the old scene's objects are gone before the
  // builder creates new ones.
  FlushDestroyed();
  pressed_.clear();
  previousScene_ = activeScene_;
  activeScene_ = scenes_[static_cast<std::size_t>(index)].name;
  pictureRate_ = 0;
  auto build = scenes_[static_cast<std::size_t>(index)].build;  // a copy: the builder may register scenes
  BuildScope([&] { build(*this); });
}

// A background load needs a few frames to reach 0.9, then waits for leave to activate.
void Engine::ApplySceneLoads() {
  // 0.9 / 8 is 0.1125 a call, so a background load takes about eight calls. The min below ends it
  // at exactly 0.9f, the value the loop's test waits for.
  constexpr float kProgressPerFrame = 0.9f / 8.0f;
  if (pendingLoad_ && pendingLoad_->async && pendingLoad_->async->progress < 0.9f)
    pendingLoad_->async->progress = std::min(0.9f, pendingLoad_->async->progress + kProgressPerFrame);
  // Loops because a builder may itself call LoadScene, and that load is applied in this same call.
  // A background load asked for by a builder starts at progress 0, so it breaks out here and
  // advances from the next call.
  while (pendingLoad_) {
    const PendingLoad& load = *pendingLoad_;
    if (load.async && (load.async->progress < 0.9f || !load.async->allowSceneActivation)) break;
    // Copied because `load` refers into pendingLoad_, which the reset empties.
    PendingLoad applied = load;
    pendingLoad_.reset();  // the new scene may ask for a load of its own
    ReplaceScene(applied.index);
    if (applied.async) {
      // Set only after the builder has run, so whoever holds the AsyncLoad sees isDone with the
      // new scene in place.
      applied.async->progress = 1;
      applied.async->isDone = true;
    }
  }
}

// ---- Resources and copies -------------------------------------------------

void Engine::RegisterResource(const std::string& path, std::function<void(GameObject&)> build) {
  // The template is named after the last part of the path: "a/b" gives "b". Without a slash rfind
  // returns npos, which plus one wraps to 0, so the whole path is the name.
  resources_[path] = MakeTemplate(path.substr(path.rfind('/') + 1), std::move(build));
}

TemplateRef Engine::LoadResource(const std::string& path) const {
  auto it = resources_.find(path);
  if (it == resources_.end()) {
    std::fprintf(stderr, "[engine] no resource \"%s\"\n", path.c_str());
    return nullptr;
  }
  return it->second;
}

GameObject* Engine::Instantiate(const TemplateRef& from, Vec3 position, float rotationZ, GameObject* parent) {
  if (!from) {
    std::fprintf(stderr, "[engine] copy of a missing template skipped\n");
    return nullptr;
  }
  GameObject* root = nullptr;
  BuildScope([&] {
    root = CreateObject(from->name, parent);
    root->template_ = from;
    from->build(*root);
    // Placed after the builder has run, so the caller's pose wins over one the builder gave the
    // root.
    root->SetPosition(position);
    root->SetRotationZ(rotationZ);
  });
  return root;
}

GameObject* Engine::Instantiate(const GameObject& made, Vec3 position, float rotationZ, GameObject* parent) {
  // Builds afresh from the template the object came from; changes made to the object since are not
  // copied. An object without a template gives nullptr and a log line.
  return Instantiate(made.template_, position, rotationZ, parent);
}

// ---- Objects --------------------------------------------------------------

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
  ++hierarchyVersion_;
  auto owned = std::make_unique<GameObject>(*this, name);
  GameObject* o = owned.get();
  o->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(owned));
  if (building_ > 0) {
    o->building_ = true;
    builtObjects_.push_back(o);
    // Only the top of each new tree is listed. Building A under a finished object P, then B under
    // A, lists A alone, as B's parent is itself being built.
    if (!parent || !parent->building_) builtRoots_.push_back(o);
  } else if (o->activeInHierarchy()) {
    Activate(*o);
  }
  return o;
}

void Engine::Destroy(GameObject* object, double delay) {
  if (!object || !object->Alive()) return;
  if (delay > 0) {
    // Held through a Ref, since the object may be destroyed by other means before the delay runs
    // out. pendingDestroy_ stays unset, so an immediate Destroy still works meanwhile.
    delayedDestroys_.push_back({Ref<GameObject>(object), time_.gameTicks + SecondsToTicks(delay)});
    return;
  }
  // Keeps a second call from queueing the same object twice.
  if (object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (component && component->Alive() && !component->destroyed_) componentDestroyQueue_.push_back(component);
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& f, bool includeInactive) const {
  VisitObjects(
      [&](GameObject& o) {
        f(o);
        // False tells the walk to go on; FindBy returns true to end it at the first match.
        return false;
      },
      includeInactive);
}

namespace {
// The first object (depth first) whose field equals `value`.
template <class Field>
GameObject* FindBy(const Engine& engine, Field field, const std::string& value, bool includeInactive) {
  GameObject* found = nullptr;
  engine.VisitObjects(
      [&](GameObject& o) {
        if (o.*field == value) found = &o;
        return found != nullptr;
      },
      includeInactive);
  return found;
}
}  // namespace

GameObject* Engine::Find(const std::string& name) const { return FindBy(*this, &GameObject::name, name, false); }

GameObject* Engine::FindIncludingInactive(const std::string& name) const {
  return FindBy(*this, &GameObject::name, name, true);
}

GameObject* Engine::FindWithTag(const std::string& tag) const { return FindBy(*this, &GameObject::tag, tag, false); }

std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  VisitObjects(
      [&](GameObject& o) {
        if (o.tag == tag) out.push_back(&o);
        return false;
      },
      false);
  return out;
}

// ---- Services -------------------------------------------------------------

void Engine::SetMasterVolume(float v) { masterVolume_ = std::clamp(v, 0.0f, 1.0f); }

bool Engine::OpenURL(const std::string& url) {
  // Passes only while an action given to WithGatePassed is running. An accepted address is just
  // appended to openedUrls_.
  if (gatePasses_ == 0) {
    ++refusedUrls_;
    std::fprintf(stderr, "[engine] link not opened: it needs a grown-up at the gate first (%s)\n", url.c_str());
    return false;
  }
  openedUrls_.push_back(url);
  return true;
}

void Engine::WithGatePassed(const GatePass&, const std::function<void()>& action) {
  // A count rather than a flag, so nested calls work: the inner one goes from 2 back to 1 and the
  // outer action can still open links.
  ++gatePasses_;
  if (action) action();
  --gatePasses_;
}

void Engine::Quit() {
  if (canQuit_) {
    // Only raises a flag; nothing is torn down here.
    quitRequested_ = true;
    return;
  }
  std::fprintf(stderr, "[engine] a page cannot quit: the game stays open\n");
}

}  // namespace bb
