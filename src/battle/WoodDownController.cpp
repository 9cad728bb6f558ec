/*
 * Builds a player's row of unit buttons from the deck and keeps them in UnitManaCollection, where
 * Refresh and GetCardMana find them. Init must run first; until then, and for slots beyond a short
 * deck, the entries are null and the lookups skip them.
 */
#include "battle/WoodDownController.h"

#include "battle/Player.h"
#include "battle/UnitCreator.h"
#include "battle/UnitManaLevel.h"
#include "battle/UnitManaPower.h"
#include "battle/actors/ObjectGamePlayController.h"
#include "data/NodeUnitData.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace game {

void WoodDownController::Init(game::Player* p, const Deck& deck) {
    player = p;
    IsPlayer = p && p->isPlayer;
    // Old buttons go first, so calling Init again replaces the row instead of adding to it.
    for (engine::Ref<UnitMana>& b : UnitManaCollection) {
        if (UnitMana* button = b.get()) engine::Destroy(button->gameObject());
        b = nullptr;
    }
    if (!NodeUnitData && UnitDataCTRL::ins) NodeUnitData = UnitDataCTRL::ins->NodeUnitData;
    engine::GameObject* root = rootCardMana ? rootCardMana.get() : gameObject();
    ObjectGamePlayController* front = ObjectGamePlayController::Instance;
    // Stops at the shorter of deck and slots, so surplus deck entries get no button.
    for (size_t i = 0; i < deck.allDeck.size() && i < UnitManaCollection.size(); ++i) {
        UnitName kind = deck.allDeck[i]._unit;
        NodeUnitData::Record record = NodeUnitData ? NodeUnitData->GetData(kind) : nullptr;
        // A unit whose record has no mana data gets the power button; a unit without a record
        // falls to the level button.
        bool timedPower = record && record->_manaData.empty();
        const engine::Prefab* tpl = nullptr;
        if (front) tpl = timedPower ? &front->UnitManaPower : &front->UnitManaLevel;
        UnitMana* button = nullptr;
        if (tpl && tpl->valid()) {
            if (engine::GameObject* copy = tpl->Instantiate(root ? &root->transform() : nullptr))
                button = copy->GetComponent<UnitMana>();
        }
        if (!button) {
            // Without a designer template the button is a bare object with the right component.
            engine::GameObject* bare = engine::GameObject::Create("UnitMana", root ? &root->transform() : nullptr);
            if (timedPower)
                button = bare->AddComponent<UnitManaPower>();
            else
                button = bare->AddComponent<UnitManaLevel>();
        }
        // Keeps the buttons in deck order under their parent.
        button->gameObject()->transform().SetSiblingIndex(static_cast<int>(i));
        if (p && p->UnitCreator) button->UnitCreator = p->UnitCreator.get();
        UnitManaCollection[i] = button;
        button->Init(kind, IsPlayer);
    }
}

void WoodDownController::Refresh() {
    for (UnitMana* b : Buttons())
        if (b) b->SetDisplayMode();
}

UnitMana* WoodDownController::GetCardMana(UnitName kind) const {
    // If a kind occurs twice in the deck, the button in the lower slot is returned.
    for (UnitMana* b : Buttons())
        if (b && b->Kind() == kind) return b;
    return nullptr;
}

std::array<UnitMana*, 5> WoodDownController::Buttons() const {
    std::array<UnitMana*, 5> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = UnitManaCollection[i].get();
    return out;
}

}  // namespace game
