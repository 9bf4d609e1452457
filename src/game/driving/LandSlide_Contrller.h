// A landslide: its shake routine vibrates the device three times, 1 s apart.
#pragma once

#include "platform/Component.h"

namespace bb {

class LandSlide_Contrller : public Component {
 public:
  int TempCount = 0;

  Routine LoadEarthSign();
  void OnTriggerEnter(Collider2D&) override {}  // the trigger itself does nothing
};

}  // namespace bb
