#pragma once
// The hero table service: the scene object through which the menus and the battle reach the hero
// records. It reads the hero table text into its asset when it is created.
#include <memory>
#include <string>

#include "battle/actors/HeroData.h"
#include "battle/actors/HeroType.h"
#include "battle/actors/NodeHeroData.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class HeroDataCTRL : public engine::Behaviour {
public:
    static inline HeroDataCTRL* ins = nullptr;

    HeroDataCTRL() = default;
    // `table` is the hero table text (a JSON array of hero objects) that the scene gives the service.
    explicit HeroDataCTRL(std::string table) : data(std::move(table)) {}

    // Sets `ins` and fills the asset's records from the table text (emptied first). A malformed
    // text leaves the table empty; a bad record stops the load there (both logged).
    void Awake() override;
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // The first record of that kind, or null.
    const HeroData* GetData(HeroType hero) const;

    std::string data;  // the hero table text
    std::shared_ptr<NodeHeroData> heroData = std::make_shared<NodeHeroData>();
};

}  // namespace game
