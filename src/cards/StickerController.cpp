/*
 * Plays one sticker view and puts it back afterwards. Run records the pose of the rectangles under
 * the view on its first call and starts the animation; DeActive stops it and restores that pose.
 * The animation's hide event leads to DeActive too, so a played sticker ends by itself.
 */
#include "cards/StickerController.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/Language.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"

namespace game {

void StickerController::Awake() {
    RegisterMethod(kHideEvent, [this] { DeActive(); });
}

void StickerController::Init(bool runAnimation) {
    if (gameObject()) gameObject()->SetActive(true);
    if (engine::Animator* a = animator.get(); a && a->enabled() != runAnimation) a->setEnabled(runAnimation);
}

void StickerController::Run(bool setActive) {
    if (gameObject()) gameObject()->SetActive(true);
    // The pose is taken before Play, because a playing animation would already have moved the
    // rectangles; later runs keep this first record.
    if (!hasSnapshot_) TakeSnapshot();
    if (engine::Animator* a = animator.get()) {
        a->setEnabled(true);
        a->Play(kAnim, 0);
    }
    canSetActive = setActive;
}

void StickerController::DeActive() {
    if (CantDeActive) return;
    if (engine::Animator* a = animator.get()) a->setEnabled(false);
    for (const ObjectDefult& state : snapshot_) state.Reset();
    // A view shown by Init alone, with no Run asking for hiding, stays visible here.
    if (canSetActive && gameObject()) gameObject()->SetActive(false);
}

void StickerController::ForceSetDefult() {
    for (const ObjectDefult& state : snapshot_) state.Reset();
    TakeSnapshot();
}

std::string StickerController::MsgLock() const {
    if (StickerType == game::StickerType::Season)
        return "این استیکر برای فصل " + std::to_string(indexSeason) + " هست";
    return Language::GetValue("DefaultStickerDescription");
}

void StickerController::ShowMsgLock() {
    if (UiCtrl::ins && UiCtrl::ins->MsgInfoController) UiCtrl::ins->MsgInfoController->Init(MsgLock());
}

void StickerController::TakeSnapshot() {
    snapshot_.clear();
    if (gameObject())
        for (engine::ui::RectTransform* rect : gameObject()->GetComponentsInChildren<engine::ui::RectTransform>(true))
            snapshot_.emplace_back(*rect);
    hasSnapshot_ = true;
}

}  // namespace game
