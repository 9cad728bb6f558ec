/*
 * Builds pages of the cards screen inside the real menu, each in a state that would otherwise take
 * play or taps to reach. The shared Build makes the menu at once, then at the end of the frame
 * gives the player cards, opens a tab and runs the page's own step. Pages that tap a card post a
 * further end-of-frame step from inside that one, since the card must be laid out first. The
 * showcase pages go without the menu and open their popup from a helper's Start. Deferred steps
 * hold references and test them again, because the scene may have changed by then.
 */
#include "CardPageSamplePages.h"

#include <functional>
#include <string>
#include <vector>

#include "ShippedSampleData.h"
#include "backend/MyHero.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "backend/RemoteConfig.h"
#include "cards/CardCtrl.h"
#include "cards/HeroUnitCard.h"
#include "cards/HeroesContentController.h"
#include "cards/ShowCardWithRarity.h"
#include "shell/ButtonTab.h"
#include "shell/TabHandler.h"
#include "cards/ChangeTab.h"
#include "cards/GroupingCard.h"
#include "cards/UnitCard.h"
#include "cards/UnitCardContentController.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/UiFactory.h"
#include "shop/PrizeTemplates.h"
#include "engine/ui/RectTransform.h"
#include "shell/Authorization.h"
#include "shell/DownBtns.h"
#include "shell/MenuScene.h"
#include "shell/Splash.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "social/ProfileController.h"

namespace game {

namespace {

using namespace engine;

// The menu over the shipped configuration with a player owning every other unit of the table and
// the units of the active deck, some with cards enough to level up; `then` runs once the unit
// table has been read and the first frame laid the page out.
void Build(Scene& scene, int32_t tab, std::function<void(UiCtrl&, profile&)> then) {
    // If the menu, hub or player is missing, the page stays as it is and the then step is not run.
    MenuObjects m = ShippedSampleData::BuildMenu(scene, "cards page");
    UiCtrl* hub = m.ui.get();
    if (!m.ok || !hub || !m.auth) return;
    profile& user = m.auth->user;
    user.nam = "رستم";
    user.coin = 4000;
    user.gem = 120;
    user.CritDmg = 36;
    user.selectHero = HeroType::Hadi;
    hub->SetDefult();
    if (TopMenu* top = hub->topMenu.get()) top->Init();
    engine::Ref<UiCtrl> ref(hub);
    // The unit table reads its asset in its Start: the player's cards go in after it.
    scene.PostEndOfFrame([ref, tab, then = std::move(then)] {
        // Looked up again instead of using the pointer from above, which may no longer be valid
        // when this runs.
        UiCtrl* hub = ref.get();
        if (!hub || !Authorization::Instance || !UnitDataCTRL::ins) return;
        profile& user = Authorization::Instance->user;
        std::vector<UnitName> owned;
        // Deck units go in first, so they come first among the cards added below; the units at
        // even places of the table follow.
        for (const DeckNode& slot : user.GetActiveDeck()->allDeck) owned.push_back(slot._unit);
        const std::vector<UnitName> all = UnitDataCTRL::ins->NodeUnitData->GetUnitNameCollection();
        for (size_t i = 0; i < all.size(); i += 2) owned.push_back(all[i]);
        int cards = 0;
        // A unit listed twice, in the deck and in the table, is added once, as CheckMyUnits finds
        // it the second time. The counter moves only for units really added, so their card counts
        // run 0, 4, 8, 0, 4, 8 and so on.
        for (UnitName unit : owned)
            if (!user.CheckMyUnits(unit)) user.myUnits.emplace_back(unit, UnitDataCTRL::BaseCardLvl(unit), (cards++ % 3) * 4);
        if (DownBtns* bar = hub->downBtns.get()) {
            bar->Init();
            // Clicked after Init and after the cards were added, so the tab opens on the finished
            // collection. For kMain the bar stays as Init left it.
            if (tab != DownBtns::kMain) bar->BtnClick(tab, false);
        }
        // Runs last, with the cards in place and the tab open; null means the page needs no step
        // of its own.
        if (then) then(*hub, user);
    });
}

CardCtrl* CardsPage(UiCtrl& hub) { return hub.cardCtrl.get(); }

}  // namespace

void CardPageSamplePages::BuildAll(Scene& scene) { Build(scene, DownBtns::kCard, nullptr); }

void CardPageSamplePages::BuildGrouping(Scene& scene) {
    Build(scene, DownBtns::kCard, [](UiCtrl& hub, profile&) {
        CardCtrl* page = CardsPage(hub);
        if (!page || !page->GroupingCard) return;
        // The tab strip is a component on the same object as the grouping view; index 1 picks the
        // grouping to show.
        if (auto* strip = page->GroupingCard->gameObject()->GetComponent<ChangeTab>()) strip->Change(1);
    });
}

void CardPageSamplePages::BuildOverlay(Scene& scene) {
    Build(scene, DownBtns::kCard, [&scene](UiCtrl& hub, profile&) {
        CardCtrl* page = CardsPage(hub);
        if (!page) return;
        engine::Ref<CardCtrl> ref(page);
        // Tapped once the grid has been laid out, so the overlay sits on its card.
        scene.PostEndOfFrame([ref] {
            CardCtrl* p = ref.get();
            UnitCardContentController* tab = p ? p->UnitCardContentController.get() : nullptr;
            // An empty grid, or a first row that is gone, ends the step without a tap.
            if (!tab || tab->insFindUnit.empty() || !tab->insFindUnit[0]) return;
            engine::Transform& row = tab->insFindUnit[0]->transform();
            // Child 1 of the first row is the one tapped, so the row needs at least two children.
            // SelectClick is the card's own handler, which brings the page into the state a real
            // tap would.
            if (row.childCount() > 1)
                if (auto* card = row.GetChild(1)->gameObject()->GetComponent<UnitCard>()) card->SelectClick();
        });
    });
}

// Takes the first owned unit that is in no slot of the active deck, selects its card and then asks
// for the deck change, leaving the page waiting for a slot. The loop ends after that one unit,
// even if the table has no record of it. If every owned unit is in the deck, the page stays
// unchanged.
void CardPageSamplePages::BuildDeckChange(Scene& scene) {
    Build(scene, DownBtns::kCard, [](UiCtrl& hub, profile& user) {
        CardCtrl* page = CardsPage(hub);
        if (!page || !UnitDataCTRL::ins) return;
        for (const myUnit& unit : user.myUnits) {
            bool inDeck = false;
            for (const DeckNode& slot : user.GetActiveDeck()->allDeck) inDeck = inDeck || slot._unit == unit._unit;
            if (inDeck) continue;
            if (auto record = UnitDataCTRL::ins->NodeUnitData->GetData(unit._unit)) {
                page->SelectCard(unit._unit);
                page->ChangeUnitDeck(*record);
            }
            return;
        }
    });
}

namespace {

// The cards page on its heroes tab: Trainer and Arash unlocked, Hadi on its way; `then` runs once
// the tab has been drawn.
void BuildHeroes(Scene& scene, std::function<void(CardCtrl&, HeroesContentController&)> then) {
    // Added only when no hero table exists yet, so a second one does not take its place.
    if (!HeroDataCTRL::ins)
        scene.CreateObject("HeroDataCTRL")->AddComponent<HeroDataCTRL>(HeroDataCTRL::ShippedTable());
    Build(scene, DownBtns::kCard, [&scene, then = std::move(then)](UiCtrl& hub, profile& user) {
        CardCtrl* page = CardsPage(hub);
        if (!page || !page->ButtonDefult || !page->ButtonDefult->TabHandler) return;
        // Replaces the whole hero list before the tab is switched, so the tab is drawn from these
        // three.
        user.myHero = {MyHero(HeroType::Trainer, 1, 0), MyHero(HeroType::Hadi, 0, 6), MyHero(HeroType::Arash, 1, 0)};
        // Build selected Hadi, who is still locked on this page, so the choice moves to an
        // unlocked hero.
        user.selectHero = HeroType::Arash;
        page->ButtonDefult->TabHandler->ChangeTab(1);
        // Read after the switch to the heroes tab, not before it.
        HeroesContentController* tab = HeroesContentController::Instance;
        if (!tab || !then) return;
        engine::Ref<CardCtrl> pageRef(page);
        engine::Ref<HeroesContentController> tabRef(tab);
        // Both the page and the tab must still exist when the step runs; otherwise it is skipped.
        scene.PostEndOfFrame([pageRef, tabRef, then] {
            if (pageRef && tabRef) then(*pageRef.get(), *tabRef.get());
        });
    });
}

}  // namespace

void CardPageSamplePages::BuildHeroesTab(Scene& scene) { BuildHeroes(scene, nullptr); }

// The tap lies three end-of-frame steps deep: Build's, the one of BuildHeroes, and the one posted
// here after the scroll.
void CardPageSamplePages::BuildHeroOverlay(Scene& scene) {
    BuildHeroes(scene, [&scene](CardCtrl& page, HeroesContentController& tab) {
        // Scrolled down to the heroes, tapped once the new cards have been laid out there.
        if (page.rectTransform) page.rectTransform->SetAnchoredPosition({0, 520});
        scene.PostEndOfFrame([root = tab.findedRoot] {
            // The first child is tapped, but only when the root holds two or more.
            if (!root || root->transform().childCount() < 2) return;
            if (auto* card = root->transform().GetChild(0)->gameObject()->GetComponent<HeroUnitCard>()) card->SelectClick();
        });
    });
}

namespace {

// Draws once the tables have read their assets (their Start runs first).
class OpenOnStart : public Behaviour {
public:
    // The function is assigned right after AddComponent, so this relies on Start running later
    // than that; an empty function does nothing.
    void Start() override {
        if (open) open();
    }
    std::function<void()> open;
};

// The showcase alone over the shipped tables, for a player owning the default deck's units.
void BuildShowcase(Scene& scene, bool heroes) {
    ShippedSampleData::LoadCardTables(scene, "showcase");
    scene.CreateObject("Authorization")->AddComponent<Authorization>();
    ui::Canvas* canvas = ui::UiFactory::CreateCanvas("CanvasShowcase");
    GameObject* popup = ui::ScreenRegistry::Build(PrizeTemplates::kShowcase, canvas->rectTransform()).root.get();
    auto* showcase = popup ? popup->GetComponent<ShowCardWithRarity>() : nullptr;
    if (!showcase) return;
    // Hidden until the opener below fills it. The opener sits on an object of its own, not on this
    // inactive popup.
    popup->SetActive(false);
    scene.CreateObject("ShowcaseSample")->AddComponent<OpenOnStart>()->open = [ref = engine::Ref<ShowCardWithRarity>(showcase), heroes] {
        ShowCardWithRarity* s = ref.get();
        if (!s || !Authorization::Instance) return;
        // Each unit of the default deck goes in at its base level with 2 cards, and this must
        // happen before the Init calls that show the collection.
        for (const DeckNode& slot : profile::DefultDeck(0).allDeck)
            Authorization::Instance->user.myUnits.emplace_back(slot._unit, UnitDataCTRL::BaseCardLvl(slot._unit), 2);
        if (heroes) s->InitHero();
        else s->Init(Rarity::common);
    };
}

}  // namespace

void CardPageSamplePages::BuildShowcaseRarity(Scene& scene) { BuildShowcase(scene, false); }
void CardPageSamplePages::BuildShowcaseHeroes(Scene& scene) { BuildShowcase(scene, true); }

// The main tab needs no click and no further step, so the strip shows the deck as Build left it.
void CardPageSamplePages::BuildMenuStrip(Scene& scene) { Build(scene, DownBtns::kMain, nullptr); }

void CardPageSamplePages::BuildOtherStrip(Scene& scene) {
    Build(scene, DownBtns::kMain, [](UiCtrl& hub, profile&) {
        ProfileController* popup = hub.Profile.get();
        if (!popup) return;
        popup->Init();
        Deck deck = profile::DefultDeck(0);
        std::vector<myUnit> units;
        int32_t extra = 0;
        // The levels rise by one per slot: base + 0, base + 1, base + 2 and so on. That makes them
        // differ from the player's own cards, which Build adds at base level, so it is visible
        // whose levels the strip shows.
        for (const DeckNode& slot : deck.allDeck) units.emplace_back(slot._unit, UnitDataCTRL::BaseCardLvl(slot._unit) + extra++, 0);
        popup->ShowDeck(deck, units);
    });
}

}  // namespace game
