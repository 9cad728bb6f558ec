#include "shell/DebugCTRL.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/PageStack.h"
#include "shell/UnixTimeCtrl.h"
#include "social/LeaderBordCtrl.h"
#include "social/LeaderBordCtrlScreens.h"

namespace game {

void DebugCTRL::ActiveLBFake() {
    if (!isDebugMode) return;
    engine::PlayerPrefs::SetInt(LeaderBordCtrl::KEY_LBFAKE_TameStart, UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0);
    engine::PlayerPrefs::SetString(LeaderBordCtrl::KEY_LBFAKE, "true");
    engine::PlayerPrefs::Save();
}

void DebugCTRL::ShowLeaderBordCtrl() {
    if (!isDebugMode) return;
    engine::ui::PageStack* stack = engine::ui::PageStack::Current();
    engine::GameObject* root = stack ? stack->Prepare(LeaderBordCtrlScreens::kPage) : nullptr;
    if (LeaderBordCtrl* page = root ? root->GetComponent<LeaderBordCtrl>() : nullptr) page->Init();
}

}  // namespace game
