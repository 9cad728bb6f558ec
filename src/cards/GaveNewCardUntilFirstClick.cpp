/*
 * Keeps a duplicate-free list of marked units in memory and mirrors it to preferences as a JSON
 * object holding an array of unit numbers. Init has to run first: until then the list does not
 * exist, queries answer zero or false, and adding or removing does nothing. After that, each real
 * change rewrites the whole saved list at once.
 */
#include "cards/GaveNewCardUntilFirstClick.h"

#include <algorithm>
#include <string>

#include "data/EnumInfo.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace game {
namespace {

// Checked before the cast in Init, so a saved number that matches no current unit never becomes a
// UnitName.
bool IsMember(int64_t value) {
    for (const auto& m : EnumInfo<UnitName>::members)
        if (m.value == value) return true;
    return false;
}

}  // namespace

void GaveNewCardUntilFirstClick::Init() {
    NewUnitCard record;
    std::string text = engine::PlayerPrefs::GetString(KEY_NEWCARD, "{}");
    auto doc = engine::Json::Parse(text);
    if (!doc || !doc->IsObject()) {
        engine::Log::Warning("The saved new-card marks could not be read; starting without marks");
    } else {
        const engine::Json& list = (*doc)["UnitNameCollection"];
        for (size_t i = 0; i < list.size(); ++i) {
            // Bad entries are dropped one by one and the rest survive: for a valid unit 5, a list
            // of 5, 5 and a non-number loads as one mark.
            auto v = list[i].AsInt64();
            if (!v || !IsMember(*v)) continue;
            auto unit = static_cast<UnitName>(*v);
            auto& units = record.UnitNameCollection;
            if (std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
        }
    }
    // This is assigned even after a failed parse, so marks can be added again; the unreadable text
    // stays stored until the next Save.
    unitNewCollection = std::move(record);
}

int32_t GaveNewCardUntilFirstClick::GetCountNewCard() const {
    return unitNewCollection ? static_cast<int32_t>(unitNewCollection->UnitNameCollection.size()) : 0;
}

bool GaveNewCardUntilFirstClick::IsNewCard(UnitName unit) const {
    if (!unitNewCollection) return false;
    const auto& units = unitNewCollection->UnitNameCollection;
    return std::find(units.begin(), units.end(), unit) != units.end();
}

void GaveNewCardUntilFirstClick::AddNewUnit(UnitName unit) {
    if (!unitNewCollection) return;
    auto& units = unitNewCollection->UnitNameCollection;
    // A unit already marked returns here, which also spares a write to preferences.
    if (std::find(units.begin(), units.end(), unit) != units.end()) return;
    units.push_back(unit);
    Save();
}

void GaveNewCardUntilFirstClick::RemoveNewCard(UnitName unit) {
    if (!unitNewCollection) return;
    auto& units = unitNewCollection->UnitNameCollection;
    auto it = std::find(units.begin(), units.end(), unit);
    if (it == units.end()) return;
    units.erase(it);
    Save();
}

void GaveNewCardUntilFirstClick::Save() {
    if (!unitNewCollection) return;
    engine::Json list = engine::Json::MakeArray();
    for (UnitName u : unitNewCollection->UnitNameCollection) list.push_back(static_cast<int>(u));
    engine::Json doc = engine::Json::MakeObject();
    doc.Set("UnitNameCollection", std::move(list));
    engine::PlayerPrefs::SetString(KEY_NEWCARD, doc.Dump());
    engine::PlayerPrefs::Save();
}

}  // namespace game
