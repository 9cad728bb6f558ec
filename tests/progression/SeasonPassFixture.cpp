/*
 * Builds the season pass scene on top of the road claim scene and gives the tests short ways to
 * set a record and find what the screen shows. SetUp reads the profile first, then gives the pass
 * controller its definition, and then installs the screen. Record goes through the road's
 * SetBattlePass, so tests change the record by the same path as a server answer. Row and Cell
 * search the rows the screen holds at that moment, so they find nothing until it has built them.
 */
#include "progression/SeasonPassFixture.h"

#include "backend/SeasionProfile.h"
#include "backend/profile.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/BattelePassUser.h"
#include "progression/RoadTrophy.h"
#include "progression/SeasonDayUI.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonPassTemplates.h"
#include "progression/SeasonStepUI.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"

namespace season_test {

// Six steps over three days (3, 2 and 1), needing 30 to 80 points in tens, so a point value
// identifies its step. The times lie 2592000 seconds, or 30 days, apart, and tests measure from
// kStart and kEnd, so these must agree with them.
const char* kSeason = R"({
    "name": "فصل آزمون", "index": 7, "openStepGem": 30,
    "startTimeUnix": 1714867200, "endTimeUnix": 1717459200,
    "days": [
        [{"index": 9, "point": 30, "prize": {"Free": {"type": "coin", "count": [100]},
                                            "Premium": {"type": "gem", "count": [5]}},
          "x2prize": {"type": "gem", "count": [10]}},
         {"point": 40, "prize": {"Free": {"type": "Chest", "count": [1], "data": "Wood"},
                                 "Premium": {"type": "Crystal", "count": [2]}},
          "x2prize": {"type": "Crystal", "count": [4]}},
         {"point": 50, "specialTitle": "کریستال ویژه",
          "prize": {"Free": {"type": "coin", "count": [150]},
                    "Premium": {"type": "Crystal", "count": [6], "special": true}},
          "x2prize": {"type": "Crystal", "count": [12]}}],
        [{"point": 60, "prize": {"Free": {"type": "coin", "count": [200]}, "Premium": {"type": "gem", "count": [8]}}},
         {"point": 70, "prize": {"Free": {"type": "coin", "count": [250]}, "Premium": {"type": "gem", "count": [9]}}}],
        [{"point": 80, "prize": {"Free": {"type": "coin", "count": [300]}, "Premium": {"type": "gem", "count": [12]}}}]]})";

void SeasonPassFixture::SetUp() {
    RoadClaimFixture::SetUp();
    hub->CoreDataUi = game::DSOUi::LoadShipped();
    hub->ChestData->SetData(game::JsonNode(profile_test::Parse(
        R"([{"chestType": "Wood", "prize": {"Coin": [40], "Gem": [2]}}])")));
    ASSERT_TRUE(Read(R"({"level": 1, "coin": 100, "gem": 100, "crystal": 5,
        "myUnits": [{"unit": "archer"}, {"unit": "coldMage"}]})"));
    // Requests still waiting after the profile read are worked off and then forgotten, so a test
    // starts with an empty request list.
    Pump();
    http->Clear();
    opening = scene->CreateObject("AnimOpenChest")->AddComponent<game::AnimOpenChestController>();
    ui->AnimOpenChestController = opening;
    pass = scene->CreateObject("SeasonPassDataCTRL")->AddComponent<game::SeasonPassDataCTRL>();
    pass->SetMeta(game::JsonNode(profile_test::Parse(kSeason)));
    engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasSeasonPass");
    game::SeasonPassTemplates::Install(*ui, &canvas->rectTransform()->transform());
    // Install is what fills these two members of ui, so they can be read only after it.
    screen = ui->SeasonPassCTRL.get();
    tile = ui->PreviewSeasonPassController.get();
    // Noon of season day 0: the season runs, but no step's day has come yet.
    SetNow(kStart + 12 * 3600);
}

// The reference stays good over later calls, which overwrite the same object.
game::BattelePassUser& SeasonPassFixture::Record(const std::string& json) {
    road->SetBattlePass(game::JsonNode(profile_test::Parse(json)));
    return *user().BattelePass();
}

// Gives null when the screen has no row for the step; empty slots and rows without data are passed
// over.
game::SeasonStepUI* SeasonPassFixture::Row(int step) const {
    for (const auto& day : screen->SeasonDayUIList)
        for (const auto& row : day->stepUIList)
            if (row && row->data && row->data->Index == step) return row.get();
    return nullptr;
}

game::SeasonPrizeUI* SeasonPassFixture::Cell(int step, bool premium) const {
    game::SeasonStepUI* row = Row(step);
    return row ? (premium ? row->parentpremium.get() : row->parentfree.get()) : nullptr;
}

// A hidden toast keeps its last text, so the text counts only while the toast is active.
bool SeasonPassFixture::ToastShows(const std::string& text) const {
    return toast->gameObject()->activeSelf() && toast->txtDescription && toast->txtDescription->text() == text;
}

}  // namespace season_test
