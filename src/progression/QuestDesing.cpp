/*
 * Reads a quest design from configuration and turns it into a request for a new current quest.
 * SetDifficulty must come before ToJson for the drawn target and prizes to be in the request; the
 * unit of a unit goal is drawn inside ToJson itself. The draws overwrite the design's own fields,
 * so a design carries its last draw until the next one.
 */
#include "progression/QuestDesing.h"

#include <algorithm>

#include "backend/profile.h"
#include "data/DataController.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "progression/NodeQuestData.h"
#include "shell/Authorization.h"

namespace game {

QuestDesing::QuestDesing(const JsonNode& js)
    : QuestType(ExtensionMethods::ToEnum(ExtensionMethods::GetJsonValue(js["type"], ""), game::QuestType::Dailies)),
      IdPack(ExtensionMethods::GetJsonValue(js["idPack"], 0)),
      Id(ExtensionMethods::GetJsonValue(js["id"], 0)),
      TargetMax(ExtensionMethods::GetJsonValue(js["targetMax"], 0)) {
    JsonNode var = js["questVar"];
    if (!var.IsNull()) {
        // A node that is an object or array gives an empty name, which matches no goal and so
        // raises the error too.
        const std::string name(var.IsValue() ? var.Text() : std::string_view());
        auto goal = EnumText::FindMember<QuestVar>(name);
        if (!goal) throw DataError("questVar \"" + name + "\" is no quest goal");
        Var = *goal;
    }
    JsonNode prizes = js["prizes"];
    // A line that cannot be read abandons the whole design here, whereas PrizeLines::Read drops
    // just that line.
    for (size_t i = 0; prizes.IsArray() && i < prizes.Count(); ++i)
        PrizeCollection.push_back(ExtensionMethods::CreateInstance<Prize>(prizes[i]));
    JsonNode ranges = js["difficultyValue"];
    for (size_t i = 0; ranges.IsArray() && i < ranges.Count(); ++i) DifficultyValue.emplace_back(ranges[i]);
}

void QuestDesing::SetPrize(std::vector<Prize> prizes, bool isRemoveSeasonPoint) {
    PrizeCollection = std::move(prizes);
    if (isRemoveSeasonPoint)
        std::erase_if(PrizeCollection, [](const Prize& p) { return p.Type() == PrizeType::BattlePassPoint; });
}

void QuestDesing::SetDifficulty(game::Difficulty difficulty) {
    auto range = std::find_if(DifficultyValue.begin(), DifficultyValue.end(),
                              [difficulty](const game::DifficultyValue& v) { return v.CheckDifficulty(difficulty); });
    // Leaving before anything is written keeps the old prizes and target together.
    if (range == DifficultyValue.end()) return;
    NodeQuestData* store = DataController::instance ? DataController::instance->QuestData.get() : nullptr;
    if (auto prizes = store ? store->GetPrize(difficulty) : std::nullopt)
        SetPrize(std::move(*prizes), false);
    else
        engine::Log::Error("Quest design " + std::to_string(Id) + ": no " + EnumText::Name(difficulty) +
                           " prize set; its prizes stay as they are");
    // Drawn even when no prize set was found, so the design can pair a new target with its old
    // prizes.
    TargetMax = range->GetRandomValue();
}

// Prefers units the player is not using: owning A, B and C with A and B in the deck always gives
// C, while a deck holding all three makes the draw run over all of them.
void QuestDesing::PickUnit() {
    profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    if (!user) return;
    std::vector<UnitName> owned = user->GetUnitCollection();
    const std::vector<UnitName> deck = user->GetActiveDeck()->GetUnitCollection();
    std::vector<UnitName> outside;
    for (UnitName unit : owned)
        if (std::find(deck.begin(), deck.end(), unit) == deck.end()) outside.push_back(unit);
    const std::vector<UnitName>& pool = outside.empty() ? owned : outside;
    // With nothing owned, Data keeps its earlier value, which may be the unit of a previous draw.
    if (pool.empty()) {
        engine::Log::Error("Quest design " + std::to_string(Id) + ": the player owns no unit to play with");
        return;
    }
    Data = EnumText::Name(ExtensionMethods::GetRandom(pool));
}

// Not const, because a unit goal draws a new unit into Data on every call; two calls can send
// different units, so keep the result if the same request is needed twice.
engine::Json QuestDesing::ToJson(bool save) {
    engine::Json js = engine::Json::MakeObject();
    js.Set("type", EnumText::Name(QuestType));
    js.Set("idPack", IdPack);
    js.Set("id", Id);
    js.Set("questVar", EnumText::Name(Var));
    js.Set("targetMax", TargetMax);
    if (save) {
        const Quest* current = nullptr;
        // Matched by id alone; the progress comes from the player's quest, while the goal and
        // target come from this design.
        if (Authorization::Instance) current = Authorization::Instance->user._myQuest.GetQuest(Id);
        js.Set("value", current ? current->value : 0);
        js.Set("taken", current ? current->isTake : false);
    }
    // Must run before "data" is written below, or the request would carry the previous unit or
    // none.
    if (Var == QuestVar::PlayWithCharecter || Var == QuestVar::WinWithCharecter) PickUnit();
    if (!Data.empty()) js.Set("data", Data);
    engine::Json prizes = engine::Json::MakeArray();
    for (const Prize& prize : PrizeCollection) prizes.push_back(prize.ToJson());
    // A nested array, and the numbers above are plain numbers, unlike the all-text form of
    // Quest::ToJson.
    js.Set("prizes", std::move(prizes));
    return js;
}

}  // namespace game
