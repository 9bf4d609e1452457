// Assembles the track of a career gameplay scene from the chosen map's
// terrain handler and background, and forwards finish-line crossings to it.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class SettingsStore;
class Slider;
class Text;

class Switch_GamePlay : public Component {
 public:
  static inline Ref<Switch_GamePlay> instance;

  std::vector<Vec3> BgPosition;
  Ref<GameObject> parentobj;
  int carDistance = 0;
  int tempCoinAdd = 0;
  bool playerLose = false;
  int MapCount = 0;
  int level = 0;
  Ref<Slider> player_Distance;
  Ref<Text> Distance_Text;
  Ref<GameObject> ob;
  Ref<GameObject> bg;

  void OnCheckLoadGamePlay();
  void loadResoucesData();
  void OnCheckLoadLevelUp();
  void Map2();
  void Map3();
  void map4();
  void map5();
  void Map6();
  void map7();
  void map8();
  void map9();

  // Retry: the next start builds the map and level just raced again, not
  // the race that the finished race's step stored for "next".
  static void RaceAgain();
  // False when "next" has no career race to play: random mode is off and the
  // stored map's six levels are all won (so are every other map's).
  static bool CareerRaceLeft(SettingsStore& prefs);

  void Awake() override;
  void Start() override;

 private:
  void Jump(int map, int newMap, int selectLevel, int levelsHold);
  void Build(int map, int shownLevel);

  // The race last built, kept across the reload of a retry.
  static inline int racedMap_ = 0;
  static inline int racedLevel_ = 0;
  static inline bool again_ = false;
};

}  // namespace bb
