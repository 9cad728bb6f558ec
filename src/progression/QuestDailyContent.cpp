#include "progression/QuestDailyContent.h"

#include <string>

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "progression/QuestController.h"
#include "shell/Authorization.h"
#include "shell/ClockController.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

}  // namespace

int32_t QuestDailyContent::EndOfQuestDay(int32_t startTime) {
    constexpr int64_t kDay = 86400;
    constexpr int64_t kThree = 3 * 3600;
    const int64_t start = startTime;
    int64_t day = start / kDay * kDay;
    if (start < 0 && start % kDay != 0) day -= kDay;
    const int64_t end = start - day < kThree ? day + kThree : day + kDay + kThree;
    return static_cast<int32_t>(end);
}

void QuestDailyContent::RefreshWithoutActive() {
    profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    if (!user) return;
    const bool newcomer = QuestController::IsFirstQuest();
    if (newcomer) SetShown(BackTimer.get(), false);
    if (user->_myQuest.isEnd()) {
        user->TakeNewQuest();
        return;
    }
    // The rows of the tab belong to the quest page's own build, which is not part of the scene yet.
    if (engine::ui::Label* title = titleTimer.get()) {
        const std::string text = "زمان باقی مانده:";
        if (title->text() != text) title->SetText(text);
    }
    if (!newcomer) {
        SetShown(BackTimer.get(), true);
        if (ClockController) ClockController->Init(EndOfQuestDay(user->_myQuest.startTime), true);
    }
    if (root && UiCtrl::ins) {
        SetShown(root.get(), false);
        UiCtrl::ins->SetActiveAnyObject(0.3f, true, root);
    }
}

}  // namespace game
