/*
 * Matches a rolling object's particles to its speed and bursts it on a hard hit. A routine started
 * in Start samples the position every 0.1 s, and OnCollisionEnter ends the object.
 */
#include "game/driving/Rolling_Controller.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Particles.h"

namespace bb {

void Rolling_Controller::Start() {
  audio = GetComponent<AudioSource>();
  emissionModule = rollingHit;
  movePos = gameObject()->position();
  StartRoutine(HandlePatricle());
}

Routine Rolling_Controller::HandlePatricle() {
  for (;;) {
    co_await WaitSeconds(0.1);
    tempDifference = gameObject()->position().x - movePos.x;
    const float moved = std::fabs(tempDifference);
    // Only sideways movement counts. Moving 0.5 in one sample gives a rate of 25 and a speed of
    // 1.5; at 0.2 the rate is 10 and the speed stays at its minimum of 1.
    if (emissionModule) emissionModule->rateOverTime = moved * 50;
    if (rollingHit) rollingHit->simulationSpeed = std::max(moved * 3, 1.0f);
    movePos = gameObject()->position();
  }
}

void Rolling_Controller::OnCollisionEnter(const Collision2D& collision) {
  if (collision.relativeSpeed <= 5) return;
  if (!gameObject()->activeInHierarchy()) return;  // already burst this step
  engine().Instantiate(RolingBlast, gameObject()->position(), gameObject()->rotationZ());
  if (audio) audio->Play();
  // Hidden at once so that another contact in the same step meets the check above and no second
  // blast appears.
  gameObject()->SetActive(false);
  engine().Destroy(gameObject());
}

}  // namespace bb
