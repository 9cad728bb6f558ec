/*
 * Draws chest kinds at random from a bag without putting them back, and keeps the bag in the
 * preferences. A draw runs the default step first, takes one entry out and then saves, so the
 * stored text follows each draw.
 */
#include "shop/ChestTypeSelection.h"

#include "backend/RemoteConfig.h"
#include "data/EnumText.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

namespace game {

ChestType ChestTypeSelection::Get() {
    SetDefult();
    if (lsChest.empty()) {
        engine::Log::Warning("ChestTypeSelection: the bag is empty; no chest kind is drawn");
        return ChestType::None;
    }
    const int index = engine::Random::Range(0, static_cast<int>(lsChest.size()));
    const ChestType drawn = lsChest[static_cast<size_t>(index)];
    // Only the drawn position goes: a bag of Wood, Wood, Gold that gives the first Wood keeps
    // Wood, Gold, so duplicates act as weights.
    lsChest.erase(lsChest.begin() + index);
    Save();
    return drawn;
}

void ChestTypeSelection::SetDefult() {
    if (!lsChest.empty()) return;
    if (const RemoteConfig* remote = RemoteConfig::ins) {
        countWood = remote->FindConfigInt("countDefultChestWood");
        countSteel = remote->FindConfigInt("countDefultChestSteel");
        countSilver = remote->FindConfigInt("countDefultChestSilver");
    }
    Save();
}

std::string ChestTypeSelection::ToText() const {
    std::string text;
    for (size_t i = 0; i < lsChest.size(); ++i) {
        // The comma goes before each kind but the first, which leaves none at the end.
        if (i) text += ',';
        text += EnumText::Name(lsChest[i]);
    }
    return text;
}

void ChestTypeSelection::Save() const {
    engine::PlayerPrefs::SetString(kPrefsKey, ToText());
    engine::PlayerPrefs::Save();
}

}  // namespace game
