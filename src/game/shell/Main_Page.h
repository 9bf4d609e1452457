// The main page: the play button, the links out (rating page, more games,
// privacy policy), the privacy notice until it is accepted, the rating
// panel and the exit question on the back key.
#pragma once

#include <string>

#include "platform/Component.h"

namespace bb {

class Image;

class Main_Page : public Component {
 public:
  static inline Ref<Main_Page> instance;

  Ref<GameObject> Rate_us;
  std::string SceneString;
  Ref<GameObject> privacy_policy;
  Ref<GameObject> Exit;
  Ref<Image> More;
  std::string MoreSprite;

  void Start() override;
  void Update() override;
  void OnClickPlayBtn();
  void OnClickMore_Game();
  void OnClickRate_Us();
  void Vist_Web();
  void OnclickAccept();
  void privacy_policyFunction();
  void OnclickLater();
  void OnClickNo();
  void OnClickyes();

 private:
  Routine Load_PopUp();
  void ClickSound();
};

}  // namespace bb
