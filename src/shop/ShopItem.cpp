#include "shop/ShopItem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "backend/RemoteConfig.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/Log.h"

namespace game {

namespace {

// Reads one entry into `data`; a broken one leaves a fresh empty entry.
bool ReadEntry(ShopData& data, const JsonNode& node, const std::string& what) {
    try {
        data.InitWithJson(node);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("ShopItem: " + what + " is unreadable: " + e.what());
        data = ShopData();
        return false;
    }
}

}  // namespace

void ShopItem::Init() {
    myData = ShopData();
    const RemoteConfig* remote = RemoteConfig::ins;
    const std::string name = EnumText::Name(SKU);
    if (!remote) {
        engine::Log::Error("ShopItem: no remote configuration to read " + name);
        return;
    }
    if (name.rfind("Offer", 0) == 0) {
        const JsonNode list = remote->FindConfigJson("RemoteOffer");
        if (!list.IsArray() || list.Count() == 0) {
            engine::Log::Error("ShopItem: no \"RemoteOffer\" list for " + name);
            return;
        }
        const int number = std::atoi(name.c_str() + 5) - 1;
        const size_t element = static_cast<size_t>(std::clamp(number, 0, static_cast<int>(list.Count()) - 1));
        if (ReadEntry(myData, list[element], name)) myData.Sku = name;
        return;
    }
    if (SKU == ShopSKU::Starter) {
        const JsonNode list = remote->FindConfigJson("RemoteOffer");
        bool found = false;
        for (size_t i = 0; list.IsArray() && i < list.Count(); ++i) {
            const JsonNode element = list[i];
            if (ExtensionMethods::GetJsonValue(element["sku"], "") != "Starter") continue;
            found = ReadEntry(myData, element, name) || found;
        }
        if (!found) engine::Log::Warning("ShopItem: \"RemoteOffer\" has no \"Starter\" entry");
        return;
    }
    const JsonNode entry = remote->FindConfigJson(name);
    if (!entry.Exists()) {
        engine::Log::Warning("ShopItem: no remote entry " + name);
        return;
    }
    ReadEntry(myData, entry, name);
}

}  // namespace game
