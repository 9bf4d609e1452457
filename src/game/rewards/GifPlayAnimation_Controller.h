// The gift box's first stage: wrapped boxes start wobbling one after another
// and the child taps one; that opens the second stage and starts the gift timer.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class SimpleAnimation;

class GifPlayAnimation_Controller : public Component {
 public:
  static inline Ref<GifPlayAnimation_Controller> instance;

  std::vector<Ref<SimpleAnimation>> BoxAnimate;
  Ref<GameObject> gifopen;
  Ref<GameObject> gifopenbg;
  int Gifselect = 0;
  Ref<GameObject> GifTimerCall;

  void SelectedGif(int a);
  void ObjectDisable();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Wobble();
};

}  // namespace bb
