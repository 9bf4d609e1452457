/*
 * Writes a line to stderr when an object tagged "Player" collides with it.
 */
#include "game/effects/TheEnd.h"

#include <cstdio>

namespace bb {

void TheEnd::OnCollisionEnter(const Collision2D& collision) {
  if (collision.other && collision.other->tag == "Player") std::fprintf(stderr, "[TheEnd] the player reached the end\n");
}

}  // namespace bb
