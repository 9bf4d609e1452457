/*
 * The player's number is drawn once and stored, while the two ai entries get new numbers and flags
 * on each call.
 */
#include "game/race/Connected_Player.h"

#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void Connected_Player::LoadPlayerData() {
  // PlayerName serves only as the done flag; the number itself is stored under player.
  if (Prefs().GetInt(keys::PlayerName, 0) == 0) {
    nameCountplayer = random().Range(100, 9999);
    Prefs().SetInt(keys::player, nameCountplayer);
    Prefs().SetInt(keys::PlayerName, 1);
  }
  int flags = static_cast<int>(flag_Sprite.size());
  flag_CountValue1 = random().Index(flags);
  nameCountai1 = random().Range(100, 9999);
  // Drawn independently of the first, so both can get the same flag.
  flag_CountValue2 = random().Index(flags);
  nameCountai2 = random().Range(100, 9999);
}

}  // namespace bb
