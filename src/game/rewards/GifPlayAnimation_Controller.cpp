/*
 * Enabling the stage publishes it as the instance and starts the boxes one by one. A tap shows the
 * second stage at once and hides this one half a second later, which stops and rewinds the boxes
 * for the next showing.
 */
#include "game/rewards/GifPlayAnimation_Controller.h"

#include "game/rewards/Claimed_Controller1.h"
#include "platform/Animation.h"
#include "platform/TweenShortcuts.h"

namespace bb {

void GifPlayAnimation_Controller::OnEnable() {
  instance = this;
  StartRoutine(Wobble());
}

Routine GifPlayAnimation_Controller::Wobble() {
  for (std::size_t i = 0; i < BoxAnimate.size(); ++i) {
    if (BoxAnimate[i]) BoxAnimate[i]->SetEnabled(true);
    // With three boxes the starts fall at 0, 0.1 and 0.2 seconds; an empty slot still takes its
    // turn.
    co_await WaitSeconds(0.1);
  }
}

void GifPlayAnimation_Controller::SelectedGif(int a) {
  Gifselect = a;
  SetShown(gifopen, true);
  if (gifopenbg) DoScale(*gifopenbg, 0.85f, 0.5f);
  Invoke([this] { ObjectDisable(); }, 0.5, "ObjectDisable");
  if (GifTimerCall)
    if (auto* timer = GifTimerCall->GetComponent<Claimed_Controller1>()) timer->StartTime();
}

void GifPlayAnimation_Controller::ObjectDisable() { gameObject()->SetActive(false); }

void GifPlayAnimation_Controller::OnDisable() {
  for (auto& anim : BoxAnimate) {
    if (!anim) continue;
    anim->Rewind();
    anim->SetEnabled(false);
    anim->Rewind();
  }
}

}  // namespace bb
