/*
 * Claims the trophy road's rewards optimistically: a step enters the player's ledger before the
 * request goes out, and is taken back if the roll or the call fails. The cursors hold no history
 * of their own; they are worked out from the ledger, so each change to it is followed by the
 * matching SetCurrentStep call. A claim runs from TakedPrize or TakedArenaLeaguePrize through the
 * roll to Send, and the reply ends in Answer, which keeps the record or calls Withdraw. The arena
 * queries read the best cups against the road's table and change nothing.
 */
#include "progression/ArenaController.h"

#include <string>

#include "backend/ArenaProfile.h"
#include "backend/profile.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "progression/ArenaData.h"
#include "progression/NodeArenaData.h"
#include "progression/PrizeClaim.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"

namespace game {

// Carries a claim across the asynchronous call. The cursors have already moved on when the reply
// arrives, so the step to withdraw must come from here.
struct ArenaController::Claim {
    bool isLeague = false;
    int32_t index = 0;  // the arena (reward steps only)
    int32_t step = 0;
    bool recorded = false;  // this claim made the record, so a failure withdraws it
    ChestType chestType = ChestType::None;
    // The roll's result, kept so that the lines sent to the server are the same ones the summary
    // gets.
    std::vector<Prize> rolled;
    std::function<void(bool)> res;
};

namespace {

int32_t MaxCup(const ArenaProfile* arena) { return arena ? arena->MaxCup : 0; }

// Closing the summary of a road prize leaves the trophy road page in front without the menu frame.
void HideSafeArea() {
    engine::GameObject* frame = UiCtrl::ins ? UiCtrl::ins->safeArea.get() : nullptr;
    if (frame && frame->activeSelf()) frame->SetActive(false);
}

}  // namespace

// A road assigned earlier is kept. The cursors come last because the reward cursor walks that
// road.
void ArenaController::Init() {
    if (!arenaData && DataController::instance) arenaData = DataController::instance->ArenaData;
    SetCurrentStepCanTake();
    SetCurrentStepCanTakeLeague();
}

const ArenaData* ArenaController::Road() const { return arenaData ? arenaData->Data.get() : nullptr; }

ArenaProfile* ArenaController::Arena() {
    return Authorization::Instance ? &Authorization::Instance->user.Arena : nullptr;
}

// ---- Where the player stands ----------------------------------------------------------------------

int32_t ArenaController::ArenaMax() const {
    const int32_t maxCup = MaxCup(Arena());
    const ArenaData* road = Road();
    // Also guards the back() call below, which needs at least one arena.
    if (!road || road->ArenaStepCollection.empty()) return 1;
    const auto& arenas = road->ArenaStepCollection;
    // Relies on NeedCup rising along the table. With thresholds 0, 100 and 300 and 150 cups, the
    // third arena is the first above, so the second one's Index is returned; exactly 300 cups
    // passes every threshold and gives the last.
    for (size_t i = 0; i < arenas.size(); ++i)
        if (arenas[i].NeedCup > maxCup) return i == 0 ? arenas[i].Index : arenas[i - 1].Index;
    return maxCup == 0 ? 1 : arenas.back().Index;
}

bool ArenaController::IsUnlockFeature(UnlockFeature _Unlock) const {
    const ArenaData* road = Road();
    if (!road) return false;
    // The first arena listing the feature decides the answer; later ones are not looked at.
    for (const ArenaStepData& arena : road->ArenaStepCollection)
        if (arena.Unlock.HasFeature(_Unlock)) return ArenaMax() >= arena.Index;
    return false;
}

int32_t ArenaController::GetArenaUnlockFeature(UnlockFeature _Unlock) const {
    const ArenaData* road = Road();
    if (!road) return 1;
    for (const ArenaStepData& arena : road->ArenaStepCollection)
        if (arena.Unlock.HasFeature(_Unlock)) return arena.Index;
    return 1;
}

// ---- Claim cursor ---------------------------------------------------------------------------------

void ArenaController::SetCurrentStepCanTake() {
    const ArenaProfile* record = Arena();
    // Needs no road, so a fresh player gets a cursor even before the table is set.
    if (!record || record->takedPrize.ValueCollection.GetCount() == 0) {
        _currentIndex = 1;
        _currentStep = 1;
        return;
    }
    const ArenaData* road = Road();
    if (!road) return;
    // Looks for the first gap, not the step after the latest claim: with (1, 1) and (1, 3) taken,
    // the cursor is (1, 2).
    for (const ArenaStepData& arena : road->ArenaStepCollection)
        for (const NodeArenaStep& step : arena.Step)
            if (!record->IsTaked(arena.Index, step.Index)) {
                _currentIndex = arena.Index;
                _currentStep = step.Index;
                return;
            }
}

void ArenaController::SetCurrentStepCanTakeLeague() {
    const ArenaProfile* record = Arena();
    // Claimed steps 1, 2 give 3; withdrawing step 2 brings the cursor back to 2. The empty test
    // must precede back().
    _currentLeagueStep = record && !record->takedPrizeLeague.empty() ? record->takedPrizeLeague.back() + 1 : 1;
}

// ---- Claims -----------------------------------------------------------------------------------------

void ArenaController::TakedPrize(int32_t _index, int32_t _step, const std::vector<Prize>& _prizeCollection,
                                 std::function<void(bool)> _res) {
    auto claim = std::make_shared<Claim>();
    claim->index = _index;
    claim->step = _step;
    claim->res = std::move(_res);
    if (ArenaProfile* record = Arena()) {
        // Read before the record is made, since afterwards it would be taken in every case. A step
        // that was already in the ledger gives false, and a failure then leaves that older entry
        // alone.
        claim->recorded = !record->IsTaked(_index, _step);
        record->TakeArenaPrize(_index, _step);
    }
    SetCurrentStepCanTake();
    PrizeClaim::Loading(true);
    claim->chestType = PrizeClaim::ChestTypeOf(_prizeCollection);
    std::optional<std::vector<Prize>> rolled = ChestCTRL::CalcPrize(_prizeCollection, claim->chestType);
    if (!rolled) {
        PrizeClaim::Loading(false);
        engine::Log::Error("takePrizeArena: the prizes of arena " + std::to_string(_index) + " step " +
                           std::to_string(_step) + " cannot be rolled; not sent");
        // Comes before the callback, so the caller sees the restored ledger and cursor.
        Withdraw(*claim);
        if (claim->res) claim->res(false);
        return;
    }
    claim->rolled = std::move(*rolled);
    Send(std::move(claim));
}

void ArenaController::TakedArenaLeaguePrize(int32_t _step, const std::vector<Prize>& _prizeCollection,
                                            std::function<void(bool)> _res) {
    auto claim = std::make_shared<Claim>();
    claim->isLeague = true;
    claim->step = _step;
    claim->res = std::move(_res);
    if (ArenaProfile* record = Arena()) {
        record->TakeLeaguePrize(_step);
        claim->recorded = true;
    }
    SetCurrentStepCanTakeLeague();
    claim->chestType = PrizeClaim::ChestTypeOf(_prizeCollection);
    std::optional<std::vector<Prize>> rolled = ChestCTRL::CalcPrize(_prizeCollection, claim->chestType);
    // The loading display is not up yet on this path, unlike in TakedPrize, so there is none to
    // take down.
    if (!rolled) {
        engine::Log::Error("takePrizeArena: the prizes of league step " + std::to_string(_step) +
                           " cannot be rolled; not sent");
        Withdraw(*claim);
        if (claim->res) claim->res(false);
        return;
    }
    claim->rolled = std::move(*rolled);
    PrizeClaim::Loading(true);
    Send(std::move(claim));
}

// A road claim sends index, step and prizes; a league claim leaves out index and adds isLeague.
void ArenaController::Send(std::shared_ptr<Claim> claim) {
    engine::Json body = engine::Json::MakeObject();
    if (!claim->isLeague) body.Set("index", claim->index);
    body.Set("step", claim->step);
    body.Set("prizes", PrizeClaim::ToJson(claim->rolled));
    if (claim->isLeague) body.Set("isLeague", true);
    // The reply may outlive this controller; the reference is tested in the callback, and without
    // a controller the reply is dropped and the claim's callback is not run.
    engine::Ref<ArenaController> self(this);
    PrizeClaim::Send("takePrizeArena", std::move(body), [self, claim](const engine::HttpResponse& response) {
        if (ArenaController* controller = self.get()) controller->Answer(*claim, response);
    });
}

void ArenaController::Answer(const Claim& claim, const engine::HttpResponse& response) {
    PrizeClaim::Loading(false);
    if (response.status != 200) {
        Withdraw(claim);
        PrizeClaim::ShowNetworkProblem();
        if (claim.res) claim.res(false);
        return;
    }
    // Tested before the summary, which would otherwise grant lines the server has already counted
    // as taken.
    if (response.body == "isTaked") {
        PrizeClaim::ShowTakedToast();
        return;
    }
    OpenChest* summary = UiCtrl::ins ? UiCtrl::ins->OpeningChest.get() : nullptr;
    if (summary) {
        summary->SetAffter(HideSafeArea);
        summary->Init(false, claim.chestType, claim.rolled);
    } else {
        engine::Log::Error("takePrizeArena: no prize summary in the scene; the prizes are not shown");
    }
    if (claim.res) claim.res(true);
}

// Looks the record up afresh and works out only the cursor of the claim's own kind.
void ArenaController::Withdraw(const Claim& claim) {
    ArenaProfile* record = Arena();
    if (!record || !claim.recorded) return;
    if (claim.isLeague) {
        record->WithdrawLeaguePrize(claim.step);
        SetCurrentStepCanTakeLeague();
    } else {
        record->WithdrawArenaPrize(claim.index, claim.step);
        SetCurrentStepCanTake();
    }
}

}  // namespace game
