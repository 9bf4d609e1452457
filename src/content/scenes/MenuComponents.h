// Small components the menu screens' builders add to glue them together:
// the splash's hand-over, the loading car's drive-in, a camera that keeps up
// with the demonstration car, the garage's price tags and the level buttons'
// locks.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

// Pictures a second for the logo, the loading screen and the main page: all
// of it moves, so every picture is drawn whole; their motion is scenery, and
// a touch is still shown at once (Engine::SetPictureRate).
constexpr int kMenuPictureRate = 30;

class Button;
class WheelRot;

// Shows the splash's hand-over object once the logo has played, or at
// once when the screen is pressed, however briefly (a press that begins and
// ends between two frames counts). A finger already down when the logo
// starts (the press that left the screen before) does not. The logo's last
// motion (the name growing in, the second time) ends at about 6.42 s; after
// that only its pulse loops.
class SplashHandOver : public Component {
 public:
  Ref<GameObject> next;
  double seconds = 6.5;
  void Start() override;
  void Update() override;

 private:
  void Go();
  std::vector<long long> earlier_;  // fingers down when the logo started
};

// The loading car's drive-in: enabled by the car's start routine, it spins
// the wheels, drives the body in from the right and brakes, then the car
// rumbles (Shake) while the title drops in. The car's brake sound comes
// 0.3 s after it sets off, so it arrives just after: a quick skid to a stop.
class MiniCarDriveIn : public Component {
 public:
  Ref<WheelRot> car;
  float fromX = 1400;
  float toX = 0;
  float seconds = 0.45f;
  void OnEnable() override;
};

// Keeps the camera level with the object tagged "Car" (the demonstration
// car on the main page), a little behind it.
class FollowCarX : public Component {
 public:
  float ahead = 4;
  void LateUpdate() override;
};

// A locked car's price tag: shows the coin and the price; once its picture
// is the purchased mark the price goes (the tag's tap then chooses the car).
class PriceTagView : public Component {
 public:
  std::string purchased;
  Ref<GameObject> price;  // the coin and the number
  void LateUpdate() override;
};

// A level button can be tapped once its lock has gone.
class ButtonFollowsLock : public Component {
 public:
  Ref<GameObject> lock;
  void LateUpdate() override;
};

// Loads a scene after a pause (the splash's hand-over).
class LoadSceneAfter : public Component {
 public:
  std::string scene;
  double seconds = 2;
  void Start() override;
};

}  // namespace bb
