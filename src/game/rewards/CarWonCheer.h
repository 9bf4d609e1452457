// The moment a won car gets: over a dimmed screen the car bounces in with
// confetti and a cheer, and only then does the screen move on. Shown for a
// car from the gift box, from the unlock meter and for one bought with coins.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

namespace bb {

class AudioSource;
class Image;
class ParticleSystem;

class CarWonCheer : public Component {
 public:
  Ref<GameObject> overlay;  // the dim and the car, hidden between cheers
  Ref<Image> car;           // shows the won car's picture
  Ref<ParticleSystem> confetti;
  Ref<AudioSource> cheer;
  float seconds = 2.2f;     // how long the moment lasts before the screen moves on

  bool cheering() const { return shown_ < seconds; }
  // The cheer for the car with that picture, then `then` once. With no cheer
  // on the screen (or no picture) `then` runs at once.
  static void CheerThen(Engine& e, const std::string& picture, std::function<void()> then = {});
  void Play(const std::string& picture, std::function<void()> then);

  void Update() override;

 private:
  float shown_ = 1e9f;
  std::function<void()> then_;
};

}  // namespace bb
