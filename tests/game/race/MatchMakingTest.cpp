// The match-making panel: the player's number is drawn once, rivals each time.
#include <gtest/gtest.h>

#include "game/race/Connected_Player.h"
#include "game/race/Connecting_Serever.h"
#include "game/save/Keys.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Checks the match-making panel by its stored values, the static rival picks and the connecting
// bar. Showing the panel makes the draw, so the first test hides and shows it repeatedly and
// compares the results.
TEST(MatchMaking, PlayerNumberIsKeptRivalsAreRedrawn) {
  Harness h;
  GameObject* o = h.engine().CreateObject("Players");
  // Kept hidden until the flag list is filled, since showing it draws from that list.
  o->SetActive(false);
  auto* c = o->AddComponent<Connected_Player>();
  c->flag_Sprite = {"Flag_0"};  // one flag: both rivals get flag 0
  o->SetActive(true);
  int player = h.StoredInt(keys::player);
  EXPECT_GE(player, 100);
  EXPECT_LE(player, 9999);
  EXPECT_EQ(h.StoredInt(keys::PlayerName), 1);
  int rivals = 0;
  for (int i = 0; i < 20; ++i) {
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(h.StoredInt(keys::player), player);
    EXPECT_EQ(Connected_Player::flag_CountValue1, 0);
    EXPECT_EQ(Connected_Player::flag_CountValue2, 0);
    EXPECT_GE(Connected_Player::nameCountai1, 100);
    EXPECT_LE(Connected_Player::nameCountai2, 9999);
    rivals += Connected_Player::nameCountai1;
  }
  // The two sides are equal if every draw gave the same number: twenty draws of 500 would sum to
  // 20 * 500.
  EXPECT_NE(rivals, 20 * Connected_Player::nameCountai1);  // redrawn, not fixed
}

TEST(MatchMaking, ConnectingBarFillsAndStopsPastFull) {
  Harness h;
  GameObject* o = h.engine().CreateObject("Connecting");
  auto* bar = h.engine().CreateObject("Bar")->AddComponent<Image>();
  bar->fillAmount = 0;
  o->AddComponent<Connecting_Serever>()->fill = bar;
  h.Seconds(3);
  // That is 0.15 a second, so the bar passes 1 before the 8 seconds below are over.
  EXPECT_NEAR(bar->fillAmount, 0.45f, 0.01f);
  h.Seconds(5);
  float full = bar->fillAmount;
  EXPECT_GT(full, 1.0f);
  h.Seconds(1);
  EXPECT_FLOAT_EQ(bar->fillAmount, full);
}

}  // namespace
}  // namespace bb
