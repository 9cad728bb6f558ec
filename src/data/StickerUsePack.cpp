/*
 * Loads a sticker pack through the designer table helpers, which also receive the field's name,
 * and answers membership by a linear search.
 */
#include "data/StickerUsePack.h"

#include <algorithm>

#include "data/DesignerTable.h"

namespace game {

StickerUsePack::StickerUsePack(const JsonNode& js)
    : StickerUseType(DesignerTable::Member(js["StickerUseType"], game::StickerUseType::None, "StickerUsePack.StickerUseType")),
      StickerNameCollection(DesignerTable::Members<StickerName>(js["StickerNameCollection"], "StickerUsePack.StickerNameCollection")) {}

bool StickerUsePack::HasSticker(StickerName _stickerName) const {
    // An empty pack contains no sticker, so this gives false.
    return std::find(StickerNameCollection.begin(), StickerNameCollection.end(), _stickerName) != StickerNameCollection.end();
}

}  // namespace game
