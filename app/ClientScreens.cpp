/*
 * Registers the client's screens, popups and rows by calling the Register method of each group in
 * turn. The groups share one set of registrations in which a later one replaces an earlier one of
 * the same name, so the order of the calls is part of the result. Most of the list is
 * alphabetical; the groups that the hub copies pages from break that order on purpose.
 */
#include "ClientScreens.h"

#include "BoardDemoHud.h"
#include "UiSamplePages.h"
#include "UiSampleScreen.h"
#include "battle/BattleScreens.h"
#include "cards/CardScreens.h"
#include "cards/StickerScreens.h"
#include "cards/StickerTemplates.h"
#include "cards/UpgradeScreens.h"
#include "shell/HubScreens.h"
#include "shell/KitSampleScreens.h"
#include "shell/MessageTemplates.h"
#include "shop/FlyInTemplates.h"
#include "shop/FreeRewardTemplates.h"
#include "shop/GroupOfferTemplates.h"
#include "shop/PrizeTemplates.h"
#include "shop/ShopTemplates.h"
#include "progression/ArenaRoadTemplates.h"
#include "progression/LeagueTemplates.h"
#include "progression/RoadTrophyTemplates.h"
#include "progression/FactionBoosterTemplates.h"
#include "progression/SeasonPassTemplates.h"
#include "progression/TournamentTemplates.h"
#include "social/InvitedTemplates.h"
#include "social/LeaderboardTemplates.h"
#include "social/SocialTemplates.h"
#include "tutorial/TutorialTemplates.h"

namespace game {

void ClientScreens::RegisterAll() {
    ArenaRoadTemplates::Register();
    BattleScreens::Register();
    BoardDemoHud::Register();
    CardScreens::Register();
    FactionBoosterTemplates::Register();
    FlyInTemplates::Register();
    FreeRewardTemplates::Register();
    // Before the hub, which takes their pages from them (registering one again later would
    // replace the hub's copy, which links the page to the screen hub).
    GroupOfferTemplates::Register();
    PrizeTemplates::Register();
    ShopTemplates::Register();
    UpgradeScreens::Register();
    // A group whose page the hub copies must stay above this call, or the hub would look for a
    // page not yet registered. The calls below go on in alphabetical order, so a new group without
    // such a tie can take its place there.
    HubScreens::Register();
    InvitedTemplates::Register();
    KitSampleScreens::Register();
    LeaderboardTemplates::Register();
    LeagueTemplates::Register();
    MessageTemplates::Register();
    RoadTrophyTemplates::Register();
    SeasonPassTemplates::Register();
    SocialTemplates::Register();
    StickerScreens::Register();
    StickerTemplates::Register();
    TournamentTemplates::Register();
    TutorialTemplates::Register();
    UiSamplePages::Register();
    UiSampleScreen::Register();
}

}  // namespace game
