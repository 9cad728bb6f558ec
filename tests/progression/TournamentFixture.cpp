/*
 * Builds the scene the tournament tests run in and gives them short ways to set up and read it.
 * SetUp reads a small profile, adds the controllers, installs the screens from their templates and
 * then loads two pages through the remote configuration. Enter writes a run straight into the
 * profile, after which a test opens the list and looks at it through Card, ShownViews and Markers.
 * The order in SetUp matters: the page table must exist before LoadPages fills it, and the screens
 * must be installed before their pointers are read.
 */
#include "progression/TournamentFixture.h"

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicDataCTRL.h"
#include "progression/TournamentClassicPage.h"
#include "progression/TournamentTemplates.h"
#include "progression/WindowTournamentClassic.h"
#include "shell/MainCtrl.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/ItemReward.h"
#include "shop/OpenChest.h"
#include "shop/PrizeTemplates.h"
#include "support/ClaimScreens.h"

namespace tournament_test {

// The prize steps are picked by the number of wins, so a page has one more step than its maxWin:
// four for 3 wins, six for 5 wins. A page added here should keep that relation.
const char* kPages = R"([
    {"index": 1, "arenaLevel": 1, "baseUnitLevel": 3, "maxWin": 3, "maxLose": 2,
     "enter": {"value": 100, "currency": "Gem"},
     "prize": [{"Coin": [100]}, {"Coin": [250], "Gem": [5]}, {"Coin": [400], "Gem": [10]},
               {"Coin": [900], "Gem": [20], "Card": {"Base": "", "rare": [3]}}],
     "difficulty": ["easy", "normal", "hard", "hard"]},
    {"index": 2, "arenaLevel": 4, "maxWin": 5, "maxLose": 3, "enter": {"value": 500, "currency": "Coin"},
     "prize": [{"Coin": [50]}, {"Coin": [100]}, {"Coin": [150]}, {"Coin": [200]}, {"Coin": [250]}, {"Coin": [300]}],
     "difficulty": ["noob", "easy", "easy", "normal", "hard", "hard"],
     "decks": [{"index": 1, "allDeck": [{"index": 1, "unit": "archer"}]}, {"index": 2}]}])";

void TournamentFixture::SetUp() {
    ProfileFixture::SetUp();
    BuildScene(profile_test::kSmallUnitTable);
    // A fixed seed makes the prize rolls the same in each run.
    engine::Random::InitState(5);
    hub->CoreDataUi = game::DSOUi::LoadShipped();
    // The 1500 cups set below lie between 1000 and 2000, which is arena 3: page 1 is open and page
    // 2 locked.
    hub->ArenaData->SetData(game::JsonNode(profile_test::Parse(
        R"({"arenaSteps": [{"index": 1, "needCup": 0}, {"index": 2, "needCup": 400}, {"index": 3, "needCup": 1000},
                           {"index": 4, "needCup": 2000}]})")));
    ASSERT_TRUE(Read(R"({"level": 1, "myHero": [{"hero": "Trainer", "lvl": 1}],
        "myUnits": [{"unit": "archer"}, {"unit": "coldMage"}, {"unit": "fireMage"}, {"unit": "lightningMage"},
                    {"unit": "poisoner"}, {"unit": "engineer"}]})"));
    // Lets the requests started by the profile go out before they are cleared. In the other order
    // they would turn up in a test's own counts.
    Pump();
    http->Clear();               // what reading the profile sent
    user().Arena.MaxCup = 1500;  // arena 3

    pages = scene->CreateObject("TournamentClassicData")->AddComponent<game::TournamentClassicDataCTRL>();
    chests = scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
    test::AddChestOpening(*scene, *ui);
    summary = test::AddPrizeSummary(*scene, *ui);
    ui->mainCtrl = scene->CreateObject("MainCtrl")->AddComponent<game::MainCtrl>();
    ui->safeArea = scene->CreateObject("SafeArea");

    engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasTournament");
    // Install fills the two references that are read right after it.
    game::TournamentTemplates::Install(*ui, &canvas->rectTransform()->transform());
    list = ui->TournamentController.get();
    window = ui->WindowTournamentClassic.get();
    LoadPages(kPages);
}

void TournamentFixture::LoadPages(const std::string& pagesJson) {
    // The configuration is built whole on each call, so the level table is supplied again beside
    // the pages.
    engine::Json config = profile_test::Parse(R"({"UserLevelsXp": [100, 200, 400, 700, 1100]})");
    config.Set("TournamentClassic", profile_test::Parse(pagesJson));
    remote->SetConfig(std::move(config));
    // Init reads the configuration, so it has to follow SetConfig.
    pages->Init();
}

// Goes past the purchase: no request is sent and no fee is taken, and even a page the player's
// arena does not open can be given a run.
void TournamentFixture::Enter(int32_t index, int32_t wins, int32_t losses) {
    engine::Json record = engine::Json::MakeObject();
    record.Set("index", index);
    record.Set("win", wins);
    record.Set("loss", losses);
    user().AddTournamentUser(game::JsonNode(record));
}

// Positions count from 0 and page indices from 1, so Card(0) is page 1.
game::TournamentClassicPage* TournamentFixture::Card(int p) const {
    engine::Transform& container = list->parentPages->transform();
    if (p >= container.childCount()) return nullptr;
    return container.GetChild(p)->gameObject()->GetComponent<game::TournamentClassicPage>();
}

// A null container gives an empty list. Each view is judged by its own switch, so a row under a
// closed parent can still be read.
std::vector<game::ItemReward*> TournamentFixture::ShownViews(engine::GameObject* container) {
    std::vector<game::ItemReward*> shown;
    for (int i = 0; container && i < container->transform().childCount(); ++i) {
        engine::GameObject* child = container->transform().GetChild(i)->gameObject();
        if (auto* view = child->GetComponent<game::ItemReward>(); view && child->activeSelf()) shown.push_back(view);
    }
    return shown;
}

int TournamentFixture::Markers(engine::GameObject* container, int* filled) {
    int count = 0, marked = 0;
    for (int i = 0; container && i < container->transform().childCount(); ++i) {
        engine::GameObject* marker = container->transform().GetChild(i)->gameObject();
        // Markers that are switched off but still attached must not count, or a rebuilt row would
        // look too long.
        if (!marker->activeSelf()) continue;
        ++count;
        // The filled mark is a marker's first child. A marker without children counts as unfilled.
        if (marker->transform().childCount() > 0 && marker->transform().GetChild(0)->gameObject()->activeSelf())
            ++marked;
    }
    if (filled) *filled = marked;
    return count;
}

}  // namespace tournament_test
