#pragma once
// One entry of the sticker catalogue: the sticker its view shows, its family and the view's template.
#include "cards/StickerName.h"
#include "cards/StickerType.h"
#include "engine/Prefab.h"

namespace game {

class NodeSticker {
public:
    NodeSticker() = default;
    NodeSticker(game::StickerName name, engine::Prefab sticker) : StickerName(name), Sticker(std::move(sticker)) {}
    NodeSticker(game::StickerName name, game::StickerType type, engine::Prefab sticker)
        : StickerName(name), StickerType(type), Sticker(std::move(sticker)) {}

    game::StickerName StickerName = game::StickerName::None;
    game::StickerType StickerType = game::StickerType::Common;
    engine::Prefab Sticker;
};

}  // namespace game
