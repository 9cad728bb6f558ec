#pragma once
// One of the bot's sticker packs: the situation it suits and its stickers (a value record of the
// core battle data).
#include <vector>

#include "cards/StickerName.h"
#include "data/JsonNode.h"
#include "data/StickerUseType.h"

namespace game {

class StickerUsePack {
public:
    StickerUsePack() = default;
    // Reads {"StickerUseType": member name, "StickerNameCollection": [StickerName names]}.
    explicit StickerUsePack(const JsonNode& js);

    bool IsUseType(game::StickerUseType _stickerUseType) const { return StickerUseType == _stickerUseType; }
    bool HasSticker(StickerName _stickerName) const;

    game::StickerUseType StickerUseType = game::StickerUseType::None;
    std::vector<StickerName> StickerNameCollection;
};

}  // namespace game
