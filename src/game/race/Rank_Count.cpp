/*
 * Turns each car's crossing of the line into a rank, a result row and the player's stars.
 * OnTriggerEnter starts a Crossing routine per contact, which identifies the car by its
 * collector's tag and writes its row at once. The player's crossing also waits five seconds, then
 * loadAiData fills the rows of rivals still on the road and EffectLoad reveals the results.
 * rankCount links these steps, since it gives both the next row and the number of cars home.
 */
#include "game/race/Rank_Count.h"

#include <string>

#include "game/driving/GameManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Race_Manager.h"
#include "game/save/Keys.h"
#include "game/tracks/Active_Level.h"
#include "game/tracks/Switch_GamePlay.h"
#include "game/wallet/BubbleLoad.h"
#include "game/wallet/CoinsGenerator.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

namespace {
void StopHorn() {
  if (Active_Level::instance && Active_Level::instance->Horn) Active_Level::instance->Horn->Stop();
}

// Writes one result row of the level-complete panel; rows past its lists are skipped.
void WriteRow(int row, const std::string& name, const std::string& flagSprite, const std::string& time) {
  auto* panel = LevelComplete_Controller::instance.get();
  if (!panel || row < 0) return;
  auto r = static_cast<std::size_t>(row);
  if (r < panel->playerName.size() && panel->playerName[r]) panel->playerName[r]->text = name;
  if (r < panel->playerflage.size() && panel->playerflage[r]) panel->playerflage[r]->sprite = flagSprite;
  if (r < panel->playerTime.size() && panel->playerTime[r]) panel->playerTime[r]->text = time;
}

// A missing tag or label gives an empty name, so the row is still written.
std::string TagName(const Ref<Race_Manager>& tag) { return tag && tag->nameText ? tag->nameText->text : ""; }
std::string TagFlag(const Ref<Race_Manager>& tag) { return tag && tag->flag ? tag->flag->sprite : ""; }

std::string SecText() {
  int sec = LevelComplete_Controller::instance ? LevelComplete_Controller::instance->Sec : 0;
  return std::to_string(sec) + "Sec";
}
}  // namespace

void Rank_Count::Start() {
  if (GameObject* gm = engine().FindWithTag("GameManager")) gameManager = gm->GetComponent<GameManager>();
  Counted = 3;
  StarCount = 0;
  carCount = 0;
  isAi1 = isAi2 = false;
  isPlayer = false;
}

// Each crossing runs as its own routine, so one car's waits do not hold up another's result.
void Rank_Count::OnTriggerEnter(Collider2D& other) { StartRoutine(Crossing(other.gameObject())); }

Routine Rank_Count::Crossing(Ref<GameObject> entering) {
  if (!entering) co_return;
  std::string tag = entering->tag;
  auto* race = MultiPlayer_Controller::instance.get();
  if (tag == "CoinTrigger2" || tag == "CoinTrigger1") {
    bool rival1 = tag == "CoinTrigger1";
    // Switching the collector off keeps the same car from being ranked twice.
    entering->SetActive(false);
    // Rows count from 0 and ranks from 1: the first car home takes row 0 and leaves rankCount at
    // 1.
    int r = rankCount++;
    Ref<Race_Manager> manage = race ? (rival1 ? race->enemy1Manage : race->enemy2Manage) : nullptr;
    WriteRow(r, TagName(manage), TagFlag(manage), SecText());
    (rival1 ? isAi1 : isAi2) = true;
    StopHorn();
    OnCheckStarCount();
    co_await WaitSeconds(5);
    co_await WaitSeconds(1);
  } else if (tag == "CoinTrigger") {
    entering->SetActive(false);
    ++rankCount;
    isPlayer = true;
    // isPlayer is static and is cleared by the Start of any finish line, so OnDestroy relies on
    // this member instead.
    playerCrossed_ = true;
    OnCheckStarCount();
    Ref<Race_Manager> manage = race ? race->playerManage : nullptr;
    std::string point;
    if (manage && manage->playerPoint)
      if (auto* s = manage->playerPoint->GetComponent<SpriteRenderer>()) point = s->sprite;
    // Nothing waits between the increment and this line, so rankCount still belongs to the player.
    // The row shows the marker's sprite in place of a flag.
    WriteRow(rankCount - 1, TagName(manage), point, SecText());
    LevelComplete_Controller::rateUsId += 1;
    // Rivals close behind can still cross and write their own rows during this wait.
    co_await WaitSeconds(5);
    StopHorn();
    StartRoutine(loadAiData());
    co_await WaitSeconds(1);
  } else {
    co_await WaitSeconds(1);
  }
}

// However the results are left (home, retry, next, the back key, quitting the
// app), the coins of a race the player finished reach the wallet: the burst
// pays them when it gets that far, and what it has not paid is paid here.
void Rank_Count::OnDestroy() {
  if (playerCrossed_ && Prefs().GetInt(keys::Coinstemp, 0) > 0) PayRunCoins(Prefs(), true);
}

// Rivals that cross before the player each cost a star: with one ahead, carCount is 1 and
// StarCount becomes 3 - 1 = 2. Once isPlayer is set carCount stops growing, so later rivals change
// nothing.
void Rank_Count::OnCheckStarCount() {
  if (isPlayer)
    StarCount = Counted - carCount;
  else
    carCount += 1;
  if (Switch_GamePlay::instance) Switch_GamePlay::instance->OnCheckLoadLevelUp();
}

void Rank_Count::FillRival(int row, bool rival1, const char* timeText) {
  auto* race = MultiPlayer_Controller::instance.get();
  Ref<Race_Manager> manage = race ? (rival1 ? race->enemy1Manage : race->enemy2Manage) : nullptr;
  WriteRow(row, TagName(manage), TagFlag(manage), timeText);
}

// Completes the panel according to how many cars are home when the wait ends, the player included.
Routine Rank_Count::loadAiData() {
  auto* box = GetComponent<Collider2D>();
  if (rankCount == 1) {
    StartRoutine(EffectLoad());
    if (box) box->SetEnabled(false);  // no later crossing counts
    if (BubbleLoad::instance && BubbleLoad::instance->Win_menu) BubbleLoad::instance->Win_menu->SetActive(true);
    Prefs().SetInt(keys::LevelComplete, 1);
    FillRival(1, false, "Not Reached");
    FillRival(2, true, "Not Reached");
  } else if (rankCount == 2) {
    StartRoutine(EffectLoad());
    if (box) box->SetEnabled(false);
    // Picks the rival that is still out: if isAi1 is set, the argument is false and enemy2 gets
    // the last row.
    FillRival(2, !isAi1, "Not Reached");
  } else if (rankCount == 3) {
    // All three rows were written by the crossings themselves, so just the reveal remains.
    StartRoutine(EffectLoad());
  }
  co_await WaitSeconds(0.6);
}

// Reveals the results in steps, counted from its start: the menu at 1 second, the effects at 1.5,
// 2.1 and 2.7, the coins with the last effect, and OnCheckPlayBtn at 4.7.
Routine Rank_Count::EffectLoad() {
  co_await WaitSeconds(1);
  if (BubbleLoad::instance && BubbleLoad::instance->Win_menu) BubbleLoad::instance->Win_menu->SetActive(true);
  Prefs().SetInt(keys::LevelComplete, 1);
  auto* panel = LevelComplete_Controller::instance.get();
  co_await WaitSeconds(0.5);
  auto show = [](const Ref<GameObject>& o) {
    if (o) o->SetActive(true);
  };
  if (panel && !panel->PlayerEffect.empty()) show(panel->PlayerEffect[0]);
  co_await WaitSeconds(0.6);
  if (panel && panel->PlayerEffect.size() > 1) show(panel->PlayerEffect[1]);
  co_await WaitSeconds(0.6);
  if (panel && panel->PlayerEffect.size() > 2) show(panel->PlayerEffect[2]);
  if (panel) show(panel->coinObj);
  co_await WaitSeconds(2);
  if (LevelComplete_Controller::instance) LevelComplete_Controller::instance->OnCheckPlayBtn();
}

}  // namespace bb
