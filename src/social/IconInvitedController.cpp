/*
 * Keeps the menu icon's badge in step with the invitations window. Init hands the window a
 * callback and starts a load that leaves it closed; once the friends' data is in, the window runs
 * the callback and SetAlarm asks it for prizes. Click opens the window and saves the first-tap
 * flag.
 */
#include "social/IconInvitedController.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "shell/AlarmController.h"
#include "social/InvitedController.h"

namespace game {

InvitedController* IconInvitedController::Window() const {
    if (InvitedController* window = invitedController.get()) return window;
    return InvitedController::Instance;
}

void IconInvitedController::Init() {
    InvitedController* window = Window();
    if (!window) {
        engine::Log::Error("Invitations icon: no invitations window in the scene");
        return;
    }
    engine::Ref<IconInvitedController> self(this);
    // Set before Init because the answer to that load is what runs it, once.
    window->res = [self] {
        if (IconInvitedController* icon = self.get()) icon->SetAlarm();
    };
    window->Init(false);
}

void IconInvitedController::Click() {
    const bool first = CanFirstShow();
    if (InvitedController* window = Window()) window->Init(true);
    // Saved even when there is no window to open.
    if (first) SaveClick();
}

void IconInvitedController::SetAlarm() {
    chackFirstShow = CanFirstShow();
    InvitedController* window = Window();
    const bool show = chackFirstShow || (window && window->HasPrize());
    if (AlarmController* badge = alarmController.get()) badge->Init(show);
}

bool IconInvitedController::CanFirstShow() const { return engine::PlayerPrefs::GetInt(KEY_ISFIRSTSHOW, 0) == 0; }

void IconInvitedController::SaveClick() {
    engine::PlayerPrefs::SetInt(KEY_ISFIRSTSHOW, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace game
