#include "battle/actors/HeroDataCTRL.h"

#include "data/JsonNode.h"
#include "engine/Instance.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

void HeroDataCTRL::Awake() {
    engine::RegisterInstance(ins, this);
    if (!heroData) heroData = std::make_shared<NodeHeroData>();
    heroData->data.clear();
    std::string error;
    auto table = engine::Json::Parse(data, &error);
    if (!table) {
        engine::Log::Error("hero table: " + error);
        return;
    }
    heroData->SetData(JsonNode(*table));
}

const HeroData* HeroDataCTRL::GetData(HeroType hero) const { return heroData ? heroData->GetData(hero) : nullptr; }

}  // namespace game
