// The prize views: the generic tile's card prizes and amounts, the card-style tile's short form,
// the layout's offset and kept template, the reward icon's pictures and touches, and the
// card-style tile's touches.
#include "PrizeScreenFixture.h"
#include "cards/ShowCardWithRarity.h"
#include "cards/StickerCardController.h"
#include "cards/StickerController.h"
#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/ItemCard.h"
#include "shop/ItemPrizeController.h"
#include "shop/ItemReward.h"
#include "shop/PrizeHandler.h"

namespace {

using namespace game;
using prize_test::PrizeScreenFixture;

class PrizeTilesTest : public PrizeScreenFixture {
protected:
    // The name must be that of an installed template, since the found prefab is used without a
    // check. The copy hangs under the canvas, and the component is looked up on its root object.
    template <class T>
    T* Make(const char* name) {
        engine::GameObject* o = engine::Prefab::Find(name)->Instantiate(&canvas->transform());
        return o->GetComponent<T>();
    }
    // A null object counts as not shown. The flag read is the object's own, so a hidden parent
    // does not change the answer.
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
    // Same answer for a component reference; an empty one, for a part the template lacks, counts
    // as not shown.
    template <class T>
    static bool Shown(const engine::Ref<T>& part) { return part && part->gameObject()->activeSelf(); }
    // The picture an image got once the loader has answered.
    std::string Address(const engine::Ref<engine::ui::Image>& image) {
        // Pictures arrive through the loader after the request, so frames are pumped before the
        // sprite is read. A missing image and an image without a sprite both give an empty string.
        Pump(2);
        return image && image->sprite() ? image->sprite()->address : std::string();
    }
    game::ShowCardWithRarity* Showcase() const { return ui->ShowCardWithRarity.get(); }
};

// The first card of a unit the player lacks is spent on unlocking it and leaves the count. Three
// fireMage cards therefore read x2 under the new-card label, and a single one shows no count at
// all. Without permission to show the label, or for the owned archer, the full x3 stays.
TEST_F(PrizeTilesTest, CardPrizesMarkUnitsNotOwnedAndCountTheFirstCardAsTheUnlock) {
    struct Case {
        const char* unit;
        int count;
        bool canShowNewCard;
        bool label;
        const char* countText;  // nullptr: the count is hidden
    };
    const Case cases[] = {
        {"fireMage", 1, true, true, nullptr},
        {"fireMage", 3, true, true, "<size=50%>x</size>2"},
        {"fireMage", 3, false, false, "<size=50%>x</size>3"},
        {"archer", 3, true, false, "<size=50%>x</size>3"},  // owned
    };
    // One tile serves all the cases, so each Init must also undo the previous one: the second row
    // has to bring back the count hidden by the first, and the third has to remove the label.
    auto* tile = Make<ItemPrizeController>(PrizeTemplates::kItemPrize);
    for (const Case& c : cases) {
        const Prize line(0, PrizeType::card, c.count, c.unit);
        tile->Init(line, false, true, c.canShowNewCard);
        EXPECT_TRUE(Shown(tile->unitCard)) << c.unit;
        EXPECT_EQ(tile->unitCard->UnitName, *EnumText::FindMember<UnitName>(c.unit));
        EXPECT_EQ(Shown(tile->unitCard->labelNewCard.get()), c.label) << c.unit << " x" << c.count;
        EXPECT_EQ(Shown(tile->txtCount), c.countText != nullptr) << c.unit << " x" << c.count;
        // Compared only where a text is expected; the null pointer of a hidden count cannot be
        // compared with a string.
        if (c.countText) EXPECT_EQ(tile->txtCount->text(), c.countText);
        EXPECT_FALSE(Shown(tile->backIcon.get()));
    }
    // Data naming a rarity (or nothing usable) draws that rarity's card picture.
    const std::pair<const char*, const char*> rarities[] = {
        {"epic", "Chest[Card_Epic]"}, {"Legendary", "Chest[Card_Legendary]"}, {"nonsense", "Chest[Card_Common]"}};
    // The unit card is still showing from the cases above, so the first round also proves that
    // Init hides it. An unknown word falls back to the common card, and "epic" in lower case still
    // finds Card_Epic.
    for (const auto& [data, picture] : rarities) {
        tile->Init(Prize(0, PrizeType::card, 2, data), false);
        EXPECT_FALSE(Shown(tile->unitCard)) << data;
        EXPECT_EQ(Address(tile->imgIcon), picture) << data;
    }
}

TEST_F(PrizeTilesTest, EachKindDrawsItsPictureNameAndAmount) {
    struct Case {
        Prize line;
        const char* picture;  // on imgIcon, imgChest or imgHeroIcon
        const char* count;    // nullptr: hidden
        const char* name;
    };
    // Chests and heroes hide their count even though it is 1. The chest's name key is "NameChest"
    // followed by its id, so an empty id leaves the bare "NameChest" while the picture falls back
    // to Wood.
    const Case cases[] = {
        {Prize(0, PrizeType::coin, 2500), "Chest[Coin]", "2500", "NameItemCoin"},
        {Prize(0, PrizeType::gem, 12), "Chest[Gem]", "12", "NameItemGem"},
        {Prize(0, PrizeType::Crystal, 3), "Chest[Crystal]", "3", "NameItemCrystal"},
        {Prize(0, PrizeType::BattlePassPoint, 10), "Chest[BattlePassPoint]", "10", "NameItemBattlePassPoint"},
        {Prize(0, PrizeType::Chest, 1, "Gold"), "Chest[Gold]", nullptr, "NameChestGold"},
        {Prize(0, PrizeType::Chest, 1, ""), "Chest[Wood]", nullptr, "NameChest"},
        {Prize(0, PrizeType::Hero, 1, "Hadi"), "UIHero[Hadi]", nullptr, "HeroHadiTitleCard"},
    };
    auto* tile = Make<ItemPrizeController>(PrizeTemplates::kItemPrize);
    for (const Case& c : cases) {
        tile->Init(c.line, false);
        // Chests and heroes are drawn on images of their own; the other kinds in the table share
        // imgIcon.
        const engine::Ref<engine::ui::Image>& image = c.line.Type() == PrizeType::Chest ? tile->imgChest
                                                      : c.line.Type() == PrizeType::Hero ? tile->imgHeroIcon
                                                                                         : tile->imgIcon;
        EXPECT_EQ(Address(image), c.picture) << c.name;
        EXPECT_EQ(Shown(tile->txtCount), c.count != nullptr) << c.name;
        if (c.count) EXPECT_EQ(tile->txtCount->text(), c.count);
        EXPECT_EQ(tile->lse_Name->StringReference().entry(), c.name);
        // Checked on every row because the tile is reused: the hero row comes right after two
        // chests and must find the chest image hidden again.
        EXPECT_EQ(Shown(tile->imgChest), c.line.Type() == PrizeType::Chest) << c.name << ": no stale chest";
        EXPECT_EQ(Shown(tile->imgHeroIcon), c.line.Type() == PrizeType::Hero) << c.name;
    }
    // A sticker plays on the sticker card, which cannot be touched.
    tile->Init(Prize(0, PrizeType::Sticker, 1, "JokerCry"), false);
    // Asserted rather than expected, as the lines below go through these references.
    ASSERT_TRUE(Shown(tile->StickerCardController));
    ASSERT_TRUE(tile->StickerCardController->stickerController);
    EXPECT_EQ(tile->StickerCardController->stickerController->StickerName, StickerName::JokerCry);
    EXPECT_FALSE(tile->StickerCardController->CanClick);
    EXPECT_FALSE(Shown(tile->txtCount));
    // A hero prize naming no hero draws no picture and says so.
    const size_t errors = log->Count(engine::Log::Level::Error);
    tile->Init(Prize(0, PrizeType::Hero, 1, "Nobody"), false);
    // The address is that of the last sprite given to this image, by the Hadi row of the table.
    // Finding it unchanged shows that the unknown name requested no other picture; it does not
    // tell whether the image is visible.
    EXPECT_EQ(Address(tile->imgHeroIcon), "UIHero[Hadi]") << "the earlier picture request is not redone";
    // Compared with the count taken just before Init, so errors logged earlier do not matter.
    EXPECT_EQ(log->Count(engine::Log::Level::Error), errors + 1);
}

TEST_F(PrizeTilesTest, TheCardStyleTileShortensThousandsAndAppliesTheFactor) {
    struct Case {
        int count;
        const char* factor;  // nullptr: no factor
        int max;             // 0: no upper bound
        const char* text;
    };
    // Thousands are cut, not rounded: 2500 gives 2K, and with the factor 1.5 it becomes 3750 and
    // gives 3K. 999 stays whole while 1000 already shortens. A range is joined by a bare dash, or
    // by a dash with spaces when its upper bound is shortened.
    const Case cases[] = {
        {2500, nullptr, 0, "2<size=60%>K"},  {2500, "1.5", 0, "3<size=60%>K"},
        {999, nullptr, 0, "999"},            {1000, nullptr, 0, "1<size=60%>K"},
        {300, "2.5", 0, "750"},              {40, nullptr, 500, "40-500"},
        {40, nullptr, 2500, "40 - 2<size=60%>K"},
    };
    auto* card = Make<ItemCard>(PrizeTemplates::kItemCard);
    for (const Case& c : cases) {
        // A new prize for each row keeps the factor of one row from reaching the next.
        Prize line(0, PrizeType::coin, c.count);
        if (c.factor) line.Factor = Decimal::Parse(c.factor);
        card->init(line);
        // Called after init, which writes the lower amount that this turns into a range. The last
        // two rows also show that init drops the range left by the row before.
        if (c.max) card->AddMaxCoun(c.max);
        EXPECT_EQ(card->txtValue->text(), c.text) << c.count;
    }
    EXPECT_EQ(Address(card->imgIcon), "Chest[Coin]");
    // The generic tile writes the amount in full.
    auto* tile = Make<ItemPrizeController>(PrizeTemplates::kItemPrize);
    tile->Init(Prize(0, PrizeType::coin, 2500), false);
    EXPECT_EQ(tile->txtCount->text(), "2500");
}

TEST_F(PrizeTilesTest, TheLayoutDrawsFromItsOffsetAndKeepsItsFirstTemplate) {
    engine::GameObject* parent = engine::ui::RectTransform::Create("Row", canvas->rectTransform())->gameObject();
    PrizeHandler handler;
    const std::vector<Prize> three = {Prize(0, PrizeType::coin, 1), Prize(1, PrizeType::gem, 2),
                                      Prize(2, PrizeType::Crystal, 3)};
    // With an offset of 2 and three prizes the handler makes five tiles. Tiles 0 and 1 stay empty
    // with type None, and tile p shows prize p - 2, so the coin lands on tile 2 and the crystal on
    // tile 4.
    handler.InitPrize(three, &parent->transform(), ItemPrizeType::PrizeHasNotBackAndName, 2);
    ASSERT_EQ(handler.itemPrizeCollection.size(), 5u);
    EXPECT_EQ(handler.ref_itemPrize.name(), PrizeTemplates::kItemPrize2);
    for (size_t p = 0; p < 5; ++p) {
        ItemPrizeController* tile = handler.itemPrizeCollection[p].get();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(&tile->transform().parent()->gameObject()->transform(), &parent->transform());
        EXPECT_EQ(tile->prize.Type(), p < 2 ? PrizeType::None : three[p - 2].Type()) << p;
        EXPECT_FALSE(tile->txtName) << "the template without name";
    }
    // The second call has one prize and no offset: tile 0 now holds the 9 gems, and the five
    // existing tiles stay, so tile 4 keeps its crystal from the first call.
    handler.InitPrize({Prize(0, PrizeType::gem, 9)}, &parent->transform(), ItemPrizeType::PrizeHasBackAndName);
    EXPECT_EQ(handler.ref_itemPrize.name(), PrizeTemplates::kItemPrize2) << "kept whatever the kind";
    EXPECT_EQ(handler.itemPrizeCollection[0]->prize.Count(), 9);
    EXPECT_EQ(handler.itemPrizeCollection[4]->prize.Type(), PrizeType::Crystal) << "tiles past the prizes keep theirs";

    // A separate handler is needed, because the first one keeps the template it started with and
    // would not switch to the small tile.
    PrizeHandler small;
    small.InitSmallPrize(three, &parent->transform());
    EXPECT_EQ(small.ref_itemPrize.name(), PrizeTemplates::kSmallItemPrize);
    small.HidePrize();
    // Walks this handler's own tiles; the row also holds those of the first handler, which
    // HidePrize is not asked about here.
    for (const auto& tile : small.itemPrizeCollection) EXPECT_FALSE(tile->gameObject()->activeSelf());
}

TEST_F(PrizeTilesTest, RewardIconsTakeTheirPictureByKindAndOnlyRarityCardsOpenTheShowcase) {
    struct Case {
        Prize line;
        const char* picture;
        bool opens;
    };
    // A rarity name gives that rarity's picture and opens the showcase. A unit name such as archer
    // draws the common card and opens nothing, and Crystal has no picture, so its address is
    // empty.
    const Case cases[] = {
        {Prize(0, PrizeType::card, 1, "Legendary"), "Chest[Card_Legendary]", true},
        {Prize(0, PrizeType::card, 1, "epic"), "Chest[Card_Epic]", true},
        {Prize(0, PrizeType::card, 1, "archer"), "Chest[Card_Common]", false},
        {Prize(0, PrizeType::gem, 5), "Chest[Gem]", false},
        {Prize(0, PrizeType::coin, 5), "Chest[Coin]", false},
        {Prize(0, PrizeType::Crystal, 5), "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemReward::PictureOf(c.line), c.picture);
        // Closed before each touch, so an open showcase can only come from the current row.
        Showcase()->gameObject()->SetActive(false);
        // A bare reward with no object in the scene is enough, since the touch handler is called
        // directly and the prize is set by hand.
        ItemReward reward;
        reward.prize = c.line;
        reward.ClickShowDetail();
        EXPECT_EQ(Showcase()->gameObject()->activeSelf(), c.opens) << c.picture;
    }
    // The epic row was the last to open the showcase; the four rows after it must leave its title
    // alone.
    EXPECT_EQ(Showcase()->txtTitle->text(), "Title_ShowCards_epic");
}

TEST_F(PrizeTilesTest, TouchingACardStyleTileListsItsRarityOrTheHeroes) {
    auto* card = Make<ItemCard>(PrizeTemplates::kItemCard);
    // Hides the showcase, touches the tile by its object name and steps one frame, so each call
    // proves that this touch opened it. A failed assertion leaves the lambda only, and the test
    // goes on.
    auto touch = [&] {
        Showcase()->gameObject()->SetActive(false);
        ASSERT_TRUE(tester->Click(card->gameObject()->name()));
        scene->Step(prize_test::kFrame);
        ASSERT_TRUE(Showcase()->gameObject()->activeSelf());
    };
    card->init(Prize(0, PrizeType::card, 2, "rare"));
    touch();
    EXPECT_EQ(Showcase()->txtTitle->text(), "Title_ShowCards_rare");
    // A unit name is turned into the rarity of that unit, and the touch then lists the whole
    // rarity rather than the single unit.
    card->init(Prize(0, PrizeType::card, 2, "coldMage"));
    EXPECT_EQ(card->myRarity, Rarity::common);
    touch();
    EXPECT_EQ(Showcase()->txtTitle->text(), "Title_ShowCards_common");
    size_t shownUnits = 0;
    // Adds up the active flags instead of taking the size of the collection, so a hidden card in
    // it is not counted.
    for (const auto& c : Showcase()->unitCardCollection) shownUnits += c->gameObject()->activeSelf();
    EXPECT_EQ(shownUnits, 5u) << "the five common units of the table";
    // A hero prize without a name stands for a random hero, with a picture of its own. Its touch
    // titles the showcase with a literal text, not with a Title_ShowCards_ key.
    card->init(Prize(0, PrizeType::Hero, 1, ""));
    EXPECT_EQ(Address(card->imgIcon), "UIHero[HeroCardRandom]");
    touch();
    EXPECT_EQ(Showcase()->txtTitle->text(), "قهرمان ها");
    card->init(Prize(0, PrizeType::gem, 4));
    touch();
    EXPECT_EQ(Showcase()->txtTitle->text(), "قهرمان ها") << "a hero once shown keeps the tile on the heroes";

    // A card prize naming no unit is an error on this tile: no picture.
    auto* other = Make<ItemCard>(PrizeTemplates::kItemCard);
    // Uses a new tile, because the first already carries a picture and an empty address there
    // would prove nothing. It is made after the last touch, so the clicks by name above met a
    // single card tile.
    other->init(Prize(0, PrizeType::card, 1, "nobody"));
    EXPECT_EQ(Address(other->imgIcon), "");
    EXPECT_TRUE(log->Contains("ItemCard: a card prize names no unit"));
}

}  // namespace
