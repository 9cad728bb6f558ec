#pragma once
// One entry of the player's sticker panel: shows the view of one sticker of the sticker deck, and
// its button shows that sticker above the player's side.
#include <memory>

#include "cards/StickerName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class NodeStickerData;
class StickerController;
class StickerPageController;

class StickerShower : public engine::Behaviour {
public:
    // Remembers the panel; unless the entry already shows `name`, its view is replaced by a still
    // copy of the catalogue's view of `name` (no view when the catalogue has none).
    void Init(StickerName name, game::StickerPageController* panel);
    // The entry's button: the panel shows the entry's sticker.
    void OnClick();

    // The view the entry shows, or null.
    game::StickerController* StickerController() const { return view_.get(); }

    engine::Ref<game::StickerPageController> StickerPageController;
    // The catalogue; the panel's, else the data hub's, when not set.
    std::shared_ptr<game::NodeStickerData> NodeStickerData;

private:
    engine::Ref<game::StickerController> view_;
};

}  // namespace game
