// The profile's quest schedule and quest requests: when a new daily or seasonal set is due, and
// the server functions that store a set, forget handed-out designs, claim a prize and report
// progress.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/OrvexBackEnd.h"
#include "backend/profile.h"
#include "data/DataController.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Routine.h"
#include "progression/NodeQuestData.h"
#include "progression/QuestController.h"
#include "progression/QuestDesing.h"
#include "progression/QuestDetaController.h"
#include "progression/RoadTrophy.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"

namespace game {
namespace {

// Decides when the player needs a new quest set and keeps the local quest record in step with the
// server. The schedule methods look at the set in _myQuest, a saved newcomer mark and the clock,
// then ask QuestDetaController for a starter, daily or seasonal set. QuestSetCurrent posts chosen
// designs and replaces _myQuest with the record in the answer. Storing, resetting and progress
// requests carry an attempt number and share RetryQuestRequest, while a prize claim asks the
// player at its first failure. Handed-out ids, progress and the stored set change locally only
// after a status of 200.
constexpr const char* kFirstQuest = "FirstQuest";
// A failed quest request is sent this many times in all, each after a pause, before the player is
// asked through the network-problem message.
constexpr int kQuestAttempts = 3;
constexpr float kQuestRetryPause = 2.0f;

// Without a clock object the time reads 0, which lies before the renewal moment of a set with a
// real start time, so no renewal is triggered by the clock.
int64_t Now() { return UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0; }

// A wait in real time, then the action; runs on the backend object, which outlives each request.
engine::Routine After(float seconds, std::function<void()> action) {
    // Both parameters are taken by value, so they live in the coroutine's frame and the action
    // still exists when the wait ends.
    co_await engine::WaitForSecondsRealtime(seconds);
    action();
}

// The UTC calendar day of a unix time, as a day count.
int64_t DayNumber(int64_t unix) { return unix >= 0 ? unix / 86400 : (unix - 86399) / 86400; }
// Monday 1 ... Sunday 7; day 0 (1970-01-01) was a Thursday.
int64_t Weekday(int64_t day) { return ((day + 3) % 7 + 7) % 7 + 1; }

// Null while the UI is not up. Callers test the result, so an answer that arrives without a quest
// page still updates the profile.
QuestController* QuestPage() { return UiCtrl::ins ? UiCtrl::ins->questController.get() : nullptr; }

}  // namespace

// ---- Schedule ----------------------------------------------------------------------------------

void profile::TakeNewQuest() {
    const auto& current = _myQuest.currentQuestCollection;
    // Until the mark has been written, a player in the first login gets the starter set when there
    // is none and otherwise keeps what is there. From the second login on, a profile without the
    // mark falls through to the ordinary checks below, unless it is still the first day and the
    // set is empty.
    if (!engine::PlayerPrefs::HasKey(kFirstQuest)) {
        if (current.empty() && myMetaData.IsFirstDay()) {
            TakeFirstDay();
            return;
        }
        if (myMetaData.LoginCount() <= 1) {
            if (current.empty()) TakeFirstDay();
            return;
        }
    }

    // One quest without a known variable condemns the whole set, because its progress could not be
    // matched to anything.
    const bool broken = std::any_of(current.begin(), current.end(), [](const Quest& q) { return q.var == QuestVar::None; });
    if (current.empty() || broken) {
        // The replacement is requested from the completion, so it starts only once the server has
        // dropped the handed-out ids. The mark is read again at that moment to choose between a
        // starter and a daily set.
        DeleteAllGiven([this] {
            if (engine::PlayerPrefs::GetString(kFirstQuest, "false") == "true")
                TakeFirstDay();
            else
                TakeQuest();
        });
    }

    const bool newcomer = engine::PlayerPrefs::GetString(kFirstQuest, "false") == "true";
    // The starter set has no time limit: a newcomer keeps it across days until isEnd() holds, and
    // the 03:00 rule below does not apply to it.
    if (newcomer && !_myQuest.isEnd()) return;
    if (newcomer) {
        // The starter set is finished. The mark is rewritten and saved before the daily set is
        // requested, so the next call no longer takes the newcomer path even if the request is
        // still under way.
        engine::PlayerPrefs::SetString(kFirstQuest, "");
        engine::PlayerPrefs::Save();
        TakeQuest();
        return;
    }

    // A set is due at the first 03:00 UTC after it started, the moment the quest page counts down
    // to; a renewal at midnight would be followed by a second one at 03:00.
    if (Now() >= QuestDetaController::NextQuestDay(_myQuest.startTime)) TakeQuest();
}

// The mark is on disk before the designs are asked for, so a restart in between still finds a
// newcomer.
void profile::TakeFirstDay() {
    engine::PlayerPrefs::SetString(kFirstQuest, "true");
    engine::PlayerPrefs::Save();
    if (QuestDetaController::instance) QuestDetaController::instance->TakeQuestDesing(false);
}

void profile::TakeQuest() {
    if (QuestDetaController::instance) QuestDetaController::instance->TakeQuestDailies();
}

void profile::TakeNewQuestSeasonal() {
    // With no seasonal quest in the record there is nothing to compare dates with, so a set is
    // requested at once.
    if (_myQuest.GetQuest(QuestType::Seasonal).empty()) {
        TakeQuestSeasonal(false);
        return;
    }
    if (DayNumber(_myQuest.startTime) < DayNumber(GetEndDateTimeQuest(QuestType::Seasonal).clock)) TakeQuestSeasonal(false);
}

profile::QuestEndTime profile::GetEndDateTimeQuest(QuestType type) const {
    // Other types have no computed end: they get the current time with no offset.
    const int64_t now = Now();
    if (type != QuestType::Seasonal) return {now, 0};
    // The result always falls on a Wednesday, two to eight days ahead. Monday gives 0 + 2 = 2
    // days, Tuesday (8 - 2) + 2 = 8, Sunday (8 - 7) + 2 = 3. The time of day is still that of now,
    // and the offset of minus three hours is returned separately for the caller to apply.
    const int64_t weekday = Weekday(DayNumber(now));
    const int64_t days = (weekday == 1 ? 0 : 8 - weekday) + 2;
    return {now + days * 86400, -3 * 3600};
}

void profile::TakeQuestSeasonal(bool isSave) {
    if (QuestDetaController::instance) QuestDetaController::instance->TakeQuestSeasonal(isSave);
}

// ---- Requests ----------------------------------------------------------------------------------

void profile::RetryQuestRequest(int attempt, std::function<void(int)> again, std::function<void()> restart) {
    // The callbacks capture the profile by raw pointer and may run after it is gone. The token
    // expires with the profile, so each callback checks it before touching anything.
    std::weak_ptr<char> alive = life.token;
    // The count starts at 1: failures of attempts 1 and 2 each schedule another try after 2
    // seconds, and failure of attempt 3 goes to the message. Without a backend object there is
    // nothing to run the pause on, so the message comes at once.
    if (attempt < kQuestAttempts && OrvexBackEnd::Ins) {
        OrvexBackEnd::Ins->StartCoroutine(After(kQuestRetryPause, [alive, again, attempt] {
            if (!alive.expired()) again(attempt + 1);
        }));
        return;
    }
    // The player's answer is ignored here: closing the message either way restarts the request,
    // with the attempt count back at 1.
    ShowNetworkProblem([alive, restart](bool) {
        if (!alive.expired()) restart();
    });
}

void profile::DeleteAllGiven(std::function<void()> completion) {
    // Passes a copy of the list, so the automatic retries send the same ids even if the record
    // changes meanwhile. A restart through the message comes back here and takes a fresh copy.
    SendDeleteAllGiven(_myQuest.given, std::move(completion), 1);
}

void profile::SendDeleteAllGiven(std::vector<int32_t> ids, std::function<void()> completion, int attempt) {
    engine::Json list = engine::Json::MakeArray();
    for (int32_t id : ids) list.push_back(id);
    engine::Json body = engine::Json::MakeObject();
    body.Set("deletedId", std::move(list));
    Send("QuestResetGiven", std::move(body), [this, ids, completion, attempt](const engine::HttpResponse& r) {
        if (r.status == 200) {
            engine::Log::Debug("QuestResetGiven: " + r.body);
            auto& given = _myQuest.given;
            // Removes just the ids that were sent, so one handed out while the request was running
            // stays. Each sent id erases one entry: sent {4, 4} against {4, 4, 9} leaves {9}.
            for (int32_t id : ids) {
                auto it = std::find(given.begin(), given.end(), id);
                if (it != given.end()) given.erase(it);
            }
            if (completion) completion();
            return;
        }
        RetryQuestRequest(
            attempt, [this, ids, completion](int next) { SendDeleteAllGiven(ids, completion, next); },
            [this, completion] { DeleteAllGiven(completion); });
    });
}

void profile::QuestSetCurrent(const std::vector<std::shared_ptr<QuestDesing>>& designs, bool isSave,
                              const std::vector<QuestType>& types) {
    // The overlay goes up here and comes down in SendQuestSetCurrent, on success or after the last
    // attempt.
    Loading(true);
    engine::Json current = engine::Json::MakeArray();
    // Null designs are skipped, so the posted array can be shorter than the list.
    for (const auto& design : designs)
        if (design) current.push_back(design->ToJson(isSave));
    engine::Json body = engine::Json::MakeObject();
    body.Set("currentQuest", std::move(current));
    body.Set("version", 1);
    engine::Log::Debug("QuestSetCurrent: " + body.Dump());
    // The restart holds its own copies of the arguments, which keeps the designs alive until the
    // request succeeds. It goes through this method again, so the overlay returns and the JSON is
    // rebuilt.
    SendQuestSetCurrent(std::move(body), 1, [this, designs, isSave, types] { QuestSetCurrent(designs, isSave, types); });
}

void profile::SendQuestSetCurrent(engine::Json body, int attempt, std::function<void()> restart) {
    // Send consumes its body, so a copy is sent and the other is kept in the callback for the next
    // attempt.
    engine::Json sent = body;
    Send("QuestSetCurrent", std::move(sent), [this, body, attempt, restart](const engine::HttpResponse& r) {
        std::optional<engine::Json> answer = r.status == 200 ? engine::Json::Parse(r.body) : std::nullopt;
        // An answer without the quest record would leave the player with no quests: a failure.
        if (answer && (*answer)["quest"].IsObject()) {
            // The record is replaced before the page is touched, so the page calls that follow
            // work with the new set.
            _myQuest = myQuest(JsonNode((*answer)["quest"]));
            engine::Log::Debug("QuestSetCurrent: " + r.body);
            if (QuestController* page = QuestPage()) {
                page->Init();
                page->Close();
                page->Refresh();
            }
            Loading(false);
            return;
        }
        if (r.status == 200) engine::Log::Error("QuestSetCurrent: the answer holds no quest record");
        if (attempt >= kQuestAttempts) Loading(false);  // the player is asked; the overlay stays up while retrying
        RetryQuestRequest(
            attempt, [this, body, restart](int next) { SendQuestSetCurrent(body, next, restart); }, restart);
    });
}

void profile::QuestResetGiven(QuestType type, BoolCallback callback) { SendQuestResetGiven(type, std::move(callback), 1); }

void profile::SendQuestResetGiven(QuestType type, BoolCallback callback, int attempt) {
    // The ids are worked out again at each attempt, unlike in SendDeleteAllGiven, so a retry
    // reflects the list as it is then.
    const std::vector<int32_t> ids = QuestDetaController::ResolvTaked(type, _myQuest.given);
    // Nothing to forget counts as success: the callback runs immediately, before this method
    // returns, and no request is made.
    if (ids.empty()) {
        if (callback) callback(true);
        return;
    }
    engine::Json list = engine::Json::MakeArray();
    for (int32_t id : ids) list.push_back(id);
    engine::Json body = engine::Json::MakeObject();
    body.Set("deletedId", std::move(list));
    Send("QuestResetGiven", std::move(body), [this, type, ids, callback, attempt](const engine::HttpResponse& r) {
        if (r.status == 200) {
            engine::Log::Debug("QuestResetGiven: " + r.body);
            auto& given = _myQuest.given;
            for (int32_t id : ids) {
                auto it = std::find(given.begin(), given.end(), id);
                if (it != given.end()) given.erase(it);
            }
            if (callback) callback(true);
            return;
        }
        // The callback is not told about failures. It hears true once a later attempt succeeds or
        // finds no ids left.
        RetryQuestRequest(
            attempt, [this, type, callback](int next) { SendQuestResetGiven(type, callback, next); },
            [this, type, callback] { QuestResetGiven(type, callback); });
    });
}

void profile::QuestTakenPrize(const Quest& quest, std::function<void()> action) {
    QuestTakenPrize(quest.type, quest.id, std::move(action));
}

void profile::QuestTakenPrize(QuestType type, int32_t id, std::function<void()> action) {
    Loading(true);
    QuestController* page = QuestPage();
    // The prizes are rolled before sending, because the same rolled list goes to the server and
    // later to the chest animation. Without a quest page the roll gets an empty list.
    std::optional<std::vector<Prize>> rolled =
        ChestCTRL::CalcPrize(page ? page->GetPrize(id) : std::vector<Prize>{}, ChestType::None);
    if (!rolled) {
        Loading(false);
        engine::Log::Error("QuestTakenPrize: the prizes of quest " + std::to_string(id) + " cannot be rolled; not sent");
        return;
    }
    engine::Json prizes = engine::Json::MakeArray();
    for (const Prize& prize : *rolled) prizes.push_back(prize.ToJson());
    engine::Json body = engine::Json::MakeObject();
    body.Set("prizes", std::move(prizes));
    body.Set("questId", id);
    // The list is moved into the callback only after the JSON has been built from it. The lambda
    // is mutable because a prize may be erased from its copy.
    auto onAnswer = [this, type, id, action, finalPrize = std::move(*rolled)](const engine::HttpResponse& r) mutable {
        Loading(false);
        if (r.status != 200) {
            std::weak_ptr<char> alive = life.token;
            // There is no automatic retry for a claim. If the player agrees, the whole method runs
            // again, including the roll; if not, the claim ends and the action is not called.
            ShowNetworkProblem([this, alive, type, id, action](bool again) {
                if (again && !alive.expired()) QuestTakenPrize(type, id, action);
            });
            return;
        }
        // A repeated claim only shows the message: no prize is presented, the page is not updated
        // and the action does not run.
        if (r.body == "taken") {
            if (UiCtrl::ins && UiCtrl::ins->MsgInfoController)
                UiCtrl::ins->MsgInfoController->Init("جایزه را قبل دریافت کرده اید.");
            return;
        }
        engine::Log::Debug("QuestTakenPrize: " + r.body);
        engine::Log::Debug("Taken Prize");
        std::optional<engine::Json> answer = engine::Json::Parse(r.body);
        const engine::Json* pass = answer ? answer->find("battlepassRes") : nullptr;
        // A missing, null or "ended" pass result means no pass points were credited, so the first
        // such prize is taken out of the presentation. For example, coins, pass points and a card
        // are shown as coins and a card.
        if (!pass || pass->IsNull() || (pass->IsString() && pass->Text() == "ended")) {
            auto point = std::find_if(finalPrize.begin(), finalPrize.end(),
                                      [](const Prize& p) { return p.Type() == PrizeType::BattlePassPoint; });
            if (point != finalPrize.end()) finalPrize.erase(point);
        } else if (UiCtrl::ins && UiCtrl::ins->roadTrophy) {
            UiCtrl::ins->roadTrophy->SetBattlePassPoint(JsonNode(*pass));
        }
        if (QuestController* quests = QuestPage()) quests->TakedPrize(id);
        if (UiCtrl::ins && UiCtrl::ins->AnimOpenChestController)
            UiCtrl::ins->AnimOpenChestController->Init(ChestType::None, finalPrize);
        else
            engine::Log::Error("QuestTakenPrize: no prize presentation in the scene; the prizes are not shown");
        if (action) action();
    };
    Send("QuestTakenPrize", std::move(body), std::move(onAnswer));
}

void profile::QuestAddValue(QuestVar var, int32_t value) { SendQuestAddValue(var, value, 1); }

void profile::SendQuestAddValue(QuestVar var, int32_t value, int attempt) {
    const DataController* hub = DataController::instance;
    // Sends -1 when the quest table is not loaded. The id is looked up again at each attempt, so a
    // table loaded during the pause is used by the next one.
    const int32_t questId = hub && hub->QuestData ? hub->QuestData->GetQuestId(var) : -1;
    engine::Json body = engine::Json::MakeObject();
    body.Set("questId", questId);
    body.Set("num", value);
    Send("QuestAddValue", std::move(body), [this, var, value, attempt](const engine::HttpResponse& r) {
        if (r.status == 200) {
            // Local progress moves only after the server has accepted it, so failed attempts do
            // not count the value more than once here.
            if (QuestDetaController::instance) QuestDetaController::instance->AddValue(var, value);
            engine::Log::Debug("QuestAddValue: " + r.body);
            return;
        }
        RetryQuestRequest(
            attempt, [this, var, value](int next) { SendQuestAddValue(var, value, next); },
            [this, var, value] { QuestAddValue(var, value); });
    });
}

}  // namespace game
