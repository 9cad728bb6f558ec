#pragma once
// The sticker catalogue: one view template per sticker, from which the battle's sticker displays,
// the sticker screens and the offers make their sticker views. The data hub holds the one
// catalogue.
#include <memory>
#include <vector>

#include "cards/NodeSticker.h"
#include "cards/StickerName.h"
#include "engine/Prefab.h"

namespace game {

class NodeStickerData {
public:
    // The view template of the first entry that shows that sticker, or null.
    const engine::Prefab* GetSticker(StickerName name) const;
    // True when the catalogue lists the sticker as a Season sticker.
    bool IsStickerSeason(StickerName name) const;

    // The shipped catalogue: an entry for every sticker but None.
    static std::shared_ptr<NodeStickerData> Shipped();

    std::vector<NodeSticker> Data;
};

}  // namespace game
