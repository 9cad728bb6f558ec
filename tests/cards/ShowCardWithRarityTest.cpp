// The rarity showcase: pooled cards hidden at each opening, owned and not-owned cards, the heroes
// after a rarity and the staggered pop-in on game time.
#include <gtest/gtest.h>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/HeroUnitCard.h"
#include "cards/ShowCardWithRarity.h"
#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"

namespace {

using namespace game;

// The fixture's profile owns a single unit, coldMage at level 2, which lets the tests tell owned
// cards from the others. The showcase belongs to the UI and is borrowed here.
class ShowCardWithRarityTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        scene->CreateObject("HeroDataCTRL")->AddComponent<HeroDataCTRL>(HeroDataCTRL::ShippedTable());
        ASSERT_TRUE(Read(R"({"coin":5,"myUnits":[{"unit":"coldMage","lvl":2,"card":1}]})"));
        showcase = ui->ShowCardWithRarity.get();
        ASSERT_NE(showcase, nullptr);
    }
    // Counts active cards and skips empty references, so it can differ from the size of the pool,
    // which also holds the hidden ones.
    template <class Card>
    static int Shown(const std::vector<engine::Ref<Card>>& cards) {
        int n = 0;
        for (const auto& c : cards) n += c && c->gameObject()->activeSelf();
        return n;
    }
    ShowCardWithRarity* showcase = nullptr;
};

TEST_F(ShowCardWithRarityTest, EachOpeningHidesThePooledCardsAndShowsOnlyItsOwn) {
    showcase->Init(Rarity::common);
    Pump();
    EXPECT_TRUE(showcase->IsOpen());
    EXPECT_EQ(Shown(showcase->unitCardCollection), 5);
    // Opened again without closing. The pool keeps its five cards, the first is reused for
    // engineer, the one rare unit, and the other four are hidden.
    showcase->Init(Rarity::rare);
    EXPECT_EQ(showcase->unitCardCollection.size(), 5u) << "kept for later";
    EXPECT_EQ(Shown(showcase->unitCardCollection), 1);
    EXPECT_EQ(showcase->unitCardCollection[0]->UnitName, UnitName::engineer);

    // Units and heroes have separate pools, so opening the heroes also has to hide the engineer
    // card left from the rare opening.
    showcase->InitHero();
    EXPECT_EQ(Shown(showcase->unitCardCollection), 0);
    EXPECT_EQ(Shown(showcase->heroCardCollection), 3);
    EXPECT_EQ(showcase->heroCardCollection[1]->hero, HeroType::Hadi);
    EXPECT_EQ(showcase->txtTitle->text(), "قهرمان ها");
}

TEST_F(ShowCardWithRarityTest, OwnedCardsAreTheirOwnersAtTheirLevelAndTheOthersAtTheirFirstLevel) {
    showcase->Init(Rarity::common);  // archer, coldMage, fireMage, lightningMage, poisoner
    const UnitCard* owned = showcase->unitCardCollection[1].get();
    const UnitCard* other = showcase->unitCardCollection[0].get();
    EXPECT_EQ(owned->UnitName, UnitName::coldMage);
    EXPECT_FALSE(owned->isOther);
    EXPECT_EQ(owned->CardLvl, 2);
    EXPECT_TRUE(other->isOther);
    EXPECT_EQ(other->CardLvl, 1);
    // Owned or not, a showcase card can't be selected and carries no not-found mark.
    for (const UnitCard* card : {owned, other}) {
        EXPECT_FALSE(card->isSelectable);
        EXPECT_FALSE(card->isShowNotFind);
    }
}

TEST_F(ShowCardWithRarityTest, CardsPopInOneAfterAnotherOnGameTime) {
    showcase->Init(Rarity::common);
    // Reads the scale anew at each call, so the same lambda serves before and after the steps.
    auto scale = [&](size_t i) { return showcase->unitCardCollection[i]->transform().localScale().x; };
    Pump(1);
    EXPECT_LT(scale(4), 0.1f);
    // Fixed steps drive the animation, so no real waiting is involved. By 0.67 s the first card is
    // done, while the fifth has had about 0.47 s and is still growing.
    for (int i = 0; i < 40; ++i) scene->Step(1.0f / 60);  // 0.67 s
    EXPECT_FLOAT_EQ(scale(0), 1.0f);
    EXPECT_LT(scale(4), 1.0f) << "the fifth card starts 0.2 s later";
    // With 60 steps, 1 s in all, the fifth card has had about 0.8 s despite its later start and
    // must be at full size.
    for (int i = 0; i < 20; ++i) scene->Step(1.0f / 60);
    EXPECT_FLOAT_EQ(scale(4), 1.0f);
}

}  // namespace
