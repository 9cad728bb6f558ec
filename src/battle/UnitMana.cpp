/*
 * Ties a deck button to its side's spawner, unit list and card, then keeps its grey look and
 * number current. The set-up calls the virtual SetStatuse and, on the player's side, CanClick, so
 * a derived button must have the data those need before it enters the base Init. Afterwards
 * Refresh repeats the status, count and grey steps without binding again.
 */
#include "battle/UnitMana.h"

#include <string>

#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "cards/UnitCard.h"
#include "data/NodeBaseGamePlay.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void UnitMana::Init(game::UnitName kind, bool isPlayer) {
    // Fetched ahead of the virtual Init below, whose override may read it, as the power button
    // does for its picture.
    if (!NodeUnitData && UnitDataCTRL::ins) NodeUnitData = UnitDataCTRL::ins->NodeUnitData;
    Init(isPlayer, kind, 0);
}

void UnitMana::Init(bool isPlayer, game::UnitName kind, int32_t startLvl) {
    if (!GameCTRL) GameCTRL = GameCTRL::ins;
    if (!UnitCreator) {
        if (isPlayer && GameCTRL)
            UnitCreator = GameCTRL->UnitCreator.get();
        else if (!isPlayer && OppCTRL::ins)
            UnitCreator = OppCTRL::ins->UnitCreator.get();
    }
    if (!UnitCollection && UnitCreator && UnitCreator->UnitGameController)
        UnitCollection = UnitCreator->UnitGameController->UnitCollection;
    IsPlayer = isPlayer;
    currentLvl = startLvl;
    if (!UnitCard && gameObject()) {
        game::UnitCard* card = gameObject()->GetComponentInChildren<game::UnitCard>(true);
        if (!card) card = gameObject()->AddComponent<game::UnitCard>();
        UnitCard = card;
    }
    if (game::UnitCard* card = UnitCard.get()) {
        card->IsGamePlay = true;
        card->Init(kind, true, !isPlayer, false, true, false, false);
        // Four mana entries give maxLevel 4, which a level button starting at 0 reaches after four
        // upgrades.
        maxLevel = static_cast<int32_t>(card->UnitData._manaData.size());
        card->SetArrowBooster();
    }
    // Needs the card set up above, since Kind() reads it and gives None without one.
    CheckNumber();
    SetStatuse();
    if (IsPlayer) SetDisplayMode();
}

game::UnitName UnitMana::Kind() const { return UnitCard ? UnitCard->UnitName : game::UnitName::None; }

void UnitMana::Refresh() {
    SetStatuse();
    CheckChangeNumber();
    SetDisplayMode();
}

void UnitMana::SetDisplayMode() {
    // An opponent's button leaves here, so isGrey_ keeps its last value.
    if (!IsPlayer) return;
    isGrey_ = !CanClick();
    if (gameObject())
        if (auto* image = gameObject()->GetComponent<engine::ui::Image>())
            image->SetColor(isGrey_ ? engine::Color{0.55f, 0.55f, 0.55f, 1} : engine::Color::white());
}

void UnitMana::CheckNumber() {
    std::optional<game::TypeNumber> kind;
    if (GameCTRL && GameCTRL->CoreGamePlayData) kind = GameCTRL->CoreGamePlayData->GetTypeNumber(Kind());
    IsShowNumber = kind.has_value();
    // Without a value the old TypeNumber stays, and IsShowNumber being false keeps
    // CheckChangeNumber from using it.
    if (kind) TypeNumber = *kind;
    if (engine::GameObject* back = backTxtNumber.get()) back->SetActive(IsShowNumber);
}

void UnitMana::CheckChangeNumber() {
    if (!IsShowNumber || TypeNumber != TypeNumber::Count || !txtNumber) return;
    int count = UnitCreator ? UnitCreator->GetCountOfUnit(Kind()) : 0;
    txtNumber->SetText(std::to_string(count));
}

}  // namespace game
