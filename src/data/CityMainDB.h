#pragma once
// The provinces and cities table: turns the province, city and sex numbers of the player's
// account into Persian display names. Numbers are positions in the table, as the accounts store
// them; a number the table does not have (from an old account or the server) reads as unset.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class CityMainDB : public engine::Behaviour {
public:
    // One city of a province; its id is its position in the province.
    struct City {
        int32_t id = 0;
        std::string name;
    };
    // One province with its cities; its id is its position in the table.
    struct Ostan {
        int32_t id = 0;
        std::string name;
        std::vector<City> Cities;
    };

    static inline CityMainDB* ins = nullptr;
    // The text of an unset or unknown province, city or sex.
    static constexpr const char* kUnset = "مشخص نشده";

    CityMainDB() = default;
    // With the provinces text asset given (else the shipped "text/CityMainDB.json" is read).
    explicit CityMainDB(std::string _db) : db(std::move(_db)) {}

    // Registers the instance and loads the table from `db`.
    void Awake() override;
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // Parses a provinces JSON array [{"name", "Cities": [{"name"}]}] into AllOstan (replacing it).
    // Returns false (logged, table left empty) when the text is not a JSON array.
    bool Load(const std::string& text);

    // The province's name; kUnset for -1 and for a number outside the table.
    std::string GetOstan(int X) const;
    // The city's name; kUnset when Y is -1 and for numbers outside the table.
    std::string GetCity(int X, int Y) const;
    // "مرد" for 0, "زن" for 1, kUnset otherwise.
    static std::string GetSex(int X);

    std::string db;
    std::vector<Ostan> AllOstan;
};

}  // namespace game
