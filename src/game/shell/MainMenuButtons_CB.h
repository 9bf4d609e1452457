// A menu-button set a main page may carry: the exit and rating panels on
// the back key, the privacy notice, and the links.
#pragma once

#include "platform/Component.h"

namespace bb {

class MainMenuButtons_CB : public Component {
 public:
  Ref<GameObject> ExistPanel;
  Ref<GameObject> RateUs;
  Ref<GameObject> GDPRPanel;
  bool ispanel = false;

  void Start() override;
  void Update() override;
  void ClosePanel();
  void CloseGDPRPanel();
  void ExitApplication();
  void MoreGames();
  void RateUsLink();
  void PrivacyPolicyLink();
};

}  // namespace bb
