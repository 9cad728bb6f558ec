/*
 * Draws the daily quests of the profile into reusable rows and runs the countdown to the next set.
 * Build does the work for both Init and RefreshWithoutActive: it copies the quests, fills rows,
 * hides the leftovers, moves claimed rows to the end and starts the clock. When the whole set is
 * claimed, or the clock runs out, the profile is asked for a new set. Rows are kept in
 * itemCollection and reused by later builds.
 */
#include "progression/QuestDailyContent.h"

#include <algorithm>
#include <string>

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "progression/ButtonQuest.h"
#include "progression/ItemQuest.h"
#include "progression/QuestController.h"
#include "shell/Authorization.h"
#include "shell/ClockController.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

}  // namespace

// Finds 00:00 UTC of the start's day, then takes 03:00 of that day or the next. Start 90000 is
// 3600 s into its day, so the end is 86400 + 10800 = 97200; start 100000 is 13600 s in, so it is
// 183600. A start at exactly 03:00 gets the next day's end.
int32_t QuestDailyContent::EndOfQuestDay(int32_t startTime) {
    constexpr int64_t kDay = 86400;
    constexpr int64_t kThree = 3 * 3600;
    const int64_t start = startTime;
    int64_t day = start / kDay * kDay;
    // Integer division rounds toward zero, so a negative start needs one day less: for -1 the day
    // becomes -86400, not 0.
    if (start < 0 && start % kDay != 0) day -= kDay;
    const int64_t end = start - day < kThree ? day + kThree : day + kDay + kThree;
    return static_cast<int32_t>(end);
}

bool QuestDailyContent::IsFirstQuest() { return QuestController::IsFirstQuest(); }

void QuestDailyContent::Init() { Build(true); }

void QuestDailyContent::RefreshWithoutActive() {
    // After a false there are no newly drawn rows, so the container is left alone.
    if (!Build(false)) return;
    if (root && UiCtrl::ins) {
        SetShown(root.get(), false);
        UiCtrl::ins->SetActiveAnyObject(0.3f, true, root);
    }
}

bool QuestDailyContent::Build(bool activate) {
    profile* user = User();
    if (!user) return false;
    const bool newcomer = IsFirstQuest();
    if (newcomer) SetShown(BackTimer.get(), false);
    myQuest& quests = user->_myQuest;
    // Checked before any row is touched: the rows of the old set stay as they were while the new
    // set is requested.
    if (quests.isEnd()) {
        user->TakeNewQuest();
        return false;
    }
    for (const auto& row : itemCollection)
        if (row) SetShown(row->gameObject(), false);

    // Copies: a row's Init reads the profile, and the rows keep their own copies.
    std::vector<Quest> daily;
    for (const Quest* q : quests.GetQuest(QuestType::Dailies)) daily.push_back(*q);
    std::vector<engine::Ref<ItemQuest>> used;
    for (size_t i = 0; i < daily.size(); ++i) {
        ItemQuest* row = GetItemQuest(static_cast<int>(i), daily[i].var == QuestVar::RecordCountKill);
        // Stopping, not skipping, keeps used[i] paired with daily[i], which the claimed-row loop
        // below relies on.
        if (!row) break;
        row->Init(daily[i]);
        used.emplace_back(row);
    }
    if (activate) ContentTab::Init();
    // Runs after ContentTab::Init, so rows left from a longer earlier list end up hidden whatever
    // that call showed.
    for (const auto& row : itemCollection)
        if (row && std::find(used.begin(), used.end(), row) == used.end()) SetShown(row->gameObject(), false);
    // Going upward keeps the claimed rows in their own order: from 0, 1, 2, 3 with 0 and 2
    // claimed, the display becomes 1, 3, 0, 2.
    for (size_t i = 0; i < used.size(); ++i)
        if (daily[i].isTake && used[i]) used[i]->gameObject()->transform().SetAsLastSibling();

    if (engine::ui::Label* title = titleTimer.get()) {
        const std::string text = quests.isEnd() ? kTitleAllClaimed : kTitle;
        if (title->text() != text) title->SetText(text);
    }
    if (!newcomer) {
        SetShown(BackTimer.get(), true);
        if (game::ClockController* clock = ClockController.get()) {
            // The handler looks the profile up again when it fires instead of holding the pointer
            // from this build, and is set before the clock is started.
            clock->SetEndMethod([](bool) {
                if (profile* u = User()) u->TakeNewQuest();
            });
            clock->Init(EndOfQuestDay(quests.startTime), true);
        }
    }
    // Comes last because rows have been shown, hidden and reordered above.
    if (root) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(root.get()));
    return true;
}

ItemQuest* QuestDailyContent::MakeRow(bool isGold) {
    const engine::Prefab& made = isGold ? goldItemQuest : itemQuest;
    engine::Transform* parent = root ? &root->transform() : &gameObject()->transform();
    engine::GameObject* object = made.valid() ? made.Instantiate(parent) : nullptr;
    ItemQuest* row = object ? object->GetComponent<ItemQuest>() : nullptr;
    if (!row) {
        engine::Log::Error(std::string("QuestDailyContent: no ") + (isGold ? "gold" : "normal") + " quest row template");
        return nullptr;
    }
    // GetItemQuest matches rows by this flag, so it must be set before the row is handed out.
    row->IsGold = isGold;
    if (isGold) object->transform().SetAsFirstSibling();
    itemCollection.emplace_back(row);
    return row;
}

ItemQuest* QuestDailyContent::GetItemQuest(int index, bool isGold) {
    if (index < 0) index = 0;
    // Tries the row at the index, then the first row of the wanted style, then moves one position
    // on. With two normal rows and a gold one wanted at index 0, it passes positions 0 and 1,
    // makes a gold row at 2 and returns it. A missing template ends the search with null.
    for (size_t at = static_cast<size_t>(index);; ++at) {
        while (itemCollection.size() < at + 1)
            if (!MakeRow(isGold)) return nullptr;
        if (ItemQuest* row = itemCollection[at].get(); row && row->IsGold == isGold) return row;
        for (const auto& row : itemCollection)
            if (row && row->IsGold == isGold) return row.get();
        if (root) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(root.get()));
    }
}

bool QuestDailyContent::AddValue(QuestVar goal, int32_t amount) {
    profile* user = User();
    if (!user) return false;
    bool added = false;
    // The pointers lead into the profile, so this changes the stored quest. Only the first match
    // is tried, and the button is refreshed even when nothing was added.
    for (Quest* q : user->_myQuest.GetQuest(QuestType::Dailies))
        if (q->var == goal) {
            added = q->AddValue(amount);
            break;
        }
    if (game::ButtonQuest* button = ButtonQuest.get()) button->Init();
    return added;
}

}  // namespace game
