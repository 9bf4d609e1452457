/*
 * Dresses the tag above a car and switches its crown on and off. Start takes the tag's role from
 * Setcount in MultiPlayer_Controller and moves that counter on, so the order in which tags start
 * decides who is who: player, first rival, second rival. Rival names and flags come from the
 * static values in Connected_Player, which must be filled before the rival tags start.
 */
#include "game/race/Race_Manager.h"

#include <string>

#include "game/race/Connected_Player.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// An object may draw through a sprite renderer or a canvas; whichever it has gets the order.
void SetOrder(GameObject* o, int order) {
  if (!o) return;
  if (auto* s = o->GetComponent<SpriteRenderer>()) s->sortingOrder = order;
  if (auto* c = o->GetComponent<Canvas>()) c->sortingOrder = order;
}
GameObject* NameCanvas(const Ref<Text>& t) { return t ? t->gameObject()->parent() : nullptr; }
}  // namespace

void Race_Manager::CrownEnable() {
  if (Crown) Crown->SetActive(true);
}
void Race_Manager::CrownDisable() {
  if (Crown) Crown->SetActive(false);
}

void Race_Manager::Start() {
  // Static, so it keeps growing across races and gives a later rival tag a higher drawing order.
  // The third tag of the run, for example, gets 3 + 5 = 8.
  ++sortlayer;
  auto* race = MultiPlayer_Controller::instance.get();
  if (!race) return;
  auto showFlag = [this](int index) {
    flag_Count = index;
    if (flag) {
      flag->gameObject()->SetActive(true);
      // An index outside the list keeps the flag's present sprite, though the flag is still shown.
      if (index >= 0 && index < static_cast<int>(flag_Sprite.size())) flag->sprite = flag_Sprite[static_cast<std::size_t>(index)];
    }
  };
  switch (race->Setcount) {
    case 0:
      if (playerPoint) {
        playerPoint->SetActive(true);
        SetOrder(playerPoint.get(), 15);
      }
      if (flag) flag->gameObject()->SetActive(false);
      race->Setcount = 1;
      if (nameText) nameText->text = "Player" + std::to_string(Prefs().GetInt(keys::player, 0));
      SetOrder(NameCanvas(nameText), 15);
      SetOrder(Crown.get(), 20);
      return;
    case 1:
    case 2: {
      // Read before Setcount moves on, because the number and flag chosen below depend on the old
      // value.
      bool first = race->Setcount == 1;
      race->Setcount = first ? 2 : 3;
      if (playerPoint) {
        playerPoint->SetActive(false);
        SetOrder(playerPoint.get(), race->Setcount);
      }
      showFlag(first ? Connected_Player::flag_CountValue1 : Connected_Player::flag_CountValue2);
      if (nameText)
        nameText->text = "Player" + std::to_string(first ? Connected_Player::nameCountai1 : Connected_Player::nameCountai2);
      SetOrder(NameCanvas(nameText), sortlayer + 5);
      SetOrder(Crown.get(), sortlayer + 5);
      if (flag) flag->sortingOrder = sortlayer + 5;
      return;
    }
    // From 3 on each role is taken, and a further tag stays as its template made it.
    default:
      return;
  }
}

}  // namespace bb
