// The won car's moment, over everything but the parental gate: a dim that
// holds the screen's taps while it lasts, a burst of confetti behind the car
// (wheels and all) and the cheer.
#include "content/scenes/RewardPanels.h"
#include "content/scenes/SceneParts.h"
#include "game/rewards/CarWonCheer.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Particles.h"

namespace bb {

using ui::At;

CarWonCheer* BuildCarWonCheer(Engine& e) {
  if (auto* shown = e.FindFirst<CarWonCheer>(true)) return shown;
  GameObject* canvas = ui::Canvas(e, "CarWonCanvas", 45);
  auto* cheer = canvas->AddComponent<CarWonCheer>();
  GameObject* dim = ui::Fill(e, canvas, "CarWon", Color{0.05f, 0.06f, 0.16f, 0.6f});
  Image* burst = ui::Picture(e, dim, "CarWonBurst", "Confetti", At(0.5f, 0.5f, 0, 40, 1300, 820));
  burst->raycastTarget = false;
  auto* spin = burst->gameObject()->AddComponent<SimpleAnimation>();
  spin->kind = AnimationKind::Pulse;
  spin->amount = 0.08f;
  spin->unscaledTime = true;
  cheer->car = WholeCarPicture(e, dim, "CarWonCar", At(0.5f, 0.5f, 0, 0, 760, 380));
  auto* confetti = dim->AddComponent<ParticleSystem>();
  confetti->playOnAwake = false;
  confetti->loop = false;
  confetti->burstCount = 120;
  confetti->randomColors = true;
  confetti->spread = 360;
  confetti->startSpeed = 8;
  cheer->confetti = confetti;
  cheer->cheer = AddSound(e, canvas, "CarWonCheerSound", "cheer");
  cheer->overlay = dim;
  dim->SetActive(false);
  return cheer;
}

}  // namespace bb
