// Spawner settings kept on an object; nothing in the game spawns from them.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class ItemSpawner : public Component {
 public:
  std::vector<TemplateRef> Items;
  Ref<GameObject> parent;
  Ref<GameObject> mover;
  float distance = 1000;
  std::string itemName = "Item";
  float betweenItems = 1.4f;
  float betweenEachItemSet = 14;
  float itemsDurationOnEachSet = 14;
};

}  // namespace bb
