#include "UiSamplePages.h"

#include "FlyInSamplePages.h"
#include "LayoutSamplePages.h"
#include "MessageSamplePages.h"
#include "PrizeSamplePages.h"
#include "TournamentSamplePages.h"
#include "UiSampleAnimationPages.h"
#include "UiSampleScreen.h"
#include "UiSampleWidgetPages.h"

namespace game {

namespace {

struct Page {
    const char* name;
    UiSamplePages::Builder build;
};

constexpr Page kPages[] = {
    {"widgets", &UiSampleScreen::Build},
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
    {"chest-opening", &PrizeSamplePages::BuildOpening},
    {"chest-opening-reveal", &PrizeSamplePages::BuildOpeningReveal},
    {"chest-opening-prize", &PrizeSamplePages::BuildOpeningPrize},
    {"prize-summary", &PrizeSamplePages::BuildSummary},
    {"prize-tiles", &PrizeSamplePages::BuildTiles},
};

}  // namespace

UiSamplePages::Builder UiSamplePages::Find(std::string_view name) {
    if (name.empty()) return &UiSampleScreen::Build;
    for (const Page& page : kPages)
        if (name == page.name) return page.build;
    return nullptr;
}

std::string UiSamplePages::Names() {
    std::string names;
    for (const Page& page : kPages) names += (names.empty() ? "" : " ") + std::string(page.name);
    return names;
}

}  // namespace game
