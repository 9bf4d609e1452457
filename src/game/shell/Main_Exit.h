// A second form of the main page's duties: the privacy notice with its own
// flag, the exit question on the back key and the links.
#pragma once

#include <string>

#include "platform/Component.h"

namespace bb {

class Main_Exit : public Component {
 public:
  Ref<GameObject> privacyPolicy;
  Ref<GameObject> Exit;
  // This form's own link to the app's store page.
  std::string storePage = "https://beepbeeproad.example.org/store";

  void Start() override;
  void Update() override;
  void Rate_Us();
  void VisitWeb();
  void OnAccept();
  void OnClickYes();
};

}  // namespace bb
