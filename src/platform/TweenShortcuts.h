// Tweens of scene objects: move, scale, rotate, fade, jump, shake and
// anchored position, on top of the tween core. Every tween is tied to its
// object: it ends silently when the object is destroyed, and KillTweens(obj)
// stops them all.
#pragma once

#include "platform/Tween.h"
#include "platform/Ui.h"

namespace bb {

class SpriteRenderer;

TweenHandle DoMove(GameObject& o, Vec3 to, float duration);
TweenHandle DoLocalMove(GameObject& o, Vec3 to, float duration);
TweenHandle DoMoveX(GameObject& o, float to, float duration);
TweenHandle DoMoveY(GameObject& o, float to, float duration);
TweenHandle DoLocalMoveX(GameObject& o, float to, float duration);
TweenHandle DoLocalMoveY(GameObject& o, float to, float duration);
TweenHandle DoScale(GameObject& o, Vec3 to, float duration);
TweenHandle DoScale(GameObject& o, float to, float duration);
// Turns the local z rotation to `toDegrees` (several turns allowed).
TweenHandle DoRotateZ(GameObject& o, float toDegrees, float duration);
// Fades the colour alpha of a graphic or a sprite.
TweenHandle DoFade(Graphic& g, float toAlpha, float duration);
TweenHandle DoFade(SpriteRenderer& s, float toAlpha, float duration);
TweenHandle DoJump(GameObject& o, Vec3 to, float jumpPower, int numJumps, float duration);
TweenHandle DoShakePosition(GameObject& o, float duration, float strength, int vibrato = 10, float randomness = 90);
TweenHandle DoAnchorPos(RectTransform& rt, Vec2 to, float duration);
// A jump of a screen element in its anchored position (numJumps arcs of jumpPower).
TweenHandle DoAnchorJump(RectTransform& rt, Vec2 to, float jumpPower, int numJumps, float duration);
TweenHandle DoFillAmount(Image& image, float to, float duration);
// Kills every tween of an object (and, with complete, jumps them to their end).
int KillTweens(GameObject& o, bool complete = false);
// The same for an object and everything under it: a panel stops its own
// tweens and leaves the rest of the screen moving.
int KillTweensInTree(GameObject& root, bool complete = false);

enum class PreparedTween { Move, LocalMove, Scale, RotateZ, Fade, AnchorPos };

// A tween authored on an object: it plays each time its object is shown.
// Its duration can be changed before it plays.
class TweenAnimation : public Component {
 public:
  PreparedTween kind = PreparedTween::Scale;
  Vec3 from, to;         // x only for RotateZ and Fade; x, y for AnchorPos
  bool useFrom = true;   // start from `from`, else from the current value
  float duration = 0.3f;
  float delay = 0;
  Ease ease = Ease::OutBack;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool autoPlay = true;
  bool unscaled = false;

  void Play();
  void Restart() { Play(); }
  void Kill();
  bool isPlaying() const { return handle_.IsActive(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle handle_;
};

}  // namespace bb
