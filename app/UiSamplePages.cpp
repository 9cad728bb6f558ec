/*
 * Turns a fixed table of page names and builder functions into registered screens. The builders
 * belong to the topic classes included here; this code keeps only their addresses and calls none
 * of them itself. Register walks the table once and gives each entry an empty stretched rectangle
 * as its screen tree, with the builder attached as the stage that receives the scene. A new page
 * therefore needs a builder with the same signature and one more table row, with no other change
 * in this code.
 */
#include "UiSamplePages.h"

#include "BoosterSamplePages.h"
#include "CardPageSamplePages.h"
#include "CardSamplePages.h"
#include "FlyInSamplePages.h"
#include "InvitedSamplePages.h"
#include "LayoutSamplePages.h"
#include "MainMenuSamplePages.h"
#include "MessageSamplePages.h"
#include "OfferSamplePages.h"
#include "SettingsSamplePages.h"
#include "SeasonPassSamplePages.h"
#include "ChestSamplePages.h"
#include "PrizeSamplePages.h"
#include "ShopSamplePages.h"
#include "StickerSamplePages.h"
#include "TournamentSamplePages.h"
#include "UiSampleAnimationPages.h"
#include "UiSampleWidgetPages.h"
#include "UpgradeSamplePages.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"

namespace game {

namespace {

using namespace engine::ui;
namespace w = engine::ui::widget;

// One table row. The name is a string literal, so the pointer stays valid for the whole run and
// can be read again at any time. The builder is a plain function pointer: it has to be a static
// method or free function that takes the scene by reference and returns nothing, and it can't
// carry captured state. A page that needs a variant, such as a locked or a selected one, therefore
// gets a builder of its own instead of a parameter.
struct Page {
    const char* name;
    void (*build)(engine::Scene&);
};

// Names have to be unique: registering a second page under a name replaces the first, so with a
// repeated name only the later row would remain reachable. The order of rows has no other effect.
// The prefix of a name doesn't reliably tell which class builds the page: "chest-slots" comes from
// ChestSamplePages but "chest-opening" from PrizeSamplePages, "card-detail-own" from
// CardSamplePages but "card-upgrade-rows" from UpgradeSamplePages, and "season-banner-cached" from
// SettingsSamplePages. Look the name up here before searching for its builder.
constexpr Page kPages[] = {
    {"msgbox-info", &MessageSamplePages::BuildInfo},
    {"msgbox-question", &MessageSamplePages::BuildQuestion},
    {"toast", &MessageSamplePages::BuildToast},
    {"theme", &LayoutSamplePages::BuildTheme},
    {"direction-fa", &LayoutSamplePages::BuildDirectionFa},
    {"direction-en", &LayoutSamplePages::BuildDirectionEn},
    {"countdown", &UiSampleWidgetPages::BuildCountdown},
    {"tips", &UiSampleWidgetPages::BuildTips},
    {"scroll", &UiSampleWidgetPages::BuildScroll},
    {"progress", &UiSampleWidgetPages::BuildProgress},
    {"anim-press", &UiSampleAnimationPages::BuildPress},
    {"anim-idle", &UiSampleAnimationPages::BuildIdle},
    {"anim-stagger", &UiSampleAnimationPages::BuildStagger},
    {"anim-slide", &UiSampleAnimationPages::BuildSlide},
    {"anim-background", &UiSampleAnimationPages::BuildBackground},
    {"flyin-coin", &FlyInSamplePages::BuildCoin},
    {"flyin-gem", &FlyInSamplePages::BuildGem},
    {"flyin-xp", &FlyInSamplePages::BuildXp},
    {"tournament-list", &TournamentSamplePages::BuildList},
    {"tournament-window", &TournamentSamplePages::BuildWindow},
    {"tournament-window-end", &TournamentSamplePages::BuildWindowEnd},
    {"booster-preview", &BoosterSamplePages::BuildPreview},
    {"booster-preview-locked", &BoosterSamplePages::BuildPreviewLocked},
    {"booster-window", &BoosterSamplePages::BuildWindow},
    {"season-pass", &SeasonPassSamplePages::BuildScreen},
    {"season-pass-tile", &SeasonPassSamplePages::BuildTile},
    {"invited", &InvitedSamplePages::BuildWindow},
    {"invited-code", &InvitedSamplePages::BuildCodePage},
    {"invited-share", &InvitedSamplePages::BuildShare},
    {"chest-opening", &PrizeSamplePages::BuildOpening},
    {"chest-opening-reveal", &PrizeSamplePages::BuildOpeningReveal},
    {"chest-opening-prize", &PrizeSamplePages::BuildOpeningPrize},
    {"prize-summary", &PrizeSamplePages::BuildSummary},
    {"prize-tiles", &PrizeSamplePages::BuildTiles},
    {"shop-packs", &ShopSamplePages::BuildPacks},
    {"shop-coins", &ShopSamplePages::BuildCoins},
    {"shop-not-enough", &ShopSamplePages::BuildNotEnough},
    {"shop-failed", &ShopSamplePages::BuildFailed},
    {"shop-pack-rows", &ShopSamplePages::BuildPackRows},
    {"shop-detail-coin", &ShopSamplePages::BuildDetailCoin},
    {"shop-detail-offer3", &ShopSamplePages::BuildDetailOffer3},
    {"shop-detail-legendary3", &ShopSamplePages::BuildDetailLegendary3},
    {"shop-detail-gem", &ShopSamplePages::BuildDetailGem},
    {"shop-detail-crystal", &ShopSamplePages::BuildDetailCrystal},
    {"shop-detail-legendary1", &ShopSamplePages::BuildDetailLegendary1},
    {"shop-detail-legendary2", &ShopSamplePages::BuildDetailLegendary2},
    {"offer-starter", &OfferSamplePages::BuildStarter},
    {"offer-popup", &OfferSamplePages::BuildOffer},
    {"offer-unit-hint", &OfferSamplePages::BuildUnitHint},
    {"unit-cards", &CardSamplePages::BuildCards},
    {"unit-cards-selected", &CardSamplePages::BuildSelected},
    {"main-menu", &MainMenuSamplePages::BuildMain},
    {"main-menu-shop", &MainMenuSamplePages::BuildShop},
    {"main-menu-card", &MainMenuSamplePages::BuildCard},
    {"main-menu-tournament", &MainMenuSamplePages::BuildTournament},
    {"card-detail-own", &CardSamplePages::BuildDetailOwn},
    {"card-detail-short-coins", &CardSamplePages::BuildDetailShortCoins},
    {"card-detail-short-cards", &CardSamplePages::BuildDetailShortCards},
    {"card-detail-legendary", &CardSamplePages::BuildDetailLegendary},
    {"card-detail-max", &CardSamplePages::BuildDetailMax},
    {"card-detail-other-legendary", &CardSamplePages::BuildDetailOtherLegendary},
    {"card-detail-merge", &CardSamplePages::BuildDetailMerge},
    {"card-detail-mana", &CardSamplePages::BuildDetailMana},
    {"card-detail-trapper", &CardSamplePages::BuildDetailTrapper},
    {"card-detail-hero", &CardSamplePages::BuildDetailHero},
    {"card-upgrade-counter", &UpgradeSamplePages::BuildCounter},
    {"card-upgrade-rows", &UpgradeSamplePages::BuildRows},
    {"card-upgrade-ended", &UpgradeSamplePages::BuildEnded},
    {"card-upgrade-critical-panel", &UpgradeSamplePages::BuildCriticalPanel},
    {"level-up-notice", &UpgradeSamplePages::BuildNotice},
    {"description-unit", &UpgradeSamplePages::BuildDescriptionUnit},
    {"description-hero", &UpgradeSamplePages::BuildDescriptionHero},
    {"chest-slots", &ChestSamplePages::BuildSlots},
    {"chest-details-start", &ChestSamplePages::BuildDetailsStart},
    {"chest-details-gems", &ChestSamplePages::BuildDetailsGems},
    {"chest-prize-row", &ChestSamplePages::BuildPrizeRow},
    {"settings-guest", &SettingsSamplePages::BuildGuest},
    {"settings-registered", &SettingsSamplePages::BuildRegistered},
    {"logout-question-guest", &SettingsSamplePages::BuildLogOutGuest},
    {"logout-question-registered", &SettingsSamplePages::BuildLogOutRegistered},
    {"rate-us", &SettingsSamplePages::BuildRateUs},
    {"rate-us-custom", &SettingsSamplePages::BuildRateUsCustom},
    {"season-banner-cached", &SettingsSamplePages::BuildCachedBanner},
    {"cards-page", &CardPageSamplePages::BuildAll},
    {"cards-page-grouping", &CardPageSamplePages::BuildGrouping},
    {"cards-page-overlay", &CardPageSamplePages::BuildOverlay},
    {"cards-page-deck-change", &CardPageSamplePages::BuildDeckChange},
    {"cards-page-heroes", &CardPageSamplePages::BuildHeroesTab},
    {"cards-page-hero-overlay", &CardPageSamplePages::BuildHeroOverlay},
    {"showcase-common", &CardPageSamplePages::BuildShowcaseRarity},
    {"showcase-heroes", &CardPageSamplePages::BuildShowcaseHeroes},
    {"deck-strip-menu", &CardPageSamplePages::BuildMenuStrip},
    {"deck-strip-other", &CardPageSamplePages::BuildOtherStrip},
    {"sticker-tab-none", &StickerSamplePages::BuildNone},
    {"sticker-tab-some", &StickerSamplePages::BuildSome},
    {"sticker-selector-orange", &StickerSamplePages::BuildSelectorOrange},
    {"sticker-selector-grey", &StickerSamplePages::BuildSelectorGrey},
    {"sticker-change", &StickerSamplePages::BuildChange},
    {"sticker-lock-toast", &StickerSamplePages::BuildLockToast},
};

}  // namespace

// Calling this again registers the same names with the same builders, so the later templates
// simply take the place of the earlier ones. It needs no scene, since a builder gets its scene as
// an argument when its stage runs.
void UiSamplePages::Register() {
    // The page name serves twice, as the key in the registry and as the name of the root
    // rectangle. For the row "toast" this registers a screen "toast" whose tree is one stretched
    // rectangle named "toast" and whose stage is MessageSamplePages::BuildToast. The tree stays
    // empty because the builder puts the visible widgets into the scene itself.
    for (const Page& page : kPages)
        ScreenRegistry::Register(
            ScreenTemplate(page.name, ScreenTemplate::Kind::Screen, w::Rect(page.name).Stretch()).Stage(page.build));
}

}  // namespace game
