#include "game/rewards/Claimed_Controller.h"

#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

std::string Claimed_Controller::StartedKey() const { return keys::TimeStart; }

void Claimed_Controller::Awake() {
  if (Prefs().GetInt(keys::AchievedCars) == 1) gameObject()->SetActive(false);
  if (timerText) timerText->gameObject()->SetActive(false);
}

void Claimed_Controller::Start() {
  if (Prefs().GetInt(StartedKey()) != 0) {
    StartTicking();
  } else {
    StartAchievmentTime();
    Prefs().SetInt(StartedKey(), 1);
  }
  // Awake hides the text, and it returns after a second, about when the first tick has a time to
  // write.
  Invoke([this] { waitLoad(); }, 1, "waitLoad");
}

void Claimed_Controller::Update() { turn_.Poll(engine()); }

void Claimed_Controller::waitLoad() {
  if (timerText) timerText->gameObject()->SetActive(true);
}

void Claimed_Controller::OnChechCross() {
  // Awake reads this mark and hides the object on later loads.
  Prefs().SetInt(keys::AchievedCars, 1);
  SetShown(CelebrationPop, false);
  gameObject()->SetActive(false);
}

Routine Claimed_Controller::LoadTime() {
  for (;;) {
    co_await WaitSeconds(1);
    const int t = GetRemainingTimeInSeconds();
    tempRemain = t;
    if (t <= 0) {
      // The started flag stays 1: the pop-up comes back until it is closed.
      // It opens once nothing else is open over the screen and no finger is down.
      turn_.Want(CelebrationPop.get());
      Prefs().SetInt(keys::NormalCarUnlock, 1);
      Prefs().SetInt(keys::ClassicCarUnlock, 1);
      ShowTime("00:00:00");
      co_return;
    }
    ShowTime(TempMethod(t));
  }
}

}  // namespace bb
