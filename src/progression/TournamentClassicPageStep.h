#pragma once
// One classic tournament page of the remote configuration ("TournamentClassic"): the arena that
// unlocks it, the entry fee, the win target and loss limit, the prize ladder (one step per win
// count from 0) and the optional opponent decks; with the prize queries at the player's record.
#include <cstdint>
#include <optional>
#include <vector>

#include "backend/Deck.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "progression/TournamentClassicStep.h"
#include "progression/TournamentClassicUser.h"
#include "shop/Currency.h"

namespace game {

class TournamentClassicPageStep {
public:
    TournamentClassicPageStep() = default;
    // Reads one page node; `position` (from 0) numbers a page without "index". A fee currency that
    // is missing or names no Currency is Gem; a missing or unknown difficulty is noob. A prize
    // bundle that cannot be read raises DataError (the page is then left out by its reader).
    TournamentClassicPageStep(const JsonNode& js, int32_t position);

    // The page has opponent decks.
    bool IsMirror() const { return !Decks.empty(); }
    // The player's record of this page in the profile; null when the player is not subscribed.
    TournamentClassicUser* User() const;
    // The step at a win count, clamped to the ladder; null when the page has no steps.
    const TournamentClassicStep* GetStep(int32_t wins) const;
    // The step of the player's current win count (0 without a record).
    const TournamentClassicStep* GetCurrentStep() const;
    // The bot difficulty of the player's next match: that of the step at the current win count.
    game::Difficulty GetCurrentDifficulty() const;

    // The prize lines of the step at the player's win count; none without a record or steps.
    std::vector<Prize> GetCurrentPrize() const;
    // The prize lines of the step at MaxWin; none without steps.
    std::vector<Prize> GetMaxPrize() const;
    // What one more win adds: SubtractPrize(step wins + 1, step wins); none without a record.
    std::vector<Prize> GetNextPrize() const;
    // One line per line of `high`, in order: index 0, the same kind and data, the amount minus
    // the amount of the line at the same position of `low` (a line without a partner keeps its
    // whole amount).
    static std::vector<Prize> SubtractPrize(const std::vector<Prize>& high, const std::vector<Prize>& low);
    // The prize lines of a step's bundle.
    static std::vector<Prize> PrizesOf(const TournamentClassicStep& step);

    // Copies every field of the other page and recomputes userInTournament from the profile.
    void Clone(const TournamentClassicPageStep& other);

    int32_t Index = 0;
    int32_t UnlockArenaLevel = 0;
    int32_t BaseUnitLevel = 0;  // kept from the configuration; no flow of the client reads it
    int32_t MaxWin = 0;
    int32_t MaxLose = 0;
    int32_t EnterFeeCount = 0;
    Currency EnterFeeCurrencyType = Currency::Gem;
    std::vector<TournamentClassicStep> Steps;
    std::vector<Deck> Decks;
    // The player has a record for this page.
    bool userInTournament = false;

    // Logs each page node as it is read ("Classic=> {0}").
    static inline bool DEBUGMODE = false;
};

}  // namespace game
