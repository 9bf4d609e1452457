#include "game/rewards/CarWonCheer.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Particles.h"
#include "platform/Ui.h"

namespace bb {

void CarWonCheer::CheerThen(Engine& e, const std::string& picture, std::function<void()> then) {
  CarWonCheer* cheer = picture.empty() ? nullptr : e.FindFirst<CarWonCheer>(true);
  if (cheer && cheer->gameObject()->activeInHierarchy()) {
    cheer->Play(picture, std::move(then));
  } else if (then) {
    then();
  }
}

void CarWonCheer::Play(const std::string& picture, std::function<void()> then) {
  // A second car while one is cheered: the first moves on, the second has its moment.
  if (cheering() && then_) {
    auto previous = std::move(then_);
    then_ = {};
    previous();
  }
  then_ = std::move(then);
  shown_ = 0;
  if (car) {
    car->sprite = picture;
    car->gameObject()->localScale = {0, 0, 1};
  }
  if (overlay) overlay->SetActive(true);
  if (confetti) confetti->Play();
  if (cheer) cheer->Play();
}

void CarWonCheer::Update() {
  if (!cheering()) return;
  // Real time: the moment lasts as long on a stopped game.
  shown_ += time().unscaledDeltaTime;
  if (car) {
    // It grows in past its size and settles (0.5 s), then bounces twice, lower each time.
    const float grow = std::min(1.0f, shown_ / 0.5f);
    const float s = 1 + 0.25f * std::sin(grow * kPi) - (1 - grow) * (1 - grow) * 1.0f;
    car->gameObject()->localScale = {std::max(0.0f, s), std::max(0.0f, s), 1};
    if (auto* rt = car->GetComponent<RectTransform>()) {
      const float after = std::max(0.0f, shown_ - 0.5f);
      rt->anchoredPosition.y = after < 1.2f ? 90.0f * (1 - after / 1.2f) * std::fabs(std::sin(after / 0.6f * kPi)) : 0;
    }
  }
  if (cheering()) return;
  if (overlay) overlay->SetActive(false);
  if (car) car->gameObject()->localScale = {1, 1, 1};
  if (then_) {
    auto then = std::move(then_);
    then_ = {};
    then();
  }
}

}  // namespace bb
