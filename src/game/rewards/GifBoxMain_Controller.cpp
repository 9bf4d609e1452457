/*
 * Picks a prize when the object is enabled, plays its timed reveal and stores it when claimed.
 * Enabling first brings the owned marks up to date, then lists the cars without one, and the draw
 * takes from that list, so this order matters. Two routines and a delayed call then run side by
 * side: the box opens at 1.4 s, the prize grows and jumps at 1.5 s, the claim button grows at 2.5
 * s and the decline button at 5.5 s. Disabling puts the scales and the box animation back for the
 * next showing.
 */
#include "game/rewards/GifBoxMain_Controller.h"

#include "game/rewards/CarWonCheer.h"
#include "game/rewards/GifPlayAnimation_Controller.h"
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

namespace bb {

namespace {
constexpr int kCars = 78;
// Normal cars are 0-11, Classic cars 12-23.
constexpr int kNormalLast = 11;
constexpr int kClassicLast = 23;

GameObject* ObjectOf(const Ref<Image>& image) { return image ? image->gameObject() : nullptr; }

void SetScale(GameObject* o, float s) {
  if (o) o->localScale = {s, s, 1};
}
void SetScale(const Ref<GameObject>& o, float s) { SetScale(o.get(), s); }

// Screen elements are placed by their anchored position.
void SetPlace(GameObject* o, Vec2 at) {
  if (!o) return;
  if (auto* rt = o->GetComponent<RectTransform>()) rt->anchoredPosition = at;
}
void JumpTo(GameObject* o, Vec2 to) {
  if (!o) return;
  if (auto* rt = o->GetComponent<RectTransform>()) DoAnchorJump(*rt, to, 200, 1, 1);
}
void Grow(GameObject* o, float to, float seconds) {
  if (o) DoScale(*o, to, seconds);
}

// Gives an empty string for an index outside the list, which callers take as no picture. The
// negative check comes before the cast, which would turn -1 into a huge index.
const std::string& PictureAt(const std::vector<std::string>& list, int i) {
  static const std::string none;
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : none;
}
}  // namespace

void GifBoxMain_Controller::Start() {
  instance = this;
  isCar = true;
}

void GifBoxMain_Controller::OnEnable() {
  paid_ = false;
  // 1. The box closed again, its controller on, the sound object off.
  if (Animatorplay) Animatorplay->Rewind();
  SetShown(boxController, true);
  SetShown(AudioSourceSound, false);
  // 2-3. Categories the child has won and the three first cars count as owned.
  OnCheckLoadCarPref();
  for (int i = 0; i < 3; ++i)
    if (!PictureAt(VehicleSprite, i).empty()) Prefs().SetInt(keys::UnlockCarpercent(PictureAt(VehicleSprite, i)), 1);
  // 4. Cars that can be won: every car without an owned mark.
  VehicleList.clear();
  // Both limits apply: a shorter list ends the loop early, and entries past the 78th cannot be
  // won.
  for (int i = 0; i < kCars && static_cast<std::size_t>(i) < VehicleSprite.size(); ++i) {
    const std::string& picture = VehicleSprite[static_cast<std::size_t>(i)];
    if (Prefs().GetInt(keys::UnlockCarpercent(picture)) != 1) VehicleList.push_back(picture);
  }
  // 5. The chosen box's pictures.
  const int chosen = GifPlayAnimation_Controller::instance ? GifPlayAnimation_Controller::instance->Gifselect : 0;
  if (cover && !PictureAt(coverSprite, chosen).empty()) cover->sprite = PictureAt(coverSprite, chosen);
  if (box && !PictureAt(boxSprite, chosen).empty()) box->sprite = PictureAt(boxSprite, chosen);
  // 6-8. The prize, the reveal, and the box opening at 1.4 s.
  OnCheckLoadGifRandomPickItem();
  StartRoutine(ClaimButton());
  StartRoutine(Reveal());
  Invoke([this] { BoxOpenAnimation(); }, 1.4, "BoxOpenAnimation");
}

void GifBoxMain_Controller::OnCheckLoadCarPref() {
  // Writes the owned mark of each car in the range, but only when the category's flag is 1; cars
  // from index 24 on are covered by neither sweep.
  auto sweep = [&](const char* flag, int first, int last) {
    if (Prefs().GetInt(flag) != 1) return;
    for (int i = first; i <= last; ++i)
      if (!PictureAt(VehicleSprite, i).empty()) Prefs().SetInt(keys::UnlockCarpercent(PictureAt(VehicleSprite, i)), 1);
  };
  sweep(keys::NormalCarUnlock, 0, kNormalLast);
  sweep(keys::ClassicCarUnlock, kNormalLast + 1, kClassicLast);
}

void GifBoxMain_Controller::OnCheckLoadGifRandomPickItem() {
  // Ids 0 and 1 stand for a car, 2 and 3 for coins, which gives the even odds; adding 2 turns a
  // car draw into coins, 0 to 2 and 1 to 3.
  cuurentId = random().Range(0, 3);
  // With every car owned the box holds coins.
  if (VehicleList.empty() && cuurentId < 2) cuurentId += 2;
  if (cuurentId == 2 || cuurentId == 3) {
    cuurentcash = random().Range(500, 999);
    // Built by appending: GCC 12 warns (wrongly) on "+" + std::to_string(...).
    if (Cashtext) Cashtext->text = std::string("+").append(std::to_string(cuurentcash));
    SetShown(Cash, true);
    if (GameObject* v = ObjectOf(Vehicle)) v->SetActive(false);
    return;
  }
  SetShown(Cash, false);
  if (GameObject* v = ObjectOf(Vehicle)) v->SetActive(true);
  // The list holds at least one car here, since an empty one was switched to coins above, so the
  // last index is 0 or more.
  const int k = random().Range(0, static_cast<int>(VehicleList.size()) - 1);
  const std::string& picture = VehicleList[static_cast<std::size_t>(k)];
  if (Vehicle) {
    Vehicle->sprite = picture;
    Vehicle->SetNativeSize();
  }
  // The drawn index counts only cars still to be won, so the position in the full list is looked
  // up by picture: with just cars 0 to 2 owned, k = 0 gives carIndex 3. Should a picture occur
  // twice, the last one counts.
  for (std::size_t i = 0; i < VehicleSprite.size(); ++i)
    if (VehicleSprite[i] == picture) carIndex = static_cast<int>(i);
}

void GifBoxMain_Controller::BoxOpenAnimation() {
  if (Animatorplay) Animatorplay->SetEnabled(true);
}

Routine GifBoxMain_Controller::ClaimButton() {
  co_await WaitSeconds(2.5);
  Grow(clainbtn.get(), 0.85f, 0.5f);
  if (Celebration) Celebration->Play();
  if (clainbtnSound) clainbtnSound->Play();
  co_await WaitSeconds(1);
  if (clainbtn)
    for (auto* t : clainbtn->GetComponents<TweenAnimation>()) t->Play();
  co_await WaitSeconds(2);
  Grow(noThankx.get(), 0.8f, 0.3f);
}

Routine GifBoxMain_Controller::Reveal() {
  co_await WaitSeconds(1.5);
  GameObject* car = ObjectOf(Vehicle);
  Grow(car, 0.7f, 0.7f);
  Grow(Cash.get(), 1.3f, 1.3f);
  if (Vehicle) Vehicle->SetNativeSize();
  Vec2 to;
  if (carposition)
    if (auto* rt = carposition->GetComponent<RectTransform>()) to = rt->anchoredPosition;
  JumpTo(car, to);
  JumpTo(Cash.get(), to);
  co_await WaitSeconds(1);
  SetPlace(ObjectOf(Vehicle), {0, 30});
  SetPlace(Cash.get(), {0, 30});
  SetShown(confeti, false);
  SetShown(AudioSourceSound, false);
  SetShown(BoxopenSound, false);
  co_await WaitSeconds(0.3);
  SetShown(clainbtn, true);
}

void GifBoxMain_Controller::OnClickClaimGif() {
  // A prize is paid once per showing, however the claim is reached.
  if (paid_) return;
  // Set before anything is stored, so a second tap cannot pay again; only enabling the object
  // clears it.
  paid_ = true;
  if (cuurentId == 2 || cuurentId == 3) {
    Prefs().SetInt(keys::Coins, AddToWallet(Prefs().GetInt(keys::Coins), cuurentcash));
  } else {
    if (Vehicle) Prefs().SetInt(keys::UnlockCarpercent(Vehicle->sprite), 1);
    Prefs().SetInt(keys::SelectedCar, carIndex);
    unlockedCars = Prefs().GetText(keys::UnlockedCars, keys::UnlockedCarsDefault);
    AddUnlockedCar(Prefs(), carIndex);
  }
  if (Coin_Update::instance) Coin_Update::instance->OnCheckCoiUpdate();
  Invoke(
      [this] {
        SetScale(GifCrossObjectbg, 0);
        Invoke([this] { SetShown(GifCrossObject, false); }, 0.5, "HideGift");
      },
      1, "ShrinkGift");
  // A car has its moment before the screen comes again; coins go at once.
  Engine* e = &engine();
  const bool car = cuurentId != 2 && cuurentId != 3;
  // Coins pass an empty picture, which makes the reload run at once. The callback holds the engine
  // and not this component, so it does not depend on the pop-up still being there.
  CarWonCheer::CheerThen(*e, car && Vehicle ? Vehicle->sprite : std::string(),
                         [e] { e->LoadSceneAsync(e->ActiveSceneName()); });
  SetShown(clainbtn, false);
  SetShown(noThankx, false);
  if (Celebration) Celebration->Play();
}

void GifBoxMain_Controller::NoThankx() {
  if (GifCrossObjectbg) DoScale(*GifCrossObjectbg, 0, 0.5f);
  // Hidden 0.1 s after the 0.5 s shrink ends, so the shrink is seen in full.
  Invoke([this] { SetShown(GifCrossObject, false); }, 0.6, "HideGift");
  SetScale(clainbtn, 0);
  SetShown(confeti, false);
  SetShown(AudioSourceSound, false);
}

void GifBoxMain_Controller::OnDisable() {
  SetScale(noThankx, 0);
  // Only the gift box's own tweens (those of the pop-up and of what it
  // animates): the rest of the screen keeps moving.
  for (GameObject* own : {gameObject(), GifCrossObject.get(), GifCrossObjectbg.get(), clainbtn.get(), noThankx.get(),
                          ObjectOf(Vehicle), Cash.get()})
    if (own) KillTweensInTree(*own);
  // Zeroed after the tweens are killed, so a grow still under way cannot raise the scale again;
  // the next showing grows from 0.
  SetScale(clainbtn, 0);
  SetScale(ObjectOf(Vehicle), 0);
  SetScale(Cash, 0);
  if (Animatorplay) {
    Animatorplay->Rewind();
    // Left switched off so the box stays closed until BoxOpenAnimation enables it.
    Animatorplay->SetEnabled(false);
  }
}

}  // namespace bb
