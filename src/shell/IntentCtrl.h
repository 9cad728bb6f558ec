#pragma once
// Links the game hands to the device's store and to messages: the game's page on the store.
#include <string>

namespace game {

class IntentCtrl {
public:
    // The game's page link on the store, from the setting "storePageLink" (empty when unset).
    static std::string GetLinkInvite();
};

}  // namespace game
