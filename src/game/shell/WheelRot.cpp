/*
 * Plays the loading car's intro as two timed coroutines. The first starts with the component and
 * brings in road, car and sounds. Shake starts the second, which drops the letters and ends by
 * activating the loader's object. The wheels turn on their own in Update while Run is set, and a
 * press hands over to the loader.
 */
#include "game/shell/WheelRot.h"

#include "game/shell/LoadingHandeler_CB1Custom.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/TweenShortcuts.h"

namespace bb {

namespace {
void PlaySound(const Ref<AudioSource>& s) {
  if (s) s->Play();
}
void ShowRect(const Ref<RectTransform>& rt) {
  if (rt) rt->gameObject()->SetActive(true);
}
}  // namespace

Routine WheelRot::StartSteps() {
  ShowRect(Road);
  if (Road) DoAnchorPos(*Road, {Road->anchoredPosition.x, 92}, 0.7f).SetEase(Ease::OutBounce);
  co_await WaitSeconds(0.7);
  if (minicar) minicar->SetEnabled(true);
  PlaySound(EngineSound);
  co_await WaitSeconds(0.3);
  PlaySound(BrakeSound);
}

void WheelRot::Shake() {
  // A loop count of -1 keeps the body shaking without end, while the bar fades just once.
  if (Body) DoShakePosition(*Body, 0.3f, 1.5f, 7, 30).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
  if (Bar) DoFade(*Bar, 1, 0.4f).SetEase(Ease::Linear);
  StartRoutine(TextAnim());
}

Routine WheelRot::TextAnim() {
  co_await WaitSeconds(0.4);
  for (std::size_t i = 0; i < AllText.size(); ++i) {
    Ref<RectTransform> letter = AllText[i];
    if (letter) {
      ShowRect(letter);
      DoAnchorPos(*letter, {letter->anchoredPosition.x, 0}, 0.15f);
    }
    // An empty letter slot still plays its sound and takes its 0.15 s, so later letters keep the
    // beat.
    PlaySound(BoingSound);
    co_await WaitSeconds(0.15);
  }
  co_await WaitSeconds(0.13);
  ShowRect(Road);
  co_await WaitSeconds(0.4);
  if (LoadingHandeler_CB1Custom_) LoadingHandeler_CB1Custom_->gameObject()->SetActive(true);
  SetShown(loadObj, false);
  co_await WaitSeconds(1.4);
}

void WheelRot::Update() {
  if (!Run) return;
  // Scaling by deltaTime gives 80 degrees a second at any frame rate: a 0.02 s frame adds 1.6.
  for (const Ref<GameObject>& wheel : AllWheels)
    if (wheel) wheel->localEulerAngles.z += time().deltaTime * 80;
}

void WheelRot::OnPress() {
  if (!LoadingHandeler_CB1Custom_) return;
  StartRoutine(LoadingHandeler_CB1Custom_->PreLoadScene());
  // The child asked for the game: it comes as soon as it has loaded.
  StartRoutine(LoadingHandeler_CB1Custom_->HandOverOnceLoaded());
}

}  // namespace bb
