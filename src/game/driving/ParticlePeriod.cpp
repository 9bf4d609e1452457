#include "game/driving/ParticlePeriod.h"

#include "platform/Particles.h"

namespace bb {

void ParticlePeriod::Start() {
  mainModule = GetComponent<ParticleSystem>();
  if (PeriodTime == 0 && mainModule && mainModule->simulationSpeed > 0)
    PeriodTime = mainModule->duration / mainModule->simulationSpeed;
}

void ParticlePeriod::Update() {
  if (!ParticleActiveNow) StartRoutine(ReStartParticle(PeriodTime));
}

Routine ParticlePeriod::ReStartParticle(float period) {
  ParticleActiveNow = true;
  co_await WaitSeconds(period);
  ParticleActiveNow = false;
  // Hiding stops this routine too; the next frame starts the next period.
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
}

}  // namespace bb
