// The gift box's second stage: opens the chosen box and reveals the prize,
// with even odds a car the child does not own yet or 500 to 999 coins; the
// child claims it (stored, screen reloaded) or declines it (nothing stored).
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class AudioSource;
class Image;
class ParticleSystem;
class SimpleAnimation;
class Text;

class GifBoxMain_Controller : public Component {
 public:
  static inline Ref<GifBoxMain_Controller> instance;

  std::vector<std::string> VehicleSprite;
  std::vector<std::string> VehicleList;
  Ref<Image> Vehicle;
  Ref<GameObject> GifCrossObject;
  Ref<GameObject> GifCrossObjectbg;
  Ref<Image> cover;
  Ref<Image> box;
  std::vector<std::string> coverSprite;
  std::vector<std::string> boxSprite;
  Ref<GameObject> noThankx;
  Ref<GameObject> confeti;
  Ref<GameObject> BoxopenSound;
  Ref<SimpleAnimation> Animatorplay;
  Ref<GameObject> AudioSourceSound;
  Ref<GameObject> clainbtn;
  Ref<AudioSource> clainbtnSound;
  Ref<ParticleSystem> Celebration;
  Ref<GameObject> boxController;
  Ref<GameObject> startPoint;
  Ref<GameObject> Cash;
  Ref<Text> Cashtext;
  Ref<GameObject> carposition;
  std::string unlockedCars;
  int carIndex = 0;
  int cuurentId = 0;
  int cuurentcash = 0;
  bool isCar = false;

  void OnCheckLoadCarPref();
  void OnCheckLoadGifRandomPickItem();
  void BoxOpenAnimation();
  void OnClickClaimGif();
  void NoThankx();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine ClaimButton();
  Routine Reveal();
  bool paid_ = false;  // this showing's prize has been granted
};

}  // namespace bb
