/*
 * Runs a timer that dims and locks a group of buttons and stores its remaining seconds for other
 * code to read. Starting or resuming does one tick's work at once, then repeats it each second
 * until a tick reports that the time is up, which frees the buttons and clears the started flag.
 */
#include "game/rewards/Claimed_Controller1.h"

#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// The picture lists may be shorter than the button list, so a missing entry is skipped.
void SetAlpha(const std::vector<Ref<Image>>& images, std::size_t i, float alpha) {
  if (i < images.size() && images[i]) images[i]->color = Color{1, 1, 1, alpha};
}
}  // namespace

void Claimed_Controller1::OnEnable() {
  if (Prefs().GetInt(StartedKey()) == 1) StartTime();
  if (Prefs().GetInt(keys::RemainingTime) > 0) SetShown(rewardText, true);
}

void Claimed_Controller1::StartTime() {
  if (Prefs().GetInt(StartedKey()) != 0) {
    StartTicking();
  } else {
    StartAchievmentTime();
    Prefs().SetInt(StartedKey(), 1);
  }
  // The buttons and the time are right from this frame, not from the first
  // tick a second later: a tap in that second would open the boxes again.
  if (!Tick()) StopTicking();
  SetShown(rewardText, true);
}

int Claimed_Controller1::SecondsLeft() {
  // The flag is checked first because asking for the time left stores a new start moment when none
  // can be read.
  return Prefs().GetInt(StartedKey()) == 1 ? GetRemainingTimeInSeconds() : 0;
}

void Claimed_Controller1::OnChechCross() {
  Prefs().SetInt(keys::AchievedCarsOf(ID), 1);
  gameObject()->SetActive(false);
}

void Claimed_Controller1::LockButtons(bool locked) {
  const float alpha = locked ? 0.5f : 1.0f;
  for (std::size_t i = 0; i < UiButton.size(); ++i) {
    if (UiButton[i]) UiButton[i]->interactable = !locked;
    SetAlpha(Back, i, alpha);
    SetAlpha(Cover, i, alpha);
  }
}

bool Claimed_Controller1::Tick() {
  const int t = GetRemainingTimeInSeconds();
  tempRemain = t;
  Prefs().SetInt(keys::RemainingTime, tempRemain);
  if (t <= 0) {
    LockButtons(false);
    Prefs().SetInt(StartedKey(), 0);
    ShowTime("00:00:00");
    return false;
  }
  ShowTime(TempMethod(t));
  LockButtons(true);
  return true;
}

Routine Claimed_Controller1::LoadTime() {
  do {
    co_await WaitSeconds(1);
  } while (Tick());
}

}  // namespace bb
