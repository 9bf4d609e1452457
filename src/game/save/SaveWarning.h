// A small picture, without words, shown on every screen while the settings
// store cannot save: progress is then held only in memory, and a grown-up
// who sees it knows to free the disk. The child plays on undisturbed.
#pragma once

#include "platform/Component.h"

namespace bb {

class SaveWarning : public Component {
 public:
  Ref<GameObject> icon;
  void Update() override;
};

}  // namespace bb
