#pragma once
// Puts the in-match sticker panel into a scene, in one place: the sticker display above each side
// of the board, the player's panel (closed, with its entry template) and the battle screen's
// sticker button that opens and closes it. The displays and the panel use the data hub's
// catalogue (the shipped one without a hub). MatchScene calls it for a match
// (MatchSetup::withStickers); the panel's own tests build it alone.
#include <memory>

#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine {
class Scene;
}
namespace engine::ui {
class Button;
}

namespace game {

class NodeStickerData;
class StickerPageController;
class StickerShowerController;

class StickerSetup {
public:
    struct Built {
        engine::Ref<StickerShowerController> player;
        engine::Ref<StickerShowerController> opp;
        engine::Ref<StickerPageController> panel;
        engine::Ref<engine::ui::Button> button;
    };

    // Object names: the button, the panel and its entries' parent.
    static constexpr const char* kButton = "BtnSticker";
    static constexpr const char* kPanel = "StickerPanel";
    static constexpr const char* kRoot = "Root";

    static Built Build(engine::Scene& scene);
    // One panel entry: a tappable cell whose button calls StickerShower::OnClick.
    static engine::Prefab EntryTemplate();
};

}  // namespace game
