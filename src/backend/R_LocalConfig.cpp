#include "backend/R_LocalConfig.h"

namespace game {

void R_LocalConfig::SetJsonData(engine::Json& configuration) {
    engine::Json own = GetJsonData();
    if (!configuration.IsObject() || !own.IsObject()) return;
    // Only a value the document really holds: an invented null would hide the readers' defaults.
    if (const engine::Json* value = own.find("maximumMatchSeasonPoint"))
        configuration.Set("maximumMatchSeasonPoint", *value);
}

}  // namespace game
