/*
 * Answers the season-pass rules by combining three sources at the moment of the call: the
 * installed definition, the server clock and the player's record. Nothing derived is stored, so a
 * new definition or a changed record shows in the next answer. The rules read `data` without a
 * null test, which holds because it starts as a default object and SetMeta replaces it with
 * another.
 */
#include "progression/SeasonPassDataCTRL.h"

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "engine/Log.h"
#include "progression/BattelePassUser.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

void SeasonPassDataCTRL::Init() {
    JsonNode js = RemoteConfig::ins ? RemoteConfig::ins->FindConfigJson("battlePass") : JsonNode();
    if (!js.IsObject())
        engine::Log::Warning("SeasonPassDataCTRL: no \"battlePass\" in the remote configuration; no season pass");
    // Runs after the warning too, so IsLoaded() turns true even when the configuration has no
    // pass.
    SetMeta(js);
}

void SeasonPassDataCTRL::SetMeta(const JsonNode& _js) {
    // The definition is replaced as a whole. Step and day pointers handed out earlier point into
    // the old one and last only while something still shares it.
    data = std::make_shared<SeasonPassData>(_js);
    loaded_ = true;
}

// ---- Time ---------------------------------------------------------------------------------------

int32_t SeasonPassDataCTRL::Now() { return UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0; }

bool SeasonPassDataCTRL::IsWillStart() const { return Now() < data->startUnix; }

bool SeasonPassDataCTRL::IsEnd() const { return data->endUnix < Now(); }

int32_t SeasonPassDataCTRL::SeasonDay() const {
    // Subtracts in 64 bits so that distant times cannot overflow. 90000 seconds after the start
    // gives day 1.
    return static_cast<int32_t>((int64_t{Now()} - int64_t{data->startUnix}) / 86400);
}

// ---- Steps --------------------------------------------------------------------------------------

int32_t SeasonPassDataCTRL::CurrentStep() const {
    const BattelePassUser* user = SeasonPassUser();
    return user ? user->currentStep : 0;
}

int32_t SeasonPassDataCTRL::GetIndexDayStep(int32_t _step) const {
    const SeasonDayUIData* day = data->GetDayOfStep(_step);
    return day ? day->Index : -1;
}

// Day indexes start at 1 and SeasonDay at 0, so a step of day 1 passes from 24 hours after the
// start. A number without a step compares against -1.
bool SeasonPassDataCTRL::IsDayOver(int32_t _step) const { return SeasonDay() >= GetIndexDayStep(_step); }

bool SeasonPassDataCTRL::CanAddPoint() const { return IsDayOver(CurrentStep()); }

const SeasonStepUIData* SeasonPassDataCTRL::GetNextStep() const {
    const int32_t step = CurrentStep();
    // With 5 steps, currentStep 0 gives step 1 and currentStep 5 gives null.
    return step < data->fullCountStep ? data->GetStep(step + 1) : nullptr;
}

int32_t SeasonPassDataCTRL::GetNeedPointFromStep(int32_t _step) const {
    const SeasonStepUIData* step = data->GetStep(_step);
    return step ? step->point : 1;
}

int32_t SeasonPassDataCTRL::GetCurrentNeedPoint() const {
    const SeasonStepUIData* step = data->GetStep(CurrentStep());
    return step ? step->point : 0;
}

bool SeasonPassDataCTRL::IsFullStep(int32_t _index) const { return CurrentStep() >= _index; }

bool SeasonPassDataCTRL::IsUnLock(int32_t _index) const { return SeasonDay() >= _index && IsFullStep(_index); }

// ---- Claims -------------------------------------------------------------------------------------

int32_t SeasonPassDataCTRL::NextClaim(const BattelePassUser* user, SeasonPassPrizeType _type) {
    if (!user) return 1;
    const auto& list = _type == SeasonPassPrizeType::Free ? user->userTakenFree : user->userTakenPremium;
    // Looks at the last entry alone, so the list has to stay in claim order: 1, 2, 3 gives 4.
    return list && !list->empty() ? list->back() + 1 : 1;
}

bool SeasonPassDataCTRL::IsMyTurnToCollect(int32_t _index, SeasonPassPrizeType _type) const {
    return _index == NextClaim(SeasonPassUser(), _type);
}

bool SeasonPassDataCTRL::CanTakePrize(int32_t _index, SeasonPassPrizeType _type) const {
    return IsFullStep(_index) && IsMyTurnToCollect(_index, _type);
}

bool SeasonPassDataCTRL::HasPrize() const {
    const BattelePassUser* user = SeasonPassUser();
    const int32_t n = user ? user->currentStep : 0;
    auto waits = [user, n](SeasonPassPrizeType type) {
        const int32_t next = NextClaim(user, type);
        // With currentStep 3 and steps 1 and 2 claimed, the next claim is 3 and a prize waits;
        // without a record `n` is 0 and none does.
        return next >= 1 && next <= n;
    };
    return waits(SeasonPassPrizeType::Free) || waits(SeasonPassPrizeType::Premium);
}

bool SeasonPassDataCTRL::IsUserDoubeX2() const {
    const BattelePassUser* user = SeasonPassUser();
    return user && user->isUserDoubeX2;
}

// ---- What the rules read ------------------------------------------------------------------------

BattelePassUser* SeasonPassDataCTRL::SeasonPassUser() {
    return Authorization::Instance ? Authorization::Instance->user.BattelePass() : nullptr;
}

game::SeasonPassCTRL* SeasonPassDataCTRL::SeasonPassCTRL() {
    return UiCtrl::ins ? UiCtrl::ins->SeasonPassCTRL.get() : nullptr;
}

}  // namespace game
