// What lies over a screen: the parental gate, hidden until asked, and the
// pictures over every screen, kept across scene loads (the save warning,
// the rest cover of the screen-time limit, the advert card).
#pragma once

#include "platform/Engine.h"

namespace bb {

class ParentalGate;

// The parental gate, hidden until asked; put it on the topmost canvas.
ParentalGate* BuildParentalGate(Engine& e, GameObject* canvas);

// The save-warning picture over every screen (kept across scene loads),
// shown only while progress cannot be saved.
GameObject* AddSaveWarning(Engine& e);
// The grown-ups' screen-time limit and its rest picture over every screen
// (kept across scene loads), hidden until the day's time is up.
GameObject* AddRestCover(Engine& e);

// The advert card over every screen (kept across scene loads).
GameObject* AddAdvertCard(Engine& e);

}  // namespace bb
