#pragma once
// One entry of the sticker catalogue: the sticker its view shows and the view's template.
#include "cards/StickerName.h"
#include "engine/Prefab.h"

namespace game {

class NodeSticker {
public:
    NodeSticker() = default;
    NodeSticker(game::StickerName name, engine::Prefab sticker) : StickerName(name), Sticker(std::move(sticker)) {}

    game::StickerName StickerName = game::StickerName::None;
    engine::Prefab Sticker;
};

}  // namespace game
