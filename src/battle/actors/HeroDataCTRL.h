#pragma once
// The hero table service: the scene object through which the menus and the battle reach the hero
// records. It reads the hero table text into its asset when it is created.
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/HeroData.h"
#include "battle/actors/HeroType.h"
#include "battle/actors/NodeHeroData.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class HeroDataCTRL : public engine::Behaviour {
public:
    static inline HeroDataCTRL* ins = nullptr;
    // The shipped hero table asset.
    static constexpr const char* kShippedTable = "data/data_Hero.json";

    HeroDataCTRL() = default;
    // `table` is the hero table text (a JSON array of hero objects) that the scene gives the service.
    explicit HeroDataCTRL(std::string table) : data(std::move(table)) {}

    // Sets `ins` and fills the asset's records from the table text (emptied first). A malformed
    // text leaves the table empty; a bad record stops the load there (both logged).
    void Awake() override;
    void OnDestroy() override { engine::ClearInstance(ins, this); }
    // The text of the shipped hero table asset; empty (logged) when it cannot be read.
    static std::string ShippedTable();

    // The first record of that kind, or null.
    const HeroData* GetData(HeroType hero) const;
    // Copies of the records of Trainer, Hadi and Arash, in that order (a kind the table lacks is
    // left out).
    std::vector<HeroData> GetHeroCollection() const;
    // A record drawn uniformly from the table; null for an empty table.
    const HeroData* GetRandomHero() const;
    int GetDataCount() const { return heroData ? heroData->GetCount() : 0; }
    // The hero's localised name (the entry "Hero{kind}TitleCard" of the UI table).
    static std::string GetHeroName(HeroType hero);

    std::string data;  // the hero table text
    std::shared_ptr<NodeHeroData> heroData = std::make_shared<NodeHeroData>();
};

}  // namespace game
