// Buttons the screens share: the way back, home, and the "not yet" answer
// of a button that cannot act yet.
#pragma once

#include <string>

#include "platform/Engine.h"

namespace bb {

class Button;
class NotYetAnswer;

// A back button (top left) that loads `scene` (Back_ToMainPage) and answers the back key.
Button* ScreenBackButton(Engine& e, GameObject* canvas, const std::string& scene, bool adPlay = false);
// A home button (top left, beside the back button's place) that restarts the start-up path (BackHome).
Button* HomeButton(Engine& e, GameObject* canvas);
// The back button of a mini-game (top left) leading to `scene`; the back key does the same.
GameObject* BackButton(Engine& e, GameObject* canvas, const std::string& scene);

// The "not yet" answer of a picture that looks like a button but cannot act
// yet: pressed, `wobble` (the target itself when null) shakes with a boing
// and `why` hops. The target takes presses from then on.
NotYetAnswer* AnswerNotYet(Engine& e, GameObject* target, GameObject* wobble = nullptr, GameObject* why = nullptr);

}  // namespace bb
