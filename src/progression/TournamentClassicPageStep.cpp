/*
 * Turns a configuration node into a page and answers prize and difficulty questions by joining its
 * ladder with the player's record. The record is looked up in the profile by Index on every query,
 * so wins added there count at once, while userInTournament is a snapshot taken on construction
 * and in Clone. Prize queries pick a step by win count, unpack its bundle through PrizesOf and,
 * for the next prize, subtract one step from another.
 */
#include "progression/TournamentClassicPageStep.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/ExtensionMethods.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "shell/Authorization.h"

namespace game {

TournamentClassicPageStep::TournamentClassicPageStep(const JsonNode& js, int32_t position) {
    if (DEBUGMODE && js.Raw()) engine::Log::Debug("Classic=> " + js.Raw()->Dump());
    // A page at position 0 without an index becomes page 1, so defaults count from 1.
    Index = ExtensionMethods::GetJsonValue(js["index"], position + 1);
    UnlockArenaLevel = ExtensionMethods::GetJsonValue(js["arenaLevel"], 0);
    BaseUnitLevel = ExtensionMethods::GetJsonValue(js["baseUnitLevel"], 0);
    MaxWin = ExtensionMethods::GetJsonValue(js["maxWin"], 0);
    MaxLose = ExtensionMethods::GetJsonValue(js["maxLose"], 0);
    JsonNode enter = js["enter"];
    EnterFeeCount = ExtensionMethods::GetJsonValue(enter["value"], 0);
    EnterFeeCurrencyType = ExtensionMethods::ToEnum(enter["currency"].Text(), Currency::Gem);

    JsonNode prizes = js["prize"];
    JsonNode difficulties = js["difficulty"];
    Steps.reserve(prizes.Count());
    // The prizes alone set the length of the ladder, and difficulties are matched by position.
    // With six prizes and four difficulties, the last two steps get noob.
    for (size_t k = 0; k < prizes.Count(); ++k)
        Steps.emplace_back(ExtensionMethods::ToEnum(difficulties[k].Text(), Difficulty::noob), Exterdata(prizes[k]));

    JsonNode decks = js["decks"];
    for (size_t i = 0; i < decks.Count(); ++i) Decks.emplace_back(decks[i]);
    // Must follow the reading of Index, which User() searches by.
    userInTournament = User() != nullptr;
}

TournamentClassicUser* TournamentClassicPageStep::User() const {
    return Authorization::Instance ? Authorization::Instance->user.GetTournamentUser(Index) : nullptr;
}

const TournamentClassicStep* TournamentClassicPageStep::GetStep(int32_t wins) const {
    // Pick needs an element to return, so an empty ladder is answered here.
    if (Steps.empty()) return nullptr;
    return &ExtensionMethods::Pick(Steps, wins);
}

const TournamentClassicStep* TournamentClassicPageStep::GetCurrentStep() const {
    const TournamentClassicUser* record = User();
    return GetStep(record ? record->winCount : 0);
}

Difficulty TournamentClassicPageStep::GetCurrentDifficulty() const {
    const TournamentClassicStep* step = GetCurrentStep();
    return step ? step->Difficulty : Difficulty::noob;
}

std::vector<Prize> TournamentClassicPageStep::PrizesOf(const TournamentClassicStep& step) {
    Exterdata bundle = step.Prize;  // GetPrize keeps the amounts it looked up in the bundle
    return bundle.GetPrize();
}

// Having no record differs from having zero wins: the first gives no lines, the second the prize
// of step 0. GetCurrentStep treats both as step 0.
std::vector<Prize> TournamentClassicPageStep::GetCurrentPrize() const {
    const TournamentClassicUser* record = User();
    const TournamentClassicStep* step = record ? GetStep(record->winCount) : nullptr;
    return step ? PrizesOf(*step) : std::vector<Prize>{};
}

std::vector<Prize> TournamentClassicPageStep::GetMaxPrize() const {
    const TournamentClassicStep* step = GetStep(MaxWin);
    return step ? PrizesOf(*step) : std::vector<Prize>{};
}

std::vector<Prize> TournamentClassicPageStep::GetNextPrize() const {
    const TournamentClassicUser* record = User();
    if (!record || Steps.empty()) return {};
    const int32_t wins = std::min(record->winCount, INT32_MAX - 1);  // wins + 1 must not wrap
    // If step 2 pays 100 and step 3 pays 250, a player with 2 wins sees 150. At the end of the
    // ladder both calls give the same step, so the amounts come out as 0.
    return SubtractPrize(PrizesOf(*GetStep(wins + 1)), PrizesOf(*GetStep(wins)));
}

std::vector<Prize> TournamentClassicPageStep::SubtractPrize(const std::vector<Prize>& high,
                                                            const std::vector<Prize>& low) {
    std::vector<Prize> out;
    out.reserve(high.size());
    for (size_t i = 0; i < high.size(); ++i) {
        const Prize& line = high[i];
        // Worked out in 64 bits, as the difference of two 32-bit amounts may not fit in 32:
        // 2000000000 minus -2000000000 is 4000000000, which the clamp below brings down to
        // INT32_MAX.
        const int64_t amount = int64_t{line.Count()} - (i < low.size() ? int64_t{low[i].Count()} : 0);
        const int32_t count = static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
        if (line.HasData())
            out.emplace_back(0, line.Type(), count, line.Data());
        else
            out.emplace_back(0, line.Type(), count);
    }
    return out;
}

void TournamentClassicPageStep::Clone(const TournamentClassicPageStep& other) {
    *this = other;
    // The other page's flag may date from before a purchase, so the copied value is replaced.
    userInTournament = User() != nullptr;
}

}  // namespace game
