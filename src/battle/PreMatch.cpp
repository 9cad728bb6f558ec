/*
 * Plays the versus window's entrance and exit. SetData hands each card its player, StartAnim
 * brings the badge in, and DeActive starts the exit tweens together and leaves the clean-up to the
 * end of the background fade. Cards, badge and background are optional links, tested before use.
 */
#include "battle/PreMatch.h"

#include "battle/NodePreMatch.h"
#include "battle/WindowStartDetail.h"
#include "battle/actors/StaticGameplayAnimCTRL.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "shell/UiCtrl.h"

namespace game {

void PreMatch::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (UiCtrl* hub = UiCtrl::ins)
        if (StaticGameplayAnimCTRL* decorations = hub->StaticGameplayAnim_.get()) decorations->InitAnims();
}

void PreMatch::SetData(const NodePreMatch& nodePlayer, const NodePreMatch& nodeOPP) {
    if (WindowStartDetail* card = detailPlayer.get()) card->Init(nodePlayer);
    if (WindowStartDetail* card = detailOpp.get()) card->Init(nodeOPP);
}

void PreMatch::StartAnim() {
    engine::GameObject* badge = Vs.get();
    if (!badge) return;
    badge->transform().SetLocalScale({0, 0, 0});
    engine::DOScale(badge->transform(), 1.0f, 0.5f).SetDelay(2.5f);
}

void PreMatch::DeActive() {
    if (!back) back = gameObject()->GetComponent<engine::ui::Image>();
    WindowStartDetail* opp = detailOpp.get();
    WindowStartDetail* player = detailPlayer.get();
    // Rest places are noted on the first exit only, before the slides start; noting them again on
    // a call made mid-slide would store a shifted place.
    if (!PosDefultOPP && opp) PosDefultOPP = opp->transform().position();
    if (!PosDefultPlayer && player) PosDefultPlayer = player->transform().position();
    if (opp) engine::DOLocalMoveX(opp->transform(), 720, 0.5f).SetEase(engine::Ease::InBack);
    if (player) engine::DOLocalMoveX(player->transform(), -720, 0.5f).SetEase(engine::Ease::InBack);
    if (engine::GameObject* badge = Vs.get()) engine::DOScale(badge->transform(), 0.0f, 0.25f).SetDelay(0.1f);
    // The window may be destroyed before the fade ends, so the link is tested before any member is
    // touched.
    auto done = [this, self = engine::Ref<PreMatch>(this)] {
        if (!self) return;
        gameObject()->SetActive(false);
        if (engine::ui::Image* image = back.get()) image->SetColor({0, 0, 0, kBackAlpha});
        if (WindowStartDetail* card = detailOpp.get(); card && PosDefultOPP) card->transform().SetPosition(*PosDefultOPP);
        if (WindowStartDetail* card = detailPlayer.get(); card && PosDefultPlayer)
            card->transform().SetPosition(*PosDefultPlayer);
    };
    // The fade lasts 0.6 s against 0.5 s for the cards and 0.35 s for the badge (0.1 + 0.25), so
    // it ends after them and the reset does not cut them short.
    if (engine::ui::Image* image = back.get())
        engine::Tweens::ToMember(image, &engine::ui::Image::color, &engine::ui::Image::SetColor,
                                 engine::Color{0, 0, 0, 0}, 0.6f)
            .SetEase(engine::Ease::Linear)
            .OnComplete(done);
    else
        done();
}

}  // namespace game
