#include "ClientScreens.h"

#include "BoardDemoHud.h"
#include "UiSampleScreen.h"
#include "battle/BattleScreens.h"
#include "shell/KitSampleScreens.h"

namespace game {

void ClientScreens::RegisterAll() {
    BattleScreens::Register();
    BoardDemoHud::Register();
    KitSampleScreens::Register();
    UiSampleScreen::Register();
}

}  // namespace game
