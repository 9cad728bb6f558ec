/*
 * Parses the override text afresh on every call, so nothing is cached, and turns a parse failure
 * into a logged warning plus a null node.
 */
#include "backend/BaseTmpLocalConfig.h"

#include "engine/Log.h"

namespace game {

engine::Json BaseTmpLocalConfig::GetJsonData() const {
    std::string error;
    auto parsed = engine::Json::Parse(localConfig, &error);
    if (!parsed) {
        engine::Log::Warning("Local configuration override \"" + name() + "\" is not JSON: " + error);
        return engine::Json();
    }
    return std::move(*parsed);
}

void BaseTmpLocalConfig::SetJsonData(engine::Json& /*configuration*/) {}

}  // namespace game
