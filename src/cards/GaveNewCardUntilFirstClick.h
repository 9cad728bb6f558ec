#pragma once
// The new-card marks: units obtained for the first time carry a mark until the player taps their
// card. The set is kept in preferences "NewCard".
#include <cstdint>
#include <optional>

#include "cards/NewUnitCard.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class GaveNewCardUntilFirstClick : public engine::Behaviour {
public:
    static inline GaveNewCardUntilFirstClick* Instance = nullptr;
    static constexpr const char* KEY_NEWCARD = "NewCard";

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Loads the marks from preferences (default "{}"); unreadable text gives no marks.
    void Init();
    int32_t GetCountNewCard() const;
    bool IsNewCard(UnitName unit) const;
    // Marks the unit (once) and saves.
    void AddNewUnit(UnitName unit);
    // Removes the unit's mark and saves.
    void RemoveNewCard(UnitName unit);

    std::optional<NewUnitCard> unitNewCollection;

private:
    void Save();
};

}  // namespace game
