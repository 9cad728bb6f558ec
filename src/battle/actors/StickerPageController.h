#pragma once
// The player's sticker panel: the battle screen's sticker button opens it with the stickers of the
// player's sticker deck and closes it again (at most once per Delay of real time); tapping an
// entry shows that sticker above the player's side and closes the panel. Entries are made as the
// deck needs them and kept; each opening refreshes them from the deck.
#include <memory>
#include <vector>

#include "cards/StickerName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class NodeStickerData;
class StickerController;
class StickerShower;
class StickerShowerController;

class StickerPageController : public engine::Behaviour {
public:
    static constexpr float kTweenDuration = 0.25f;
    static constexpr float kClosedScale = 0.1f;

    // The sticker button: closes the open panel, opens the closed one; a tap before `lastClick`
    // does nothing.
    void ShowHandler();
    // Opens the panel with the player's sticker deck (the default deck without a profile).
    void Init();
    // Entry i shows names[i], entries being made as needed; entries past the end stay as they are.
    void SetData(const std::vector<StickerName>& names);
    // Makes entries from the template under Root until there is one at `index`.
    void CheckCreateStickerShower(int index);
    // The opening tween: scale 0.1 to 1 over 0.25 s, out-back.
    void Animation();
    // The closing tween: scale to 0.1 over 0.25 s, in-back; then the panel hides.
    void DeActove();
    // Shows the view's sticker above the player's side and closes the panel.
    void OnClick(const game::StickerController* view);

    // The template of one entry (a StickerShower with a button bound to its OnClick).
    engine::Prefab StickerShower;
    std::vector<engine::Ref<game::StickerShower>> StickerShowerCollection;
    std::shared_ptr<game::NodeStickerData> NodeStickerData;
    engine::Ref<game::StickerShowerController> StickerShowerController;
    engine::Ref<engine::ui::RectTransform> Root;
    // Seconds of real time in which a second open or close tap is ignored.
    float Delay = 0.2f;
    float lastClick = 0;
};

}  // namespace game
