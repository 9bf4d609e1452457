// A bubble on the track that bursts when the player's car drives through it.
#pragma once

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class Bubble_Blast : public Component {
 public:
  TemplateRef hit;
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace bb
