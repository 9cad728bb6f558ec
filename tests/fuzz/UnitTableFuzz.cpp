// The unit card table and its attack timings as the unit table service reads them when the scene
// starts (the first part of the input is the table, the second the timings), then asked what the
// game asks of it for every kind in the table at levels around its range. The one error its
// lookups may raise is the documented one for a kind whose record has no levels.
#include <memory>
#include <stdexcept>
#include <vector>

#include "FuzzEnums.h"
#include "FuzzTarget.h"
#include "backend/DeckNode.h"
#include "backend/myUnit.h"
#include "data/UnitDataCTRL.h"
#include "engine/Scene.h"

using namespace game;

MD_FUZZ_TARGET(UnitTable) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    std::vector<std::string_view> parts = fuzz::Parts(fuzz::Text(data, size));

    engine::Scene scene("UnitTable");
    UnitDataCTRL* units = scene.CreateObject("Units")->AddComponent<UnitDataCTRL>();
    units->data_Unit = std::string(parts[0]);
    units->data_AnimAttack = parts.size() > 1 ? std::string(parts[1]) : std::string("{}");
    scene.Step(0.02f);  // Start parses both

    std::vector<UnitName> kinds = units->NodeUnitData->GetUnitNameCollection();
    std::vector<myUnit> owned;
    std::vector<DeckNode> deck;
    for (UnitName kind : kinds) {
        for (int lvl : {-1, 0, 1, 2, 5, 14, 1000}) {
            try {
                units->GetUnitData(kind, lvl);
                units->GetUnitDataFixed(kind, lvl);
            } catch (const std::out_of_range&) {
                // The documented answer for a kind whose record has no levels.
                FUZZ_CHECK(units->NodeUnitData->GetData(kind)->_levelData.empty());
            }
            units->GetIndexLvl(kind, lvl);
            units->IsMax(kind, lvl);
            units->GetSword(kind, lvl, false);
            units->GetMorale(kind, lvl);
            int fixed = lvl;
            units->FixedLvlUnit(kind, fixed);
        }
        units->GetColor(kind);
        units->GetAnimAttack(kind);
        FUZZ_CHECK(units->GetRarity(kind) != Rarity::None);  // records of no rarity are left out
        owned.emplace_back(kind, UnitDataCTRL::BaseCardLvl(kind) + 1, 3);
        deck.emplace_back(static_cast<int32_t>(deck.size()), kind);
    }
    if (!kinds.empty())
        for (Rarity rarity : fuzz::KindsToTry<Rarity>()) units->GetRarityCollection(rarity);
    units->GetSword(owned);
    units->GetMorale(deck);
    for (UnitName kind : fuzz::KindsToTry<UnitName>()) {
        units->GetRarity(kind);
        units->GetSword(kind, 3, true);
        UnitDataCTRL::BaseCardLvl(kind);
    }
    return 0;
}
