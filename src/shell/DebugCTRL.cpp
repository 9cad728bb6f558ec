/*
 * Holds the developer menu's switches and mirrors them onto its objects and label. Debug mode has
 * to be set before the view is reported, because outside debug mode ChangeMode only stores the
 * view. The leaderboard and tester page actions check debug mode themselves, while the plain
 * toggles do not.
 */
#include "shell/DebugCTRL.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageStack.h"
#include "shell/DebugScreens.h"
#include "shell/UnixTimeCtrl.h"
#include "social/LeaderBordCtrl.h"
#include "social/LeaderBordCtrlScreens.h"

namespace game {

namespace {
void Write(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->SetText(std::move(text));
}
}  // namespace

void DebugCTRL::SetActive(bool isActive) {
    isDebugMode = isActive;
    Write(txtCopyDeck, std::string("کپی دک: ") + BoolText(isCopyDeck));
    Show(myBtn, isActive);
}

void DebugCTRL::ChangeMode(bool menusShown) {
    // Stored even outside debug mode, because SetBtns reads it whenever the menu opens or closes.
    menusShown_ = menusShown;
    if (!isDebugMode) return;
    Show(btnUI, menusShown);
    Show(btnGamePlay, !menusShown);
}

void DebugCTRL::ShowMenu() {
    isShow = !isShow;
    SetBtns();
}

void DebugCTRL::SetBtns() {
    for (const auto& button : lsBtn) Show(button, isShow);
    // The two panels follow the view alone, not isShow. They are children of the menu object in
    // lsBtn, so they vanish with it when it closes.
    Show(btnUI, menusShown_);
    Show(btnGamePlay, !menusShown_);
}

void DebugCTRL::ChangeCopyDeck() {
    isCopyDeck = !isCopyDeck;
    Write(txtCopyDeck, std::string("کپی دک: ") + BoolText(isCopyDeck));
}

void DebugCTRL::ActiveLBFake() {
    if (!isDebugMode) return;
    // The start time, 0 without a server clock, and the switch are both set before the one Save,
    // so they are stored together.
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

void DebugCTRL::ShowTestPage() {
    if (!isDebugMode) return;
    if (engine::ui::PageStack* stack = engine::ui::PageStack::Current()) stack->Push(DebugScreens::kTestPage);
}

}  // namespace game
