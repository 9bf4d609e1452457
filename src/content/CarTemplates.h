// Car templates built from the catalogue. Layout the game relies on:
//   root "Car"
//     0 "Body"  car body: CarController, Rigidbody2D, engine sound, two wheel joints
//         0 "CenterOfMass"
//         1 "DustPoint"      where the wheel dust is placed
//         2 "CrashSensor"    roof sensor with DeadTrigger (player cars only)
//         3 "CoinTrigger"    coin collector, tagged "CoinTrigger"
//         4 "Smoke"          exhaust smoke (cars with smoke only)
//     1 "RearWheel" (driven)   2 "FrontWheel"   3 "WheelDust"
//   UpgradeLoader on the root.
#pragma once

#include <vector>

#include "platform/Template.h"

namespace bb {

struct CarInfo;

// The player's car of a catalogue index (nullptr when out of range).
TemplateRef CarTemplate(int index);
// A rival's car: the same car without a crash sensor.
TemplateRef RivalTemplate(int index);
// The 78 player templates in catalogue order.
const std::vector<TemplateRef>& AllCarTemplates();
// Rival candidates for the first and the second rival.
const std::vector<TemplateRef>& RivalTemplates(int which);

}  // namespace bb
