/*
 * Plays one of two timed reveals, chosen by isStar at the start. Both show stars through ShowStar,
 * which skips missing ones, and then bring up the rating prompt if there is one.
 */
#include "game/driving/Star_Controller.h"

#include "game/ads/AdsManager.h"
#include "game/race/Rank_Count.h"
#include "platform/Engine.h"
#include "platform/TweenShortcuts.h"

namespace bb {

void Star_Controller::Start() {
  engine().SetTimeScale(1);
  StartRoutine(isStar ? StarActiveCompleted() : StarActive());
}

void Star_Controller::ShowStar(std::size_t i) {
  if (i >= Star.size() || !Star[i]) return;
  // Must come before SetActive, which starts the tween.
  if (auto* anim = Star[i]->GetComponent<TweenAnimation>()) anim->duration = 0.3f;
  Star[i]->SetActive(true);  // showing plays its tween
}

// Five stars in three beats: one at 0.5 s, two at 0.85 s, two at 1.2 s.
Routine Star_Controller::StarActive() {
  co_await WaitSeconds(0.5);
  ShowStar(0);
  co_await WaitSeconds(0.35);
  ShowStar(1);
  ShowStar(2);
  co_await WaitSeconds(0.35);
  ShowStar(3);
  ShowStar(4);
  engine().SetTimeScale(1);
  if (!Rate_Us) co_return;
  Rate_Us->SetActive(true);
  co_await WaitSeconds(2.5);
  if (Mayb_Later) {
    Mayb_Later->SetActive(true);
    DoScale(*Mayb_Later, 1, 0.5f);
  }
}

// Takes a list of any length: three stars appear at 0.5, 0.85 and 1.2 s, the prompt at 1.85 s.
Routine Star_Controller::StarActiveCompleted() {
  co_await WaitSeconds(0.5);
  for (std::size_t i = 0; i < Star.size(); ++i) {
    ShowStar(i);
    co_await WaitSeconds(0.35);
  }
  Rank_Count::isPlayer = false;
  co_await WaitSeconds(0.3);
  if (!Rate_Us) co_return;
  Rate_Us->SetActive(true);
  co_await WaitSeconds(2.5);
  if (Mayb_Later) DoScale(*Mayb_Later, 1, 0.5f);
}

void Star_Controller::OnCheckRate() {
  if (AdsManager::Instance) engine().OpenURL(AdsManager::Instance->RateUsLink());
}

}  // namespace bb
