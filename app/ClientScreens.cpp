#include "ClientScreens.h"

#include "BoardDemoHud.h"
#include "UiSampleScreen.h"
#include "battle/BattleScreens.h"

namespace game {

void ClientScreens::RegisterAll() {
    BattleScreens::Register();
    BoardDemoHud::Register();
    UiSampleScreen::Register();
}

}  // namespace game
