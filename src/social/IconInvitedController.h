#pragma once
// The menu icon of the invitations window with its badge: the badge shows before the player's
// first tap on the icon, and afterwards while something in the window can be claimed.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class AlarmController;
class InvitedController;

class IconInvitedController : public engine::Behaviour {
public:
    // Loads the window's data without opening it; the badge is set from its answer.
    void Init();
    // The icon: opens the window; the first tap is remembered.
    void Click();
    // The badge: shown before the first tap, else exactly when the window has a prize to claim.
    void SetAlarm();
    // True until the first tap ("InvitedFirstClickOnInvited" is 0).
    bool CanFirstShow() const;
    // Stores "InvitedFirstClickOnInvited" = 1.
    void SaveClick();

    engine::Ref<game::InvitedController> invitedController;
    engine::Ref<AlarmController> alarmController;
    bool chackFirstShow = false;

    static constexpr const char* KEY_ISFIRSTSHOW = "InvitedFirstClickOnInvited";

private:
    InvitedController* Window() const;
};

}  // namespace game
