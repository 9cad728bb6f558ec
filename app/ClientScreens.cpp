#include "ClientScreens.h"

#include "BoardDemoHud.h"
#include "UiSamplePages.h"
#include "UiSampleScreen.h"
#include "battle/BattleScreens.h"
#include "cards/StickerTemplates.h"
#include "shell/HubScreens.h"
#include "shell/KitSampleScreens.h"
#include "shell/MessageTemplates.h"
#include "shop/FlyInTemplates.h"
#include "shop/ShopTemplates.h"
#include "progression/ArenaRoadTemplates.h"
#include "progression/LeagueTemplates.h"
#include "progression/TournamentTemplates.h"
#include "social/SocialTemplates.h"

namespace game {

void ClientScreens::RegisterAll() {
    ArenaRoadTemplates::Register();
    BattleScreens::Register();
    BoardDemoHud::Register();
    FlyInTemplates::Register();
    HubScreens::Register();
    KitSampleScreens::Register();
    LeagueTemplates::Register();
    MessageTemplates::Register();
    ShopTemplates::Register();
    SocialTemplates::Register();
    StickerTemplates::Register();
    TournamentTemplates::Register();
    UiSamplePages::Register();
    UiSampleScreen::Register();
}

}  // namespace game
