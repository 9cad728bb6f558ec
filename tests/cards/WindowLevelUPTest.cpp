// The player level-up notice in the menu scene: its texts, the safe area it hides and gives back,
// and the card detail popup it re-opens on its card (only when the popup has shown one).
#include <gtest/gtest.h>

#include <string>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/UnitCard.h"
#include "cards/WindowLevelUP.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"

namespace {

using namespace game;

class WindowLevelUPTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        ASSERT_TRUE(Read(R"({"level":1,"xp":0,"coin":100,"myUnits":[{"unit":"archer","lvl":1,"card":5}]})"));
        Pump();
        ASSERT_TRUE(levelUp && details);
    }
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
    bool SafeAreaShown() const { return Shown(ui->safeArea.get()); }
};

TEST_F(WindowLevelUPTest, ShowsThePlainLevelAndTheShortCoinPrize) {
    struct Case {
        int lvl, coin;
        const char* level;
        const char* prize;
    };
    const Case cases[] = {{3, 999, "3", "999"},
                          {12, 1500, "12", "1<size=70%> K"},
                          {1000, 2500000, "1000", "2<size=70%> M"}};
    for (const Case& c : cases) {
        levelUp->Init(c.lvl, c.coin);
        EXPECT_EQ(levelUp->txtLvl->text(), c.level);
        EXPECT_EQ(levelUp->txtPrize->text(), c.prize);
    }
    EXPECT_TRUE(levelUp->IsOpen());
    EXPECT_FALSE(SafeAreaShown());
    levelUp->Init();  // the page's own opening
    EXPECT_EQ(levelUp->txtLvl->text(), "1");
    EXPECT_EQ(levelUp->txtPrize->text(), "100");
}

TEST_F(WindowLevelUPTest, ClosingReopensTheDetailPopupOnTheUpgradedCard) {
    details->Init(*units->NodeUnitData->GetData(UnitName::archer), false, 1, false);
    Pump();
    user().GetUnit(UnitName::archer)->lvl = 2;  // the level-up the server confirmed
    levelUp->Init(3, 200);
    Pump();
    levelUp->Close();
    Pump();
    EXPECT_FALSE(Shown(levelUp->gameObject()));
    EXPECT_TRUE(SafeAreaShown());
    ASSERT_TRUE(Shown(details->gameObject()));
    EXPECT_EQ(details->myUnitData._unit, UnitName::archer);
    EXPECT_EQ(details->_UnitCard->CardLvl, 2);
}

TEST_F(WindowLevelUPTest, ClosingReopensNothingWhenThePopupNeverShowedACard) {
    // A level-up from the collection's overlay before the popup was ever opened.
    ASSERT_EQ(details->myUnitData._unit, UnitName::None);
    levelUp->Init(3, 200);
    Pump();
    levelUp->Close();
    Pump();
    EXPECT_FALSE(Shown(details->gameObject()));
    EXPECT_TRUE(SafeAreaShown());
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

}  // namespace
