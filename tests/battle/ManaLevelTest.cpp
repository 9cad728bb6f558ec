// The mana level-up deck button: its costs from the remote configuration, its labels, and the
// level it hands to the kind's units.
#include <gtest/gtest.h>

#include "backend/RemoteConfig.h"
#include "battle/BoardFixture.h"
#include "battle/UnitManaLevel.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "support/JsonText.h"

using namespace game;

namespace {

class ManaLevelTest : public test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        auto* config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
        config->SetConfig(test::Parse(R"({"lvlUpInGameMana": [20, 40, 80]})"));
        StartPlayer(kDeck);
        button = dynamic_cast<UnitManaLevel*>(deckBar->GetCardMana(UnitName::archer));
        ASSERT_NE(button, nullptr);
        button->txtCurrentLvl = scene.CreateObject("Lvl")->AddComponent<engine::ui::Label>();
        button->txtNeedEnergy = scene.CreateObject("Cost")->AddComponent<engine::ui::Label>();
        button->SetStatuse();
    }
    UnitManaLevel* button = nullptr;
};

TEST_F(ManaLevelTest, EachPressPaysTheNextCostUpToTheKindsHighestLevel) {
    EXPECT_EQ(button->txtCurrentLvl->text(), "سطح 1");
    EXPECT_EQ(button->txtNeedEnergy->text(), "20");
    mana->Set(1000);
    button->OnClick();
    EXPECT_EQ(button->currentLvl, 0) << "no press before the side's first spawn";

    Unit* archer = Spawn(UnitName::archer, 3);
    mana->Set(1000);
    // The archer has four mana levels; the cost list's last entry serves past its end.
    const struct {
        int32_t cost;
        const char* lvl;
    } presses[] = {{20, "سطح 2"}, {40, "سطح 3"}, {80, "سطح 4"}, {80, "حداکثر"}};
    int32_t left = 1000;
    for (const auto& p : presses) {
        button->OnClick();
        left -= p.cost;
        EXPECT_EQ(mana->GetEnergy(), left);
        EXPECT_EQ(button->txtCurrentLvl->text(), p.lvl);
    }
    EXPECT_TRUE(button->IsMax());
    EXPECT_FALSE(button->txtNeedEnergy->gameObject()->activeSelf()) << "no cost at the highest level";
    EXPECT_EQ(archer->lvlMana, 4);
    button->OnClick();
    EXPECT_EQ(mana->GetEnergy(), left);
    EXPECT_EQ(Spawn(UnitName::archer, 5)->lvlMana, 4);
    EXPECT_EQ(Spawn(UnitName::fireMage, 6)->lvlMana, 0);
}

TEST_F(ManaLevelTest, APressThatTheManaDoesNotCoverDoesNothing) {
    Spawn(UnitName::archer, 3);
    mana->Set(19);
    button->OnClick();
    EXPECT_EQ(button->currentLvl, 0);
    EXPECT_EQ(mana->GetEnergy(), 19);
    EXPECT_TRUE(button->IsGrey());
}

}  // namespace
