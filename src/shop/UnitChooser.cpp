/*
 * Deals a number of cards of one rarity over a few units and returns them as prize lines. The
 * constructor stores the distinct candidates; GetPrizes first tries the offer-chest route through
 * UpcomingUnits, then settles the variety, shuffles the candidates and deals the cards one by one.
 * GetPrizes changes the object as it works: units may grow and is reordered, and autoVariety is
 * overwritten, so a second call starts from what the first one left.
 */
#include "shop/UnitChooser.h"

#include <algorithm>
#include <string>

#include "backend/profile.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "progression/ArenaStep.h"
#include "progression/RoadTrophy.h"
#include "progression/RoadTrophyPreview.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"

namespace game {

UnitChooser::UnitChooser(std::vector<UnitName> _units, Rarity _rarity, ChestType _chestType)
    : rarity(_rarity), chestType(_chestType) {
    // Keeps the first occurrence of each unit in the given order. A repeated unit could otherwise
    // fill two of the chosen places and get two lines.
    for (UnitName unit : _units)
        if (std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
}

std::vector<UnitName> UnitChooser::UpcomingUnits() const {
    UiCtrl* ui = UiCtrl::ins;
    RoadTrophy* road = ui ? ui->roadTrophy.get() : nullptr;
    const RoadTrophyPreview* bar = ui ? ui->RoadTrophyPreview.get() : nullptr;
    if (!road || !bar) {
        engine::Log::Error("Prize roll: no trophy road or trophy bar for the upcoming units");
        return {};
    }
    // The blocks are built before the loop reads arenaStepCollection.
    road->Init(false);
    const int32_t current = bar->CurrentArena;
    std::vector<UnitName> upcoming;
    bool passed = false;
    for (const engine::Ref<ArenaStep>& block : road->arenaStepCollection) {
        const ArenaStep* step = block.get();
        if (!step) continue;
        const int32_t arena = step->arenaData.Index;
        // The current arena's own block only switches collecting on. If no block has that index,
        // nothing is collected and the result is empty.
        if (!passed) {
            passed = arena == current;
            continue;
        }
        // With current arena 4 the units of arenas 5, 6 and 7 are taken and arena 8 ends the walk,
        // which relies on the blocks standing in ascending order.
        if (arena > current + 3) break;
        for (UnitName unit : step->arenaData.Unlock.unitCollection) upcoming.push_back(unit);
    }

    const UnitDataCTRL* table = UnitDataCTRL::ins;
    // Without unit data this list stays empty, so the filter below removes every upcoming unit.
    std::vector<UnitName> ofRarity;
    if (table && table->NodeUnitData && table->NodeUnitData->GetData())
        for (const NodeUnitData::Record& record : table->GetRarityCollection(rarity)) ofRarity.push_back(record->_unit);
    std::erase_if(upcoming, [&ofRarity](UnitName unit) {
        return std::find(ofRarity.begin(), ofRarity.end(), unit) == ofRarity.end();
    });
    return upcoming;
}

std::vector<Prize> UnitChooser::GetPrizes(int32_t count) {
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    // A missing profile counts as owning no unit of the rarity.
    if ((chestType == ChestType::OfferGold || chestType == ChestType::OfferCrystal) &&
        !(user && !user->GetUnitCollection(rarity).empty())) {
        const std::vector<UnitName> upcoming = UpcomingUnits();
        if (!upcoming.empty()) {
            // The upper bound is exclusive, so every index is valid. A unit listed twice has twice
            // the chance.
            const UnitName unit = upcoming[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(upcoming.size())))];
            if (unit != UnitName::None) return {Prize(0, PrizeType::card, count, EnumText::Name(unit))};
        }
    }

    if (count <= 4)
        autoVariety = engine::Random::Range(1, 3);
    else if (count <= 9)
        autoVariety = engine::Random::Range(2, 4);
    else
        autoVariety = engine::Random::Range(2, 5);

    const int32_t owned = user ? user->GetCountRarity(rarity) : 0;
    // The unlocked units join the constructor's candidates without duplicates, and the variety is
    // then cut to the merged number.
    if (owned == 0) {
        const DataController* hub = DataController::instance;
        std::vector<UnitName> unlocked;
        if (hub && hub->ArenaData && hub->ArenaData->Data) unlocked = hub->ArenaData->Data->GetUnitLockCollection(rarity);
        if (rarity == Rarity::Legendary && unlocked.empty()) unlocked.push_back(UnitName::Stasis);
        for (UnitName unit : unlocked)
            if (std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
        autoVariety = std::min<int32_t>(autoVariety, static_cast<int32_t>(units.size()));
    } else {
        autoVariety = std::min(autoVariety, owned);
    }
    // The owned count comes from the profile but the candidates from the caller, so they can
    // differ. This second limit keeps units[i] in range when the lines are built.
    autoVariety = std::min<int32_t>(autoVariety, static_cast<int32_t>(units.size()));
    if (autoVariety <= 0) {
        engine::Log::Error("Prize roll: no unit of rarity " + EnumText::Name(rarity) + " can take " +
                           std::to_string(count) + " cards");
        return {};
    }

    // The shuffle has a generator of its own, seeded from the shared one.
    engine::Rng shuffle(engine::Random::Global().NextU64());
    for (size_t i = units.size(); i > 1; --i)
        std::swap(units[i - 1], units[static_cast<size_t>(shuffle.Range(0, static_cast<int>(i)))]);

    // Each card draws its place independently, so a chosen unit may get none. Ten cards over three
    // places may fall 4, 0, 6: that gives two lines, indexed 0 and 1, because the index is the
    // number of lines so far. A count of 0 gives no lines.
    std::vector<int32_t> cards(static_cast<size_t>(autoVariety), 0);
    for (int32_t c = 0; c < count; ++c) ++cards[static_cast<size_t>(engine::Random::Range(0, autoVariety))];
    std::vector<Prize> lines;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] > 0)
            lines.emplace_back(static_cast<int32_t>(lines.size()), PrizeType::card, cards[i], EnumText::Name(units[i]));
    return lines;
}

}  // namespace game
