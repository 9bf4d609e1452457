// The studio logo's animation: two arrows collide, lines fly in and fill,
// the face drops in and the name pulses. Each step starts the next when
// its tween completes (or after a timer). It never changes scene.
#pragma once

#include <string>

#include "platform/Component.h"

namespace bb {

class SplashAnimation : public Component {
 public:
  Ref<GameObject> FacialParent;

  void Start() override { ArrowCollid(); }
  void Update() override {}
  void next() {}

  void ArrowCollid();
  void AngularBarMove();
  void AngularBarOnOrignal();
  void FillAmount();
  void CenterBarOn();
  void CenterBarOrignal();
  void FaceActive();
  void NameActive();
  void AddEffectOnEye();
  void NameEffect();

 private:
  GameObject* Part(const std::string& name) const;
  // Tweens a named part to (x, y) in world space, keeping z.
  void MovePart(const std::string& name, float x, float y, float seconds, int ease, void (SplashAnimation::*then)());
  void ScalePart(const std::string& name, Vec3 to, float seconds, void (SplashAnimation::*then)());
};

}  // namespace bb
