#include "shell/IntentCtrl.h"

#include "engine/Settings.h"

namespace game {

std::string IntentCtrl::GetLinkInvite() { return engine::Settings::GetString("storePageLink"); }

}  // namespace game
