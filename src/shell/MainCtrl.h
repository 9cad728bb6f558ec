#pragma once
// The main menu page (the home tab): holds the menu's chest slot widgets and tells where a
// chest's reward comes out, and the classic tournament's battle entry, which announces the match
// request and hands the match to the screen hub.
#include <vector>

#include "ai/Difficulty.h"
#include "backend/Deck.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

namespace game {

class PlaneChest;

class MainCtrl : public engine::Behaviour {
public:
    // Opens the page (the hub's GoMain and LoadMain).
    void Init();
    // Rebuilds the page's card-offer icons (the hub's ShowOffer).
    void RefreshOffer();
    // The transform of the first chest slot marked as opening; null when none is (the origin of a
    // chest's coin and gem fly-ins).
    engine::Transform* GetPosChestIsOpen() const;
    // The design event "Match:Request:{play count}" (once per A/B group as well), the event
    // "Match" {"State": "Request", "Play_Count"}, then UiCtrl::GoGameTournament.
    void BattelBtnTournament(Difficulty difficulty, const std::vector<Deck>& decks);

    // The page's chest slots, in slot order.
    std::vector<engine::Ref<PlaneChest>> planeChests;
};

}  // namespace game
