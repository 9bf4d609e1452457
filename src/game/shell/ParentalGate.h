// A gate for grown-ups in front of links out of the app and pages meant for
// parents: two marked spots far apart must be held together for 3 s (on a
// computer with one mouse, holding one spot and the Enter key counts). A
// small child does not do that by chance, and it needs no reading. It
// stores nothing.
#pragma once

#include <functional>

#include "platform/Component.h"

namespace bb {

class Image;

class ParentalGate : public Component {
 public:
  Ref<GameObject> spotA, spotB;
  Ref<Image> progressA, progressB;  // rings that fill while the spots are held
  float holdSeconds = 3;

  // Opens the gate (its own object); `onPass` runs once when a grown-up has passed it.
  void Ask(std::function<void()> onPass);
  void Cancel();
  bool isOpen() const { return gameObject()->activeInHierarchy(); }
  // A spot's press (0 or 1) and release.
  void SetHeld(int spot, bool down);
  float heldFor() const { return heldFor_; }

  void OnDisable() override;
  void Update() override;

 private:
  void ShowProgress(float f);
  std::function<void()> onPass_;
  bool held_[2] = {false, false};
  float heldFor_ = 0;
};

}  // namespace bb
