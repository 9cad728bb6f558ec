#pragma once
// One quest design of the remote configuration: family, pack, id, goal, target, prizes and the
// target range per difficulty. The design store owns the designs; each draw writes the drawn
// target, prize set and unit into them, and they are sent to the server as new current quests.
#include <cstdint>
#include <string>
#include <vector>

#include "ai/Difficulty.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "engine/Json.h"
#include "progression/DifficultyValue.h"
#include "progression/QuestType.h"
#include "progression/QuestVar.h"

namespace game {

class QuestDesing {
public:
    QuestDesing() = default;
    // Reads {"type" (Dailies when missing or unknown), "idPack", "id", "targetMax" (0 when
    // missing), "questVar", "prizes": [prize], "difficultyValue": [range]}. "questVar" is None
    // when absent or null and must otherwise be exactly a goal's name: any other text raises DataError,
    // as does a prize line of no known kind.
    explicit QuestDesing(const JsonNode& js);

    bool CheckId(int32_t id) const { return Id == id; }
    bool CheckVar(QuestVar goal) const { return Var == goal; }
    bool CheckIdPack(game::QuestType type, int32_t pack) const { return QuestType == type && IdPack == pack; }
    // Replaces the prizes; with isRemoveSeasonPoint every BattlePassPoint line is then removed.
    void SetPrize(std::vector<Prize> prizes, bool isRemoveSeasonPoint);
    // For the first target range of that difficulty: the prizes become a prize set of that
    // difficulty from the design store (NodeQuestData::GetPrize) and the target a draw from the
    // range. Without a range of that difficulty the design is left as it is.
    void SetDifficulty(game::Difficulty difficulty);

    // The request form of a new current quest: {"type", "idPack", "id", "questVar", "targetMax"},
    // with `save` also "value" and "taken" of the player's current quest with this id (0 and
    // false when there is none), "data" when not empty, and "prizes". For the unit goals the unit
    // is drawn first (into Data): one of the player's units outside the active deck, or of all
    // owned units when every one is in the deck.
    engine::Json ToJson(bool save);

    game::QuestType QuestType = game::QuestType::Dailies;
    int32_t IdPack = 0;
    int32_t Id = 0;
    QuestVar Var = QuestVar::None;
    int32_t TargetMax = 0;
    std::vector<Prize> PrizeCollection;
    std::vector<game::DifficultyValue> DifficultyValue;
    std::string Data;

private:
    void PickUnit();
};

}  // namespace game
