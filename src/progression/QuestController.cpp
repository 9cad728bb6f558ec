/*
 * Runs the quest page and answers questions about the player's current quests, which live in the
 * profile and are edited there in place. Newcomer mode, a preferences flag, switches prize lookups
 * and low quest ids to the newcomer designs. Changes to progress, claims or the seen marker end by
 * refreshing the quest button, so its state follows the data.
 */
#include "progression/QuestController.h"

#include "backend/profile.h"
#include "data/DataController.h"
#include "data/ExtensionMethods.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "progression/ButtonQuest.h"
#include "progression/ItemQuest.h"
#include "progression/NodeQuestData.h"
#include "shell/Authorization.h"
#include "shell/TabHandler.h"

namespace game {
namespace {

constexpr const char* kNewQuestsSeen = "TakedNewQuest";

// Points into the signed-in profile, so writes through it change the player's real quests. It is
// null without an Authorization instance, which the queries turn into false or an empty result.
myQuest* Quests() { return Authorization::Instance ? &Authorization::Instance->user._myQuest : nullptr; }

// The first newcomer design with that id, or nullptr.
std::shared_ptr<QuestDesing> NewcomerDesign(int32_t id) {
    const DataController* hub = DataController::instance;
    // Null here means the design store is not there yet or at all; callers treat that like an
    // unknown id.
    if (!hub || !hub->QuestData) return nullptr;
    for (const auto& design : hub->QuestData->GetQuestFirstDay())
        if (design->CheckId(id)) return design;
    return nullptr;
}

}  // namespace

// ---- The page --------------------------------------------------------------------------------

void QuestController::Init() {
    Page::Init();
    ChangeData(true);
    if (game::TabHandler* tabs = TabHandler.get(); tabs && defultTab) tabs->ChangeTab(defultTab.get());
    if (engine::ui::Label* title = txtTitle.get()) title->SetText(IsFirstQuest() ? kTitleNewcomer : kTitle);
}

void QuestController::Close() { Page::Close(); }

void QuestController::Refresh() {
    if (game::TabHandler* tabs = TabHandler.get()) tabs->Refresh();
}

// ---- Queries ---------------------------------------------------------------------------------

bool QuestController::CanAddQuest(QuestVar goal) const {
    myQuest* quests = Quests();
    if (!quests) return false;
    // The first match decides: with two quests of the same goal, the first at 5 of 5 and the
    // second at 1 of 3, the answer is false.
    for (const Quest& q : quests->currentQuestCollection)
        if (q.var == goal) return q.value < q.max;
    return false;
}

bool QuestController::HasQuest(QuestVar goal) const {
    myQuest* quests = Quests();
    if (!quests) return false;
    for (const Quest& q : quests->currentQuestCollection)
        if (q.var == goal) return true;
    return false;
}

std::vector<int32_t> QuestController::GetId(QuestVar goal) const {
    std::vector<int32_t> ids;
    if (myQuest* quests = Quests())
        for (const Quest& q : quests->currentQuestCollection)
            if (q.var == goal) ids.push_back(q.id);
    return ids;
}

std::optional<Quest> QuestController::GetQuest(int32_t id) const {
    if (IsFirstQuest() && id < 18) {
        // The design constructor copies only goal, prizes and target, so the quest returned here
        // has id 0 and progress 0 whatever id was asked for.
        if (auto design = NewcomerDesign(id)) return Quest(*design);
        return std::nullopt;
    }
    if (myQuest* quests = Quests())
        if (const Quest* q = quests->GetQuest(id)) return *q;
    return std::nullopt;
}

std::vector<Prize> QuestController::GetPrize(int32_t id) const {
    // Newcomer mode looks at the designs alone: an id without a design gives an empty list, and
    // the current quests are not searched.
    if (IsFirstQuest()) {
        auto design = NewcomerDesign(id);
        return design ? design->PrizeCollection : std::vector<Prize>{};
    }
    auto quest = GetQuest(id);
    return quest ? quest->prizeCollection : std::vector<Prize>{};
}

// The comparison is exact, so a stored "True" does not count as newcomer mode.
bool QuestController::IsFirstQuest() { return engine::PlayerPrefs::GetString("FirstQuest", "false") == "true"; }

// ---- Progress and claims ---------------------------------------------------------------------

void QuestController::AddValue(QuestVar goal, int32_t amount) {
    // Unlike CanAddQuest, this does not stop at the first match: two quests with the goal both
    // advance by the amount.
    if (myQuest* quests = Quests())
        for (Quest& q : quests->currentQuestCollection)
            if (q.var == goal) q.AddValue(amount);
    RefreshButton();
}

void QuestController::TakedPrize(int32_t id) {
    myQuest* quests = Quests();
    Quest* quest = quests ? quests->GetQuest(id) : nullptr;
    if (!quest) return;
    quest->Taked();
    for (const auto& row : itemCollection)
        if (ItemQuest* r = row.get(); r && r->quest.id == id) {
            // A row holds its own copy of the quest, so marking the profile's quest does not reach
            // it; the copy must be marked before CheckFull looks at it.
            r->quest.Taked();
            r->CheckFull();
            break;
        }
    RefreshButton();
}

void QuestController::ChangeData(bool isFirstShow) {
    // A missing marker counts as true, so opening the page on fresh preferences writes nothing.
    // After ChangeData(false) has stored "False", the next opening stores "True" and refreshes the
    // button.
    const bool stored = ExtensionMethods::ParseBool(engine::PlayerPrefs::GetString(kNewQuestsSeen, "true"));
    if (stored == isFirstShow) return;
    engine::PlayerPrefs::SetString(kNewQuestsSeen, isFirstShow ? "True" : "False");
    engine::PlayerPrefs::Save();
    RefreshButton();
}

void QuestController::RefreshButton() {
    if (game::ButtonQuest* button = ButtonQuest.get()) button->Init();
}

}  // namespace game
