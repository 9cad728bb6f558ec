/*
 * Builds sample pages of single unit cards and of the card detail popup, without the menu around
 * them. Build creates the tables, a player with few coins and an empty canvas; the drawing itself
 * is put off with DrawAfterStart until the unit table has been read. SetUpPlayer then runs first
 * in each deferred step, and the page draws its cards or opens the popup from that player. The
 * steps share the global player and unit table, so a page changes the player only after
 * SetUpPlayer and before it draws.
 */
#include "CardSamplePages.h"

#include "SampleLayout.h"
#include "ShippedSampleData.h"

#include <functional>
#include <string>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/CardScreens.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "cards/UnitCard.h"
#include "data/UnitDataCTRL.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/ScreenRegistry.h"
#include "shell/ColorCtrl.h"
#include "shell/Data_Color.h"
#include "shop/IAPData.h"
#include "shell/Authorization.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

using namespace engine;

// The services the card reads and a player owning archer (upgradable), Piestess (short of coins
// and crystal for its next level) and coldMage (at its last level, in the active deck).
ui::RectTransform* Build(Scene& scene) {
    ShippedSampleData::LoadCardTables(scene, "card");
    auto make = [&scene](const char* name) { return scene.CreateObject(name); };
    make("GaveNewCardUntilFirstClick")->AddComponent<GaveNewCardUntilFirstClick>()->Init();
    auto* auth = make("Authorization")->AddComponent<Authorization>();
    // Kept low on purpose of the price states: 60 coins and 40 crystal are the balances that the
    // cards and the popup compare with.
    auth->user.coin = 60;
    auth->user.Crystal = 40;
    auto* ui = make("UiCtrl")->AddComponent<UiCtrl>();
    ui->topMenu = make("TopMenu")->AddComponent<TopMenu>();
    // An empty controller that fills the hub's reference on the card pages; BuildDetail puts the
    // real popup in its place.
    ui->detailsCardCtrl = make("DetailsCard")->AddComponent<DetailsCardCtrl>();

    ui::Canvas* canvas = ui::UiFactory::CreateCanvas("CanvasCards");
    ui::RectTransform* root = canvas->rectTransform();
    root->gameObject()->AddComponent<ui::Image>()->SetColor({0.1f, 0.12f, 0.18f, 1});
    return root;
}

ui::RectTransform* Row(const char* name, ui::RectTransform* parent, float y) {
    return SampleLayout::TileRow(name, parent, y, 300, 24);
}

// Makes a new card in the row at each call. It is still blank, so the caller has to Init it.
UnitCard* Card(ui::RectTransform* row) {
    return CardScreens::UnitCardRow().Instantiate(&row->transform())->GetComponent<UnitCard>();
}

// Draws the page's cards once the unit table has parsed its asset (its Start runs first).
class DrawOnStart : public Behaviour {
public:
    // Does nothing when no function was assigned.
    void Start() override {
        if (draw) draw();
    }
    std::function<void()> draw;
};

// Call it after Build, which loads the unit table: the order of the two Starts follows from that.
// The function should hold references to scene objects, as it runs later than the call.
void DrawAfterStart(Scene& scene, std::function<void()> draw) {
    // The cards go in after the unit table's Start, which this object's Start follows.
    scene.CreateObject("CardSample")->AddComponent<DrawOnStart>()->draw = std::move(draw);
}

// The player's cards, once the unit table is read: coldMage at its last level, in the deck.
void SetUpPlayer() {
    // Needs the Authorization object from Build, which is used without a test.
    profile& user = Authorization::Instance->user;
    user.AddCardToUnit(UnitName::archer, 6);
    user.AddCardToUnit(UnitName::Piestess, 4);
    user.AddCardToUnit(UnitName::coldMage, 12);
    UnitDataCTRL* table = UnitDataCTRL::ins;
    // The level is taken from the last entry of the unit's level table, so it stays the top one if
    // the table grows. Without the table or the record, coldMage keeps the level that
    // AddCardToUnit gave it.
    if (myUnit* cold = user.GetUnit(UnitName::coldMage))
        if (auto record = table && table->NodeUnitData ? table->NodeUnitData->GetData(UnitName::coldMage) : nullptr)
            if (!record->_levelData.empty()) cold->lvl = record->_levelData.back().CardLvl();
    // Overwrites the first slot, so the unit that stood there is no longer in the deck.
    if (auto deck = user.GetActiveDeck())
        if (!deck->allDeck.empty()) deck->allDeck[0]._unit = UnitName::coldMage;
}

// Must follow SetUpPlayer, since the levels of the owned units are read from the player here.
void DrawCards(ui::RectTransform* root) {
    const profile& user = Authorization::Instance->user;
    ui::RectTransform* first = Row("Owned", root, 200);
    // Grid cards: owned (green bar, moving arrow), a Legendary short of coins (blue), not owned.
    Card(first)->Init(UnitName::archer, false, user.GetUnitLvl(UnitName::archer), true, false, true, true, false);
    Card(first)->Init(UnitName::Piestess, false, user.GetUnitLvl(UnitName::Piestess), true, false, true, true, false);
    Card(first)->Init(UnitName::fireMage, false, UnitDataCTRL::BaseCardLvl(UnitName::fireMage), false, false, false,
                      true, true);
    ui::RectTransform* second = Row("Others", root, -200);
    Card(second)->Init(UnitName::coldMage, false, user.GetUnitLvl(UnitName::coldMage), true, false, true, true, false);
    // Another player's deck card at its stored level, and a hero drawn on a card.
    Card(second)->Init(UnitName::Hex, true, UnitDataCTRL::BaseCardLvl(UnitName::Hex) + 2, false, true, false, true,
                       false, false, false);
    // Set up as a plain archer card first, then InitHero turns it into Arash's. If the hero table
    // or his record is missing, the archer card remains.
    UnitCard* hero = Card(second);
    hero->Init(UnitName::archer, false, false, false, true, false, false);
    if (HeroDataCTRL::ins)
        if (const HeroData* arash = HeroDataCTRL::ins->GetData(HeroType::Arash)) hero->InitHero(*arash);
}

// Each card is given its unit first and selected afterwards, so Select works on the right unit.
// The three units differ in what SetUpPlayer gave them, and that is what makes the three states
// differ.
void DrawSelected(ui::RectTransform* root) {
    ui::RectTransform* row = Row("Selected", root, 150);
    // Upgradable (the upgrade group), short of cards (the info group), in the deck (grey use).
    for (UnitName unit : {UnitName::archer, UnitName::fireMage, UnitName::coldMage}) {
        UnitCard* card = Card(row);
        card->Init(unit, false, false, false, true, true, true);
        card->Select();
    }
}

// The detail popup built from its declaration over the card sample's services, opened by `open`
// once the player is set up.
void BuildDetail(Scene& scene, std::function<void(DetailsCardCtrl&, profile&)> open) {
    ui::RectTransform* root = Build(scene);
    scene.CreateObject("ColorCtrl")->AddComponent<ColorCtrl>()->data = Data_Color::LoadShipped();
    GameObject* built = ui::ScreenRegistry::Build(CardScreens::kDetailsCard, root).root.get();
    DetailsCardCtrl* popup = built ? built->GetComponent<DetailsCardCtrl>() : nullptr;
    if (!popup) {
        // The canvas from Build stays, but no drawing step is added, so the page is left empty.
        Log::Error("card sample: the detail popup could not be built");
        return;
    }
    // From here on code that goes through the hub reaches this popup and no longer the empty
    // controller that Build made.
    UiCtrl::ins->detailsCardCtrl = popup;
    Ref<DetailsCardCtrl> ref(popup);
    DrawAfterStart(scene, [ref, open = std::move(open)] {
        SetUpPlayer();
        if (DetailsCardCtrl* p = ref.get()) {
            // Called after SetUpPlayer, so changes the page makes to coins or cards are not
            // overwritten. The popup is switched on only after this, when it has its data.
            open(*p, Authorization::Instance->user);
            p->gameObject()->SetActive(true);
        }
    });
}

// Null when the table is not there, has no data yet or does not know the unit, so callers test the
// result.
const UnitData* Record(UnitName unit) {
    UnitDataCTRL* table = UnitDataCTRL::ins;
    auto record = table && table->NodeUnitData ? table->NodeUnitData->GetData(unit) : nullptr;
    return record ? record.get() : nullptr;
}

// The level is read from the player at this moment, so a page has to change the player before
// calling it. An unknown unit leaves the popup without data.
void OpenOwn(DetailsCardCtrl& popup, profile& user, UnitName unit) {
    if (const UnitData* record = Record(unit)) popup.Init(*record, false, user.GetUnitLvl(unit), false);
}

}  // namespace

void CardSamplePages::BuildDetailOwn(Scene& scene) {
    BuildDetail(scene, [](DetailsCardCtrl& p, profile& u) { OpenOwn(p, u, UnitName::archer); });
}

void CardSamplePages::BuildDetailShortCoins(Scene& scene) {
    BuildDetail(scene, [](DetailsCardCtrl& p, profile& u) {
        // Replaces the 60 coins from Build while the 6 archer cards stay, so coins alone are what
        // is short.
        u.coin = 1;
        OpenOwn(p, u, UnitName::archer);
    });
}

void CardSamplePages::BuildDetailShortCards(Scene& scene) {
    BuildDetail(scene, [](DetailsCardCtrl& p, profile& u) {
        // Takes away the 6 cards SetUpPlayer gave, so the cards are what is short and not the
        // coins.
        if (myUnit* archer = u.GetUnit(UnitName::archer)) archer->card = 0;
        OpenOwn(p, u, UnitName::archer);
    });
}

void CardSamplePages::BuildDetailLegendary(Scene& scene) {
    // Piestess has 4 cards, with the 60 coins and 40 crystal from Build to pay from.
    BuildDetail(scene, [](DetailsCardCtrl& p, profile& u) { OpenOwn(p, u, UnitName::Piestess); });
}

void CardSamplePages::BuildDetailMax(Scene& scene) {
    // SetUpPlayer has raised coldMage to its last level, so there is no next one to show.
    BuildDetail(scene, [](DetailsCardCtrl& p, profile& u) { OpenOwn(p, u, UnitName::coldMage); });
}

void CardSamplePages::BuildDetailOtherLegendary(Scene& scene) {
    BuildDetail(scene, [](DetailsCardCtrl& p, profile& u) {
        IAPData pack;
        pack.Sku = "PackOffer2";
        // The purchase is entered before IgnoreCard and Init are called, so both already find it.
        u.buy_goods.push_back(pack);
        if (!UnitDataCTRL::ins) return;
        // Shows the first Legendary that the player does not own and the popup does not ignore.
        // Piestess is passed over, because SetUpPlayer made the player own it. The level shown is
        // the unit's base level, as there is no owned one to read.
        for (const auto& record : UnitDataCTRL::ins->GetRarityCollection(Rarity::Legendary))
            if (record && !u.CheckMyUnits(record->_unit) && !p.IgnoreCard(record->_unit)) {
                p.Init(*record, true, UnitDataCTRL::BaseCardLvl(record->_unit), false);
                return;
            }
    });
}

void CardSamplePages::BuildDetailMerge(Scene& scene) {
    BuildDetail(scene, [](DetailsCardCtrl& p, profile& u) {
        OpenOwn(p, u, UnitName::archer);
        // The popup's own click handler is used, twice, so the page shows the state after two
        // taps. It comes after OpenOwn because the popup needs a unit first.
        p.ClickMrgLvl();
        p.ClickMrgLvl();
    });
}

void CardSamplePages::BuildDetailMana(Scene& scene) {
    BuildDetail(scene, [](DetailsCardCtrl& p, profile& u) {
        OpenOwn(p, u, UnitName::archer);
        // One tap on the mana level, likewise only after the popup has been given its unit.
        p.ClickManaLvl();
    });
}

void CardSamplePages::BuildDetailTrapper(Scene& scene) {
    BuildDetail(scene, [](DetailsCardCtrl& p, profile&) {
        // Opened as a card that is not the player's own, at its base level, so the page does not
        // depend on the player's collection.
        if (const UnitData* record = Record(UnitName::Trapper))
            p.Init(*record, true, UnitDataCTRL::BaseCardLvl(UnitName::Trapper), false);
    });
}

void CardSamplePages::BuildDetailHero(Scene& scene) {
    BuildDetail(scene, [](DetailsCardCtrl& p, profile&) {
        // Uses the Init overload for heroes, which takes a hero's record and no level.
        if (HeroDataCTRL::ins)
            if (const HeroData* arash = HeroDataCTRL::ins->GetData(HeroType::Arash)) p.Init(*arash, false);
    });
}

void CardSamplePages::BuildCards(Scene& scene) {
    ui::RectTransform* root = Build(scene);
    Ref<ui::RectTransform> page(root);
    // The canvas is held by reference and tested when the step runs, as it may be gone by then.
    DrawAfterStart(scene, [page] {
        SetUpPlayer();
        if (page) DrawCards(page.get());
    });
}

void CardSamplePages::BuildSelected(Scene& scene) {
    ui::RectTransform* root = Build(scene);
    Ref<ui::RectTransform> page(root);
    // Same order as in BuildCards: the player first, because the selected cards read their state
    // from it.
    DrawAfterStart(scene, [page] {
        SetUpPlayer();
        if (page) DrawSelected(page.get());
    });
}

}  // namespace game
