// How the art files hand their pictures to the library: each adds named drawing functions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace bb::art {

struct ArtEntry {
  std::string name;
  std::function<Picture()> draw;
};
using ArtList = std::vector<ArtEntry>;

void AddCarArt(ArtList& list);
void AddPropArt(ArtList& list);
void AddHazardArt(ArtList& list);
void AddFlagArt(ArtList& list);
void AddIconArt(ArtList& list);
void AddUiArt(ArtList& list);
void AddMapArt(ArtList& list);
void AddBackgroundArt(ArtList& list);
void AddSkyArt(ArtList& list);
void AddMiniGameArt(ArtList& list);
void AddColouringArt(ArtList& list);
void AddMenuArt(ArtList& list);
void AddRewardArt(ArtList& list);

}  // namespace bb::art
