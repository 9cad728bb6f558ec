#pragma once
// The group offers of the shop: today's card offer (a common, a rare and an epic unit the player
// owns, priced by the daily offers' "CardValue" rules) and today's sticker offer (three stickers
// the player lacks, priced by "offerStickerData"). They are stored under "DailyOffer", end with
// the server day, and the units and stickers offered are remembered for the scene so none is
// offered twice. Owned by the remote offer controller, which runs the daily refresh.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/StickerName.h"
#include "data/Rarity.h"
#include "data/UnitName.h"
#include "shop/GroupOffer.h"
#include "shop/GroupOfferItem.h"

namespace game {

class GroupOfferSystem {
public:
    static constexpr const char* kKeyPrefs = "DailyOffer";
    // Attempts at drawing a sticker for one slot of the sticker offer.
    static constexpr int kStickerAttempts = 4;

    // Remembers the key and holds the offers stored under it (nothing for an absent, "null" or
    // unreadable entry); with exactly two offers whose first is not the card offer, swaps them;
    // then drops the ended offers and saves when any was dropped.
    void Load(const std::string& key);
    // Writes {"data":[offer, ...]} under the remembered key and flushes; empty slots are left out.
    void Save();
    // Removes every offer whose end the server clock has reached; true when any was removed.
    bool ClearEndedOffer();

    // Makes, appends and saves a card offer: slots common, rare, epic.
    void NewOfferCard();
    // Makes, appends and saves a sticker offer: three slots of up to four draws each; a slot
    // without a sticker stays empty.
    void NewOfferStiker();
    // The end of the current server day, in server unix seconds.
    static int32_t EndOfServerDay();

    // ---- Drawing steps --------------------------------------------------------------------------
    // The item of card slot `index`: a unit of that rarity or lower, its cards and price by the
    // rule of the unit's own rarity at the player's card level of it. Null (an empty slot,
    // logged) when no unit is left or the unit cannot be priced.
    std::shared_ptr<GroupOfferItem> GetCardOffer(int32_t index, Rarity rarity);
    // An owned unit of that rarity, else of each lower one, not offered yet in this scene; drawn
    // with equal chances and remembered. None when there is none down to common.
    UnitName GetRandomUnit(Rarity rarity);
    // The list without the units already offered in this scene.
    std::vector<UnitName> Filter(const std::vector<UnitName>& list) const;
    // The item of sticker slot `index`: a sticker drawn against `taken`, priced by the first
    // sticker rule. Null when no sticker is left or there is no rule.
    std::shared_ptr<GroupOfferItem> GetStickerOffer(int32_t index, const std::vector<StickerName>& taken);
    // A sticker not in `taken`, not owned, not offered in this scene and not a season sticker;
    // drawn with equal chances and remembered. None when there is none.
    StickerName GetRandomStickr(const std::vector<StickerName>& taken);
    bool IsStickerSeason(StickerName name) const;

    // Records the prize index of the offer as bought and saves.
    void AddToTaked(GroupOffer& offer, int32_t index);

    std::vector<std::shared_ptr<GroupOffer>> OfferCollection;
    std::string keyPlayerPrefs = kKeyPrefs;
    // The units and stickers offered since the scene was loaded; never stored.
    std::vector<UnitName> hasUnitName;
    std::vector<StickerName> hasStickerName;
};

}  // namespace game
