// A privacy button: opens the privacy-policy page.
#pragma once

#include "platform/Component.h"

namespace bb {

class PrivacyPolicyBtn : public Component {
 public:
  void VisitWebsite();
};

}  // namespace bb
