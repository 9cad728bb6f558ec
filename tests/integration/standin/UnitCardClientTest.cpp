// The unit card against the stand-in over real HTTP: cards added and a level-up change the
// profile only once the server has answered, and a card at its last level sends no level-up.
#include <optional>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "cards/CardScreens.h"
#include "cards/UnitCard.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace standin_test {
namespace {

using game::UnitName;

// Drives a unit card built from the card row prefab for the signed-in guest's archer, and compares
// the client's profile with the one the server keeps. The set-up signs in, settles and builds the
// card; Draw has to run before a tap, and again after the profile changes, because it hands the
// card the level of that moment. Settle is the line between a request sent and its answer applied.
class UnitCardClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignInAsGuest());
        Settle();
        ASSERT_TRUE(user().CheckMyUnits(UnitName::archer));
        card = game::CardScreens::UnitCardRow().Instantiate()->GetComponent<game::UnitCard>();
        ASSERT_NE(card, nullptr);
    }
    void Draw() { card->Init(UnitName::archer, false, user().GetUnitLvl(UnitName::archer), true, false, true, true, false); }
    // The server's own record of the player's archer.
    Json ServerArcher() {
        Json profile = ServerProfile();
        // Without an archer in the list the result is a null Json, so the comparisons on its
        // fields fail.
        for (const Json& u : profile["myUnits"])
            if (u["unit"] == "archer") return u;
        return Json();
    }
    Json ServerProfile() { return ProfileOf(Token()); }
    game::UnitCard* card = nullptr;
};

TEST_F(UnitCardClientTest, AddedCardsAndALevelUpApplyOnlyAfterTheAnswer) {
    const int32_t cards = user().GetUnitCard(UnitName::archer);
    const int32_t coin = user().coin;
    Draw();
    card->AddCard(4);
    EXPECT_EQ(user().GetUnitCard(UnitName::archer), cards) << "nothing changes before the answer";
    Settle();
    EXPECT_EQ(user().GetUnitCard(UnitName::archer), cards + 4);
    EXPECT_EQ(ServerArcher()["card"], cards + 4);

    Draw();
    ASSERT_TRUE(card->CanUpgrade());
    card->UpgraidClick();
    EXPECT_EQ(user().GetUnitLvl(UnitName::archer), 1) << "nothing changes before the answer";
    Settle();
    EXPECT_EQ(user().GetUnitLvl(UnitName::archer), 2);
    // Of the 4 cards added the level-up spends 2, which leaves 2 more than at the start; its price
    // is 5 coins.
    EXPECT_EQ(user().GetUnitCard(UnitName::archer), cards + 2);
    EXPECT_EQ(user().coin, coin - 5);
    Json archer = ServerArcher();
    EXPECT_EQ(archer["lvl"], 2);
    EXPECT_EQ(archer["card"], cards + 2);
    EXPECT_EQ(ServerProfile()["coin"], coin - 5);
}

TEST_F(UnitCardClientTest, ACardAtItsLastLevelSendsNoLevelUp) {
    const auto record = units->NodeUnitData->GetData(UnitName::archer);
    ASSERT_TRUE(record && !record->_levelData.empty());
    game::myUnit* archer = user().GetUnit(UnitName::archer);
    // These edits touch only the client's profile, so the server still holds level 1 at the end.
    // Cards and coins are plentiful, which leaves the last level as the one reason to refuse.
    archer->lvl = record->_levelData.back().CardLvl();
    archer->card = 100000;
    user().coin = 10000000;
    Draw();
    EXPECT_FALSE(card->CanUpgrade());
    // Completed and pending are added so that a request still waiting for its answer is counted
    // too.
    const size_t sent = counter->Completed() + counter->Pending();
    card->UpgraidClick();
    card->Upgraid();
    Settle();
    EXPECT_EQ(counter->Completed() + counter->Pending(), sent);
    EXPECT_EQ(ServerArcher()["lvl"], 1);
}

}  // namespace
}  // namespace standin_test
