/*
 * Builds the sticker catalogue from the enum's values and answers lookups by name with a
 * front-to-back scan.
 */
#include "cards/NodeStickerData.h"

#include "cards/StickerTemplates.h"
#include "data/EnumText.h"

namespace game {

// An entry whose template is not valid is passed over, so a later one can still answer. The
// pointer leads into Data and may dangle once that vector grows.
const engine::Prefab* NodeStickerData::GetSticker(StickerName name) const {
    for (const NodeSticker& entry : Data)
        if (entry.StickerName == name && entry.Sticker.valid()) return &entry.Sticker;
    return nullptr;
}

bool NodeStickerData::IsStickerSeason(StickerName name) const {
    for (const NodeSticker& entry : Data)
        if (entry.StickerName == name) return entry.StickerType == StickerType::Season;
    return false;
}

std::shared_ptr<NodeStickerData> NodeStickerData::Shipped() {
    auto catalogue = std::make_shared<NodeStickerData>();
    // Counting from 1 leaves out None; the cast needs enum values without gaps.
    for (int32_t i = 1; i < static_cast<int32_t>(EnumInfo<StickerName>::members.size()); ++i) {
        const auto name = static_cast<StickerName>(i);
        catalogue->Data.emplace_back(name, StickerTemplates::Type(name), StickerTemplates::View(name));
    }
    return catalogue;
}

}  // namespace game
