/*
 * Builds the player's quest sets from the designs in DataController's store and hands them to the
 * signed-in profile. A draw starts in TakeQuestDailies or TakeQuestSeasonal, which first ask the
 * profile to reset its given ids; the callback then runs ActionTakedQuest, which picks designs,
 * sets targets and prizes and passes the set to SetQuest. TakeQuestDesing skips the draw and sends
 * the newcomer designs unchanged. Store and profile are looked up at each use and may be null, so
 * callers check them first. The list behind Add, GetQuest and AddValue is separate and takes no
 * part in a draw.
 */
#include "progression/QuestDetaController.h"

#include <algorithm>
#include <string>

#include "ai/Difficulty.h"
#include "backend/profile.h"
#include "data/DataController.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "progression/NodeQuestData.h"
#include "progression/QuestController.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

constexpr int32_t kKillRecordId = 0;

NodeQuestData* Store() { return DataController::instance ? DataController::instance->QuestData.get() : nullptr; }
profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

}  // namespace

const std::vector<std::pair<int32_t, int32_t>>& QuestDetaController::defultPack() {
    // Ids 1-2 form pack 1, 3-4 pack 2, 5-7 pack 3, 8-12 pack 4 and 13-16 pack 5. The kill record,
    // id 0, is left out, so it never becomes a candidate in ActionTakedQuest and enters a daily
    // set through its own lookup.
    static const std::vector<std::pair<int32_t, int32_t>> packs = {
        {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 3}, {8, 4},
        {9, 4}, {10, 4}, {11, 4}, {12, 4}, {13, 5}, {14, 5}, {15, 5}, {16, 5}};
    return packs;
}

// ---- Drawing and sending sets ------------------------------------------------------------------

void QuestDetaController::TakeQuestDesing(bool isSave) {
    NodeQuestData* store = Store();
    if (!store || store->GetQuestFirstDay().empty()) {
        engine::Log::Error("Quest draw: no newcomer designs are loaded; nothing sent");
        return;
    }
    SetQuest(store->GetQuestFirstDay(), isSave, {QuestType::Dailies, QuestType::Seasonal});
}

void QuestDetaController::TakeQuestDailies() {
    profile* user = User();
    if (!user) return;
    engine::Ref<QuestDetaController> self(this);
    // The draw waits for the callback because it reads the profile's given ids, which the reset
    // may change. The Ref is tested there since this object can be destroyed in the meantime.
    user->QuestResetGiven(QuestType::Dailies, [self](bool) {
        if (QuestDetaController* generator = self.get()) generator->ActionTakedQuest();
    });
}

void QuestDetaController::TakeQuestSeasonal(bool isSave) {
    profile* user = User();
    if (!user) return;
    engine::Ref<QuestDetaController> self(this);
    user->QuestResetGiven(QuestType::Seasonal, [self, isSave](bool) {
        if (QuestDetaController* generator = self.get()) generator->ActionTakedQuest(isSave, {QuestType::Seasonal});
    });
}

void QuestDetaController::ActionTakedQuest(bool isSave, const std::vector<QuestType>& types) {
    NodeQuestData* store = Store();
    profile* user = User();
    if (!store || !user) {
        engine::Log::Error("Quest draw: no design store or profile; nothing sent");
        return;
    }
    // 1-2: the daily designs whose ids have not been handed out yet.
    const std::vector<int32_t>& given = user->_myQuest.given;
    std::vector<int32_t> ungiven;
    for (const auto& [id, pack] : defultPack())
        if (std::find(given.begin(), given.end(), id) == given.end()) ungiven.push_back(id);
    // Only daily designs are collected here, so other families normally find no match below and
    // draw from their whole pack.
    std::vector<Design> candidates;
    for (int32_t pack = 1; pack <= 5; ++pack)
        for (const Design& d : store->GetQuestPack(QuestType::Dailies, pack))
            if (std::find(ungiven.begin(), ungiven.end(), d->Id) != ungiven.end()) candidates.push_back(d);

    // 3-4: the kill record, then one design per pack.
    std::vector<Design> result;
    if (std::find(types.begin(), types.end(), QuestType::Dailies) != types.end()) {
        if (Design killRecord = store->GetQuest(kKillRecordId))
            result.push_back(killRecord);
        else
            engine::Log::Error("Quest draw: no kill-record design (id 0); the daily set starts without it");
    }
    for (QuestType family : types) {
        const int32_t first = family == QuestType::Dailies ? 1 : 6;
        for (int32_t pack = first; pack < first + 5; ++pack) {
            std::vector<Design> pool;
            for (const Design& d : candidates)
                if (d->CheckIdPack(family, pack)) pool.push_back(d);
            // With ids 1 and 2 both given, for example, pack 1 has no candidate left and may
            // repeat one of them. A pack that is empty in the store as well adds nothing to the
            // set.
            if (pool.empty()) pool = store->GetQuestPack(family, pack);
            if (pool.empty()) continue;
            result.push_back(ExtensionMethods::GetRandom(pool));
        }
    }

    if (result.empty()) {
        engine::Log::Error("Quest draw: no designs to draw from; nothing sent");
        return;
    }

    // 5: difficulties without replacement, and the prize sets that go with them.
    std::vector<Difficulty> bag = {Difficulty::easy, Difficulty::easy, Difficulty::normal, Difficulty::normal,
                                   Difficulty::hard};
    store->ResetTakedPrize();
    for (const Design& d : result) {
        if (d->Id == kKillRecordId) {
            d->SetPrize(store->GetPrize(0), true);
            // The kill record takes a fixed prize and target and leaves the bag untouched, so all
            // five difficulties remain for the five daily packs.
            d->TargetMax = 1;
            continue;
        }
        // Five entries cover one family. Dailies drawn together with Seasonal can give ten designs
        // besides the kill record, and the last five then reach this branch.
        if (bag.empty()) {
            engine::Log::Error("Quest draw: more designs than difficulties; design " + std::to_string(d->Id) +
                               " keeps its target and prizes");
            continue;
        }
        const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bag.size())));
        // The set holds shared pointers, so the difficulty is written to the design object itself,
        // not to a copy made here.
        d->SetDifficulty(bag[pick]);
        bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    SetQuest(result, isSave, types);
}

void QuestDetaController::SetQuest(const std::vector<Design>& designs, bool isSave, const std::vector<QuestType>& types) {
    if (UiCtrl::ins && UiCtrl::ins->questController) UiCtrl::ins->questController->ChangeData(false);
    if (profile* user = User()) user->QuestSetCurrent(designs, isSave, types);
}

int64_t QuestDetaController::NextQuestDay(int64_t startTime) {
    constexpr int64_t kDay = 86400, kBoundary = 3 * 3600;
    // Subtracting kDay - 1 makes the division round down for negative times too: -1 gives -86400,
    // not 0. A start at 1714910400 (12:00) has day 1714867200 and is 43200 s into it, past the
    // 10800 s boundary, so the result is 1714964400, 03:00 on the next date. A start at exactly
    // 03:00 also moves to the next date.
    const int64_t day = (startTime >= 0 ? startTime : startTime - (kDay - 1)) / kDay * kDay;  // 00:00 UTC of its date
    return startTime - day < kBoundary ? day + kBoundary : day + kDay + kBoundary;
}

std::vector<int32_t> QuestDetaController::ResolvTaked(QuestType type, std::vector<int32_t> given) {
    std::vector<int32_t> ids;
    NodeQuestData* store = Store();
    if (!store) return ids;
    for (int32_t pack = 1; pack <= 5; ++pack)
        if (store->IsFullPack(type, given, pack))
            for (int32_t id : store->GetQuestId(type, pack)) ids.push_back(id);
    return ids;
}

// ---- The generator's own quest list ------------------------------------------------------------

void QuestDetaController::Add(const Quest& quest) {
    if (!questCollection) questCollection.emplace();
    // Growing the vector can move its quests, so pointers returned earlier by GetQuest or
    // CheckTypeQuest must not be used after an Add.
    questCollection->push_back(quest);
}

Quest* QuestDetaController::GetQuest(QuestVar goal) {
    if (!questCollection) return nullptr;
    for (Quest& q : *questCollection)
        if (q.CheckTypeQuest(goal)) return &q;
    return nullptr;
}

Quest* QuestDetaController::GetQuest(int32_t index) {
    if (!questCollection || index < 0 || index >= CountQuest()) return nullptr;
    return &(*questCollection)[static_cast<size_t>(index)];
}

std::vector<Quest*> QuestDetaController::CheckTypeQuest(QuestVar goal) {
    std::vector<Quest*> out;
    if (questCollection)
        for (Quest& q : *questCollection)
            if (q.CheckTypeQuest(goal)) out.push_back(&q);
    return out;
}

void QuestDetaController::AddValue(QuestVar goal, int32_t amount) {
    if (Quest* quest = GetQuest(goal)) quest->AddValue(amount);
}

}  // namespace game
