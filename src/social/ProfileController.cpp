/*
 * Loads one player's profile by user id, trying a limited number of times, and paints the answer
 * over the labels, the deck, the league rows and the achievement slot. Init stores the id, takes
 * the pending action and raises a serial; Send carries that serial through the request, the pause
 * and the retry, so an answer or timer of an older request finds a mismatch and does nothing.
 * SetProfile then runs the fill steps, and the cups follow through a second request guarded by the
 * same serial. The callbacks hold a Ref to the page and test it before use.
 */
#include "social/ProfileController.h"

#include <utility>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexLeaderBoard.h"
#include "battle/actors/AUDGanerate.h"
#include "cards/MenuDeckCTRL.h"
#include "data/ExtensionMethodsUi.h"
#include "data/NodeUnitData.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "progression/ItemSeasionLeague.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "social/ItemAchievement.h"
#include "social/NodeLeaderBord.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Loading(bool show) {
    if (UiCtrl::ins) UiCtrl::ins->Loading(show);
}

// A pause in real time, then the action; runs on the backend object, which stays active while the
// page is still hidden.
engine::Routine After(float seconds, std::function<void()> action) {
    // The action is a by-value parameter, so the coroutine keeps its own copy across the pause; a
    // reference would dangle once the caller returned.
    co_await engine::WaitForSecondsRealtime(seconds);
    action();
}

}  // namespace

// ---- Request --------------------------------------------------------------------------------------

void ProfileController::Init() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    Init(Authorization::Instance ? Authorization::Instance->user.userId : std::string());
}

void ProfileController::Init(const std::string& _userId) {
    Loading(true);
    userId = _userId;
    // Moves the action out of the public field, so a later request can't run it again. An action
    // still waiting from a replaced request is overwritten here and never runs.
    requestAction_ = std::exchange(action, nullptr);
    // With request 4 pending, this sends number 5; a late answer that carries 4 then fails the
    // comparison in Send.
    Send(++request_, 1);
}

void ProfileController::GetProfile(const std::string& _userId, AnswerCallback callback) {
    if (!OrvexBackEnd::Ins) {
        engine::Log::Error("GetOtherUserProfile: no backend client in the scene");
        // The callback runs inside this call, before GetProfile returns, which is why the retry
        // branch in Send tests for the backend again before it starts a coroutine on it.
        callback(engine::HttpResponse{});
        return;
    }
    engine::Json body = engine::Json::MakeObject();
    body.Set("id", _userId);
    OrvexBackEnd::Ins->RunPublicFunctinBackground("GetOtherUserProfile", std::move(body), std::move(callback));
}

// Attempts count from 1: with kAttempts at 3, failures of attempts 1 and 2 each schedule the next
// one, and a failure of attempt 3 ends in GiveUp.
void ProfileController::Send(uint64_t request, int attempt) {
    GetProfile(userId, [self = engine::Ref<ProfileController>(this), request, attempt](const engine::HttpResponse& r) {
        ProfileController* page = self.get();
        if (!page || request != page->request_) return;  // a later request replaced this one
        if (r.status == 200) {
            const std::optional<engine::Json> doc = engine::Json::Parse(r.body);
            if (!doc || !doc->IsObject()) engine::Log::Warning("GetOtherUserProfile: the answer is no object");
            // Status 200 ends the attempts even when the body is unusable: the page is then filled
            // from an empty node instead of asking again.
            page->SetProfile(doc && doc->IsObject() ? BaseProfile(JsonNode(*doc)) : BaseProfile(JsonNode()));
            return;
        }
        if (attempt >= kAttempts || !OrvexBackEnd::Ins) {
            page->GiveUp();
            return;
        }
        OrvexBackEnd::Ins->StartCoroutine(After(kRetryPause, [self, request, attempt] {
            // The serial is compared again because another Init may have come during the pause.
            if (ProfileController* p = self.get(); p && request == p->request_) p->Send(request, attempt + 1);
        }));
    });
}

// The waiting action is dropped without being called, so its owner hears nothing of a failed
// request.
void ProfileController::GiveUp() {
    engine::Log::Warning("GetOtherUserProfile: no answer after " + std::to_string(kAttempts) + " attempts");
    requestAction_ = nullptr;
    Loading(false);
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    if (MsgCTRL::ins) MsgCTRL::ins->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info);
}

// ---- Filling the page ------------------------------------------------------------------------------

void ProfileController::SetProfile(const BaseProfile& profile) {
    // The qualified name runs the base page's step. A plain Init() would reach this class's
    // override and start a new request for the player's own profile.
    Page::Init();
    engine::Log::Debug("UserID: " + userId);
    if (rootContent) rootContent->transform().SetLocalPosition({0, 0, 0});
    Loading(false);
    ShowCritDmg(profile.UnitCollection);
    SetCountKill(profile.CountKill);
    ShowDeck(profile.Deck, profile.UnitCollection);
    ShowNam(profile.Nam);
    ShowLvl(profile.Level);
    SetLeague(profile.CurrentSeasion, profile.BestSeasion, profile.LastSeasion);
    ShowCup();
    ShowAchivement(profile.AchievementProfile);
    ShowWinRateAndCountWinDailyAndWeekly(profile.MetaData);
    // The member is emptied before the call, so an action that calls SetProfile can't run itself
    // again, and one that calls Init keeps the new request's action intact.
    if (Action run = std::exchange(requestAction_, nullptr)) run(true);
    // Layout comes after the fill steps and the action, so that it works on the texts and rows now
    // in place.
    SetEndFixed();
    SetEndFixed();
    ExtensionMethods::FixedLayout(gameObject(), {});
}

void ProfileController::ShowCritDmg(const std::vector<myUnit>& units) {
    // Shares of 5 and 8 give "213%"; without the unit table the label stays at "200%".
    int64_t total = 200;
    if (const UnitDataCTRL* table = UnitDataCTRL::ins)
        for (const myUnit& unit : units) total += table->GetSword(unit._unit, unit.lvl, true);
    Write(txtCritDmg, std::to_string(total) + "%");
    ShowCountFindUnit(static_cast<int>(units.size()));
}

void ProfileController::ShowCountFindUnit(int count) {
    const UnitDataCTRL* table = UnitDataCTRL::ins;
    const int all = table && table->NodeUnitData ? table->NodeUnitData->GetCount() : 0;
    Write(txtCountFindUnit, std::to_string(count) + "/" + std::to_string(all));
}

void ProfileController::SetCountKill(int32_t count) { Write(txtCountKill, count == 0 ? "0" : std::to_string(count)); }

// The deck is taken by value, so the levels are written into a copy and the caller's profile stays
// unchanged.
void ProfileController::ShowDeck(Deck deck, const std::vector<myUnit>& units) {
    for (DeckNode& slot : deck.allDeck) {
        for (const myUnit& unit : units)
            if (unit._unit == slot._unit) {
                // The first entry for the unit wins; a later duplicate is ignored because of the
                // break.
                slot.lvl = unit.lvl;
                slot.IsFixed = unit.IsFixed;
                break;
            }
        // Catches both a slot without a matching unit and a match whose own level is 0. A slot
        // that arrived with a level and found no match keeps it.
        if (slot.lvl == 0) slot.lvl = UnitDataCTRL::BaseCardLvl(slot._unit);
    }
    if (menuDeck) menuDeck->Init(deck, true, true, false, false, false);
}

void ProfileController::ShowLvl(int32_t level) { Write(txtLvl, "سطح " + std::to_string(level)); }

void ProfileController::ShowNam(const std::string& name) { Write(txtNam, NodeLeaderBord::SafeName(name)); }

void ProfileController::SetLeague(const std::optional<SeasionProfile>& current,
                                  const std::optional<SeasionProfile>& best,
                                  const std::optional<SeasionProfile>& last) {
    if (CurrentSeasion) CurrentSeasion->Init(current, ItemSeasionType::Current);
    hasLeague = true;
    // Clearing comes before the early return, so a player without a last season doesn't keep the
    // rows of the profile shown before.
    Clear();
    // A last season at step 0 counts as none, and then the best season gets no row either.
    if (!last || last->Step == 0) return;
    SetStateBestAndLastSeasion(true);
    engine::Transform* parent = pivotSeason ? &pivotSeason->transform() : nullptr;
    if (!parent || !prf_ItemSeasionLeague.valid()) return;
    auto make = [&](const std::optional<SeasionProfile>& record, ItemSeasionType type) {
        engine::GameObject* row = prf_ItemSeasionLeague.Instantiate(parent);
        auto* item = row ? row->GetComponent<ItemSeasionLeague>() : nullptr;
        if (item) item->Init(record, type);
        // A row without the component yields an empty Ref, but it stays a child of the pivot, and
        // Clear removes it because Clear goes by children and not by these Refs.
        return engine::Ref<ItemSeasionLeague>(item);
    };
    LastSeasion = make(last, ItemSeasionType::Last);
    BestSeasion = make(best, ItemSeasionType::Best);
}

void ProfileController::Clear() {
    if (pivotSeason) {
        engine::Transform& parent = pivotSeason->transform();
        // Walking from the last child down keeps the remaining indices valid even if a child
        // leaves the parent at once.
        for (int i = parent.childCount() - 1; i >= 0; --i) engine::Destroy(parent.GetChild(i)->gameObject());
    }
    BestSeasion = nullptr;
    LastSeasion = nullptr;
}

void ProfileController::SetStateBestAndLastSeasion(bool show) {
    if (seasionStateBestAndLast && seasionStateBestAndLast->activeSelf() != show) seasionStateBestAndLast->SetActive(show);
}

void ProfileController::ShowCup() {
    // Captured now, because request_ may have moved on by the time the ranks arrive.
    const uint64_t request = request_;
    OrvexBackEnd::OrvexLeaderBoard(CupBoard).GetOtherPlayerRankInBackground(
        userId, [self = engine::Ref<ProfileController>(this), request](const OrvexBackEnd::OrvexLeaderBoardResponse& r) {
            ProfileController* page = self.get();
            if (!page || request != page->request_) return;  // the cups of a profile no longer shown
            Write(page->txtCup, r.AllRank.empty() ? "0" : std::to_string(r.AllRank.front().score));
        });
}

void ProfileController::ShowAchivement(const std::vector<Achievement>& list) {
    // Opens the gate that SetTemporary tests, then hides a badge left from an earlier profile; an
    // empty list brings the title back.
    canShowTempraryAchievement = true;
    if (achievementCollection && achievementCollection->gameObject()->activeSelf())
        achievementCollection->gameObject()->SetActive(false);
    if (list.empty()) SetAchievementStatus(false);
}

void ProfileController::SetAchievementStatus(bool show) {
    // The title is the badge's opposite: show = true hides it, show = false reveals it. Equal
    // states mean it has to flip, so SetActive runs only on a change.
    if (title && title->activeSelf() == show) title->SetActive(!show);
}

void ProfileController::SetTemporary(Achievement achievement) {
    if (!canShowTempraryAchievement) return;
    SetAchievementStatus(true);
    // The badge is created once and reused by later calls; without its own anchor it is placed
    // under the page itself.
    if (!achievementCollection && prf_Achievement.valid()) {
        engine::GameObject* made =
            prf_Achievement.Instantiate(previxAchievement ? &previxAchievement->transform() : &transform());
        if (made) achievementCollection = made->GetComponent<ItemAchievement>();
    }
    if (achievementCollection) achievementCollection->Init(achievement);
}

int32_t ProfileController::WinRate(int32_t wins, int32_t plays) {
    if (wins == 0 || plays == 0) return 0;
    // Widened before multiplying: 30,000,000 wins x 100 is 3,000,000,000, beyond the 32-bit limit.
    // 2 wins in 3 matches give 200 / 3 = 66.
    return static_cast<int32_t>(int64_t{wins} * 100 / plays);
}

void ProfileController::ShowWinRateAndCountWinDailyAndWeekly(const MetaData& meta) {
    Write(txtTotalPlayCount, std::to_string(meta.WinCount()));
    if (meta.WinCount() == 0) {
        Write(txtWinRate, "0%");
        ShowDailyWinner(0);  // no wins: none of them daily or weekly, whatever the last profile showed
        ShowWeeklyWinner(0);
        return;
    }
    Write(txtWinRate, std::to_string(WinRate(meta.WinCount(), meta.PlayCount())) + "%");
    ShowDailyWinner(meta.DailyWinnder());
    ShowWeeklyWinner(meta.WeeklyWinnder());
}

void ProfileController::ShowDailyWinner(int32_t count) { Write(txtDailyWinnder, std::to_string(count)); }
void ProfileController::ShowWeeklyWinner(int32_t count) { Write(txtWeekWinner, std::to_string(count)); }

void ProfileController::SetEndFixed() {
    // The first update settles what the fill left pending, switching the group off and on makes it
    // lay out anew, and the second update applies that within the same call.
    engine::ui::Canvas::ForceUpdateCanvases();
    if (engine::ui::LayoutGroup* layout = verticalLayoutGroupContent.get()) {
        layout->setEnabled(false);
        layout->setEnabled(true);
    }
    engine::ui::Canvas::ForceUpdateCanvases();
}

}  // namespace game
