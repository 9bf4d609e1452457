/*
 * Runs one car in physics steps. Pedals, keyboard or the computer driver give a direction, and
 * FixedUpdate eases the motor speed kept in motorBack towards full power, zero or reverse, then
 * writes it to the wheel joint. The speed it compares with its limits was measured at the end of
 * the step before, and the ground flag comes from a coroutine begun in Start. GameManager supplies
 * the jump button, the game mode and the target distance.
 */
#include "game/driving/CarController.h"

#include <algorithm>
#include <cmath>

#include "game/audio/Sound_Effect.h"
#include "game/driving/GameManager.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

void CarController::waitPower() {
  maxSpeed = isAI ? 23.0f : 30.0f;
  const float power[2] = {2300, 2500};  // entry 0 a computer car, entry 1 any other
  powerTemp = power[isAI ? 0 : 1];
}

void CarController::Acceleration() {
  HoriTemp = 1;
  speed = 1;
}

void CarController::Brake() {
  HoriTemp = -1;
  speed = -1;
}

void CarController::GasBrakeRelease() { HoriTemp = 0; }

void CarController::BrakeToStop() {
  if (stopping_) return;
  stopping_ = true;
  // Drag on the body and the wheels: from full speed the car stops within
  // about ten units, smoothly, as a car braking hard would.
  constexpr float kBrakeDrag = 2.5f;
  GameObject* root = gameObject()->parent();
  if (!root) {
    if (body_) body_->SetLinearDrag(kBrakeDrag);
    return;
  }
  // The car is itself a child of this root, so the loop reaches its own body along with the bodies
  // beside it; deeper children are not visited.
  for (int i = 0; i < root->childCount(); ++i)
    if (auto* rb = root->GetChild(i)->GetComponent<Rigidbody2D>()) rb->SetLinearDrag(kBrakeDrag);
}

void CarController::Awake() {
  // The camera keeps the car's depth from the scene plane.
  if (Camera* cam = MainCamera(engine())) {
    Vec3 p = cam->gameObject()->position();
    cam->gameObject()->SetPosition({p.x, p.y, -cameraDistance});
  }
}

void CarController::Start() {
  if (wheelParticle) wheelParticle->collision = false;
  body_ = GetComponent<Rigidbody2D>();
  if (body_) {
    body_->SetMass(8);
    body_->SetGravityScale(3);
    if (centerOfMass) body_->SetCenterOfMass(centerOfMass->localPosition.xy());
  }
  if (GameObject* gm = engine().FindWithTag("GameManager")) gameManager = gm->GetComponent<GameManager>();
  EngineSoundS = GetComponent<AudioSource>();
  if (gameManager && gameManager->Jump) {
    Ref<CarController> self = this;
    gameManager->Jump->AddListener([self] {
      if (self) self->CheckJump();
    });
  }
  if (EngineSoundS) EngineSoundS->SetVolume(1);
  if (motorWheel) motorBack = motorWheel->motor();
  // Outside endless mode maxSpeed and powerTemp keep the values already in the fields.
  if (GameManager::IsEndless) waitPower();
  StartRoutine(RaycCast());
  SetDust(false);
  if (smoke) SetSmoke(false);
}

// Ground test at the end of every frame: a ray straight down from the body.
Routine CarController::RaycCast() {
  for (;;) {
    co_await EndOfFrame();
    Vec2 from = gameObject()->position().xy();
    RaycastHit2D hit = engine().physics().Raycast(from, {0, -1}, 1000, kAllLayers, body_);
    // A miss counts as 1000 units, so a car above nothing is not grounded; with groundDistance 2.1
    // a hit 2 units below is.
    float d = hit.collider ? std::fabs(hit.point.y - from.y) : 1000.0f;
    isGrounded = d < groundDistance;
  }
}

void CarController::SetDust(bool on) {
  em = on;
  if (wheelParticle) wheelParticle->emissionEnabled = on;
}

void CarController::SetSmoke(bool on) {
  emSmoke = on;
  if (smoke) smoke->emissionEnabled = on;
}

void CarController::FixedUpdate() {
  const float dt = time().fixedDeltaTime;
  const float axis = keyboardAxis;

  // 1. Power cut above the top speed.
  motorPower = speed > maxSpeed ? 0.0f : powerTemp;
  // 2-3.
  IsJump = isGrounded;
  if (isAI) {
    HoriTemp = 1;
    speed = 1;
  }
  // 4-5. Ease the motor towards the input (negative drives forward).
  bool forward = axis > 0 || HoriTemp > 0;
  bool backward = axis < 0 || HoriTemp < 0;
  // A reference, so the eased value stays in motorBack and the next step goes on from it.
  float& m = motorBack.motorSpeed;
  if (stopping_) {
    m = 0;  // the motor holds the drive wheel: a brake
    SetDust(false);
  } else if (forward) {
    // Only a grounded car changes its motor speed here. With motorPower 1400 and a step of 0.02 s
    // the factor is 0.028, so the first step from rest gives about -39.
    if (isGrounded) m = Lerp(m, -motorPower, dt * 1.4f);
    // emSmoke was set late in the step before, so wheel dust depends on the exhaust smoke being on
    // as well as on a low speed.
    if (isGrounded && emSmoke && speed < 4.3f) {
      if (wheelParticle && particlePosition) wheelParticle->gameObject()->SetPosition(particlePosition->position());
      SetDust(true);
      if (isAI) SetDust(false);
    } else {
      SetDust(false);
    }
  } else {
    SetDust(false);
    if (backward) {
      // The sign of speed follows the input, not the travel: rolling forward at 16 with the brake
      // held reads -16, so with maxSpeed 14 the motor eases to 0 instead of into reverse.
      if (speed < -maxSpeed) {
        if (isGrounded) m = Lerp(m, 0, dt * 3);
      } else if (isGrounded) {
        m = Lerp(m, motorPower, dt * 1.4f);
      }
    } else if (isGrounded) {
      m = Lerp(m, 0, dt * decelerationSpeed);
    }
  }
  // 6. Back to the joint; the torque stays as authored.
  if (motorWheel) {
    JointMotor2D j = motorWheel->motor();
    j.motorSpeed = m;
    motorWheel->SetMotor(j);
  }
  // 7-8.
  EngineSoundMobile();
  // Set after the motor step, so the keys reach the smoke test now, and the motor and engine pitch
  // through HoriTemp in the next step.
  if (!isMobile) HoriTemp = axis;
  // 9.
  if (useSmoke && smoke) {
    bool fwd = keyboardAxis > 0 || HoriTemp > 0;
    SetSmoke(fwd && speed < smokeTargetSpeed);
  }
  // 10. The target distance (career only).
  if (!GameManager::IsEndless && gameManager && gameObject()->position().x >= static_cast<float>(gameManager->targetDistance)) {
    maxSpeed = 0;
    if (wheelParticle) wheelParticle->gameObject()->SetActive(false);
    if (smoke) smoke->gameObject()->SetActive(false);
    if (!isAI) gameManager->LevelFinishCheckPoint();
    isAI = false;
  }
  // 11.
  NewLateUpdate(keyboardAxis < 0 || HoriTemp < 0);
}

void CarController::NewLateUpdate(bool backward) {
  float v = body_ ? body_->velocity().Length() : 0.0f;
  speed = backward ? -v : v;
}

void CarController::CheckJump() {
  if (!IsJump || isAI) return;
  if (GameObject* sm = engine().Find("Sound_Manager"))
    if (auto* fx = sm->GetComponent<Sound_Effect>()) fx->Click_SoundPlay();
  // With the mass of 8 set in Start, an impulse of 150 adds 18.75 units per second along the car's
  // own up, so a tilted car jumps at a tilt.
  if (body_) body_->AddForce(gameObject()->up() * 150.0f, ForceMode2D::Impulse);
  if (gameManager && gameManager->Jump) gameManager->Jump->interactable = false;
  IsJump = false;
  Invoke([this] { JumpLoad(); }, 1.5, "JumpLoad");
}

void CarController::JumpLoad() {
  if (gameManager && gameManager->Jump) gameManager->Jump->interactable = true;
}

void CarController::EngineSoundMobile() {
  if (!EngineSoundS) return;
  // Gas gives 1 * 3, clamped to 2.4; no pedal or the brake gives minP, 1. At 5 per second the
  // climb from 1 to 2.4 takes 0.28 s.
  float target = std::clamp(HoriTemp * Multiplyer, minP, maxP);
  EngineSoundS->SetPitch(MoveTowards(EngineSoundS->pitch(), target, time().fixedDeltaTime * 5));
}

void CarController::EngineSoundEditor() {
  if (!EngineSoundS) return;
  float target = std::clamp(keyboardAxis * Multiplyer, minP, maxP);
  EngineSoundS->SetPitch(MoveTowards(EngineSoundS->pitch(), target, time().fixedDeltaTime * 5));
}

void CarController::EngineSoundMin() {
  // Meant for a call per frame: the pitch falls by 1.4 a second, so from 2.4 to 1 takes one
  // second.
  if (EngineSoundS && EngineSoundS->pitch() > minP)
    EngineSoundS->SetPitch(EngineSoundS->pitch() - 1.4f * time().deltaTime);
}

}  // namespace bb
