/*
 * Fills the seasonal tab from the signed-in profile. Each Init copies the seasonal quests, reuses
 * the rows already in itemCollection, makes those that are missing, hides the surplus, starts the
 * countdown and lays the list out again. Refresh runs the same path, so repeated calls must not
 * add duplicate rows.
 */
#include "progression/QuestSeasonContent.h"

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "progression/ItemQuest.h"
#include "shell/Authorization.h"
#include "shell/ClockController.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

}  // namespace

void QuestSeasonContent::Init() {
    ContentTab::Init();
    SetShown(BackTimer.get(), true);
    profile* user = User();
    if (!user) return;
    std::vector<Quest> seasonal;
    for (const Quest* q : user->_myQuest.GetQuest(QuestType::Seasonal)) seasonal.push_back(*q);
    engine::Transform* parent = root ? &root->transform() : &gameObject()->transform();
    for (size_t i = 0; i < seasonal.size(); ++i) {
        // Rows are only added up to index i. If the template yields none, this break leaves the
        // inner loop and the size check below ends the filling.
        while (itemCollection.size() <= i) {
            engine::GameObject* made = itemQuest.valid() ? itemQuest.Instantiate(parent) : nullptr;
            ItemQuest* row = made ? made->GetComponent<ItemQuest>() : nullptr;
            if (!row) {
                engine::Log::Error("QuestSeasonContent: no quest row template");
                break;
            }
            itemCollection.emplace_back(row);
        }
        if (i >= itemCollection.size()) break;
        if (ItemQuest* row = itemCollection[i].get()) row->Init(seasonal[i]);
    }
    for (size_t i = seasonal.size(); i < itemCollection.size(); ++i)
        if (itemCollection[i]) SetShown(itemCollection[i]->gameObject(), false);
    if (game::ClockController* clock = ClockController.get()) {
        // Set before the clock starts, so the handler is in place when time runs out. It looks the
        // profile up again then and keeps no pointer to it.
        clock->SetEndMethod([](bool) {
            if (profile* u = User()) u->TakeNewQuestSeasonal();
        });
        clock->Init(static_cast<int32_t>(user->GetEndDateTimeQuest(QuestType::Seasonal).Instant()), true);
    }
    if (root) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(root.get()));
}

}  // namespace game
