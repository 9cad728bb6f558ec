/*
 * Turns the bot's board counts and the wave number into spawn, merge and power-up weights, and
 * orders decks by one of them. A sort asks for one record per name, each lookup rebuilds the full
 * list of rules, and each rule builds its record through Make. No weight is kept between calls, so
 * a result reflects the board at the moment of the query; only the links to the controllers
 * persist. Those links are filled lazily, and without them counts and wave read as 0.
 */
#include "ai/AIUnitsDynamicWeight.h"

#include <utility>

#include "ai/AICTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/WaveCTRL.h"

namespace game {

// The sorts work on the deck passed to them, not on the one stored here. Init may find no
// singletons yet at this point, which is why each weight query runs it again.
AIUnitsDynamicWeight::AIUnitsDynamicWeight(std::vector<UnitName> deck) : deck_(std::move(deck)) { Init(); }

void AIUnitsDynamicWeight::Init() {
    if (!oppCTRL_) oppCTRL_ = OppCTRL::ins;
    // Read through oppCTRL_, so the line above has to come first. If the opponent side is still
    // absent, the link stays empty until a later Init.
    if (!energyCTRL_ && oppCTRL_) energyCTRL_ = oppCTRL_->_EnergyCTRL.get();
    if (!waveCTRL_) waveCTRL_ = WaveCTRL::instance;
}

AICTRL* AIUnitsDynamicWeight::GetAICTRL() const {
    // A const method can't fill the link, so it falls back to the singleton for this call without
    // storing it.
    OppCTRL* opp = oppCTRL_ ? oppCTRL_.get() : OppCTRL::ins;
    return opp ? opp->_AICTRL.get() : nullptr;
}

int32_t AIUnitsDynamicWeight::Count(UnitName unit) const {
    AICTRL* ai = GetAICTRL();
    // Without a bot controller each kind counts as 0 copies, so the rules take their low-count
    // branch, for example spawn 55 for the engineer.
    return ai ? ai->GetCountUnit(unit) : 0;
}

int32_t AIUnitsDynamicWeight::Wave() const {
    WaveCTRL* wave = waveCTRL_ ? waveCTRL_.get() : WaveCTRL::instance;
    // Wave 0 satisfies the "<= 1" tests of the archer and poisoner, but not the "== 1" test of
    // Stasis, which then gets spawn 0.
    return wave ? wave->CurrentWave() : 0;
}

std::vector<UnitDynamicWeight> AIUnitsDynamicWeight::GetUnitDynamicPowerWeight() {
    Init();
    // A kind whose rule isn't listed here isn't found by GetWeightByUnit and ends up with the
    // all-zero fallback record in every sort.
    return {ArcherWeight(),        ColdMageWeight(),     FireMageWeight(),     PoisonerWeight(),
            EngineerWeight(),      ReaperWeight(),       PortalKeeperWeight(), DrumWeight(),
            MagicCauldronWeight(), AlchemistWeight(),    PlagueDoctorWeight(), LightningMageWeight(),
            HunterWeight(),        ChemistWeight(),      RogueWeight(),        TeslaWeight(),
            HexWeight(),           ExecutionerWeight(),  SentryWeight(),       ZealotWeight(),
            JokerWeight(),         ThrowerWeight(),      MimeWeight(),         CatapultWeight(),
            PiestessWeight(),      ThundererWeight(),    DaryadWeight(),       ShamanWeight(),
            StasisWeight(),        KurdWeight(),         NinjaWeight(),        DemonoLogistWeight(),
            VampireWeight(),       PyrotechnicWeight(),  BruiserWeight(),      TrapperWeight(),
            MonkWeight()};
}

std::optional<UnitDynamicWeight> AIUnitsDynamicWeight::GetWeightByUnit(UnitName unit) {
    // One lookup evaluates all 37 rules, so sorting a deck of five evaluates 185. The match is by
    // Unit, not by position, and the record is copied out before the temporary list dies.
    for (const UnitDynamicWeight& w : GetUnitDynamicPowerWeight())
        if (w.Unit == unit) return w;
    return std::nullopt;
}

std::vector<UnitDynamicWeight> AIUnitsDynamicWeight::GetWeightByNameList(const std::vector<UnitName>& unitNames) {
    std::vector<UnitDynamicWeight> out;
    out.reserve(unitNames.size());
    // The fallback keeps one record per name, duplicates included, so a sorted deck has the same
    // length as its input.
    for (UnitName name : unitNames) out.push_back(GetWeightByUnit(name).value_or(UnitDynamicWeight(name)));
    return out;
}

std::vector<UnitName> AIUnitsDynamicWeight::Sort(const std::vector<UnitName>& deck, Which which, bool highToLow) {
    // The weights are taken once before sorting, so all comparisons use the same snapshot.
    std::vector<UnitDynamicWeight> records = GetWeightByNameList(deck);
    auto weight = [which](const UnitDynamicWeight& r) {
        switch (which) {
            case Which::Spawn: return r.SpawnWeight;
            case Which::Merge: return r.MergeWeight;
            case Which::Powerup: return r.PowerupWeight;
        }
        return 0;
    };
    // Written as i + 1 < size because size() - 1 would wrap around for an empty deck.
    for (size_t i = 0; i + 1 < records.size(); ++i)
        for (size_t j = i + 1; j < records.size(); ++j) {
            // Strict, so equal weights don't swap directly, yet a swap can still carry one past
            // the other: A=5, B=5, C=10 from high to low swaps A with C and gives C, B, A.
            bool beats = highToLow ? weight(records[j]) > weight(records[i]) : weight(records[j]) < weight(records[i]);
            if (beats) std::swap(records[i], records[j]);
        }
    std::vector<UnitName> out;
    out.reserve(records.size());
    for (const UnitDynamicWeight& r : records) out.push_back(r.Unit);
    return out;
}

std::vector<UnitName> AIUnitsDynamicWeight::SortUnitsBySpawnWeight(const std::vector<UnitName>& deck, bool highToLow) {
    return Sort(deck, Which::Spawn, highToLow);
}

std::vector<UnitName> AIUnitsDynamicWeight::SortUnitsByMergeWeight(const std::vector<UnitName>& deck, bool highToLow) {
    return Sort(deck, Which::Merge, highToLow);
}

std::vector<UnitName> AIUnitsDynamicWeight::SortUnitsByPowerupWeight(const std::vector<UnitName>& deck) {
    return Sort(deck, Which::Powerup, true);
}

// ---- The rules ---------------------------------------------------------------------------------
// Each: a fresh record for the kind; c = the kind's units on the bot's board, w = the wave number.

namespace {
// The three weights share one type, so swapped arguments compile silently; the order is spawn,
// merge, power-up.
UnitDynamicWeight Make(UnitName unit, int32_t spawn, int32_t merge, int32_t powerup) {
    UnitDynamicWeight r(unit);
    r.SpawnWeight = spawn;
    r.MergeWeight = merge;
    r.PowerupWeight = powerup;
    return r;
}
}  // namespace

UnitDynamicWeight AIUnitsDynamicWeight::ArcherWeight() {
    int32_t c = Count(UnitName::archer);
    // The spawn weight halves from wave 2 on, and the third copy lifts the merge weight from 5 to
    // 15.
    return Make(UnitName::archer, Wave() <= 1 ? 20 : 10, c >= 3 ? 15 : 5, 5);
}
// Weights only matter relative to each other in the sorts, so a negative value is valid and ranks
// the kind behind those at 0.
UnitDynamicWeight AIUnitsDynamicWeight::ColdMageWeight() { return Make(UnitName::coldMage, -5, 20, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::FireMageWeight() { return Make(UnitName::fireMage, 4, 15, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::PoisonerWeight() {
    // Ranks above the zero-weight kinds up to wave 1 and below them from wave 2.
    return Make(UnitName::poisoner, Wave() <= 1 ? 5 : -5, 16, 0);
}
UnitDynamicWeight AIUnitsDynamicWeight::EngineerWeight() {
    int32_t c = Count(UnitName::engineer);
    // 55 is the highest spawn weight of all rules and holds up to 4 copies; the fifth drops it to
    // 15. Merging stays at 0 until there are 7.
    return Make(UnitName::engineer, c <= 4 ? 55 : 15, c >= 7 ? 5 : 0, 10);
}
UnitDynamicWeight AIUnitsDynamicWeight::ReaperWeight() {
    // The third copy drops it from 0 to -10, behind the kinds fixed at -5.
    return Make(UnitName::reaper, Count(UnitName::reaper) >= 3 ? -10 : 0, 20, 0);
}
UnitDynamicWeight AIUnitsDynamicWeight::PortalKeeperWeight() {
    int32_t c = Count(UnitName::portalKeeper);
    // Each copy from the second on lowers the spawn weight: -5 for 0 or 1, -10 for 2, -15 from 3.
    // The fourth raises merge to 40, the highest merge weight of all rules.
    int32_t spawn = c <= 1 ? -5 : (c == 2 ? -10 : -15);
    return Make(UnitName::portalKeeper, spawn, c >= 4 ? 40 : 25, 0);
}
UnitDynamicWeight AIUnitsDynamicWeight::DrumWeight() {
    return Make(UnitName::drum, Count(UnitName::drum) >= 3 ? -5 : 0, 10, 0);
}
UnitDynamicWeight AIUnitsDynamicWeight::MagicCauldronWeight() { return Make(UnitName::magicCauldron, -5, 5, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::AlchemistWeight() {
    return Make(UnitName::alchemist, Count(UnitName::alchemist) >= 2 ? -5 : 0, 10, 0);
}
UnitDynamicWeight AIUnitsDynamicWeight::PlagueDoctorWeight() { return Make(UnitName::plagueDoctor, -5, 20, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::LightningMageWeight() { return Make(UnitName::lightningMage, -5, 20, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::HunterWeight() {
    return Make(UnitName::hunter, 16, Count(UnitName::hunter) >= 4 ? 10 : 0, 10);
}
UnitDynamicWeight AIUnitsDynamicWeight::ChemistWeight() {
    return Make(UnitName::chemist, 0, Count(UnitName::chemist) >= 2 ? 10 : 0, 0);
}
UnitDynamicWeight AIUnitsDynamicWeight::RogueWeight() { return Make(UnitName::Rogue, 4, 5, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::TeslaWeight() { return Make(UnitName::Tesla, 4, 0, 5); }
UnitDynamicWeight AIUnitsDynamicWeight::HexWeight() { return Make(UnitName::Hex, 0, 5, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::ExecutionerWeight() { return Make(UnitName::Executioner, 11, 10, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::SentryWeight() {
    int32_t c = Count(UnitName::Sentry);
    // The thresholds differ: 3 copies already give merge 25 while spawn is still -5, and only the
    // fourth lowers spawn to -10.
    return Make(UnitName::Sentry, c >= 4 ? -10 : -5, c >= 3 ? 25 : 15, 0);
}
UnitDynamicWeight AIUnitsDynamicWeight::ZealotWeight() { return Make(UnitName::Zealot, -5, 12, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::JokerWeight() {
    int32_t c = Count(UnitName::Joker);
    // Merge and power-up step at different counts: 3 copies give 5 and 10, 4 give 5 and 30, 5 give
    // 20 and 30.
    int32_t merge = c >= 5 ? 20 : (c >= 3 ? 5 : 0);
    return Make(UnitName::Joker, 20, merge, c >= 4 ? 30 : 10);
}
UnitDynamicWeight AIUnitsDynamicWeight::ThrowerWeight() { return Make(UnitName::Thrower, 0, 10, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::MimeWeight() { return Make(UnitName::Mime, 0, 0, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::CatapultWeight() {
    return Make(UnitName::Catapult, 20, Count(UnitName::Catapult) >= 3 ? 5 : 0, 0);
}
UnitDynamicWeight AIUnitsDynamicWeight::PiestessWeight() { return Make(UnitName::Piestess, 0, 8, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::ThundererWeight() { return Make(UnitName::Thunderer, 5, 5, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::DaryadWeight() { return Make(UnitName::Daryad, 0, 0, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::ShamanWeight() { return Make(UnitName::Shaman, 0, 0, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::StasisWeight() {
    int32_t c = Count(UnitName::Stasis);
    int32_t w = Wave();
    int32_t spawn = 0;
    // With 3 or more copies spawn stays 0 and merge becomes 11 instead, so the two weights are
    // never positive together.
    if (c <= 2) spawn = w == 1 ? 15 : (w >= 2 ? 10 : 0);
    return Make(UnitName::Stasis, spawn, c >= 3 ? 11 : 0, 0);
}
UnitDynamicWeight AIUnitsDynamicWeight::KurdWeight() {
    int32_t c = Count(UnitName::Kurd);
    // Falls in steps: 30 up to 3 copies, 20 for 4 to 6, 10 from 7.
    int32_t spawn = c <= 3 ? 30 : (c <= 6 ? 20 : 10);
    return Make(UnitName::Kurd, spawn, 0, 15);
}
UnitDynamicWeight AIUnitsDynamicWeight::NinjaWeight() {
    return Make(UnitName::Ninja, 10, Count(UnitName::Ninja) <= 1 ? 5 : 0, 10);
}
UnitDynamicWeight AIUnitsDynamicWeight::DemonoLogistWeight() { return Make(UnitName::Demonologist, 0, 11, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::VampireWeight() { return Make(UnitName::Vampire, 0, 0, 0); }
UnitDynamicWeight AIUnitsDynamicWeight::PyrotechnicWeight() { return Make(UnitName::Pyrotechnic, 5, 0, 10); }
UnitDynamicWeight AIUnitsDynamicWeight::BruiserWeight() {
    // Only the merge weight depends on the count, rising from 0 to 10 at the fourth copy.
    return Make(UnitName::Bruiser, 5, Count(UnitName::Bruiser) >= 4 ? 10 : 0, 15);
}
UnitDynamicWeight AIUnitsDynamicWeight::TrapperWeight() {
    // The third copy takes the spawn weight from 15 to 0; the power-up weight stays at 10
    // regardless.
    return Make(UnitName::Trapper, Count(UnitName::Trapper) <= 2 ? 15 : 0, 0, 10);
}
UnitDynamicWeight AIUnitsDynamicWeight::MonkWeight() {
    int32_t c = Count(UnitName::Monk);
    int32_t spawn = c <= 3 ? 30 : (c == 4 ? 0 : 20);
    return Make(UnitName::Monk, spawn, 0, 20);
}

}  // namespace game
