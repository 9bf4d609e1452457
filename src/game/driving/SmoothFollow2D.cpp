/*
 * Looks up the car by tag at the end of the first frame, then shifts the camera in LateUpdate so
 * the car stays at a set viewport place. The static flags are cleared at each start: isGameOver
 * freezes the destination, isStart lets the zoom run.
 */
#include "game/driving/SmoothFollow2D.h"

#include "game/driving/CarController.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace bb {

void SmoothFollow2D::Start() { StartRoutine(StartSteps()); }

Routine SmoothFollow2D::StartSteps() {
  isStart = false;
  isGameOver = false;
  co_await EndOfFrame();
  target = engine().FindWithTag(targetTag);
  CurrentCam = GetComponent<Camera>();
  carController = target ? target->GetComponent<CarController>() : nullptr;
}

void SmoothFollow2D::LateUpdateForCam() {
  if (!target || !CurrentCam) return;
  GameObject& cam = *gameObject();
  if (!isGameOver) {
    point = CurrentCam->WorldToViewport(target->position());
    NewPosition = {position.x, position.y, point.z};
    // NewPosition borrows the car's own depth, so the difference is a sideways shift only.
    delta = target->position() - CurrentCam->ViewportToWorld(NewPosition);
    destination = cam.position() + delta;
  }
  cam.SetPosition({destination.x, destination.y, cam.position().z});
  // Drawn between physics steps with the car while it follows it.
  engine().DrawWith(&cam, isGameOver ? nullptr : target.get());
  if (isStart && carController) {
    float& fov = CurrentCam->fieldOfView;
    // Half a unit per frame, so 45 to 60 takes 30 frames; the inclusive test allows one last step
    // to 60.5.
    if (carController->speed > 10 && fov <= 60)
      fov += 0.5f;
    else if (carController->speed <= 10 && fov >= 45)
      fov -= 0.5f;
  }
}

}  // namespace bb
