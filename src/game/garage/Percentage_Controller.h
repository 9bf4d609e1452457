// The unlock meter: a pop-up that brings the player the next locked car in
// steps of 25 percent. Each showing picks the lowest car that is neither
// owned nor given up and advances its progress; below 100 percent it offers
// an increase and a no-thanks button, at 100 a claim and a give-up button.
// Every way of closing it reloads the current scene.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class AudioSource;
class Image;
class ParticleSystem;
class Text;

class Percentage_Controller : public Component {
 public:
  static inline Ref<Percentage_Controller> instance;

  std::vector<std::string> VehicleSprite;
  std::vector<std::string> percentageVehicle;
  std::vector<std::string> percentageVehicletatic;
  Ref<Image> precntangeVehicles;
  Ref<Text> PercentageCountText;
  Ref<GameObject> percentageObject;
  Ref<GameObject> percentagebg;
  Ref<Image> FillImage;
  Ref<GameObject> noThankxbtn;
  Ref<GameObject> GetincreaseHealthBtn;
  Ref<GameObject> claimBtn;
  Ref<GameObject> loseBtn;
  Ref<AudioSource> CarUnlockSound;
  Ref<ParticleSystem> CarUnlockeffect;
  Ref<AudioSource> processComlete;
  Ref<GameObject> fillBgImage;
  bool isVehicle = true;
  int carIndex = 0;
  std::string unlockedCars;
  bool LoadPercentage_Increase = false;

  void Start() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnCheckLoadCarPref();
  Routine loadCount();
  void OnClickPercentageIncrease();
  void OnClickClaimFunction();
  Routine LoadClaimWait();
  void OnClickStaticLoseOrder();
  void OnClickNoYaLoseOrder();
  void ObjectDisable();
  void SataticColorLoad();

 private:
  bool Owned(int car) const;
  void MarkOwned(int car);
  void Advance();
};

}  // namespace bb
