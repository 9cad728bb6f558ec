// The card level-up screen against the stand-in over real HTTP: a level-up that also raises the
// player's level opens the level-up notice only once the screen has been closed.
#include <optional>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "cards/CardScreens.h"
#include "cards/UnitCard.h"
#include "cards/UpgradeController.h"
#include "cards/WindowLevelUP.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"

namespace standin_test {
namespace {

using game::UnitName;

class UpgradeScreenClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoginAsGuest());
    }
};

TEST_F(UpgradeScreenClientTest, ThePlayerLevelNoticeWaitsForTheScreenToClose) {
    // One experience point short of the first player level, with cards for an archer level-up.
    EditPlayer(IdOf(Token()), [](Json& me) {
        me["profile"]["xp"] = 49;
        for (Json& u : me["profile"]["myUnits"])
            if (u["unit"] == "archer") u["card"] = 10;
    });
    LoadConfigAndProfile();
    Settle();
    const int32_t level = user().userLevel;
    ASSERT_TRUE(user().CheckMyUnits(UnitName::archer));
    game::UiCtrl* ui = game::UiCtrl::ins;
    ASSERT_TRUE(ui && ui->upgradeController && ui->windowLevelUP);

    auto* card = game::CardScreens::UnitCardRow().Instantiate()->GetComponent<game::UnitCard>();
    card->Init(UnitName::archer, false, user().GetUnitLvl(UnitName::archer), true, false, true, true, false);
    ASSERT_TRUE(card->CanUpgrade());
    card->UpgraidClick();
    EXPECT_TRUE(ui->upgradeController->gameObject()->activeSelf()) << "the screen opens before the answer";
    Settle();
    ASSERT_EQ(user().GetUnitLvl(UnitName::archer), 2);
    ASSERT_EQ(user().userLevel, level + 1) << "the level-up raised the player's level";
    EXPECT_FALSE(ui->windowLevelUP->gameObject()->activeSelf()) << "the notice waits for the screen";

    ui->upgradeController->CheckToDeActive();  // skip
    ui->upgradeController->CheckToDeActive();  // close
    StepUntil([&] { return ui->windowLevelUP->gameObject()->activeSelf(); }, 5);
    EXPECT_FALSE(ui->upgradeController->gameObject()->activeSelf());
    EXPECT_TRUE(ui->windowLevelUP->gameObject()->activeSelf());
    EXPECT_EQ(ui->windowLevelUP->txtLvl->text(), std::to_string(level + 1));
}

}  // namespace
}  // namespace standin_test
