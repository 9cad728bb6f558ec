// The client's season pass against the stand-in over real HTTP: a free step claimed is granted
// once, a step opened for gems costs its price and moves the record on, and a claim out of order
// or with prizes the step cannot give is refused and grants nothing.
#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/RemoteConfig.h"
#include "backend/SeasionProfile.h"
#include "backend/profile.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/BattelePassUser.h"
#include "progression/PreviewSeasonPassController.h"
#include "progression/RoadTrophy.h"
#include "progression/SeasonDayUI.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonPassTemplates.h"
#include "progression/SeasonPrizeUI.h"
#include "progression/SeasonStepUI.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "shop/PrizeTemplates.h"
#include "support/ClaimScreens.h"

namespace standin_test {
namespace {

// Runs the season pass screen from sign-in to claim and checks the client's pass record against
// the server's profile. SetUp has to go in order: sign-in, configuration and season record, then
// the pass data, then the screen built on it. Claims go through the screen's request, and the
// prize is taken in its callback, after the server has agreed. Two tests act on the screen's own
// rows and cells instead, as a player would.
class SeasonPassClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        game::UiCtrl* ui = game::UiCtrl::ins;
        scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
        test::AddChestOpening(*scene, *ui);
        summary = test::AddPrizeSummary(*scene, *ui);
        toast = test::AddToast(*scene, *ui);
        // Created before the sign-in but initialised after it, when the season record has been
        // read.
        pass = scene->CreateObject("SeasonPassDataCTRL")->AddComponent<game::SeasonPassDataCTRL>();

        ASSERT_NO_FATAL_FAILURE(SignInAsGuest());
        Settle();
        hub->CoreDataUi = game::DSOUi::LoadShipped();
        // The chest contents come from the remote configuration, which is why this follows the
        // sign-in and its Settle.
        hub->ChestData->SetData(remote->FindConfigJson("chestDataV3"));
        engine::HttpResponse profile = Run("getUserProfile");
        auto doc = engine::Json::Parse(profile.body);
        ASSERT_TRUE(doc.has_value());
        ui->roadTrophy->Seasion = std::make_shared<game::SeasionProfile>();
        // The record is filled from the raw profile answer, before the pass data is initialised.
        ui->roadTrophy->Seasion->InitWithJson(game::JsonNode(*doc)["seasion"]);
        pass->Init();
        engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasSeasonPass");
        // Install has to run before the next line, which reads the screen it puts into UiCtrl.
        game::SeasonPassTemplates::Install(*ui, &canvas->rectTransform()->transform());
        screen = ui->SeasonPassCTRL.get();
        ui->PreviewSeasonPassController->Init();  // as the main menu does
        screen->Init();
        Settle();
    }
    game::BattelePassUser& Record() { return *user().BattelePass(); }
    // Dereferences the lookup unchecked, so the step number must exist in the pass.
    const game::SeasonStepUIData& Step(int n) { return *pass->Data().GetStep(n); }
    // Claims and steps until the answer is handled; whether the claim's callback ran.
    bool Claim(int step, bool isFree, const game::Prize& prize) {
        // Clears what an earlier claim may have left open. The result is false both for a repeated
        // and for a refused claim, and callers tell them apart by the toast or the network
        // message.
        game::MsgCTRL::ins->bg->SetActive(false);
        toast->gameObject()->SetActive(false);
        bool granted = false;
        // The callback marks the prize as taken on the right track, so a claim that is not granted
        // never reaches TakePrize. It writes to a local by reference, which is safe only because
        // Settle runs before the return.
        screen->RequestTakedPrize(step, isFree, prize, [&, step, isFree] {
            granted = true;
            screen->TakePrize(step, isFree ? game::SeasonPassPrizeType::Free : game::SeasonPassPrizeType::Premium);
        });
        Settle();
        return granted;
    }
    bool NetworkMessageShown() {
        game::MsgCTRL* msg = game::MsgCTRL::ins;
        return msg->bg->activeSelf() && msg->title->text() == "msg_Title_NetworkProblem";
    }

    game::OpenChest* summary = nullptr;
    game::MsgInfoController* toast = nullptr;
    game::SeasonPassDataCTRL* pass = nullptr;
    game::SeasonPassCTRL* screen = nullptr;
};

TEST_F(SeasonPassClientTest, AFreeStepIsGrantedOnceAndAStepCanBeOpenedForGems) {
    ASSERT_TRUE(pass->IsStarted());
    // Later checks count from here: opening one step for gems must move the record from 1 to 2.
    ASSERT_EQ(Record().currentStep, 1);
    const int64_t coins = ProfileOf(Token())["coin"].get<int64_t>();
    EXPECT_TRUE(Claim(1, true, Step(1).freePrize.prize));
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + Step(1).freePrize.prize.Count());
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    // Same step and prize again: the callback stays silent and the coins keep the first grant's
    // value.
    EXPECT_FALSE(Claim(1, true, Step(1).freePrize.prize));
    EXPECT_TRUE(toast->gameObject()->activeSelf()) << "the repeated claim is answered \"exists\"";
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + Step(1).freePrize.prize.Count());

    // The address is kept to check below that the purchase updates this record in place; code
    // holding a pointer to it would otherwise read a stale one.
    game::BattelePassUser* held = &Record();
    const int64_t gems = ProfileOf(Token())["gem"].get<int64_t>();
    top->SetGem(static_cast<int32_t>(gems));
    game::SeasonStepUI* row = nullptr;
    // Rows are grouped by day, so the search goes through the days and matches the step's Index. A
    // row may have no data, hence the null check first.
    for (const auto& day : screen->SeasonDayUIList)
        for (const auto& r : day->stepUIList)
            if (r->data && r->data->Index == 1) row = r.get();
    ASSERT_NE(row, nullptr);
    row->GoToNextStep();
    Settle();
    // The server and the client must both end lower by the same configured price.
    EXPECT_EQ(ProfileOf(Token())["gem"], gems - pass->Data().openStepGem);
    EXPECT_EQ(user().gem, gems - pass->Data().openStepGem);
    EXPECT_EQ(&Record(), held);
    EXPECT_EQ(held->currentStep, 2);
    // Opening a step is not a claim: the record moves to step 2 while the free list still holds
    // step 1 alone.
    EXPECT_EQ(*held->userTakenFree, (std::vector<int32_t>{1}));
}

TEST_F(SeasonPassClientTest, ACellsClaimButtonClaimsItsStepAndTheRebuiltCellShowsItClaimed) {
    game::SeasonPrizeUI* cell = nullptr;
    // Finds the free track's cell of step 1, inside the row for that step.
    for (const auto& day : screen->SeasonDayUIList)
        for (const auto& r : day->stepUIList)
            if (r->data && r->data->Index == 1) cell = r->parentfree.get();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->btnSelf && cell->btnSelf->gameObject()->activeSelf()) << "step 1 is the free track's turn";
    // The summary is given an item template before the press, which starts the client's own claim
    // path instead of the fixture's Claim.
    summary->itemPrize = game::PrizeTemplates::ItemPrize();
    const int64_t coins = ProfileOf(Token())["coin"].get<int64_t>();
    cell->btnSelf->Press();
    Settle();
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + Step(1).freePrize.prize.Count());
    EXPECT_EQ(*Record().userTakenFree, (std::vector<int32_t>{1}));
    // The pointer found before the press is read again, so the cell has to be refreshed in place
    // and not replaced by a new object.
    EXPECT_FALSE(cell->btnSelf->gameObject()->activeSelf());
    // One image serves for both locked and claimed, so being enabled proves little until its
    // sprite is compared as well.
    EXPECT_TRUE(cell->imgLockOrChecked->enabled());
    EXPECT_EQ(cell->imgLockOrChecked->sprite(), cell->sprChecked);
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

TEST_F(SeasonPassClientTest, AClaimOutOfOrderOrAskingForMoreThanTheStepGivesIsRefused) {
    const int64_t gems = ProfileOf(Token())["gem"].get<int64_t>();
    // Step 2 is not reached and premium step 1 is not claimed.
    EXPECT_FALSE(Claim(2, false, Step(2).premiumPrize.prize));
    EXPECT_TRUE(NetworkMessageShown());
    // Premium step 1 gives 5 gems; 50 are asked for.
    EXPECT_FALSE(Claim(1, false, game::Prize(0, game::PrizeType::gem, 50)));
    // Claim hid the message first, so this one was raised by the second refusal and not left from
    // the first.
    EXPECT_TRUE(NetworkMessageShown());
    EXPECT_EQ(ProfileOf(Token())["gem"], gems) << "nothing granted";
    // Neither refused claim may leave a step in the client's premium list.
    EXPECT_TRUE(Record().userTakenPremium->empty());
    EXPECT_TRUE(Claim(1, false, Step(1).premiumPrize.prize)) << "the step is still claimable";
    // Measured from the gems before both refusals, so the three claims together may add one step's
    // prize and no more.
    EXPECT_EQ(ProfileOf(Token())["gem"], gems + Step(1).premiumPrize.prize.Count());
}

}  // namespace
}  // namespace standin_test
