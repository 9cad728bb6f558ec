#pragma once
// The sticker display above one side of the board: shows one sticker at a time, each new one
// replacing the last at once. A view is made from the catalogue the first time its sticker shows
// and reused after. Every sticker the player's display shows is passed on to the bot's emote
// controller, which may answer it.
#include <memory>
#include <vector>

#include "cards/StickerName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class AIStickerController;
class NodeStickerData;
class StickerController;

class StickerShowerController : public engine::Behaviour {
public:
    // Hides the last sticker at once and plays the view of `name` from its start; on the player's
    // display the bot then hears of it. A sticker the catalogue has no view of shows nothing
    // (logged).
    void Init(StickerName name);
    // The same with the view's sticker.
    void Init(const game::StickerController* view);
    // Hides the sticker shown last.
    void Refresh();
    // Hides every sticker view of the display that is showing.
    void DeActive();
    // The display's view of the sticker, made from the catalogue under the display on first use;
    // null when the catalogue has none.
    game::StickerController* GetStickerController(StickerName name);

    bool isPlayer = false;
    std::vector<engine::Ref<game::StickerController>> StickerController;
    // The catalogue; the data hub's when not set.
    std::shared_ptr<game::NodeStickerData> NodeStickerData;
    engine::Ref<game::StickerController> LastShower;
    // The bot's emote controller, linked on first use.
    engine::Ref<game::AIStickerController> AIStickerController;
};

}  // namespace game
