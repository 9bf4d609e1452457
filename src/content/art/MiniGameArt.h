// Pictures of the mini-games that the screens need to know about: the cars of
// the puzzle with their silhouettes, and the colouring pictures with their
// regions.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace bb::art {

// Car indices of the puzzle's pool; the pictures are "PuzzleCar_<i>" and
// "PuzzleShadow_<i>" for each (body and wheels together, and the same in one dark colour).
const std::vector<int>& PuzzleCars();
std::string PuzzleCarPicture(int carIndex);
std::string PuzzleShadowPicture(int carIndex);

// Colouring pictures 1..ColouringPictureCount(): "Colour_<p>_<r>" is region r
// (from 0) in white with its outline, drawn in order one over the other, and
// "Colour_<p>_Thumb" a coloured preview for the choice.
int ColouringPictureCount();
int ColouringRegionCount(int picture);
constexpr int kColouringSize = 640;  // pixels of every region picture (square)
// The topmost region under a point given as 0..1 of the picture (y down), or -1.
int ColouringRegionAt(int picture, Vec2 uv);

}  // namespace bb::art
