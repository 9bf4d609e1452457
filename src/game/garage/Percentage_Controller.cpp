/*
 * Runs the pop-up from stored progress: enabling it refreshes the ownership flags, picks a car and
 * raises the progress one step. Then Update moves the bar towards the stored fill while loadCount
 * counts the text up and shows the buttons that fit the new percentage. PercentageCoun, FillImage
 * and CurrentCount in the settings store describe the same progress, so they rise together in
 * Advance and are zeroed together on a claim or a give-up. Claim, give-up and no-thanks all end in
 * ObjectDisable, which loads a scene.
 */
#include "game/garage/Percentage_Controller.h"

#include <algorithm>

#include "game/rewards/CarWonCheer.h"
#include "game/save/Keys.h"
#include "game/save/UnlockedCarList.h"
#include "game/save/StoredNumbers.h"
#include "game/tracks/Switch_GamePlay.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/SettingsStore.h"
#include "platform/Tween.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// Both ranges are inclusive positions in VehicleSprite, so reordering that list moves cars between
// categories.
constexpr int kNormalLast = 11, kClassicFirst = 12, kClassicLast = 23;

std::string Percent(int n) { return std::to_string(n) + " %"; }

void Scale(const Ref<GameObject>& o, float to, float seconds) {
  if (o) DoScale(*o, to, seconds);
}

void PlayTweens(const Ref<GameObject>& o) {
  if (!o) return;
  for (auto* t : o->GetComponents<TweenAnimation>()) t->Play();
}
}  // namespace

bool Percentage_Controller::Owned(int car) const {
  return Prefs().GetInt(keys::UnlockCarpercent(VehicleSprite[static_cast<std::size_t>(car)]), 0) == 1;
}

// Ignores numbers outside the list, which lets the category loops run to car 23 even when fewer
// cars are set.
void Percentage_Controller::MarkOwned(int car) {
  if (car >= 0 && car < static_cast<int>(VehicleSprite.size()))
    Prefs().SetInt(keys::UnlockCarpercent(VehicleSprite[static_cast<std::size_t>(car)]), 1);
}

void Percentage_Controller::OnCheckLoadCarPref() {
  if (Prefs().GetInt(keys::NormalCarUnlock, 0) == 1)
    for (int i = 0; i <= kNormalLast; ++i) MarkOwned(i);
  if (Prefs().GetInt(keys::ClassicCarUnlock, 0) == 1)
    for (int i = kClassicFirst; i <= kClassicLast; ++i) MarkOwned(i);
}

void Percentage_Controller::OnEnable() {
  LoadPercentage_Increase = true;
  isVehicle = true;
  Scale(percentagebg, 0.7f, 0.5f);
  // Ownership has to be complete before the scan below, or a car from an unlocked category or one
  // of the first three could be offered.
  OnCheckLoadCarPref();
  for (int i = 0; i < 3; ++i) MarkOwned(i);
  percentageVehicle.clear();
  int cars = static_cast<int>(VehicleSprite.size());
  // With cars 0 to 2 owned, 3 given up and 4 and 5 locked, 3 goes to percentageVehicletatic, 4 is
  // picked with carIndex 4, and 5 is skipped because isVehicle is already false.
  for (int i = 0; i < cars; ++i) {
    if (Owned(i)) continue;
    const std::string& picture = VehicleSprite[static_cast<std::size_t>(i)];
    if (Prefs().GetInt(keys::SelectedCarStaticOf(picture), 0) == 1) {
      percentageVehicletatic.push_back(picture);
    } else if (isVehicle) {
      percentageVehicle.push_back(picture);
      isVehicle = false;
      carIndex = i;
    }
  }
  if (percentageVehicle.empty()) {
    // Every car is won or given up: the panel has nothing to offer and no
    // button to leave by, so it closes at once as no-thanks does.
    OnClickNoYaLoseOrder();
    return;
  }
  if (precntangeVehicles) {
    precntangeVehicles->sprite = percentageVehicle.front();
    precntangeVehicles->SetNativeSize();
  }
  // Shows the progress before this step, so it must come before Advance: from a stored 25 the text
  // starts at 25 % and the bar at 0.25, then they move towards 50 % and 0.5.
  if (Prefs().GetInt(keys::PercentageCoun, 0) < 100) {
    if (FillImage) FillImage->fillAmount = Prefs().GetFloat(keys::FillImage, 0);
    if (PercentageCountText) PercentageCountText->text = Percent(Prefs().GetInt(keys::PercentageCoun, 0));
  }
  Advance();
  if (processComlete) processComlete->Play();
  if (percentagebg)
    if (auto* image = percentagebg->GetComponent<Image>()) image->SetEnabled(true);
}

// One step of 25 percent: the stored targets rise, the counter counts up
// from the progress before the step.
void Percentage_Controller::Advance() {
  SettingsStore& p = Prefs();
  p.SetFloat(keys::FillImage, p.GetFloat(keys::FillImage, 0) + 0.25f);
  AddToStored(p, keys::PercentageCoun, 25);
  StartRoutine(loadCount());  // reads "CurrentCount" before it rises
  AddToStored(p, keys::CurrentCount, 25);
}

Routine Percentage_Controller::loadCount() {
  int c = Prefs().GetInt(keys::CurrentCount, 0);
  // A car left unclaimed at 100 comes back with 125 stored; the count is then skipped and the
  // claim follows directly.
  if (Prefs().GetInt(keys::PercentageCoun, 0) <= 100) {
    // A damaged start would count for ever before any button shows.
    c = std::clamp(c, 0, std::max(0, Prefs().GetInt(keys::PercentageCoun, 0)));
    for (int n = c; n <= Prefs().GetInt(keys::PercentageCoun, 0); ++n) {
      if (PercentageCountText) PercentageCountText->text = Percent(n);
      co_await WaitSeconds(0.05);
    }
  }
  if (Prefs().GetInt(keys::PercentageCoun, 0) >= 100) {
    co_await WaitSeconds(0.5);
    SetShown(fillBgImage, false);
    SetShown(noThankxbtn, false);
    co_await WaitSeconds(0.5);
    if (precntangeVehicles) DoScale(*precntangeVehicles->gameObject(), 1.2f, 0.5f);
    if (CarUnlockSound) CarUnlockSound->Play();
    SetShown(GetincreaseHealthBtn, false);
    SetShown(claimBtn, true);
    // Hidden again because an earlier loadCount, still in its last wait when the increase was
    // clicked, may have shown it since.
    SetShown(noThankxbtn, false);
    PlayTweens(claimBtn);
    if (CarUnlockeffect) CarUnlockeffect->Play();
    co_await WaitSeconds(2);
    SetShown(loseBtn, true);
    Scale(loseBtn, 1, 0.5f);
    SetShown(noThankxbtn, false);
  } else {
    co_await WaitSeconds(1);
    SetShown(claimBtn, false);
    SetShown(GetincreaseHealthBtn, true);
    SetShown(loseBtn, false);
    PlayTweens(GetincreaseHealthBtn);
    co_await WaitSeconds(2);
    SetShown(noThankxbtn, true);
    Scale(noThankxbtn, 1, 0.5f);
  }
}

void Percentage_Controller::Update() {
  if (!FillImage) return;
  // The bar only grows here: at 0.15 a second a step of 0.25 takes about 1.7 s, and the cap at 1
  // holds when the stored target has passed it.
  if (FillImage->fillAmount <= Prefs().GetFloat(keys::FillImage, 0))
    FillImage->fillAmount = std::min(1.0f, FillImage->fillAmount + time().deltaTime * 0.15f);
}

void Percentage_Controller::OnClickPercentageIncrease() {
  // One increase per showing: OnEnable sets the flag and the end of this method clears it.
  if (!LoadPercentage_Increase) return;
  if (!percentageVehicle.empty()) {
    if (precntangeVehicles) precntangeVehicles->sprite = percentageVehicle.front();
    if (FillImage) FillImage->fillAmount = Prefs().GetFloat(keys::FillImage, 0);
    if (PercentageCountText) PercentageCountText->text = Percent(Prefs().GetInt(keys::PercentageCoun, 0));
    Advance();
  }
  if (GetincreaseHealthBtn)
    if (auto* b = GetincreaseHealthBtn->GetComponent<Button>()) b->interactable = false;
  engine().tweens().KillAll();
  LoadPercentage_Increase = false;
}

// Stores everything before the cheer and the waits, because the closing that follows loads a
// scene.
void Percentage_Controller::OnClickClaimFunction() {
  SettingsStore& p = Prefs();
  p.SetInt(keys::PercentageCoun, 0);
  p.SetInt(keys::SelectedCar, carIndex);
  MarkOwned(carIndex);
  unlockedCars = p.GetText(keys::UnlockedCars, keys::UnlockedCarsDefault);
  AddUnlockedCar(p, carIndex);
  p.SetFloat(keys::FillImage, 0);
  p.SetInt(keys::CurrentCount, 0);
  p.SetInt(keys::SelectedCar, carIndex);
  CarWonCheer::CheerThen(engine(), precntangeVehicles ? precntangeVehicles->sprite : std::string());
  StartRoutine(LoadClaimWait());
}

Routine Percentage_Controller::LoadClaimWait() {
  SetShown(loseBtn, false);
  SetShown(claimBtn, false);
  // The won car has its moment before the meter closes.
  for (;;) {
    CarWonCheer* cheer = engine().FindFirst<CarWonCheer>(true);
    if (!cheer || !cheer->cheering()) break;
    co_await NextFrame();
  }
  Invoke([this] { ObjectDisable(); }, 0.7, "ObjectDisable");
  co_await WaitSeconds(1);
  Scale(percentagebg, 0, 0.5f);
}

// Marks the picture as given up, so OnEnable passes it over from now on, and the next car starts
// from 0.
void Percentage_Controller::OnClickStaticLoseOrder() {
  Scale(percentagebg, 0, 0.5f);
  Invoke([this] { ObjectDisable(); }, 0.1, "ObjectDisable");
  if (!percentageVehicle.empty()) Prefs().SetInt(keys::SelectedCarStaticOf(percentageVehicle.front()), 1);
  Prefs().SetInt(keys::PercentageCoun, 0);
  Prefs().SetFloat(keys::FillImage, 0);
  Prefs().SetInt(keys::CurrentCount, 0);
}

// Leaves the stored progress alone: closed at 50, the meter goes on to 75 at its next showing.
void Percentage_Controller::OnClickNoYaLoseOrder() {
  Scale(percentagebg, 0, 0.5f);
  Invoke([this] { ObjectDisable(); }, 0.1, "ObjectDisable");
}

void Percentage_Controller::ObjectDisable() {
  SetShown(percentageObject, false);
  // The next race, or the map screen when the career has none left to play.
  const bool career = static_cast<bool>(Switch_GamePlay::instance);
  engine().LoadSceneAsync(career && !Switch_GamePlay::CareerRaceLeft(Prefs()) ? "Map_Selection" : engine().ActiveSceneName());
  Prefs().SetInt(keys::isLoadGamePlay, 1);
}

void Percentage_Controller::OnDisable() {
  SetShown(claimBtn, false);
  SetShown(loseBtn, false);
  // Scaled to nothing so that loadCount can grow the button to full size at the next showing.
  if (loseBtn) loseBtn->localScale = {0, 0, 1};
  SetShown(GetincreaseHealthBtn, false);
  SetShown(noThankxbtn, false);
  if (noThankxbtn) noThankxbtn->localScale = {0, 0, 1};
  percentageVehicle.clear();
  percentageVehicletatic.clear();
}

// Adds at most one picture, since the first push leaves percentageVehicle non-empty: with car 0
// selected and 1 given, that is car 2. Nothing is added while percentageVehicletatic is empty.
void Percentage_Controller::SataticColorLoad() {
  int selected = Prefs().GetInt(keys::SelectedCar, 0);
  int given = Prefs().GetInt(keys::SelectedCarStatic, 0);
  for (int i = 0; i < static_cast<int>(VehicleSprite.size()); ++i) {
    if (i == selected || i == given) continue;
    if (percentageVehicle.empty() && !percentageVehicletatic.empty())
      percentageVehicle.push_back(VehicleSprite[static_cast<std::size_t>(i)]);
  }
}

}  // namespace bb
