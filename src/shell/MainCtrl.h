#pragma once
// The main menu page. For now it holds the classic tournament's battle entry, which announces the
// match request and hands the match to the screen hub.
#include <vector>

#include "ai/Difficulty.h"
#include "backend/Deck.h"
#include "engine/Behaviour.h"

namespace game {

class MainCtrl : public engine::Behaviour {
public:
    // The design event "Match:Request:{play count}" (once per A/B group as well), the event
    // "Match" {"State": "Request", "Play_Count"}, then UiCtrl::GoGameTournament.
    void BattelBtnTournament(Difficulty difficulty, const std::vector<Deck>& decks);
};

}  // namespace game
