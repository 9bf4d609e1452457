/*
 * Counts a label up by 5 per second until i_wait has passed, then blanks it and shows the end
 * value. Each enable resets the count and the timer.
 */
#include "game/effects/TextEnable.h"

#include <string>

#include "platform/Time.h"
#include "platform/Ui.h"

namespace bb {

void TextEnable::Show(const std::string& s) {
  if (auto* label = GetComponent<Text>()) label->text = s;
}

void TextEnable::OnEnable() {
  b_start = false;
  a = endVal;
  waitingVal = 0;
  val = static_cast<float>(startVal);
  Show(std::to_string(startVal));
}

void TextEnable::Update() {
  waitingVal += time().deltaTime;
  if (b_start) return;
  if (val > 0) {
    val += 5 * time().deltaTime;
    // The cast drops the fraction, so 7.9 shows as 7.
    Show(std::to_string(static_cast<int>(val)));
  } else {
    val = static_cast<float>(startVal);
  }
  if (waitingVal >= i_wait) {
    // Stops the counting and lets this block run once per enable.
    b_start = true;
    Show("");
    Ref<TextEnable> self = this;
    // The component may be gone when the delay ends, hence the test.
    Invoke([self] { if (self) self->Show(std::to_string(self->a)); }, 0.3, "ShowEnd");
  }
}

}  // namespace bb
