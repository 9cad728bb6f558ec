/*
 * Fills a season record from JSON in two ways. The constructor builds a new record with its factor
 * and ledger, while InitWithJson refreshes an existing one and also brings in the season-pass
 * data.
 */
#include "backend/SeasionProfile.h"

#include "backend/ProfileJson.h"

namespace game {

SeasionProfile::SeasionProfile(const JsonNode& json)
    : SeasionId(ProfileJson::Int(json["seasionId"], 0)),
      League(ProfileJson::Int(json["league"], 0)),
      Step(ProfileJson::Int(json["step"], 0)),
      Point(ProfileJson::Int(json["point"], 0)),
      Rank(ProfileJson::Int(json["rank"], 0)),
      factor(ProfileJson::Int(json["factor"], 0)),
      takedPrize(std::make_shared<TakedPrizeController>(json["takedPrize"])) {
    // GetFactor reads League, which is already initialised here: league 7 with factor 0 gives 3.
    if (factor == 0) factor = GetFactor();
}

void SeasionProfile::InitWithJson(const JsonNode& json) {
    SeasionId = ProfileJson::Int(json["seasionId"], 0);
    if (SeasionId == 0) SeasionId = ProfileJson::Int(json["id"], 0);
    League = ProfileJson::Int(json["league"], 0);
    Step = ProfileJson::Int(json["step"], 0);
    Point = ProfileJson::Int(json["point"], 0);
    Rank = ProfileJson::Int(json["rank"], 0);
    // An existing ledger object is kept, so other holders of the shared pointer see the new pairs,
    // and pairs recorded earlier remain.
    if (!takedPrize) takedPrize = std::make_shared<TakedPrizeController>();
    takedPrize->Init(json["takedPrize"]);
    if (!BattelePass) BattelePass = std::make_shared<BattelePassUser>();
    BattelePass->Clone(BattelePassUser(json["lastbattlePass"]));
}

int32_t SeasionProfile::GetFactor() const {
    switch (League) {
        case 4:
        case 5:
        case 6: return 2;
        case 7:
        case 8: return 3;
        case 9: return 4;
        default: return 1;
    }
}

}  // namespace game
