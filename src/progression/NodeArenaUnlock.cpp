#include "progression/NodeArenaUnlock.h"

#include <string>

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {

NodeArenaUnlock::NodeArenaUnlock(const JsonNode& js) {
    JsonNode units = js["units"];
    for (size_t i = 0; i < units.Count(); ++i) {
        std::string name = ExtensionMethods::GetJsonValue(units[i], "");
        if (auto unit = EnumText::FindMember<UnitName>(name))
            unitCollection.push_back(*unit);
        else
            engine::Log::Error("arenaV3: the unlocked unit \"" + name + "\" is no unit; left out");
    }
}

}  // namespace game
