// The garage: every car of the catalogue as a button in one scrolling list.
// Unlocked cars can be chosen for play; a locked car's buy control spends
// coins on it. Also counts the visits of this run of the app.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class AudioSource;
class Button;
class Image;
class ParticleSystem;
class Text;

class Car_Selection : public Component {
 public:
  static inline Ref<Car_Selection> instance;
  static inline int id = 0;  // visits in this run of the app, counted 1, 2, 0, 1, ...

  std::vector<std::string> SceneString;
  std::vector<Ref<GameObject>> lockImages;
  std::vector<Ref<Image>> carPriceTexts;
  std::vector<int> Car_CutomPrice;
  std::string purchased;
  std::vector<Ref<Button>> CarsButton;
  Ref<GameObject> Loading;
  Ref<GameObject> Notenough;
  bool isUnlock = false;
  Ref<Text> coinprice;
  Ref<GameObject> contentDisable;
  std::vector<Ref<ParticleSystem>> allParticle;
  Ref<AudioSource> CarPuchasing;
  Ref<GameObject> UnlockCoins;
  Ref<GameObject> carContent;
  std::string unlockedCars;
  std::vector<int> unlockedCarsList;
  int playerCoins = 0;
  int carPrice = 0;

  void Start() override;
  void LoadUnlockCars();
  void voidOnCheckUnlockCoins();
  void WaitContent();
  Routine LoadCarContent();
  void CheckLoadGamePlay(int a);
  void BuyACars(int index);
  void PlayParticle();
  void checkback();
  void OnCheckLoading();

  // The picture name a car is known by in stored keys ("" if the scene has none).
  std::string PictureOf(int carIndex) const;

 private:
  void ShowUnlocked(int carIndex);
  void MarkOwned(int carIndex);
  void ShowCoins();
};

}  // namespace bb
