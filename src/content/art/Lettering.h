// Big rounded marker-pen lettering for the few words and numbers in the art, drawn as our own
// strokes (no font files, so the pictures look the same everywhere).
#pragma once

#include <string_view>

#include "content/art/Canvas.h"

namespace bb::art {

// Knows 0-9, "BGORadeop!" and space; anything else leaves a gap.
// Draws text centred on (cx, cy) with capitals height tall: a dark rim, then fill.
void DrawLettering(Canvas& c, std::string_view text, float cx, float cy, float height, Color fill);
// Width of the text at that height.
float LetteringWidth(std::string_view text, float height);

}  // namespace bb::art
