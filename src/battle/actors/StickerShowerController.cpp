/*
 * Plays stickers above one side and keeps the views it has made for reuse. Init hides the last
 * view, gets the new one through GetStickerController, records it in LastShower and runs it. Only
 * a display with isPlayer set then tells the bot's emote controller.
 */
#include "battle/actors/StickerShowerController.h"

#include "ai/AIStickerController.h"
#include "cards/NodeStickerData.h"
#include "cards/StickerController.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void StickerShowerController::Init(StickerName name) {
    // The old object is switched off directly, not through the view's own DeActive, before the
    // next view runs.
    if (game::StickerController* last = LastShower.get(); last && last->gameObject())
        last->gameObject()->SetActive(false);
    game::StickerController* view = GetStickerController(name);
    // Null is stored too when there is no view, so a later Refresh does nothing.
    LastShower = view;
    if (!view) {
        engine::Log::Warning("Sticker display: no view of the sticker " + EnumText::Name(name));
        return;
    }
    view->Run(true);
    if (!isPlayer) return;
    if (!AIStickerController) AIStickerController = AIStickerController::OfBot();
    if (game::AIStickerController* bot = AIStickerController.get()) bot->Feedback(name);
}

void StickerShowerController::Init(const game::StickerController* view) {
    // Only the name is taken from the given view, since the display plays the view from its own
    // list; null is ignored.
    if (view) Init(view->StickerName);
}

void StickerShowerController::Refresh() {
    if (game::StickerController* last = LastShower.get()) last->DeActive();
}

void StickerShowerController::DeActive() {
    for (const auto& ref : StickerController)
        if (game::StickerController* view = ref.get(); view && view->gameObject() && view->gameObject()->activeSelf())
            view->DeActive();
}

game::StickerController* StickerShowerController::GetStickerController(StickerName name) {
    // Searching first keeps a sticker from being instantiated twice; references whose view is gone
    // are skipped.
    for (const auto& ref : StickerController)
        if (game::StickerController* view = ref.get(); view && view->StickerName == name) return view;
    if (!NodeStickerData && DataController::instance) NodeStickerData = DataController::instance->StickerData;
    const engine::Prefab* sticker = NodeStickerData ? NodeStickerData->GetSticker(name) : nullptr;
    engine::GameObject* object = sticker ? sticker->Instantiate(&transform()) : nullptr;
    game::StickerController* view = object ? object->GetComponent<game::StickerController>() : nullptr;
    if (view) StickerController.emplace_back(view);
    return view;
}

}  // namespace game
