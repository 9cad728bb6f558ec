/*
 * Loads the unit and attack-timing tables and answers queries on them by kind and card level. The
 * two texts must be in place before Start, which parses them into the tables; LoadShippedAssets
 * can put them there. Queries that go through Require raise for an unknown kind, while the others
 * return a fallback. Morale and sword are running totals over the level entries, added as Decimal
 * and converted to float or int32_t at the end.
 */
#include "data/UnitDataCTRL.h"

#include <cstdint>
#include <stdexcept>

#include "backend/RemoteConfig.h"
#include "data/DecimalOverflow.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/OldUnit.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {
namespace {

// Adds a statistic of the table to a sum. The statistics come from the table: a sum past the
// decimal's range stays at its limit instead of raising (only values of one sign can pass it).
void AddStatistic(Decimal& total, const Decimal& value) {
    try {
        total += value;
    } catch (const DecimalOverflow&) {
        // The limit is the largest 96-bit integer, with no decimal places; the sign of the value
        // that overflowed the sum decides which end applies.
        const Decimal limit = Decimal::FromParts((static_cast<unsigned __int128>(1) << 96) - 1, 0, false);
        total = value.IsNegative() ? -limit : limit;
    }
}

// Sum of Sword over the levels from the first up to and including the first whose CardLvl is
// `lvl` (all of them when none is).
Decimal SwordUpTo(const std::vector<LevelData>& levels, int lvl) {
    Decimal s;
    for (const auto& l : levels) {
        if (!l.Sword().IsZero()) AddStatistic(s, l.Sword());
        // The break follows the addition, so the matching level counts too. With Sword 0, 0.03,
        // 0.03 on levels 1 to 3, level 2 gives 0.03 and an unlisted level 5 gives 0.06.
        if (l.CardLvl() == lvl) break;
    }
    return s;
}

// A sword sum as critical-damage points (x 100, rounded or truncated), kept within 32 bits.
int32_t SwordPoints(const Decimal& sword, bool rounded) {
    try {
        // A sum of 0.155 makes 15.5 points: 16 when rounded, 15 when truncated. Multiplying by 100
        // keeps the sign, so the handler can choose the limit from the sword itself.
        const Decimal points = sword * Decimal(100);
        return rounded ? points.RoundToInt32() : points.ToInt32();
    } catch (const DecimalOverflow&) {
        return sword.IsNegative() ? INT32_MIN : INT32_MAX;
    }
}

// A level difference or shifted level kept within 32 bits: levels come from the server and the
// table, and a malformed one must not overflow.
int32_t Saturate(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

}  // namespace

void UnitDataCTRL::Start() {
    std::string error;
    if (auto js = engine::Json::Parse(data_Unit, &error)) {
        NodeUnitData->SetData(JsonNode(*js));
    } else {
        engine::Log::Error("UnitDataCTRL: data_Unit is not JSON: " + error);
        // The unit table still gets a SetData call, with an empty node; the attack-timing table
        // below is left as it was when its text fails to parse.
        NodeUnitData->SetData(JsonNode());
    }
    if (auto js = engine::Json::Parse(data_AnimAttack, &error)) {
        animAttackData->SetData(JsonNode(*js));
    } else {
        engine::Log::Error("UnitDataCTRL: data_AnimAttack is not JSON: " + error);
    }
}

bool UnitDataCTRL::LoadShippedAssets() {
    bool ok = true;
    std::string error;
    // Returns false so that a failed load can log and clear ok in one statement. Loading then goes
    // on, so one run reports every asset that failed.
    auto Fail = [](const std::string& why) {
        engine::Log::Error("UnitDataCTRL: " + why);
        return false;
    };
    if (auto text = engine::Assets::LoadText("data/data_Unit.json", &error)) data_Unit = std::move(*text);
    else ok = Fail(error);
    if (auto text = engine::Assets::LoadText("data/data_AnimAttack.json", &error)) data_AnimAttack = std::move(*text);
    else ok = Fail(error);
    // Designer data goes into its table at once, while the two texts above are only stored until
    // Start parses them.
    if (auto js = engine::Assets::LoadJson("data/NodeUnitData.json", &error)) NodeUnitData->SetDesignerData(JsonNode(*js));
    else ok = Fail(error);
    if (auto js = engine::Assets::LoadJson("data/NodeAnimAttackUnit.json", &error)) animAttackData->SetDesignerData(JsonNode(*js));
    else ok = Fail(error);
    return ok;
}

const UnitData& UnitDataCTRL::Require(UnitName unit) const {
    // The caller gets a reference to the record itself, not a copy, so it must not outlive that
    // record.
    auto rec = NodeUnitData->GetData(unit);
    if (!rec) throw std::out_of_range("unit not in the unit table: " + EnumText::Name(unit));
    return *rec;
}

const LevelData& UnitDataCTRL::GetUnitData(UnitName type, int currentLvl) const {
    const UnitData& rec = Require(type);
    if (rec._levelData.empty()) throw std::out_of_range("unit without levels: " + EnumText::Name(type));
    // The subtraction is done in 64 bits so that extreme levels cannot overflow, then narrowed for
    // Pick. With a first card level of 3, level 5 gives position 2, and level 1 gives -2, which
    // ends up at the first entry. This relies on the card levels being consecutive.
    int64_t index = static_cast<int64_t>(currentLvl) - rec._levelData.front().CardLvl();
    if (index < INT32_MIN) index = INT32_MIN;
    if (index > INT32_MAX) index = INT32_MAX;
    return ExtensionMethods::Pick(rec._levelData, static_cast<int>(index));
}

const LevelData& UnitDataCTRL::GetUnitDataFixed(UnitName type, int currentLvl) const {
    const UnitData& rec = Require(type);
    // An empty list falls through to GetUnitData, which raises for it.
    for (const auto& l : rec._levelData)
        if (l.CardLvl() == currentLvl) return l;
    return GetUnitData(type, currentLvl);
}

int32_t UnitDataCTRL::GetIndexLvl(UnitName type, int currentLvl) const {
    auto rec = NodeUnitData->GetData(type);
    if (!rec || rec->_levelData.empty()) return currentLvl;
    return Saturate(static_cast<int64_t>(currentLvl) - rec->_levelData.front().CardLvl());
}

// The pointer is null when the record has no colour, so callers must check it; an unknown kind
// raises instead.
std::shared_ptr<const UnitColor> UnitDataCTRL::GetColor(UnitName unitType) const { return Require(unitType)._color; }

Rarity UnitDataCTRL::GetRarity(UnitName unitName) const {
    auto rec = NodeUnitData->GetData(unitName);
    return rec ? rec->_rarity : Rarity::None;
}

Rarity UnitDataCTRL::GetRarity(std::string_view _unitName) const {
    return GetRarity(EnumText::Parse<UnitName>(_unitName));
}

std::vector<NodeUnitData::Record> UnitDataCTRL::GetRarityCollection(Rarity _rarity) const {
    if (NodeUnitData->GetData() == nullptr) throw std::out_of_range("GetRarityCollection on an empty unit table");
    return NodeUnitData->SortWithRarity(_rarity);
}

void UnitDataCTRL::FixedLvlUnit(UnitName _unitName, int& _lvl) const {
    const UnitData& rec = Require(_unitName);
    if (rec._levelData.empty()) return;
    // With a first card level of 3, a stored level 1 becomes 3. The shift must be applied once per
    // stored level: a second call would turn that 3 into 5. Holding the first level in 64 bits
    // keeps the sum from overflowing before Saturate.
    int64_t first = rec._levelData.front().CardLvl();
    if (first != 1) _lvl = Saturate(_lvl + (first - 1));
}

bool UnitDataCTRL::IsMax(UnitName _unitName, int _currentLvl) const {
    const UnitData& rec = Require(_unitName);
    // A kind without levels has nothing to upgrade to, so it counts as being at its maximum.
    if (rec._levelData.empty()) return true;
    return _currentLvl >= rec._levelData.back().CardLvl();
}

float UnitDataCTRL::GetMorale(const std::vector<DeckNode>& deck) const {
    Decimal total;
    for (const auto& slot : deck) {
        // One slot whose kind is not in the table raises std::out_of_range for the whole deck.
        for (const auto& l : Require(slot._unit)._levelData) {
            if (!l.Morale().IsZero()) AddStatistic(total, l.Morale());
            if (l.CardLvl() == slot.lvl) break;
        }
    }
    // Converting once at the end keeps float rounding from building up over the slots.
    return total.ToFloat();
}

float UnitDataCTRL::GetMorale(const std::vector<OldUnit*>& _unitCollection) const {
    Decimal total;
    for (OldUnit* card : _unitCollection) {
        if (!card) continue;
        // This call updates the card itself, so asking for the morale changes the cards passed in;
        // null entries are skipped.
        card->SetData();
        if (!card->baseData.Morale().IsZero()) AddStatistic(total, card->baseData.Morale());
    }
    return total.ToFloat();
}

float UnitDataCTRL::GetMorale(UnitName _unitName, int _cardLvl) const {
    Decimal total;
    for (const auto& l : Require(_unitName)._levelData) {
        if (!l.Morale().IsZero()) AddStatistic(total, l.Morale());
        // With levels 3, 4, 5 and _cardLvl 1 this stops after the entry for 3, where the deck
        // overload finds no equal level and adds all three.
        if (l.CardLvl() >= _cardLvl) break;
    }
    return total.ToFloat();
}

int32_t UnitDataCTRL::GetSword(const std::vector<myUnit>& _unitCollection) {
    int64_t sum = 0;
    for (const auto& card : _unitCollection) {
        const UnitData& rec = Require(card._unit);
        // A card at its kind's first level adds nothing, even if that entry has a Sword value; the
        // single-card overload does count it.
        if (!rec._levelData.empty() && card.lvl == rec._levelData.front().CardLvl()) continue;
        // Truncation happens per card, before adding: two cards with 0.155 each give 15 + 15 = 30,
        // not 31.
        sum += SwordPoints(SwordUpTo(rec._levelData, card.lvl), false);
    }
    // While no RemoteConfig exists the remote value is left out, and the lookup is tried again on
    // the next call.
    if (!remoteConfig) remoteConfig = RemoteConfig::ins;
    if (RemoteConfig* rc = remoteConfig.get()) sum += ExtensionMethods::GetJsonValue(rc->FindConfigJson("baceCriticalDamage"), int32_t{0});
    if (sum > INT32_MAX) sum = INT32_MAX;
    if (sum < INT32_MIN) sum = INT32_MIN;
    return static_cast<int32_t>(sum);
}

int32_t UnitDataCTRL::GetSword(UnitName _unitName, int currentLvl, bool _isOther) const {
    (void)_isOther;
    if (currentLvl == 0) return 0;
    auto rec = NodeUnitData->GetData(_unitName);
    // Unlike the collection overload, an unknown kind gives 0 here instead of raising.
    if (!rec) return 0;
    return SwordPoints(SwordUpTo(rec->_levelData, currentLvl), true);
}

std::shared_ptr<const AnimAttackController> UnitDataCTRL::GetAnimAttack(UnitName _unitName) const {
    return animAttackData->GetAnimController(_unitName);
}

int32_t UnitDataCTRL::BaseCardLvl(UnitName kind) {
    // Being static, this can be called before the service is registered or after it is destroyed,
    // and then answers 1.
    if (!ins) return 1;
    auto rec = ins->NodeUnitData->GetData(kind);
    if (!rec || rec->_levelData.empty()) return 1;
    return rec->_levelData.front().CardLvl();
}

}  // namespace game
