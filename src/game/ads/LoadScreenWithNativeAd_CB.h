// A slot for a native advert on the loading screen; it stays hidden.
#pragma once

#include "platform/Component.h"

namespace bb {

class LoadScreenWithNativeAd_CB : public Component {
 public:
  void Start() override { gameObject()->SetActive(false); }
};

}  // namespace bb
