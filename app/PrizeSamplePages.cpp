/*
 * Sets up the player, the unit table and the designer data once in Build, then drives one prize
 * view per page. The three opening pages share one prize list and differ only in the number of
 * ClickToNext calls after Init: none, one or two. The summary hands its prizes to OpeningChest in
 * a single call. The tiles page uses no screen of the hub: it takes the canvas from Build and
 * fills four rows with prize tiles itself.
 */
#include "PrizeSamplePages.h"

#include "SampleLayout.h"

#include <string>
#include <vector>

#include "battle/actors/AUDGanerate.h"
#include "battle/actors/HeroDataCTRL.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/Decimal.h"
#include "data/Prize.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/TournamentTemplates.h"
#include "shell/Authorization.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/CollectionController.h"
#include "shop/ItemCard.h"
#include "shop/ItemReward.h"
#include "shop/OpenChest.h"
#include "shop/PrizeHandler.h"
#include "shop/PrizeTemplates.h"

namespace game {

namespace {

using namespace engine;

// The services the prize views read, the player (owning archer and coldMage) and the screens.
UiCtrl* Build(Scene& scene, ui::Canvas** canvasOut = nullptr) {
    ui::Localization::SelectLocale("fa");
    auto make = [&scene](const char* name) { return scene.CreateObject(name); };
    make("UnitDataCTRL")->AddComponent<UnitDataCTRL>()->LoadShippedAssets();
    auto* hub = make("DataController")->AddComponent<DataController>();
    hub->CoreDataUi = DSOUi::LoadShipped();
    auto* auth = make("Authorization")->AddComponent<Authorization>();
    auth->user.coin = 5400;
    auth->user.gem = 120;
    // These are the two units added to the player. The chest and the summary give fireMage cards,
    // a unit that is not among them, so changing this list can change what those pages show.
    auth->user.AddCardToUnit(UnitName::archer, 1);
    auth->user.AddCardToUnit(UnitName::coldMage, 1);
    make("AUDGanerate")->AddComponent<AUDGanerate>();
    make("ChestCTRL")->AddComponent<ChestCTRL>();
    auto* ui = make("UiCtrl")->AddComponent<UiCtrl>();
    ui->topMenu = make("TopMenu")->AddComponent<TopMenu>();
    ui->collectionController = make("CollectionController")->AddComponent<CollectionController>();
    ui::Canvas* canvas = ui::UiFactory::CreateCanvas("CanvasPrizes");
    // Build itself sets only topMenu and collectionController on the hub. The pages use
    // AnimOpenChestController and OpeningChest straight after Build, so they rely on this call,
    // which needs both the hub and the canvas to exist.
    PrizeTemplates::Install(*ui, &canvas->rectTransform()->transform());
    if (canvasOut) *canvasOut = canvas;
    return ui;
}

// `data` stays empty for plain amounts such as coins and gems; for cards, stickers and heroes it
// carries a name. The first argument of Prize is 0 for every sample line.
Prize Line(PrizeType type, int32_t count, std::string data = {}) { return Prize(0, type, count, std::move(data)); }

std::vector<Prize> ChestPrizes() {
    return {Line(PrizeType::coin, 850), Line(PrizeType::card, 4, "fireMage"), Line(PrizeType::gem, 12)};
}

// Fixes the spacing at 16 for all four rows of the tiles page. Their `y` values 640, 300, 0 and
// -330 with heights 300, 300, 180 and 280 keep them apart: the first two are 340 between positions
// and 300 tall, which leaves a gap of 40.
ui::RectTransform* Row(const char* name, ui::RectTransform* parent, float y, float height) {
    return SampleLayout::TileRow(name, parent, y, height, 16);
}

}  // namespace

void PrizeSamplePages::BuildOpening(Scene& scene) {
    // No ClickToNext follows, so the view stays as Init leaves it, waiting for the first tap.
    Build(scene)->AnimOpenChestController->Init(ChestType::Gold, ChestPrizes());
}

void PrizeSamplePages::BuildOpeningReveal(Scene& scene) {
    UiCtrl* ui = Build(scene);
    ui->AnimOpenChestController->Init(ChestType::Gold, ChestPrizes());
    ui->AnimOpenChestController->ClickToNext();  // the chest opens; its clip sends the light out
}

void PrizeSamplePages::BuildOpeningPrize(Scene& scene) {
    UiCtrl* ui = Build(scene);
    ui->AnimOpenChestController->Init(ChestType::Gold, ChestPrizes());
    ui->AnimOpenChestController->ClickToNext();
    ui->AnimOpenChestController->ClickToNext();  // a tap during the reveal shows the prize at once
}

void PrizeSamplePages::BuildSummary(Scene& scene) {
    Build(scene)->OpeningChest->Init(std::vector<Prize>{
        Line(PrizeType::coin, 1200), Line(PrizeType::gem, 25), Line(PrizeType::Crystal, 8),
        Line(PrizeType::card, 3, "fireMage"), Line(PrizeType::Sticker, 1, "JokerHaHaHa"), Line(PrizeType::Hero, 1, "Arash")});
}

void PrizeSamplePages::BuildTiles(Scene& scene) {
    ui::Canvas* canvas = nullptr;
    // The hub is not needed here, only the canvas that Build hands out through the second
    // argument.
    Build(scene, &canvas);
    ui::RectTransform* root = canvas->rectTransform();
    // The image goes on the canvas's own object rather than on a child, so it forms the background
    // and the rows created below it are drawn over it.
    root->gameObject()->AddComponent<ui::Image>()->SetColor({0.1f, 0.12f, 0.18f, 1});

    // Generic tiles of every kind, in two rows.
    PrizeHandler first, second;  // the tiles stay in the scene
    // A card line takes either a unit's name or a rarity in `data`: the second row has "archer"
    // for the one and "epic" for the other, so both ways of naming a card are on view.
    first.InitPrize({Line(PrizeType::coin, 2500), Line(PrizeType::gem, 40), Line(PrizeType::Crystal, 6),
                     Line(PrizeType::BattlePassPoint, 15)},
                    &Row("TilesA", root, 640, 300)->transform());
    second.InitPrize({Line(PrizeType::card, 3, "archer"), Line(PrizeType::card, 2, "epic"), Line(PrizeType::Chest, 1, "Legend"),
                      Line(PrizeType::Sticker, 1, "WitcherWink"), Line(PrizeType::Hero, 1, "Hadi")},
                     &Row("TilesB", root, 300, 300)->transform());
    // Titles are switched on after InitPrize, once both handlers have been given their tiles.
    first.SetTitleText(true);
    second.SetTitleText(true);

    // Reward icons.
    TournamentTemplates::Register();
    // TournamentTemplates::Register has to come before the Prefab::Find("ItemReward") lookups in
    // the loop. A lookup that finds nothing skips its icon, so the row can be left empty without
    // stopping the page.
    ui::RectTransform* icons = Row("Rewards", root, 0, 180);
    for (const Prize& line : {Line(PrizeType::card, 1, "Legendary"), Line(PrizeType::card, 2, "rare"),
                              Line(PrizeType::coin, 300), Line(PrizeType::gem, 7)})
        if (const Prefab* reward = Prefab::Find("ItemReward"))
            reward->Instantiate(&icons->transform())->GetComponent<ItemReward>()->Init(line);

    // Card-style tiles: large amounts, a factor and an upper bound.
    ui::RectTransform* cards = Row("Cards", root, -330, 280);
    // A separate copy carries the factor, so the same 2500 coins appear once plain and once with
    // 1.5 beside it.
    Prize factored = Line(PrizeType::coin, 2500);
    factored.Factor = Decimal::Parse("1.5");
    struct Tile {
        Prize line;
        int32_t max;
    };
    // A `max` of 0 means that the tile gets no upper bound. Two tiles have one: 40 gems against
    // 120 and 1500 coins against 12000.
    for (const Tile& t : {Tile{Line(PrizeType::coin, 2500), 0}, Tile{factored, 0}, Tile{Line(PrizeType::gem, 40), 120},
                          Tile{Line(PrizeType::coin, 1500), 12000}, Tile{Line(PrizeType::card, 6, "epic"), 0},
                          Tile{Line(PrizeType::Hero, 1), 0}}) {
        auto* card = Prefab::Find(PrizeTemplates::kItemCard)->Instantiate(&cards->transform())->GetComponent<ItemCard>();
        // The tile gets its prize first and its bound second, as AddMaxCoun adds to a card that is
        // already filled.
        card->init(t.line);
        if (t.max) card->AddMaxCoun(t.max);
    }
}

}  // namespace game
