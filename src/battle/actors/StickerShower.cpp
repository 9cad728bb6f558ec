/*
 * Fills one panel entry with a single sticker view and passes taps on that view to the panel given
 * to Init.
 */
#include "battle/actors/StickerShower.h"

#include "battle/actors/StickerPageController.h"
#include "cards/NodeStickerData.h"
#include "cards/StickerController.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void StickerShower::Init(StickerName name, game::StickerPageController* panel) {
    StickerPageController = panel;
    // A catalogue already set wins, then the panel's, then the data hub's; with none of them the
    // entry ends up without a view and a warning is logged.
    if (!NodeStickerData && panel) NodeStickerData = panel->NodeStickerData;
    if (!NodeStickerData && DataController::instance) NodeStickerData = DataController::instance->StickerData;
    if (game::StickerController* current = view_.get()) {
        // The same sticker again keeps the existing view untouched; another name destroys the old
        // object before its replacement is made.
        if (current->StickerName == name) return;
        engine::Destroy(current->gameObject());
        view_ = nullptr;
    }
    const engine::Prefab* sticker = NodeStickerData ? NodeStickerData->GetSticker(name) : nullptr;
    engine::GameObject* object = sticker ? sticker->Instantiate(&transform()) : nullptr;
    view_ = object ? object->GetComponent<game::StickerController>() : nullptr;
    if (game::StickerController* view = view_.get())
        view->Init(false);
    else
        engine::Log::Warning("Sticker panel: no view of the sticker " + EnumText::Name(name));
}

void StickerShower::OnClick() {
    // Without a panel or a view a tap does nothing.
    if (game::StickerPageController* panel = StickerPageController.get())
        if (game::StickerController* view = view_.get()) panel->OnClick(view);
}

}  // namespace game
