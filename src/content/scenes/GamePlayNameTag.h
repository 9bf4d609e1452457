// The name tag that rides above every racing car: name, flag or the
// player's marker, and the crown of the leader.
#pragma once

#include "platform/Template.h"

namespace bb {

TemplateRef NameTagTemplate();

}  // namespace bb
