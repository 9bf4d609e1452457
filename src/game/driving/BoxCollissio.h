// A crate: a middling knock cracks it, a hard one bursts it; it comes back
// intact in behaviour when its object is shown again.
#pragma once

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class AudioSource;
class BoxCollider2D;
class SpriteRenderer;

class BoxCollissio : public Component {
 public:
  TemplateRef explossionParticles;
  Ref<GameObject> ScratchSprite;
  Ref<AudioSource> Crack;
  Ref<AudioSource> BoxBlast;
  bool IsCrackSound = true;
  bool IsBlastSound = true;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<BoxCollider2D> boxCollider;
  Ref<GameObject> temp;

  void OnCollisionEnter(const Collision2D& collision) override;

 private:
  Routine Burst();
  bool bursting_ = false;
};

}  // namespace bb
