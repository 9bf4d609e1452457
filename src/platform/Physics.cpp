#include "platform/Physics.h"

namespace bb {

Physics::Physics(Engine& engine) : engine_(engine) {}
Physics::~Physics() = default;
void Physics::Step(float) {}
void Physics::DeliverContacts() {}

}  // namespace bb
