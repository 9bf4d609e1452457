// The wallet label of a screen, and the pop-up beside it that offers coins
// for watching an advert. Earners and spenders refresh it after they write
// the wallet.
#pragma once

#include "platform/Component.h"

namespace bb {

class Text;

class Coin_Update : public Component {
 public:
  static inline Ref<Coin_Update> instance;

  Ref<Text> Coin_Text;
  Ref<GameObject> GetCoinToPlayVideo;

  void OnCheckCoiUpdate();
  void PlayVideoBtn();
  void OnClickPopUpDisable();

  void OnEnable() override;
  void Start() override;
};

}  // namespace bb
