/*
 * Loads the table of provinces and cities from JSON and answers name lookups by position. Awake
 * must run, or Load be called, before lookups find anything; until then they return kUnset.
 */
#include "data/CityMainDB.h"

#include "data/JsonNode.h"
#include "engine/Assets.h"
#include "engine/Instance.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

void CityMainDB::Awake() {
    engine::RegisterInstance(ins, this);
    // Text given at construction wins over the asset. If the asset cannot be read, Load still runs
    // on the empty text and leaves the table empty.
    if (db.empty()) {
        std::string error;
        if (auto text = engine::Assets::LoadText("text/CityMainDB.json", &error)) db = std::move(*text);
        else engine::Log::Error("CityMainDB: " + error);
    }
    Load(db);
}

bool CityMainDB::Load(const std::string& text) {
    AllOstan.clear();
    std::string error;
    auto js = engine::Json::Parse(text, &error);
    if (!js || !js->IsArray()) {
        engine::Log::Error("CityMainDB: the provinces are not a JSON array" + (error.empty() ? std::string() : ": " + error));
        return false;
    }
    JsonNode all(*js);
    // An entry is kept even without a name, since dropping it would shift the numbers of all later
    // provinces.
    for (size_t i = 0; i < all.Count(); ++i) {
        Ostan ostan;
        ostan.id = static_cast<int32_t>(i);
        ostan.name = std::string(all[i]["name"].Text());
        JsonNode cities = all[i]["Cities"];
        // A "Cities" value that is not an array leaves the province with no cities.
        for (size_t c = 0; c < cities.Count() && cities.IsArray(); ++c)
            ostan.Cities.push_back(City{static_cast<int32_t>(c), std::string(cities[c]["name"].Text())});
        AllOstan.push_back(std::move(ostan));
    }
    return true;
}

std::string CityMainDB::GetOstan(int X) const {
    if (X < 0 || static_cast<size_t>(X) >= AllOstan.size()) return kUnset;
    return AllOstan[static_cast<size_t>(X)].name;
}

std::string CityMainDB::GetCity(int X, int Y) const {
    if (Y < 0 || X < 0 || static_cast<size_t>(X) >= AllOstan.size()) return kUnset;
    const auto& cities = AllOstan[static_cast<size_t>(X)].Cities;
    if (static_cast<size_t>(Y) >= cities.size()) return kUnset;
    return cities[static_cast<size_t>(Y)].name;
}

std::string CityMainDB::GetSex(int X) {
    if (X == 0) return "مرد";
    if (X == 1) return "زن";
    return kUnset;
}

}  // namespace game
