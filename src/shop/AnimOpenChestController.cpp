/*
 * Runs a tap-driven sequence over a list of prizes. Init resets the parts and shows the screen;
 * each ClickToNext then either starts the chest clip for the next prize, cuts a running reveal
 * short, or leaves through End. The clip calls back into AnimShowPrize, whose chained tweens move
 * the light, fade it and hand over to CardAnimation. The flag isEndAnimCard ties these together:
 * it is false from the tap that starts a reveal until the tile arrives or FinishReveal runs.
 */
#include "shop/AnimOpenChestController.h"

#include <string>

#include "battle/actors/AUDGanerate.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/PopUpCTRL.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/ItemPrizeController.h"
#include "shop/OpenChest.h"
#include "shop/SetOpeningChast.h"

namespace game {
namespace {

constexpr const char* kOpenState = "Base Layer.open";
const engine::Vector3 kCaptionRest{-100, 300, 0};

void SetShown(engine::GameObject* object, bool show) {
    // Compares the object's own flag first, so one already in the wanted state gets no SetActive
    // call.
    if (object && object->activeSelf() != show) object->SetActive(show);
}

template <class T>
void SetShown(const engine::Ref<T>& part, bool show) {
    if (part) SetShown(part->gameObject(), show);
}

}  // namespace

const Prize* AnimOpenChestController::Current() const {
    // indexShow counts from 1, and 0 means nothing is revealed yet: with three prizes, 1 gives
    // element 0, while 0 and 4 give null.
    if (indexShow < 1 || indexShow > static_cast<int>(prizeCollection.size())) return nullptr;
    return &prizeCollection[static_cast<size_t>(indexShow - 1)];
}

void AnimOpenChestController::RefreshCount() {
    // Shows how many prizes are still hidden: with three prizes and the first one revealed, the
    // label reads 2.
    if (txtCountPrize) txtCountPrize->SetText(std::to_string(static_cast<int>(prizeCollection.size()) - indexShow));
}

void AnimOpenChestController::LightAnimator(bool on) {
    if (engine::Animator* a = animHaloOfLight.get(); a && a->enabled() != on) a->setEnabled(on);
}

// ---- Start and taps ---------------------------------------------------------------------------

void AnimOpenChestController::Init(ChestType _chest, std::vector<Prize> _prizeCollection) {
    // Both members are stored before the None check because End passes them on to the summary.
    prizeCollection = std::move(_prizeCollection);
    chestType = _chest;
    if (_chest == ChestType::None) {
        End();
        return;
    }
    if (chest) chest->Init(_chest);
    // Tweens left from an earlier opening are completed before the resets below; otherwise their
    // callbacks could later move or refill the tile in the middle of the new opening.
    CompleteOwnTweens();
    // Read only once, because CardAnimation and FinishReveal move the caption, and a later opening
    // would take that moved position for its resting place.
    if (TextItemPrize && !hasCaptionPlace_) {
        captionPlace_ = TextItemPrize->transform().localPosition();
        hasCaptionPlace_ = true;
    }
    SetShown(HaloOfLight.get(), false);
    SetShown(itemPrize, false);
    if (TextItemPrize) TextItemPrize->transform().SetLocalScale({0, 0, 0});
    indexShow = 0;
    isEndAnimCard = true;

    UiCtrl* hub = UiCtrl::ins;
    if (hub && hub->canvasWindow) SetShown(hub->canvasWindow, false);
    if (hub && hub->canvasWindowOnBack) hub->canvasWindowOnBack->ForceActive(true);
    if (AUDGanerate::ins) AUDGanerate::ins->SoundOpenChest();
    if (hub) hub->SetActiveSafeArea(false, this);

    RefreshCount();
    SetShown(btnEnd.get(), true);
    SetShown(txtPreesForContinue, false);
    SetShown(gameObject(), true);
}

void AnimOpenChestController::ClickToNext() {
    if (indexShow == 0) {
        SetShown(btnEnd.get(), false);
        SetShown(txtPreesForContinue, true);
    }
    // Tested before the end of the list, so a tap during the last prize's reveal finishes that
    // reveal instead of leaving. With two prizes watched in full, taps one and two reveal and tap
    // three leaves.
    if (!isEndAnimCard) {
        FinishReveal();
        return;
    }
    // An empty collection ends here on the first tap.
    if (indexShow >= static_cast<int>(prizeCollection.size())) {
        End();
        return;
    }
    isEndAnimCard = false;
    if (TextItemPrize) TextItemPrize->transform().SetLocalScale({0, 0, 0});
    SetShown(itemPrize, false);
    ++indexShow;
    RefreshCount();
    if (AUDGanerate::ins) AUDGanerate::ins->SoundNextCardChest();
    if (chest) chest->PlayAnim(kOpenState, 0);
}

void AnimOpenChestController::FinishReveal() {
    CompleteOwnTweens();
    // Tweens are completed first, since their callbacks also touch the light, the tile and the
    // flag; the lines below then set the final state over whatever those callbacks left.
    if (chest) chest->PlayAnim(kOpenState, 1);
    SetShown(HaloOfLight.get(), false);
    // Set here as well as on the tile's arrival, because a tap can come before AnimShowPrize has
    // started any tween.
    isEndAnimCard = true;
    LightAnimator(false);
    if (ItemPrizeController* tile = itemPrize.get()) {
        // Fills the tile even if the light never reached its target, which is where it is
        // otherwise filled.
        if (const Prize* prize = Current()) tile->Init(*prize, true);
        if (endPointCard) tile->transform().SetPosition(endPointCard->transform().position());
    }
    if (TextItemPrize) {
        TextItemPrize->transform().SetLocalScale({1, 1, 1});
        TextItemPrize->transform().SetLocalPosition(kCaptionRest);
    }
}

// Completes the running tweens of this screen's parts (and the ones their completions start),
// leaving every other screen's tweens running.
void AnimOpenChestController::CompleteOwnTweens() {
    // Follows the order of the chain: completing the light's move starts the fade, and completing
    // the fade starts the tile and caption moves. The light's turn and the scaling after it are
    // started late, so they can need further passes. The limit of eight keeps the loop finite if
    // completions go on starting tweens.
    for (int pass = 0; pass < 8; ++pass) {
        int done = 0;
        if (HaloOfLight) done += engine::Tweens::Kill(HaloOfLight->transform(), true);
        if (imgHaloOfLight) done += engine::Tweens::Kill(imgHaloOfLight.get(), true);
        if (itemPrize) done += engine::Tweens::Kill(itemPrize->transform(), true);
        if (TextItemPrize) done += engine::Tweens::Kill(TextItemPrize->transform(), true);
        if (chest) done += engine::Tweens::Kill(chest->transform(), true);
        if (done == 0) return;
    }
}

// ---- Reveal -----------------------------------------------------------------------------------

void AnimOpenChestController::AnimShowPrize() {
    const Prize* current = Current();
    engine::Transform* light = HaloOfLight ? &HaloOfLight->transform() : nullptr;
    // With no light nothing is started and the flag stays false, so the next tap goes through
    // FinishReveal, which shows the prize's final state.
    if (!current || !light) return;
    // Copied because the callbacks run later, when Init may have replaced the collection this
    // pointer leads into.
    const Prize prize = *current;
    SetShown(light->gameObject(), true);
    SetShown(imgHaloOfLight, true);
    if (imgHaloOfLight) imgHaloOfLight->SetColor(colorDefult);
    engine::Color fadeTarget = colorDefult;
    fadeTarget.a = 0;

    engine::Tweens::Kill(*light);
    const engine::Vector3 size = light->localScale();
    engine::DOScale(*light, size, 0.5f).From(engine::Vector3(1.2f, 1.2f, 1.2f));
    LightAnimator(true);

    if (startPos) light->SetPosition(startPos->transform().position());
    // Without endPos the target is the light's own position, so it stays in place, but the
    // completion still runs and the reveal goes on.
    const engine::Vector3 target = endPos ? endPos->transform().position() : light->position();
    engine::Ref<AnimOpenChestController> self(this);
    // With the default durations the tile arrives about 2 s after this starts: 1 s of movement,
    // 0.4 s of fade, a 0.1 s delay and a 0.5 s tile move. Each callback looks the screen up again
    // through the reference, as it may be gone by then.
    engine::DOMove(*light, target, durationMove).OnComplete([self, fadeTarget, prize, target] {
        AnimOpenChestController* screen = self.get();
        if (!screen) return;
        screen->LightAnimator(false);
        if (engine::GameObject* halo = screen->HaloOfLight.get()) {
            engine::Ref<engine::GameObject> haloRef(halo);
            engine::DORotate(halo->transform(), {0, 0, 0}, 0.05f).OnComplete([haloRef] {
                if (engine::GameObject* h = haloRef.get()) engine::DOScale(h->transform(), 1.0f, 0.2f);
            });
        }
        if (engine::ui::Image* image = screen->imgHaloOfLight.get()) {
            engine::Tweens::ToMember(image, &engine::ui::Image::color, &engine::ui::Image::SetColor, fadeTarget,
                                     screen->durationChangeColor)
                .SetEase(engine::Ease::InExpo)
                .OnComplete([self] {
                    if (AnimOpenChestController* s = self.get()) s->CardAnimation();
                });
        } else {
            screen->CardAnimation();
        }
        // With a halo image present, the tile is placed and filled while the light is still
        // fading, ahead of CardAnimation.
        if (ItemPrizeController* tile = screen->itemPrize.get()) {
            if (tile->transform().position() != target) tile->transform().SetPosition(target);
            tile->Init(prize, true);
        }
    });
}

void AnimOpenChestController::CardAnimation() {
    engine::Ref<AnimOpenChestController> self(this);
    // Marks the reveal as finished. The caption's 0.4 s tweens are not waited for, as they end
    // before the tile's 0.6 s are over.
    auto arrived = [self] {
        AnimOpenChestController* screen = self.get();
        if (!screen) return;
        SetShown(screen->imgHaloOfLight, false);
        screen->isEndAnimCard = true;
    };
    ItemPrizeController* tile = itemPrize.get();
    if (tile && endPointCard) {
        engine::Transform& t = tile->transform();
        if (endPos) t.SetPosition(endPos->transform().position());
        engine::DOMove(t, endPointCard->transform().position(), 0.5f)
            .SetDelay(0.1f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete(arrived);
    } else {
        // With no tile or no end point there is no tween to wait for, so the flag is released at
        // once.
        arrived();
    }
    if (engine::Transform* caption = TextItemPrize ? &TextItemPrize->transform() : nullptr) {
        const engine::Vector3 place = hasCaptionPlace_ ? captionPlace_ : caption->localPosition();
        // The caption starts at x -100 with zero width, then slides to its resting x while it
        // widens.
        caption->SetLocalPosition({-100, place.y, place.z});
        engine::DOLocalMoveX(*caption, place.x, 0.4f).SetEase(engine::Ease::OutBack);
        caption->SetLocalScale({0, 1, 1});
        engine::DOScale(*caption, engine::Vector3(1, 1, 1), 0.4f).SetEase(engine::Ease::OutBack);
    }
}

// ---- Leaving ----------------------------------------------------------------------------------

void AnimOpenChestController::End() {
    // Tells the summary whether this screen was open; a None reward can get here without the
    // screen ever being shown.
    bool wasShown = false;
    if (gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
        wasShown = true;
    }
    if (AUDGanerate::ins) AUDGanerate::ins->SoundOpenChestFinished();
    OpenChest* summary = UiCtrl::ins ? UiCtrl::ins->OpeningChest.get() : nullptr;
    if (!summary) {
        engine::Log::Error("Chest opening: no prize summary in the scene; nothing granted");
        return;
    }
    summary->Init(wasShown, chestType, prizeCollection);
}

// The action is not kept here, so with no hub or no summary it is dropped without being run.
void AnimOpenChestController::SetAffter(std::function<void()> action) {
    if (OpenChest* summary = UiCtrl::ins ? UiCtrl::ins->OpeningChest.get() : nullptr)
        summary->SetAffter(std::move(action));
}

}  // namespace game
