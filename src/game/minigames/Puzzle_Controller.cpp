/*
 * Start counts a first play, resets the stars and deals the board: each car slot gets a picture no
 * earlier slot has, and its silhouette goes to a random free place. Tags carry the state: "Empty"
 * marks a free place, and a shared "puzzleCar" tag ties a car to its silhouette, which Replace_Car
 * compares on contact. Replace_Car also lowers StarCount on wrong drops, and LoadStar later shows
 * as many stars as are left.
 */
#include "game/minigames/Puzzle_Controller.h"

#include <algorithm>
#include <cstdio>

#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"

namespace bb {

namespace {

void SetSprite(Engine& e, const Ref<SpriteRenderer>& slot, const std::string& sprite, float pixelsPerUnit) {
  if (!slot) return;
  slot->sprite = sprite;
  // Native size: the picture's own pixels.
  const Vec2 px = e.pictureSize ? e.pictureSize(sprite) : Vec2{};
  // With an unknown picture size the slot keeps the size it had. A picture 128 pixels wide at 64
  // per unit becomes 2 units wide.
  if (px.x > 0 && px.y > 0 && pixelsPerUnit > 0) slot->size = {px.x / pixelsPerUnit, px.y / pixelsPerUnit};
}

void Tag(const Ref<SpriteRenderer>& slot, const std::string& tag) {
  if (slot) slot->gameObject()->tag = tag;
}

}  // namespace

void Puzzle_Controller::Start() {
  // The stored flag makes this count rise on the first visit only.
  if (Prefs().GetInt(keys::setplayPuzzlevehicle, 0) == 0) {
    AddToStored(Prefs(), keys::palyall, 1);
    Prefs().SetInt(keys::setplayPuzzlevehicle, 1);
  }
  StarCount = 3;
  instance = this;
  OnCheckRandom();
}

void Puzzle_Controller::OnCheckRandom() {
  for (std::size_t i = 0; i < car_Image.size() && i < shadow_Image.size(); ++i) {
    Tag(car_Image[i], "Empty");
    Tag(shadow_Image[i], "Empty");
  }
  // Fewer different cars in the pool than slots would never finish drawing.
  std::vector<std::string> distinct;
  // Counted by picture name, because the draw below rejects equal names: a pool of a, a, b has two
  // different cars and could not fill three slots.
  for (const std::string& s : car)
    if (std::find(distinct.begin(), distinct.end(), s) == distinct.end()) distinct.push_back(s);
  const int slots = static_cast<int>(car_Image.size());
  // The second test makes sure that any car index drawn has a silhouette at the same index.
  if (static_cast<int>(distinct.size()) < slots || car.size() > shadow.size()) {
    std::fprintf(stderr, "[puzzle] %d car slots but %d different cars with silhouettes; the board stays empty\n", slots,
                 static_cast<int>(distinct.size()));
    return;
  }
  for (int curIndex = 0; curIndex < slots; ++curIndex) {
    int carNum = 0;
    do {
      gotNewCar = false;
      alreadyAssigned = false;  // the duplicate mark is cleared for each draw
      carNum = random().Index(static_cast<int>(car.size()));
      // Slots are filled in order, so only those before curIndex hold a picture of this deal;
      // later ones may still show an old one.
      for (int k = 0; k < curIndex; ++k) {
        const Ref<SpriteRenderer>& earlier = car_Image[static_cast<std::size_t>(k)];
        if (earlier && earlier->sprite == car[static_cast<std::size_t>(carNum)]) alreadyAssigned = true;
      }
      gotNewCar = !alreadyAssigned;
    } while (!gotNewCar);
    AssignPlaceToCar(carNum, curIndex);
  }
}

void Puzzle_Controller::AssignPlaceToCar(int carNum, int curIndex) {
  if (carNum < 0 || carNum >= static_cast<int>(car.size()) || carNum >= static_cast<int>(shadow.size()) || curIndex < 0 ||
      curIndex >= static_cast<int>(car_Image.size()))
    return;
  const Ref<SpriteRenderer>& slot = car_Image[static_cast<std::size_t>(curIndex)];
  SetSprite(engine(), slot, car[static_cast<std::size_t>(carNum)], pixelsPerUnit);
  // A silhouette slot still tagged "Empty", drawn at random.
  gotEmpty = false;
  // Looks for a free place first, since the random draw below would never end without one.
  for (const auto& s : shadow_Image)
    if (s && s->gameObject()->tag == "Empty") gotEmpty = true;
  if (!gotEmpty) return;
  do {
    tempRand = random().Index(static_cast<int>(shadow_Image.size()));
  } while (!shadow_Image[static_cast<std::size_t>(tempRand)] ||
           shadow_Image[static_cast<std::size_t>(tempRand)]->gameObject()->tag != "Empty");
  const Ref<SpriteRenderer>& place = shadow_Image[static_cast<std::size_t>(tempRand)];
  SetSprite(engine(), place, shadow[static_cast<std::size_t>(carNum)], pixelsPerUnit);
  // Slot 0 and its silhouette both become "puzzleCar1", which also takes the place out of later
  // draws.
  const std::string tag = "puzzleCar" + std::to_string(curIndex + 1);
  Tag(slot, tag);
  Tag(place, tag);
}

void Puzzle_Controller::OnClickRestart() { engine().LoadSceneAsync("Puzzle_Track"); }

void Puzzle_Controller::OnStarLoad() { StartRoutine(LoadStar()); }

Routine Puzzle_Controller::LoadStar() {
  // A StarCount of zero or less shows nothing, and one above the list's size stops at the last
  // star.
  for (int i = 0; i < StarCount && i < static_cast<int>(Star.size()); ++i) {
    SetShown(Star[static_cast<std::size_t>(i)], true);
    co_await WaitSeconds(0.5);
  }
}

}  // namespace bb
