/*
 * The sticker button enters at ShowHandler, which opens or closes by the panel's active flag.
 * Opening reads the deck, fills the entries through SetData and starts the scale tween; a tapped
 * entry comes back through OnClick, which passes the sticker to the display and closes. Opening
 * and closing tween the same transform, so each kills the other's tween first.
 */
#include "battle/actors/StickerPageController.h"

#include "battle/actors/StickerShower.h"
#include "battle/actors/StickerShowerController.h"
#include "cards/StickerController.h"
#include "data/ExtensionMethods.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "shell/Authorization.h"

namespace game {

namespace {
float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }
}  // namespace

void StickerPageController::ShowHandler() {
    const float now = Now();
    if (now < lastClick) return;
    // A tap accepted at 10.0 s with Delay 0.2 makes taps before 10.2 s do nothing.
    lastClick = now + Delay;
    // The flag stays set until the closing tween ends, so a tap accepted during that tween starts
    // the close again.
    if (gameObject() && gameObject()->activeSelf())
        DeActove();
    else
        Init();
}

void StickerPageController::Init() {
    const auto deck = Authorization::Instance ? Authorization::Instance->user.DeckSticker : profile::GetDefultDeckSticker();
    SetData(std::vector<StickerName>(deck.begin(), deck.end()));
    Animation();
    if (gameObject()) gameObject()->SetActive(true);
}

void StickerPageController::SetData(const std::vector<StickerName>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
        CheckCreateStickerShower(static_cast<int>(i));
        // Creation can fail and leave the list short; stopping here keeps the index below in
        // range.
        if (i >= StickerShowerCollection.size()) return;
        if (game::StickerShower* entry = StickerShowerCollection[i].get())
            entry->Init(ExtensionMethods::Pick(names, static_cast<int>(i)), this);
    }
}

void StickerPageController::CheckCreateStickerShower(int index) {
    // Fills every gap up to `index`: with one entry and index 3, it makes entries 1, 2 and 3.
    while (static_cast<int>(StickerShowerCollection.size()) <= index) {
        engine::Transform* parent = Root ? &Root->transform() : &transform();
        engine::GameObject* object = StickerShower.valid() ? StickerShower.Instantiate(parent) : nullptr;
        game::StickerShower* entry = object ? object->GetComponent<game::StickerShower>() : nullptr;
        if (!entry) {
            engine::Log::Error("Sticker panel: the entry template makes no sticker entry");
            // Leaving the function matters, because the list has not grown and the loop would
            // otherwise never end.
            return;
        }
        StickerShowerCollection.emplace_back(entry);
    }
}

void StickerPageController::Animation() {
    engine::Transform& panel = transform();
    // A closing tween left running would hide the panel that has just been reopened.
    engine::Tweens::Kill(panel);
    engine::DOScale(panel, 1.0f, kTweenDuration)
        .From(engine::Vector3{kClosedScale, kClosedScale, kClosedScale})
        .SetEase(engine::Ease::OutBack);
}

void StickerPageController::DeActove() {
    engine::Transform& panel = transform();
    engine::Tweens::Kill(panel);
    engine::DOScale(panel, kClosedScale, kTweenDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self = engine::Ref<StickerPageController>(this)] {
            if (StickerPageController* page = self.get(); page && page->gameObject()) page->gameObject()->SetActive(false);
        });
}

void StickerPageController::OnClick(const game::StickerController* view) {
    if (game::StickerShowerController* display = StickerShowerController.get(); display && view)
        display->Init(view->StickerName);
    // Runs even when there is no display or view, and is not held back by the button's Delay.
    DeActove();
}

}  // namespace game
