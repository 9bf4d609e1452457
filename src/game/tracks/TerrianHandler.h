// The terrain handlers: one per map, holding the map's six levels. When its
// copy starts it shows the map's current level and sets the target
// distance; after a race it applies that level's step of the career.
// The nine classes share this implementation and differ only in their map
// (which gives their level key and their six steps).
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class Slider;
class Text;

class TerrianHandler : public Component {
 public:
  Ref<Text> distance;
  std::vector<int> LevelDistance;
  std::vector<Ref<GameObject>> Levels;
  std::vector<Ref<GameObject>> terrianParts;
  std::vector<Ref<GameObject>> coinspawner;
  Ref<Slider> DitanceSlider;
  int targetDistance = 0;
  bool isLevelUp = true;
  // A retried race shows this level instead of the stored one (-1: none).
  int replayLevel = -1;

  void OnCheckLoadLevel();
  void OnCheckLoadLevelwin();
  void OnCheckLoadGamePlaySequence();

  virtual int MapNumber() const = 0;
  std::string LevelKey() const;
  // The level shown for a stored index: past the last level (a map whose
  // levels were all won) the last one is shown again.
  int ShownLevel(int stored) const;
  // After the race of a map whose levels were all won.
  void ResumeCareer();
  // After a race: when the map "next" would play has all its levels won,
  // the first map in career order that has one left.
  void SettleNextMap();

  void Start() override;
};

template <int Map>
class TerrianHandlerOf : public TerrianHandler {
 public:
  int MapNumber() const override { return Map; }
};

class TerrianHandler1 final : public TerrianHandlerOf<1> {};
class TerrianHandler2 final : public TerrianHandlerOf<2> {};
class TerrianHandler3 final : public TerrianHandlerOf<3> {};
class TerrianHandler4 final : public TerrianHandlerOf<4> {};
class TerrianHandler5 final : public TerrianHandlerOf<5> {};
class TerrianHandler6 final : public TerrianHandlerOf<6> {};
class TerrianHandler7 final : public TerrianHandlerOf<7> {};
class TerrianHandler8 final : public TerrianHandlerOf<8> {};
class TerrianHandler9 final : public TerrianHandlerOf<9> {};

}  // namespace bb
