/*
 * Drives the chest of the opening screen: Init restarts its animator and sets the two pictures for
 * a chest type, and an event registered in Awake passes control back to the screen to show the
 * prize.
 */
#include "shop/SetOpeningChast.h"

#include "engine/Animator.h"
#include "engine/ui/Image.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ItemPrize.h"

namespace game {

void SetOpeningChast::Awake() {
    RegisterMethod(kShowPrizeEvent, [this] {
        if (AnimOpenChestController* screen = controller.get()) screen->AnimShowPrize();
    });
}

void SetOpeningChast::Init(ChestType type) {
    // ActiveAnim skips a state that is already set, so going off first makes the second call a
    // real enable even when the animator was running.
    ActiveAnim(false);
    ActiveAnim(true);
    // A type with no entry keeps the pictures of the chest before it; with duplicate entries the
    // last one wins.
    for (const auto& [kind, pictures] : chestSpriteCollection) {
        if (kind != type) continue;
        if (pictures.size() > 0) ItemPrize::LoadPicture(open.get(), pictures[0]);
        if (pictures.size() > 1) ItemPrize::LoadPicture(close.get(), pictures[1]);
    }
}

void SetOpeningChast::PlayAnim(const std::string& state, float normalizedTime) {
    if (engine::Animator* a = animator.get()) a->Play(state, normalizedTime);
}

void SetOpeningChast::ActiveAnim(bool on) {
    if (engine::Animator* a = animator.get(); a && a->enabled() != on) a->setEnabled(on);
}

}  // namespace game
