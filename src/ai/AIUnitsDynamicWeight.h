#pragma once
// The hard bot's dynamic unit weights: for every unit kind a fixed rule turns the number of that
// kind on the bot's board (and, for some kinds, the wave number) into a spawn, a merge and a
// power-up weight, recomputed at every query; decks are ordered by any of the three. Both sides'
// spawners build one of their own, and the weights always read the bot's board.
#include <cstdint>
#include <optional>
#include <vector>

#include "ai/UnitDynamicWeight.h"
#include "data/UnitName.h"
#include "engine/Object.h"

namespace game {

class AICTRL;
class EnergyCTRL;
class OppCTRL;
class WaveCTRL;

class AIUnitsDynamicWeight {
public:
    explicit AIUnitsDynamicWeight(std::vector<UnitName> deck);

    // Fills the controller links that are still empty from their singletons.
    void Init();
    // The bot controller of the opponent side, or null.
    AICTRL* GetAICTRL() const;

    // One record per kind in UnitName order, archer first and Monk last (37 records).
    std::vector<UnitDynamicWeight> GetUnitDynamicPowerWeight();
    // The record of that kind; none for None.
    std::optional<UnitDynamicWeight> GetWeightByUnit(UnitName unit);
    // One record per given name, in the order of the names (a name without a record gets an
    // all-zero record).
    std::vector<UnitDynamicWeight> GetWeightByNameList(const std::vector<UnitName>& unitNames);

    // The deck ordered by a weight, high to low when highToLow, else low to high. An exchange
    // sort that swaps a position with every later entry that beats it strictly; not stable.
    std::vector<UnitName> SortUnitsBySpawnWeight(const std::vector<UnitName>& deck, bool highToLow);
    std::vector<UnitName> SortUnitsByMergeWeight(const std::vector<UnitName>& deck, bool highToLow);
    // High to low.
    std::vector<UnitName> SortUnitsByPowerupWeight(const std::vector<UnitName>& deck);

    const std::vector<UnitName>& deck() const { return deck_; }

    // The rules, one per kind.
    UnitDynamicWeight ArcherWeight();
    UnitDynamicWeight ColdMageWeight();
    UnitDynamicWeight FireMageWeight();
    UnitDynamicWeight PoisonerWeight();
    UnitDynamicWeight EngineerWeight();
    UnitDynamicWeight ReaperWeight();
    UnitDynamicWeight PortalKeeperWeight();
    UnitDynamicWeight DrumWeight();
    UnitDynamicWeight MagicCauldronWeight();
    UnitDynamicWeight AlchemistWeight();
    UnitDynamicWeight PlagueDoctorWeight();
    UnitDynamicWeight LightningMageWeight();
    UnitDynamicWeight HunterWeight();
    UnitDynamicWeight ChemistWeight();
    UnitDynamicWeight RogueWeight();
    UnitDynamicWeight TeslaWeight();
    UnitDynamicWeight HexWeight();
    UnitDynamicWeight ExecutionerWeight();
    UnitDynamicWeight SentryWeight();
    UnitDynamicWeight ZealotWeight();
    UnitDynamicWeight JokerWeight();
    UnitDynamicWeight ThrowerWeight();
    UnitDynamicWeight MimeWeight();
    UnitDynamicWeight CatapultWeight();
    UnitDynamicWeight PiestessWeight();
    UnitDynamicWeight ThundererWeight();
    UnitDynamicWeight DaryadWeight();
    UnitDynamicWeight ShamanWeight();
    UnitDynamicWeight StasisWeight();
    UnitDynamicWeight KurdWeight();
    UnitDynamicWeight NinjaWeight();
    UnitDynamicWeight DemonoLogistWeight();
    UnitDynamicWeight VampireWeight();
    UnitDynamicWeight PyrotechnicWeight();
    UnitDynamicWeight BruiserWeight();
    UnitDynamicWeight TrapperWeight();
    UnitDynamicWeight MonkWeight();

private:
    enum class Which { Spawn, Merge, Powerup };
    std::vector<UnitName> Sort(const std::vector<UnitName>& deck, Which which, bool highToLow);
    // c: units of the kind on the bot's board; w: the current wave number (0 without waves).
    int32_t Count(UnitName unit) const;
    int32_t Wave() const;

    std::vector<UnitName> deck_;
    engine::Ref<OppCTRL> oppCTRL_;
    engine::Ref<EnergyCTRL> energyCTRL_;
    engine::Ref<WaveCTRL> waveCTRL_;
};

}  // namespace game
