#pragma once
// One entry of the sticker catalogue: the sticker its view shows, the view's template and the
// family its view is of (kept beside the template, which is a factory and shows it only once built).
#include "cards/StickerName.h"
#include "cards/StickerType.h"
#include "engine/Prefab.h"

namespace game {

class NodeSticker {
public:
    NodeSticker() = default;
    NodeSticker(game::StickerName name, engine::Prefab sticker, game::StickerType type = game::StickerType::Common)
        : StickerName(name), Sticker(std::move(sticker)), StickerType(type) {}

    game::StickerName StickerName = game::StickerName::None;
    engine::Prefab Sticker;
    game::StickerType StickerType = game::StickerType::Common;
};

}  // namespace game
