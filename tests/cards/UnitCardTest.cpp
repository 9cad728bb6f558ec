// The unit card row: what each draw shows (level text, count and bar, cost, overlay), the upgrade
// checks at the last level and with missing cost lists, the Legendary crystal list and the
// new-card marks with the cards tab badge.
#include <gtest/gtest.h>

#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "cards/CardScreens.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/AlarmController.h"
#include "shell/ButtonClickController.h"
#include "shell/UiCtrl.h"

namespace {

using namespace game;

class UnitCardTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        remote->SetConfig(profile_test::Parse(R"({
            "unitLvlCardNeed_common": [2, 4, 10], "unitLvlCoin_common": [5, 20, 50],
            "unitLvlCardNeed_Legendary": [1, 2], "unitLvlCoin_Legendary": [10, 20],
            "unitLvlCrystalNeed_Legendary": [3, 6], "baceCriticalDamage": 0})"));
        ASSERT_TRUE(Read(R"({"coin":12,"gem":0,"crystal":1,
            "myUnits":[{"unit":"archer","lvl":1,"card":3},{"unit":"coldMage","lvl":4,"card":9},
                       {"unit":"Piestess","lvl":1,"card":5}]})"));
        Pump();
        card = CardScreens::UnitCardRow().Instantiate()->GetComponent<UnitCard>();
        ASSERT_NE(card, nullptr);
    }
    std::string Text(const engine::Ref<engine::ui::Label>& l) const { return l ? l->text() : "?"; }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        if constexpr (std::is_same_v<T, engine::GameObject>) return part && part->activeSelf();
        else return part && part->gameObject()->activeSelf();
    }
    void Grid(UnitName unit, bool owned) {
        card->Init(unit, false, user().GetUnitLvl(unit), owned, false, owned, true, !owned);
    }
    UnitCard* card = nullptr;
};

TEST_F(UnitCardTest, GridDrawsOwnedAndNotOwnedCards) {
    Grid(UnitName::archer, true);
    EXPECT_EQ(Text(card->txtCardNeed), "3/2");
    EXPECT_FLOAT_EQ(card->navbarCard->fillAmount(), 1.0f);
    EXPECT_TRUE(Shown(card->ObjCard));
    EXPECT_FALSE(Shown(card->ObjNotFind));
    EXPECT_EQ(Text(card->txtCoinLvlUp), std::string("5") + UnitCard::KEY_SYMBOL_COIN);
    EXPECT_NE(Text(card->txtLvl).find(" 1"), std::string::npos);

    Grid(UnitName::fireMage, false);
    EXPECT_TRUE(Shown(card->ObjNotFind));
    EXPECT_FALSE(Shown(card->ObjCard));
    EXPECT_EQ(Text(card->txtLvl).find(" 1"), std::string::npos);
}

TEST_F(UnitCardTest, CostTurnsRedAndUpgradeStopsWhenCoinsAreShort) {
    user().coin = 4;
    Grid(UnitName::archer, true);
    EXPECT_EQ(Text(card->txtCoinLvlUp), std::string("<#F00>5") + UnitCard::KEY_SYMBOL_COIN);
    EXPECT_FALSE(card->CanUpgrade());
    user().coin = 5;
    Grid(UnitName::archer, true);
    EXPECT_TRUE(card->CanUpgrade());
    EXPECT_EQ(card->imgUp->sprite(), card->ArrowGreen);
}

TEST_F(UnitCardTest, LastLevelOffersNoUpgradeAndSendsNothing) {
    user().coin = 1000;
    Grid(UnitName::coldMage, true);  // level 4 of 4, nine spare cards
    EXPECT_EQ(Text(card->txtCardNeed), "حداکثر");
    EXPECT_EQ(Text(card->txtLvl).rfind("حداکثر", 0), 0u);
    EXPECT_FALSE(card->CanUpgrade());
    http->Clear();
    card->UpgraidClick();
    Pump();
    EXPECT_TRUE(http->Requests("lvlUpUnit").empty());
}

TEST_F(UnitCardTest, MissingCostListsOfferNoUpgrade) {
    remote->SetConfig(profile_test::Parse(R"({"baceCriticalDamage": 0})"));
    user().coin = 1000;
    Grid(UnitName::archer, true);
    EXPECT_EQ(Text(card->txtCardNeed), "3");
    EXPECT_EQ(Text(card->txtCoinLvlUp), "");
    EXPECT_FALSE(card->CanUpgrade());
    card->UpgraidClick();
    Pump();
    EXPECT_TRUE(http->Requests("lvlUpUnit").empty());
}

TEST_F(UnitCardTest, LegendaryUpgradeFillsTheCrystalListBeforeUse) {
    ASSERT_TRUE(details);
    details->UnitLvlCrystalNeedCollection.clear();
    user().coin = 100;
    user().Crystal = 3;
    Grid(UnitName::Piestess, true);
    http->Clear();
    card->UpgraidClick();
    EXPECT_EQ(details->UnitLvlCrystalNeedCollection, (std::vector<int32_t>{3, 6}));
    Pump();
    auto sent = http->Requests("lvlUpUnit");
    ASSERT_EQ(sent.size(), 1u);
}

TEST_F(UnitCardTest, LegendaryShortOfCrystalShowsTheBlueBarWithTheArrowMoving) {
    user().coin = 100;
    user().Crystal = 0;
    Grid(UnitName::Piestess, true);
    EXPECT_FALSE(card->CanUpgrade());
    EXPECT_EQ(card->navbarCard->sprite(), card->navbarBlue);
    EXPECT_EQ(card->imgUp->sprite(), card->ArrowBlue);
}

TEST_F(UnitCardTest, NewCardMarkClearsOnOneTapAndLowersTheBadge) {
    ASSERT_TRUE(newCards);
    newCards->AddNewUnit(UnitName::archer);
    newCards->AddNewUnit(UnitName::archer);
    newCards->AddNewUnit(UnitName::coldMage);
    EXPECT_EQ(newCards->GetCountNewCard(), 2);
    Grid(UnitName::archer, true);
    EXPECT_TRUE(Shown(card->labelNewCard));
    card->SelectClick();
    EXPECT_FALSE(Shown(card->labelNewCard));
    EXPECT_FALSE(newCards->IsNewCard(UnitName::archer));
    EXPECT_EQ(newCards->GetCountNewCard(), 1);

    // Kept across a restart.
    GaveNewCardUntilFirstClick reloaded;
    reloaded.Init();
    EXPECT_EQ(reloaded.GetCountNewCard(), 1);
    EXPECT_TRUE(reloaded.IsNewCard(UnitName::coldMage));
}

TEST_F(UnitCardTest, AnotherSidesCardShowsTheGivenLevelWithoutCostOrLabel) {
    newCards->AddNewUnit(UnitName::archer);
    card->txtCoinLvlUp->SetText("");
    card->Init(UnitName::archer, true, 3, false, true, false, true, false);
    EXPECT_EQ(card->CardLvl, 3);
    EXPECT_FALSE(Shown(card->labelNewCard));
    EXPECT_EQ(Text(card->txtCoinLvlUp), "");
}

}  // namespace
