/*
 * Runs the car choice and purchase screen on top of stored settings. Start rebuilds the unlocked
 * cars from the saved list, and BuyACars adds to that list, takes the coins and refreshes the
 * labels. Buttons, locks and price images are parallel lists sharing one index from 0, while the
 * button handlers receive car numbers from 1.
 */
#include "game/garage/Car_Selection.h"

#include <cstdio>

#include "game/ads/AdsManager.h"
#include "game/audio/Sound_Effect.h"
#include "game/rewards/CarWonCheer.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "game/save/UnlockedCarList.h"
#include "game/wallet/Coin_Update.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/SettingsStore.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// Gives null for an index outside the list, so callers need only one null test even when the
// parallel lists differ in length.
template <class T>
T* At(const std::vector<Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

void ShowPurchased(Image* price, const std::string& picture) {
  if (!price) return;
  price->sprite = picture;
  price->SetNativeSize();
}

// The first-visit glide moves the list's own position in its view.
void GlideTo(GameObject& content, float x, float seconds) {
  if (auto* rt = content.GetComponent<RectTransform>())
    DoAnchorPos(*rt, {x, rt->anchoredPosition.y}, seconds).SetEase(Ease::Linear);
}
}  // namespace

void Car_Selection::Start() {
  instance = this;
  LoadUnlockCars();
  isUnlock = true;
  ShowCoins();
  voidOnCheckUnlockCoins();
  Invoke([this] { WaitContent(); }, 3, "WaitContent");
  // The glide runs on the first visit only; the flag is stored as soon as it starts, so leaving
  // halfway still counts as a visit.
  if (Prefs().GetInt(keys::ScrollRectMove, 0) == 0) {
    StartRoutine(LoadCarContent());
    Prefs().SetInt(keys::ScrollRectMove, 1);
  }
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

// The sprite name on the button's first child identifies the car in the save keys, so renaming
// that picture changes the key MarkOwned writes.
std::string Car_Selection::PictureOf(int carIndex) const {
  Button* button = At(CarsButton, carIndex);
  GameObject* child = button ? button->gameObject()->GetChild(0) : nullptr;
  Image* image = child ? child->GetComponent<Image>() : nullptr;
  return image ? image->sprite : std::string();
}

void Car_Selection::MarkOwned(int carIndex) {
  std::string picture = PictureOf(carIndex);
  if (!picture.empty()) Prefs().SetInt(keys::UnlockCarpercent(picture), 1);
}

void Car_Selection::ShowUnlocked(int carIndex) {
  if (Button* b = At(CarsButton, carIndex)) b->interactable = true;
  if (GameObject* lock = At(lockImages, carIndex)) lock->SetActive(false);
  ShowPurchased(At(carPriceTexts, carIndex), purchased);
}

void Car_Selection::ShowCoins() {
  if (coinprice) coinprice->text = CoinLabel(Prefs().GetInt(keys::Coins, 0));
}

// Ownership marks are written again for each listed car, so they are restored from the list if
// absent.
void Car_Selection::LoadUnlockCars() {
  unlockedCars = Prefs().GetText(keys::UnlockedCars, keys::UnlockedCarsDefault);
  unlockedCarsList = ParseUnlockedCars(unlockedCars, static_cast<int>(CarsButton.size()));
  for (int k : unlockedCarsList) {
    ShowUnlocked(k);
    MarkOwned(k);
  }
}

// Counts in threes: starting from 0, the offer is shown on calls 1, 4, 7 and so on.
void Car_Selection::voidOnCheckUnlockCoins() {
  ++id;
  if (id == 3) {
    id = 0;
    return;
  }
  if (id == 1) SetShown(UnlockCoins, true);
}

void Car_Selection::WaitContent() {
  if (!contentDisable) return;
  if (auto* anim = contentDisable->GetComponent<SimpleAnimation>()) anim->SetEnabled(false);
}

Routine Car_Selection::LoadCarContent() {
  if (carContent) GlideTo(*carContent, -10079.0f, 3);
  // Longer than the 3 s glide, so the return begins only after the first has ended and the two
  // don't pull on the same position.
  co_await WaitSeconds(3.2);
  if (carContent) GlideTo(*carContent, 10236.34f, 3);
  co_await WaitSeconds(1.7);
}

void Car_Selection::CheckLoadGamePlay(int a) {
  engine().SetTimeScale(1);
  // Stored from 0: car number 3 is saved as 2.
  Prefs().SetInt(keys::SelectedCar, a - 1);
  SetShown(Loading, true);
  if (auto* sound = GetComponent<AudioSource>()) sound->Play();
}

void Car_Selection::BuyACars(int index) {
  int k = index - 1;
  // Number 0 gives k = -1 and is refused here, before the price list is indexed.
  if (k < 0 || k >= static_cast<int>(Car_CutomPrice.size())) {
    std::fprintf(stderr, "[garage] no car number %d to buy\n", index);
    return;
  }
  carPrice = Car_CutomPrice[static_cast<std::size_t>(k)];
  playerCoins = Prefs().GetInt(keys::Coins, 0);
  // The balance is read fresh from the store; having exactly the price is enough to buy.
  if (playerCoins < carPrice) {
    SetShown(Notenough, true);
    return;
  }
  PlayParticle();
  ShowUnlocked(k);
  unlockedCars = Prefs().GetText(keys::UnlockedCars, keys::UnlockedCarsDefault);
  AddUnlockedCar(Prefs(), k);
  // Widened to 64 bits before the minus sign, so negating the price cannot overflow.
  Prefs().SetInt(keys::Coins, AddToWallet(playerCoins, -static_cast<std::int64_t>(carPrice)));
  // Has to follow the store above, since the label is read back from the saved coins.
  ShowCoins();
  if (Coin_Update::instance) Coin_Update::instance->OnCheckCoiUpdate();
  MarkOwned(k);
  CarWonCheer::CheerThen(engine(), PictureOf(k));
}

void Car_Selection::PlayParticle() {
  for (auto& fx : allParticle)
    if (fx) fx->Play();
  if (CarPuchasing) CarPuchasing->Play();
}

void Car_Selection::checkback() { engine().LoadSceneAsync("Main_Page"); }

void Car_Selection::OnCheckLoading() {
  Invoke([this] { SetShown(Loading, true); }, 0.2, "wait");
}

}  // namespace bb
