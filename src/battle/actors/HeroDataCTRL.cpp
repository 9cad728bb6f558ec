/*
 * Holds the hero table for the rest of the game. Awake registers the instance and parses the JSON
 * text in data into heroData; the lookups then return pointers into that table, or null when
 * nothing is found.
 */
#include "battle/actors/HeroDataCTRL.h"

#include "data/EnumText.h"
#include "data/ExtensionMethodsUi.h"
#include "data/JsonNode.h"
#include "engine/Assets.h"
#include "engine/Instance.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

void HeroDataCTRL::Awake() {
    engine::RegisterInstance(ins, this);
    if (!heroData) heroData = std::make_shared<NodeHeroData>();
    // Emptied before parsing, so a text that fails to parse leaves no heroes instead of the
    // previous ones.
    heroData->data.clear();
    std::string error;
    auto table = engine::Json::Parse(data, &error);
    if (!table) {
        engine::Log::Error("hero table: " + error);
        return;
    }
    heroData->SetData(JsonNode(*table));
}

std::string HeroDataCTRL::ShippedTable() {
    std::string error;
    auto text = engine::Assets::LoadText(kShippedTable, &error);
    if (!text) engine::Log::Error("hero table: " + error);
    return text ? std::move(*text) : std::string();
}

const HeroData* HeroDataCTRL::GetData(HeroType hero) const { return heroData ? heroData->GetData(hero) : nullptr; }

std::vector<HeroData> HeroDataCTRL::GetHeroCollection() const {
    std::vector<HeroData> heroes;
    // Fixes the order of the result; a kind without a record is left out, so positions can shift.
    for (HeroType kind : {HeroType::Trainer, HeroType::Hadi, HeroType::Arash})
        if (const HeroData* record = GetData(kind)) heroes.push_back(*record);
    return heroes;
}

const HeroData* HeroDataCTRL::GetRandomHero() const {
    if (!heroData || heroData->data.empty()) return nullptr;
    // The upper bound has to be exclusive: three records allow indexes 0 to 2.
    return &heroData->data[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(heroData->data.size())))];
}

std::string HeroDataCTRL::GetHeroName(HeroType hero) {
    // Arash, for example, gives the key "HeroArashTitleCard" in the "UI" texts.
    return ExtensionMethods::GetValueOnLocalizedString("Hero" + EnumText::Name(hero) + "TitleCard", "UI");
}

}  // namespace game
