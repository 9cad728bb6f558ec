// The description popup of a unit or a hero, opened through the hub: the texts of the description
// asset, the placeholder for one without, and the information panel's place among its siblings.
#include <gtest/gtest.h>

#include <string>

#include "backend/ProfileTestSupport.h"
#include "battle/actors/HeroDataCTRL.h"
#include "battle/actors/HeroType.h"
#include "cards/DescriptionCTRL.h"
#include "cards/DetailSwordPopup.h"
#include "cards/UpgradeController.h"
#include "cards/UpgradeScreens.h"
#include "data/DataController.h"
#include "data/NodeDescriptionUnitData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"

namespace {

using namespace game;

// Opens the description popup through the hub and reads the name and text it shows, then closes it
// again. The fixture replaces the description asset with one unit and one hero, so other units and
// heroes must fall back to the placeholder. The last test needs no profile: it checks in a bare
// scene that the sword panel moves to the front when opened and returns to its sibling place when
// closed.
class DescriptionCTRLTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        // Taken by reference, as the popup must find these entries in the hub's own asset and not
        // in a copy.
        auto& table = *hub->nodeDescriptionUnitData;
        table.data.clear();
        DescriptionUnitData archer;
        archer._unit = UnitName::archer;
        archer._description = "کماندار از دور می‌زند.";
        table.data.push_back(archer);
        table.heroData = {DescriptionHeroData(HeroType::Arash, "آرش تیر می‌اندازد.")};
        popup = ui->descriptionCTRL.get();
        ASSERT_TRUE(popup);
    }
    DescriptionCTRL* popup = nullptr;
};

TEST_F(DescriptionCTRLTest, ShowsTheEntryOrThePlaceholderForUnitsAndHeroes) {
    ui->GoDescription(UnitName::archer);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // Last among its siblings, which draws the popup above the others.
    EXPECT_EQ(popup->transform().GetSiblingIndex(), popup->transform().parent()->childCount() - 1);
    EXPECT_EQ(popup->txtNameUnit->text(), "NameUnitarcher");
    EXPECT_EQ(popup->txtDescription->text(), "کماندار از دور می‌زند.");

    // The popup is still open from archer, so this also shows that the older text is replaced.
    ui->GoDescription(UnitName::fireMage);
    EXPECT_EQ(popup->txtNameUnit->text(), "NameUnitfireMage");
    EXPECT_EQ(popup->txtDescription->text(), NodeDescriptionUnitData::kComingSoon);

    ui->GoDescription(HeroType::Arash);
    EXPECT_EQ(popup->txtNameUnit->text(), HeroDataCTRL::GetHeroName(HeroType::Arash));
    EXPECT_EQ(popup->txtDescription->text(), "آرش تیر می‌اندازد.");
    ui->GoDescription(HeroType::Hadi);
    EXPECT_EQ(popup->txtDescription->text(), NodeDescriptionUnitData::kComingSoon);

    popup->Close();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// The order of creation matters here: the panel is added second, giving it index 1, and the
// sibling after it leaves it room to move to 2.
TEST(DetailSwordPopupTest, ComesInFrontAndGoesBackToItsPlace) {
    engine::Scene scene;
    engine::GameObject* parent = scene.CreateObject("Parent");
    scene.CreateObject("Before", &parent->transform());
    engine::GameObject* panel = scene.CreateObject("Panel", &parent->transform());
    auto* sword = panel->AddComponent<DetailSwordPopup>();
    scene.CreateObject("After", &parent->transform());
    panel->SetActive(false);
    // Read before Init, so the place to return to is already known when the panel is first opened.
    EXPECT_EQ(sword->defaultIndex, 1);
    sword->Init();
    EXPECT_TRUE(panel->activeSelf());
    // Index 2 is the last of the three children.
    EXPECT_EQ(panel->transform().GetSiblingIndex(), 2);
    sword->DeActive();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->transform().GetSiblingIndex(), 1);
}

}  // namespace
