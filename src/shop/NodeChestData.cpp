/*
 * Holds the chest table and answers what a chest kind contains and which picture it has. SetData
 * fills the table, and GetChest and GetChestPrize search it by kind; BattlePassLegendery prizes
 * bypass it and are assembled from the remote configuration. Pictures come from a separate list
 * that SetData does not touch.
 */
#include "shop/NodeChestData.h"

#include "backend/RemoteConfig.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "engine/Log.h"
#include "engine/PictureAddress.h"

namespace game {

void NodeChestData::SetData(const JsonNode& _jsDefultData) {
    std::vector<ChestData> table;
    if (_jsDefultData.IsArray()) {
        for (size_t i = 0; i < _jsDefultData.Count(); ++i) {
            // Caught per element, so one bad entry costs only itself and the rest of the table
            // still loads.
            try {
                table.emplace_back(_jsDefultData[i]);
            } catch (const DataError& e) {
                engine::Log::Error("chestDataV3[" + std::to_string(i) + "] left out: " + e.what());
            }
        }
    }
    // Replaces the whole table, even with an empty one. Pointers obtained from GetChest before
    // this call must not be used afterwards.
    data = std::move(table);
}

ChestData* NodeChestData::GetChest(ChestType type) {
    for (ChestData& c : data)
        if (c.chestType == type) return &c;
    return nullptr;
}

std::vector<Prize> NodeChestData::GetChestPrize(ChestType type) {
    if (type == ChestType::BattlePassLegendery) {
        RemoteConfig* rc = RemoteConfig::ins;
        JsonNode entry = rc ? rc->FindConfigJson("Legendary1") : JsonNode();
        if (entry.IsNull()) engine::Log::Error("GetChestPrize: no shop entry Legendary1");
        Exterdata shop(entry["Extradata"]);
        // A temporary chest, never added to data, so GetChest does not find it.
        ChestData chest;
        chest.chestType = type;
        chest.exterdata.HeroCollection = shop.HeroCollection;
        chest.exterdata.CardCollection.emplace_back(std::vector<int32_t>{1}, "Legendary");
        return chest.exterdata.GetPrize();
    }
    ChestData* chest = GetChest(type);
    if (!chest) {
        engine::Log::Error("GetChestPrize: the chest table has no " + EnumText::Name(type));
        return {};
    }
    return chest->exterdata.GetPrize();
}

std::string NodeChestData::GetResorse(ChestType type) const {
    const std::string name = EnumText::Name(type);
    for (const std::string& picture : resorseChest) {
        auto address = engine::PictureAddress::Parse(picture);
        if (address && address->key == name) return picture;
    }
    return std::string();
}

std::vector<std::string> NodeChestData::DefultPictures() {
    std::vector<std::string> pictures;
    // Starts at 1 to skip None and relies on BattlePassLegendery having the highest value; a kind
    // numbered above it would get no picture.
    for (int32_t kind = 1; kind <= static_cast<int32_t>(ChestType::BattlePassLegendery); ++kind)
        pictures.push_back("Chest[" + EnumText::Name(static_cast<ChestType>(kind)) + "]");
    return pictures;
}

}  // namespace game
