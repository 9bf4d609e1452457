/*
 * Each shortcut hands a pair of callbacks, one reading a value and one writing it, to a shared
 * helper that registers a tween with the engine's tween system. The value read when the tween
 * starts is kept, and later updates blend from it to the goal by the eased progress. Component
 * tweens are registered under their game object, so killing by object reaches them too. The
 * component at the end plays one of these shortcuts from its stored settings and keeps the handle
 * to stop or replace it.
 */
#include "platform/TweenShortcuts.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace bb {

namespace {

// A tween of one object: start values are taken when it starts (after its
// delay), and it ends silently if the object goes.
template <class Capture, class Apply>
TweenHandle Animate(GameObject& o, const void* target, float duration, Capture capture, Apply apply) {
  // The callers' callbacks hold plain pointers to the object, so this reference is what lets
  // `alive` report that the object has gone.
  Ref<GameObject> ref = &o;
  // Shared by onStart, which fills it, and apply, which reads it; two separate copies would leave
  // apply blending from a default value.
  auto start = std::make_shared<decltype(capture())>();
  TweenSpec desc;
  desc.target = target;
  desc.duration = duration;
  desc.onStart = [start, capture] { *start = capture(); };
  desc.apply = [start, apply](float t) { apply(*start, t); };
  desc.alive = [ref] { return static_cast<bool>(ref); };
  // A default ease only: a later SetEase on the returned handle replaces it, as the jumps and the
  // shake do.
  return o.engine().tweens().Add(std::move(desc)).SetEase(Ease::OutQuad);
}

// Unclamped so that eases which overshoot, such as OutBack, can pass the goal: from 0 to 10 at t =
// 1.1 gives 11.
Vec3 LerpVec(Vec3 a, Vec3 b, float t) {
  return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), LerpUnclamped(a.z, b.z, t)};
}

}  // namespace

TweenHandle DoMove(GameObject& o, Vec3 to, float d) {
  GameObject* p = &o;
  return Animate(o, p, d, [p] { return p->position(); }, [p, to](Vec3 s, float t) { p->SetPosition(LerpVec(s, to, t)); });
}

TweenHandle DoLocalMove(GameObject& o, Vec3 to, float d) {
  GameObject* p = &o;
  return Animate(o, p, d, [p] { return p->localPosition; }, [p, to](Vec3 s, float t) { p->localPosition = LerpVec(s, to, t); });
}

namespace {
// A world move along one axis; the others follow whatever else moves the object.
TweenHandle DoMoveAxis(GameObject& o, float Vec3::*axis, float to, float d) {
  // Reads the position afresh on each update and replaces one component, so an x and a y tween can
  // run together on one object.
  GameObject* p = &o;
  return Animate(o, p, d, [p, axis] { return p->position().*axis; }, [p, axis, to](float s, float t) {
    Vec3 w = p->position();
    w.*axis = LerpUnclamped(s, to, t);
    p->SetPosition(w);
  });
}
}  // namespace

TweenHandle DoMoveX(GameObject& o, float to, float d) { return DoMoveAxis(o, &Vec3::x, to, d); }
TweenHandle DoMoveY(GameObject& o, float to, float d) { return DoMoveAxis(o, &Vec3::y, to, d); }

TweenHandle DoLocalMoveX(GameObject& o, float to, float d) {
  GameObject* p = &o;
  return Animate(o, p, d, [p] { return p->localPosition.x; }, [p, to](float s, float t) { p->localPosition.x = LerpUnclamped(s, to, t); });
}

TweenHandle DoLocalMoveY(GameObject& o, float to, float d) {
  GameObject* p = &o;
  return Animate(o, p, d, [p] { return p->localPosition.y; }, [p, to](float s, float t) { p->localPosition.y = LerpUnclamped(s, to, t); });
}

TweenHandle DoScale(GameObject& o, Vec3 to, float d) {
  GameObject* p = &o;
  return Animate(o, p, d, [p] { return p->localScale; }, [p, to](Vec3 s, float t) { p->localScale = LerpVec(s, to, t); });
}

TweenHandle DoScale(GameObject& o, float to, float d) { return DoScale(o, Vec3{to, to, to}, d); }

// Blends the plain angle rather than taking the shortest way round: from 0 to 720 it stands at 360
// when t = 0.5 and makes two full turns.
TweenHandle DoRotateZ(GameObject& o, float to, float d) {
  GameObject* p = &o;
  return Animate(o, p, d, [p] { return p->localEulerAngles.z; }, [p, to](float s, float t) { p->localEulerAngles.z = LerpUnclamped(s, to, t); });
}

// `alive` watches the game object only, so apply checks the component itself, which may go first.
// The clamp holds alpha within 0..1 when an ease overshoots.
TweenHandle DoFade(Graphic& g, float to, float d) {
  Graphic* p = &g;
  Ref<Graphic> ref = p;
  return Animate(*g.gameObject(), g.gameObject(), d, [p] { return p->color.a; }, [ref, to](float s, float t) {
    if (ref) ref->color.a = Clamp01(LerpUnclamped(s, to, t));
  });
}

TweenHandle DoFade(SpriteRenderer& r, float to, float d) {
  SpriteRenderer* p = &r;
  Ref<SpriteRenderer> ref = p;
  return Animate(*r.gameObject(), r.gameObject(), d, [p] { return p->color.a; }, [ref, to](float s, float t) {
    if (ref) ref->color.a = Clamp01(LerpUnclamped(s, to, t));
  });
}

// Linear progress keeps the ease from distorting the arcs. The offset is 0 at t = 1, so the object
// lands exactly on `to`.
TweenHandle DoJump(GameObject& o, Vec3 to, float power, int jumps, float d) {
  GameObject* p = &o;
  return Animate(o, p, d, [p] { return p->position(); }, [p, to, power, jumps](Vec3 s, float t) {
    Vec3 w = LerpVec(s, to, t);
    w.y += JumpOffset(t, power, jumps);
    p->SetPosition(w);
  }).SetEase(Ease::Linear);
}

TweenHandle DoShakePosition(GameObject& o, float d, float strength, int vibrato, float randomness) {
  GameObject* p = &o;
  // Drawn once per call, so all updates of this tween follow the same random path.
  std::uint32_t seed = o.engine().random().Next();
  // Turns a rate per second into a count for the whole shake: 10 over 0.5 s gives 5 points, while
  // 10 over 0.05 s truncates to 0 and is raised to 1.
  int points = std::max(1, static_cast<int>(static_cast<float>(vibrato) * d));
  return Animate(o, p, d, [p] { return p->localPosition; }, [p, strength, points, randomness, seed](Vec3 s, float t) {
    // Added to the captured start, not to the current position, so offsets don't pile up and the
    // object ends where it began. Other changes to localPosition during the shake are overwritten.
    p->localPosition = s + ShakeOffset(t, strength, points, randomness, seed);
  }).SetEase(Ease::Linear);
}

TweenHandle DoAnchorPos(RectTransform& rt, Vec2 to, float d) {
  RectTransform* p = &rt;
  Ref<RectTransform> ref = p;
  return Animate(*rt.gameObject(), rt.gameObject(), d, [p] { return p->anchoredPosition; }, [ref, to](Vec2 s, float t) {
    if (ref) ref->anchoredPosition = {LerpUnclamped(s.x, to.x, t), LerpUnclamped(s.y, to.y, t)};
  });
}

TweenHandle DoAnchorJump(RectTransform& rt, Vec2 to, float power, int jumps, float d) {
  RectTransform* p = &rt;
  Ref<RectTransform> ref = p;
  return Animate(*rt.gameObject(), rt.gameObject(), d, [p] { return p->anchoredPosition; },
                 [ref, to, power, jumps](Vec2 s, float t) {
                   if (ref)
                     ref->anchoredPosition = {LerpUnclamped(s.x, to.x, t),
                                              LerpUnclamped(s.y, to.y, t) + JumpOffset(t, power, jumps)};
                 })
      .SetEase(Ease::Linear);
}

TweenHandle DoFillAmount(Image& image, float to, float d) {
  Image* p = &image;
  Ref<Image> ref = p;
  return Animate(*image.gameObject(), image.gameObject(), d, [p] { return p->fillAmount; }, [ref, to](float s, float t) {
    if (ref) ref->fillAmount = Clamp01(LerpUnclamped(s, to, t));
  });
}

int KillTweens(GameObject& o, bool complete) { return o.engine().tweens().Kill(&o, complete); }

// Depth first, the object before its children; the result is the total over the whole subtree.
int KillTweensInTree(GameObject& root, bool complete) {
  int killed = KillTweens(root, complete);
  // By index: a completion callback may add or remove children.
  for (int i = 0; i < root.childCount(); ++i)
    if (GameObject* child = root.GetChild(i)) killed += KillTweensInTree(*child, complete);
  return killed;
}

// ---- Prepared tweens ------------------------------------------------------

void TweenAnimation::OnEnable() {
  if (autoPlay) Play();
}

// Stops without completing, so the animated value stays where it had got to.
void TweenAnimation::OnDisable() { Kill(); }

void TweenAnimation::Kill() { handle_.Kill(); }

// The old tween is killed first so that two never write the same value. With useFrom, the start
// value is written at once: it shows during the delay and is what the tween captures afterwards.
void TweenAnimation::Play() {
  Kill();
  GameObject& o = *gameObject();
  switch (kind) {
    case PreparedTween::Move:
      if (useFrom) o.SetPosition(from);
      handle_ = DoMove(o, to, duration);
      break;
    case PreparedTween::LocalMove:
      if (useFrom) o.localPosition = from;
      handle_ = DoLocalMove(o, to, duration);
      break;
    case PreparedTween::Scale:
      if (useFrom) o.localScale = from;
      handle_ = DoScale(o, to, duration);
      break;
    case PreparedTween::RotateZ:
      if (useFrom) o.localEulerAngles.z = from.x;
      handle_ = DoRotateZ(o, to.x, duration);
      break;
    case PreparedTween::Fade:
      // A Graphic takes precedence over a SpriteRenderer. With neither, no tween is made and
      // handle_ still refers to the ended one, on which the settings below do nothing.
      if (auto* g = o.GetComponent<Graphic>()) {
        if (useFrom) g->color.a = from.x;
        handle_ = DoFade(*g, to.x, duration);
      } else if (auto* s = o.GetComponent<SpriteRenderer>()) {
        if (useFrom) s->color.a = from.x;
        handle_ = DoFade(*s, to.x, duration);
      }
      break;
    case PreparedTween::AnchorPos:
      if (auto* rt = o.GetComponent<RectTransform>()) {
        if (useFrom) rt->anchoredPosition = from.xy();
        handle_ = DoAnchorPos(*rt, to.xy(), duration);
      }
      break;
  }
  // Replaces the ease chosen by the shortcut. The delay has to be set here, before the tween's
  // first update, because it has no effect once the tween has started.
  handle_.SetEase(ease).SetLoops(loops, loopType).SetDelay(delay).SetUnscaled(unscaled);
}

}  // namespace bb
