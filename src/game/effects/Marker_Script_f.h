// A marker the player drags to the right along a line; it never goes back
// and stops at x 2.22. Touching another body swaps its icon for the marker.
#pragma once

#include "platform/Component.h"

namespace bb {

class Marker_Script_f : public Component {
 public:
  bool moveAway = false;
  float distance = 10;
  Ref<GameObject> Marker_icon, Marker, Current_Packet, Next_Packet;
  Vec3 offset;
  bool indication = false, markerLine = false, pos = false, pos1 = false, b_left = false;
  bool enablescr = false;
  bool x = false, y = false, z = false, funtio = false, val = false;
  Vec3 initialPos;

  static constexpr float kEndX = 2.22f;

  void OnEnable() override;
  void Start() override;
  bool HandlesPointer() const override { return true; }
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnCollisionEnter(const Collision2D& collision) override;

 private:
  bool Reacts() const { return enablescr && gameObject()->name.empty(); }
  class AudioSource* Sound() const;
};

}  // namespace bb
