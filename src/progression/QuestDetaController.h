#pragma once
// The quest generator: draws new daily and seasonal quest sets from the quest designs and sends
// them to the server as the player's current quests; also keeps a quest list of its own for the
// progress it is told of.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "progression/Quest.h"
#include "progression/QuestDesing.h"
#include "progression/QuestType.h"
#include "progression/QuestVar.h"

namespace game {

class QuestDetaController : public engine::Behaviour {
public:
    using Design = std::shared_ptr<QuestDesing>;

    static inline QuestDetaController* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // ---- Drawing and sending sets ----------------------------------------------------------
    // Sends the newcomer designs as they stand as the current daily and seasonal quests.
    void TakeQuestDesing(bool isSave);
    // Resets the fully given daily packs (profile::QuestResetGiven), then draws a daily set.
    void TakeQuestDailies();
    // The same for the seasonal family.
    void TakeQuestSeasonal(bool isSave);
    // Draws a set of the families: the kill-record design first when Dailies is among them, then
    // one design per pack of each family (daily packs 1 to 5, other families 6 to 10; daily
    // designs whose ids are not yet given first, else the whole pack); the designs besides the
    // kill record get difficulties drawn without replacement from easy, easy, normal, normal,
    // hard. Then SetQuest.
    void ActionTakedQuest(bool isSave, const std::vector<QuestType>& types);
    void ActionTakedQuest() { ActionTakedQuest(false, {QuestType::Dailies}); }
    // Marks the new quests as not yet seen and sends the designs (profile::QuestSetCurrent).
    void SetQuest(const std::vector<Design>& designs, bool isSave, const std::vector<QuestType>& types);
    // The ids of every daily pack (1 to 5) of that family whose design ids are all among `given`.
    static std::vector<int32_t> ResolvTaked(QuestType type, std::vector<int32_t> given);

    // ---- The generator's own quest list ----------------------------------------------------
    void Add(const Quest& quest);
    int32_t CountQuest() const { return questCollection ? static_cast<int32_t>(questCollection->size()) : 0; }
    // The first quest of the list with that goal, or nullptr.
    Quest* GetQuest(QuestVar goal);
    // The quest at that position, or nullptr.
    Quest* GetQuest(int32_t index);
    // Every quest of the list with that goal.
    std::vector<Quest*> CheckTypeQuest(QuestVar goal);
    // Adds to the first quest with that goal while it is below its target, clamped to the target.
    void AddValue(QuestVar goal, int32_t amount);

    // The quest day: a daily set that started at `startTime` is due at the first 03:00 UTC after
    // it (03:00 of the start's date when it started before 03:00, else 03:00 of the next date).
    static int64_t NextQuestDay(int64_t startTime);
    // The daily pack of each daily design id.
    static const std::vector<std::pair<int32_t, int32_t>>& defultPack();

private:
    // Absent until the first Add.
    std::optional<std::vector<Quest>> questCollection;
};

}  // namespace game
