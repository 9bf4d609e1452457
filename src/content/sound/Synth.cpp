/*
 * Makes clips from one table of recipes. Synthesize finds the row, gets its wave from the row's
 * function or from Music, and passes it to Finish with the row's peak and loop flag. ClipNames and
 * ClipLoops read the same table, so a new row is known to all three.
 */
#include "content/sound/Synth.h"

#include "content/sound/Clips.h"

namespace bb {

namespace {

struct Recipe {
  std::string_view name;
  sound::Wave (*make)();  // nullptr: a music sheet of that name
  float peak;  // sets how loud the clip is next to the others
  bool loop;
};

// A row with nullptr needs a sheet of exactly the same name in kSheets, or Music returns an empty
// wave.
constexpr Recipe kRecipes[] = {
    {"engine", sound::Engine, 0.6f, true},
    {"click", sound::Click, 0.35f, false},
    {"coin", sound::Coin, 0.6f, false},
    {"beep", sound::Beep, 0.6f, false},
    {"beep_end", sound::BeepEnd, 0.65f, false},
    {"horn", sound::Horn, 0.6f, true},
    {"brake", sound::Brake, 0.45f, false},
    {"cheer", sound::Cheer, 0.6f, false},
    {"pop", sound::Pop, 0.7f, false},
    {"crack", sound::Crack, 0.6f, false},
    {"blast", sound::Blast, 0.75f, false},
    {"boing", sound::Boing, 0.6f, false},
    {"whoosh", sound::Whoosh, 0.55f, false},
    {"car_arrive", sound::CarArrive, 0.65f, false},
    {"purchase", sound::Purchase, 0.6f, false},
    {"fanfare", sound::Fanfare, 0.65f, false},
    {"music_menu", nullptr, 0.7f, true},
    {"music_race1", nullptr, 0.7f, true},
    {"music_race2", nullptr, 0.7f, true},
    {"music_race3", nullptr, 0.7f, true},
    {"music_endless", nullptr, 0.7f, true},
    {"music_rest", nullptr, 0.45f, true},
};

// The pointer leads into the constant table, so it stays valid; nullptr means an unknown name.
const Recipe* Find(std::string_view name) {
  for (const Recipe& r : kRecipes)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace

Pcm Synthesize(std::string_view name) {
  const Recipe* r = Find(name);
  if (!r) return {};
  return sound::Finish(r->make ? r->make() : sound::Music(r->name), r->peak, r->loop);
}

const std::vector<std::string>& ClipNames() {
  // Built on the first call and kept, so the returned reference stays good.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Recipe& r : kRecipes) out.emplace_back(r.name);
    return out;
  }();
  return names;
}

bool ClipLoops(std::string_view name) {
  const Recipe* r = Find(name);
  return r && r->loop;
}

}  // namespace bb
