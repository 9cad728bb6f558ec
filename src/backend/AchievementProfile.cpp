/*
 * Reads the achievement record, taking the count first and then deciding by the id whether it may
 * stand.
 */
#include "backend/AchievementProfile.h"

#include "backend/ProfileJson.h"
#include "engine/Log.h"

namespace game {

AchievementProfile::AchievementProfile(const JsonNode& json) : Count(ProfileJson::Int(json["count"], 0)) {
    // An absent id is no error: the count just read is kept beside None.
    if (!ProfileJson::Has(json, "id")) return;
    if (auto id = ProfileJson::Member<game::Achievement>(json["id"])) {
        Achievement = *id;
        return;
    }
    engine::Log::Error("Achievement: unknown id " + std::string(json["id"].Text()) + "; the record is left empty");
    Count = 0;
}

}  // namespace game
