// Drives an engine headless on the virtual clock, as a child would: taps,
// holds and releases objects by name, presses the back key, and reads what
// the screen shows. Used by the tests and by the autoplay driver.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Engine.h"

namespace bb {

// Where a finger would touch an object, in layout pixels: the centre of a
// screen element, or the object's place seen through the main camera.
bool LayoutPointOf(Engine& engine, const GameObject& object, Vec2& out);

class Harness {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit Harness(EngineOptions options = {});
  Engine& engine() { return engine_; }

  void Load(const std::string& scene) { engine_.LoadSceneNow(scene); }
  void Frames(int count);
  void Seconds(double seconds);
  // Advances until the condition holds or the time is up; true if it held.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

  // Touch input on the object with that name (active objects only); false
  // when no such object is on screen.
  bool Tap(const std::string& name);
  bool Hold(const std::string& name);
  bool Release(const std::string& name);
  void Back();
  void Key(InputKey key, bool down) { engine_.input().SetKey(key, down); }
  // Where a finger would touch the object, in layout pixels.
  bool ScreenPoint(const GameObject& object, Vec2& out) const;

  GameObject* Find(const std::string& name) const { return engine_.FindIncludingInactive(name); }
  bool IsShown(const std::string& name) const;
  std::string Label(const std::string& name) const;  // the text on that object, or ""
  int StoredInt(const std::string& key, int fallback = 0);
  float StoredFloat(const std::string& key, float fallback = 0);
  std::string StoredText(const std::string& key, const std::string& fallback = "");

 private:
  Engine engine_;
  long long nextPointer_ = 100;
  std::map<std::string, std::pair<long long, Vec2>> held_;
};

}  // namespace bb
