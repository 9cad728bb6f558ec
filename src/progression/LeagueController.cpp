/*
 * Works out which league prize can be claimed next and carries a claim to the server and back.
 * TakedPrize records the pair in the season ledger first, then rolls and sends the prizes; Answer
 * keeps the record or has Withdraw undo it. After either change to the ledger
 * SetCurrentStepCanTake runs, so the claimable pair follows the ledger. A Claim object carries
 * what the answer needs between the two halves.
 */
#include "progression/LeagueController.h"

#include <string>

#include "backend/SeasionProfile.h"
#include "data/DataController.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "progression/NodeSDLeagueData.h"
#include "progression/PrizeClaim.h"
#include "progression/RoadTrophy.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"

namespace game {

struct LeagueController::Claim {
    int32_t league = 0;
    int32_t step = 0;
    bool recorded = false;  // this claim made the record, so a refusal withdraws it
    ChestType chestType = ChestType::None;
    std::vector<Prize> rolled;
    std::function<void(bool)> callback;
};

void LeagueController::Init() {
    if (!leagueData && DataController::instance) leagueData = DataController::instance->LeagueData;
    SetCurrentStepCanTake();
}

const LeagueData* LeagueController::Table() const { return leagueData ? leagueData->Data.get() : nullptr; }

SeasionProfile* LeagueController::Seasion() {
    RoadTrophy* road = UiCtrl::ins ? UiCtrl::ins->roadTrophy.get() : nullptr;
    return road ? road->Seasion.get() : nullptr;
}

bool LeagueController::IsTaked(int32_t league, int32_t step) const {
    const SeasionProfile* season = Seasion();
    return season && season->IsTaked(league, step);
}

bool LeagueController::IsReached(int32_t league, int32_t step) const {
    const SeasionProfile* season = Seasion();
    // Without a record the player counts as league 0, step 0, so leagues numbered from 1 are not
    // reached. A player placed at league 2, step 5 has reached step 3 of league 1 and step 5 of
    // league 2, but not step 6.
    const int32_t placed = season ? season->League : 0;
    return league < placed || (league == placed && (season ? season->Step : 0) >= step);
}

void LeagueController::SetCurrentStepCanTake() {
    const LeagueData* table = Table();
    if (!table) return;
    // Whether the player has got that far is not looked at here: the pair may lie ahead of the
    // player, and LeagueStep tests IsReached as well. With no entry prize in league 1, step 1
    // claimed and step 2 prized, the pair becomes (1, 2).
    for (const NodeLeagueData& league : table->NodeLeagueData) {
        if (!league.EnterPrizeCollection.empty() && !IsTaked(league.Index, 0)) {
            _currentIndex = league.Index;
            _currentStep = 0;
            return;
        }
        for (const NodeLeagueStep& step : table->NodeLeagueStep)
            if (step.League == league.Index && !step.PrizeCollection.empty() && !IsTaked(step.League, step.Index)) {
                _currentIndex = step.League;
                _currentStep = step.Index;
                return;
            }
    }
}

void LeagueController::TakedPrize(int32_t index, int32_t step, const std::vector<Prize>& prizeCollection,
                                  std::function<void(bool)> callback) {
    auto claim = std::make_shared<Claim>();
    claim->league = index;
    claim->step = step;
    claim->callback = std::move(callback);
    if (SeasionProfile* season = Seasion()) {
        if (!season->takedPrize) season->takedPrize = std::make_shared<TakedPrizeController>();
        // Must be read before Take adds the pair; afterwards a pair held from an earlier claim
        // could not be told from this one, and a refusal would remove it.
        claim->recorded = !season->takedPrize->IsTaked(index, step);
        season->takedPrize->Take(index, step);
    }
    SetCurrentStepCanTake();
    claim->chestType = PrizeClaim::ChestTypeOf(prizeCollection);
    std::optional<std::vector<Prize>> rolled = ChestCTRL::CalcPrize(prizeCollection, claim->chestType);
    if (!rolled) {
        engine::Log::Error("takePrizeLeague: the prizes of league " + std::to_string(index) + " step " +
                           std::to_string(step) + " cannot be rolled; not sent");
        Withdraw(*claim);
        if (claim->callback) claim->callback(false);
        return;
    }
    // The rolled lines stay in the claim so that the summary shows the same prizes that were sent.
    claim->rolled = std::move(*rolled);
    PrizeClaim::Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("index", index);
    body.Set("step", step);
    body.Set("prizes", PrizeClaim::ToJson(claim->rolled));
    // The answer can come after this object is destroyed; the Ref then gives null and the answer
    // is dropped.
    engine::Ref<LeagueController> self(this);
    PrizeClaim::Send("takePrizeLeague", std::move(body), [self, claim](const engine::HttpResponse& response) {
        if (LeagueController* controller = self.get()) controller->Answer(*claim, response);
    });
}

void LeagueController::Answer(const Claim& claim, const engine::HttpResponse& response) {
    PrizeClaim::Loading(false);
    if (response.status != 200) {
        Withdraw(claim);
        PrizeClaim::ShowNetworkProblem();
        if (claim.callback) claim.callback(false);
        return;
    }
    // The server already holds this claim, so the local record is right and stays.
    if (response.body == "isTaked") {
        PrizeClaim::ShowTakedToast();
        return;
    }
    if (response.body == "notRegister") {
        engine::Log::Debug("شما در لیگ ثبت نام نکردید");
        Withdraw(claim);
        PrizeClaim::ShowNetworkProblem();
        return;
    }
    engine::Log::Debug("takePrizeLeague: " + response.body);
    if (OpenChest* summary = UiCtrl::ins ? UiCtrl::ins->OpeningChest.get() : nullptr)
        summary->Init(false, claim.chestType, claim.rolled);
    else
        engine::Log::Error("takePrizeLeague: no prize summary in the scene; the prizes are not shown");
    if (claim.callback) claim.callback(true);
}

void LeagueController::Withdraw(const Claim& claim) {
    SeasionProfile* season = Seasion();
    // A pair that was in the ledger before this claim stays there, and the claimable pair is left
    // alone.
    if (!claim.recorded || !season || !season->takedPrize) return;
    season->takedPrize->Withdraw(claim.league, claim.step);
    SetCurrentStepCanTake();
}

}  // namespace game
