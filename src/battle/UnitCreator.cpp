/*
 * Puts units on one side's board, keeps the register of those in play and sets the rising mana
 * price of a spawn. A paid spawn picks a kind and a cell, is checked, charged and repriced, then
 * passes through SpawnUnit; merges go straight to SpawnUnit and cost nothing here. SpawnUnit
 * initialises the copy before registering it, because registration reports counts by kind to mana
 * buttons and units. Removed units stay deactivated in a second list until a reset destroys both
 * lists. Init must run before paid spawning, since the board, deck and mana all come through
 * Player.
 */
#include "battle/UnitCreator.h"

#include <algorithm>
#include <climits>
#include <string>

#include "ai/AIStratejyAttack.h"
#include "ai/AIUnitsDynamicWeight.h"
#include "ai/Difficulty.h"
#include "battle/Cell.h"
#include "battle/CellCTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Player.h"
#include "battle/Unit.h"
#include "battle/UnitGameController.h"
#include "battle/UnitMana.h"
#include "battle/ObjectPooler.h"
#include "battle/WoodDownController.h"
#include "battle/actors/UnitAttack.h"
#include "battle/actors/EffectOnCell.h"
#include "data/ExtensionMethods.h"
#include "data/NodeUnitData.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
// Paired by position with the sorted deck: the first two kinds get 35 each and the other three 10
// each, 100 in total.
constexpr int32_t kSpawnWeights[5] = {35, 35, 10, 10, 10};
// Also totals 100, but leans further towards the first two kinds, which share 80 here against 70
// for a spawn.
constexpr int32_t kMergeWeights[5] = {40, 40, 7, 7, 6};
constexpr int32_t kFirstPrice = 10;
}  // namespace

UnitCreator::UnitCreator(bool isPlayerSide)
    : UnitGameController(std::make_shared<game::UnitGameController>()), isPlayer(isPlayerSide),
      playerSide_(isPlayerSide) {}

UnitCreator::~UnitCreator() = default;

void UnitCreator::Awake() {
    // Uses the side given to the constructor, so a player's spawner can be found through ins even
    // before Init has supplied a Player. Init later overwrites that side.
    if (playerSide_) engine::RegisterInstance(ins, this);
}

void UnitCreator::OnDestroy() {
    engine::ClearInstance(ins, this);
}

// A null player is accepted and handled as the opponent's side. Image and label references already
// set are kept; otherwise the image is taken from this object and the label from its first child.
void UnitCreator::Init(game::Player* player) {
    Player = player;
    isPlayer = player && player->isPlayer;
    playerSide_ = isPlayer;
    // The player's spawner is the instance; an opponent's spawner never is.
    if (isPlayer)
        engine::RegisterInstance(ins, this);
    else
        engine::ClearInstance(ins, this);
    if (!UnitGameController) UnitGameController = std::make_shared<game::UnitGameController>();
    if (isPlayer && gameObject()) {
        if (!myImg) myImg = gameObject()->GetComponent<engine::ui::Image>();
        if (!txtBtn && transform().childCount() > 0)
            txtBtn = transform().GetChild(0)->gameObject()->GetComponent<engine::ui::Label>();
    }
    if (!unitData && UnitDataCTRL::ins) unitData = UnitDataCTRL::ins->NodeUnitData;
    Res();
}

// Returns the spawner to its opening state. The price goes back to 10 before CheckCreateUnitable
// runs, because that check compares the current mana with it; done the other way round, the button
// would be judged by the last match's price.
void UnitCreator::Res() {
    if (!UnitGameController) UnitGameController = std::make_shared<game::UnitGameController>();
    NeedManaSpawnUnit = kFirstPrice;
    if (isPlayer && txtBtn) txtBtn->SetText(std::to_string(kFirstPrice));
    UnitDestroyAll();
    CheckCreateUnitable();
    UnitGameController->Init(isPlayer);
}

game::CellCTRL* UnitCreator::Board() const { return Player ? Player->CellCTRL.get() : nullptr; }

bool UnitCreator::BotPlaysHard() const { return OppCTRL::ins && OppCTRL::ins->difficulty == Difficulty::hard; }

// Builds each helper once. Only the deck of the first call reaches AIUnitsDynamicWeight; a later
// call with another deck leaves the existing object in place.
void UnitCreator::EnsureWeights(const std::vector<UnitName>& deck) {
    if (!AIUnitsDynamicWeight) AIUnitsDynamicWeight = std::make_unique<game::AIUnitsDynamicWeight>(deck);
    if (!AIStratejyAttack) AIStratejyAttack = std::make_unique<game::AIStratejyAttack>();
}

// ---- Spawning --------------------------------------------------------------------------------------

void UnitCreator::OnClick_CreateUnit() {
    // On hard difficulty the kind is drawn by weight from the sorted deck, otherwise by the
    // player's own random pick. The mana buttons are refreshed afterwards even when the spawn was
    // refused.
    std::vector<UnitName> kinds = Player ? Player->DeckKinds() : std::vector<UnitName>{};
    EnsureWeights(kinds);
    if (BotPlaysHard())
        CreateUnitWeightly(GetManualPossibilityToCreate(AIUnitsDynamicWeight->SortUnitsBySpawnWeight(kinds, false)));
    else
        CreateUnit();
    CheckRestStatusUnit();
}

Unit* UnitCreator::CreateUnit() {
    if (!isActive || !Player) return nullptr;
    game::CellCTRL* board = Board();
    // A trial draw that only asks whether the board has a cell to offer; the cell really used is
    // drawn again below.
    if (!board || !board->GetCell(board->GetNumCellRnd())) return nullptr;
    UnitName kind = Player->GetUnitRandomInActiveDeck();
    int number = board->GetNumCellRnd();
    // Mana is tested here as well as through isActive, because CheckCreateUnitable updates
    // isActive for the player's side alone. The overload called next charges the price without
    // testing it.
    if (number == -1 || GetEnergy() < NeedManaSpawnUnit) return nullptr;
    return CreateUnit(kind, number);
}

Unit* UnitCreator::CreateUnitWeightly(const std::vector<UnitInfo>& weights) {
    if (!isActive || !Player) return nullptr;
    game::CellCTRL* board = Board();
    if (!board || !board->GetCell(board->GetNumCellRnd())) return nullptr;
    int number = board->GetNumCellRnd();
    // The same gate as in CreateUnit(), passed before the weighted draw so that a refused spawn
    // makes none.
    if (number == -1 || GetEnergy() < NeedManaSpawnUnit) return nullptr;
    EnsureWeights(Player->DeckKinds());
    return CreateUnit(AIStratejyAttack->WeightlyRandomUnitProcess(weights), number);
}

Unit* UnitCreator::CreateUnit(UnitName kind, int number) {
    game::CellCTRL* board = Board();
    Cell* cell = board ? board->GetCell(number) : nullptr;
    // A spawn that cannot be placed (no such cell, a cell a unit stands on, a kind without a
    // template) is refused before anything is paid, so no mana is lost and no cell holds two.
    if (!cell) {
        engine::Log::Warning("Spawn refused: no cell " + std::to_string(number));
        return nullptr;
    }
    if (GetUnit(number)) {
        engine::Log::Warning("Spawn refused: cell " + std::to_string(number) + " is taken");
        return nullptr;
    }
    // SpawnUnit looks up the same template and record again, but by then the mana is spent, so a
    // missing one has to be caught here.
    std::optional<std::string> templateName = unitData ? unitData->GetUnitTemplate(kind) : std::nullopt;
    if (!templateName || !engine::Prefab::Find(*templateName) || !unitData->GetData(kind)) {
        engine::Log::Warning("Spawn refused: no unit template for " + EnumText::Name(kind));
        return nullptr;
    }
    // The current price is charged before it rises: from a reset, three spawns cost 10, 20 and 30.
    // The rise applies to both sides, while only the player's has a label to update.
    if (Player && Player->EnergyCTRL) Player->EnergyCTRL->Dec(NeedManaSpawnUnit);
    NeedManaSpawnUnit += 10;
    if (isPlayer && txtBtn) txtBtn->SetText(std::to_string(NeedManaSpawnUnit));
    Unit* unit = SpawnUnit(kind, cell, LevelMerge, ActionCell::Create);
    // Refreshed once the unit stands on its cell, so the spawn that fills the board disables it.
    CheckCreateUnitable();
    if (Player) Player->CheckAfterCreateUnit(unit);
    cell->EffectController(EffectOnCell::PlantingUnit);
    return unit;
}

// Shared by paid spawns and merges. It neither charges mana nor checks that the cell is free, so
// the caller must make sure of both. Returns null when the record, template or Unit component is
// missing.
Unit* UnitCreator::SpawnUnit(UnitName kind, Cell* cell, int32_t lvlMerge, ActionCell action) {
    if (!cell || !unitData) return nullptr;
    NodeUnitData::Record record = unitData->GetData(kind);
    std::optional<std::string> templateName = unitData->GetUnitTemplate(kind);
    const engine::Prefab* prefab = templateName ? engine::Prefab::Find(*templateName) : nullptr;
    if (!record || !prefab) {
        engine::Log::Error("No battle template for " + EnumText::Name(kind));
        return nullptr;
    }
    engine::GameObject* copy = prefab->Instantiate(cell->transform().position());
    if (!copy) return nullptr;
    copy->transform().SetEulerAngles(cell->transform().eulerAngles());
    Unit* unit = copy->GetComponent<Unit>();
    if (!unit) {
        engine::Log::Error("Battle template without a unit: " + *templateName);
        // The copy already exists in the scene at this point, so it is destroyed rather than left
        // on the cell without a unit.
        engine::Destroy(copy);
        return nullptr;
    }
    int32_t card = Player ? Player->GetUnitLevelCard(kind) : UnitDataCTRL::BaseCardLvl(kind);
    int32_t mana = Player ? Player->GetUnitLevelMana(kind) : 0;
    // Init fills in the kind, side and cell. Registration has to follow it, since the counts by
    // kind and GetUnit read those fields, and the cell action comes last, on a unit that is
    // already counted.
    unit->Init(this, *record, isPlayer, cell, card, mana, lvlMerge);
    AddUnitToList(unit);
    unit->AddUnitInCell(action);
    return unit;
}

// Makes a temporary copy of each kind's template under a deactivated holder, just to call
// PreparePools on those that are UnitAttack. The copies never pass through Init or the register,
// so they don't count as units; kinds without a template are skipped.
void UnitCreator::PreparePools(const std::vector<UnitName>& kinds) {
    if (!ObjectPooler::ins || !unitData || kinds.empty()) return;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    engine::GameObject* holder = scene->CreateObject("ShotPoolsHolder");
    holder->SetActive(false);
    for (UnitName kind : kinds) {
        std::optional<std::string> templateName = unitData->GetUnitTemplate(kind);
        const engine::Prefab* prefab = templateName ? engine::Prefab::Find(*templateName) : nullptr;
        engine::GameObject* copy = prefab ? prefab->Instantiate(&holder->transform()) : nullptr;
        if (UnitAttack* unit = copy ? copy->GetComponent<UnitAttack>() : nullptr) unit->PreparePools();
    }
    engine::Destroy(holder);
}

// The merged unit's kind is a fresh random pick from the active deck, not the kind of the units
// that merged. Use the overload below to choose it.
Unit* UnitCreator::CreateForMerge(Cell* cell, int32_t lvlMerge) {
    UnitName kind = Player ? Player->GetUnitRandomInActiveDeck() : UnitName::None;
    return SpawnUnit(kind, cell, lvlMerge, ActionCell::Merge);
}

Unit* UnitCreator::CreateForMerge(Cell* cell, int32_t lvlMerge, UnitName kind) {
    // None means that no kind was chosen, so the random form decides.
    if (kind == UnitName::None) return CreateForMerge(cell, lvlMerge);
    return SpawnUnit(kind, cell, lvlMerge, ActionCell::Merge);
}

// ---- Weights ---------------------------------------------------------------------------------------

std::vector<UnitInfo> UnitCreator::Weigh(const std::vector<UnitName>& deck, const int32_t (&counts)[5]) {
    EnsureWeights(deck);
    std::vector<UnitName> sorted = AIUnitsDynamicWeight->SortUnitsBySpawnWeight(deck, false);
    std::vector<UnitInfo> out;
    // Stops at the shorter of the deck and the five weights: a deck of three gets 35, 35 and 10
    // for a spawn, and kinds beyond the fifth are left out and can't be drawn.
    for (size_t i = 0; i < sorted.size() && i < 5; ++i) out.emplace_back(sorted[i], counts[i]);
    return out;
}

std::vector<UnitInfo> UnitCreator::GetManualPossibilityToCreate(const std::vector<UnitName>& deck) {
    return Weigh(deck, kSpawnWeights);
}

std::vector<UnitInfo> UnitCreator::GetManualPossibilityToMerge(const std::vector<UnitName>& deck) {
    return Weigh(deck, kMergeWeights);
}

UnitName UnitCreator::MergeUnitWeightly(const std::vector<UnitInfo>& weights) {
    // Creates only the drawing helper, because no deck is at hand here to build the weight object
    // from.
    if (!AIStratejyAttack) AIStratejyAttack = std::make_unique<game::AIStratejyAttack>();
    return AIStratejyAttack->WeightlyRandomUnitProcess(weights);
}

// ---- Mana and the button -----------------------------------------------------------------------------

void UnitCreator::CheckCreateUnitable() {
    // Keeps isActive and the button image in step for the player: enough mana for the next spawn
    // and at least one free cell. With a price of 20, 15 mana disables it even on an empty board.
    if (!isPlayer) return;
    game::CellCTRL* board = Board();
    bool enabled = GetEnergy() >= NeedManaSpawnUnit && board && board->CountFreeCell() > 0;
    // The sprite is touched only when the state flips, so frequent calls cost little.
    if (enabled == isActive) return;
    isActive = enabled;
    if (myImg) myImg->SetSprite(enabled ? spriteActive : spriteDeactive);
}

bool UnitCreator::CanCreateUnit() const { return GetEnergy() >= NeedManaSpawnUnit; }

void UnitCreator::DecEnergy(int32_t n) {
    if (Player && Player->EnergyCTRL) Player->EnergyCTRL->Dec(n);
}

int32_t UnitCreator::GetEnergy() const {
    return Player && Player->EnergyCTRL ? Player->EnergyCTRL->GetEnergy() : 0;
}

int32_t UnitCreator::GetUnitLevelCard(UnitName kind) const {
    return Player ? Player->GetUnitLevelCard(kind) : UnitDataCTRL::BaseCardLvl(kind);
}

int32_t UnitCreator::GetUnitLevelMana(UnitName kind) const { return Player ? Player->GetUnitLevelMana(kind) : 0; }

// ---- Registry ------------------------------------------------------------------------------------------

void UnitCreator::AddUnitToList(Unit* unit) {
    if (!unit) return;
    // Added first, so that the button and the units notified below already count the newcomer.
    UnitGameController->Add(unit);
    if (Player)
        if (UnitMana* button = Player->GetUnitLevelUp(unit->UnitName())) button->CheckChangeNumber();
    CheckChangeStateUnit();
}

void UnitCreator::UnitDestroy(Unit* unit, ActionCell /*action*/) {
    if (!unit) return;
    // DestroyUnit marks the unit and empties its cell before it leaves the register. The object is
    // only deactivated, so its kind can still be read for the refresh at the end, and the
    // reference is kept for UnitDestroyAll to destroy.
    unit->DestroyUnit();
    UnitGameController->Remove(unit);
    if (unit->gameObject()) unit->gameObject()->SetActive(false);
    pollUnitCollection.emplace_back(unit);
    CheckRestStatusUnit(unit->UnitName());
}

// Bulk clearing for a reset: objects are destroyed directly, without DestroyUnit and without
// refreshing buttons or notifying the remaining units. References whose object is already gone are
// skipped.
void UnitCreator::UnitDestroyAll() {
    if (UnitGameController && UnitGameController->UnitCollection) {
        for (const engine::Ref<Unit>& ref : *UnitGameController->UnitCollection)
            if (Unit* u = ref.get(); u && u->gameObject()) engine::Destroy(u->gameObject());
        UnitGameController->UnitCollection->clear();
    }
    for (const engine::Ref<Unit>& u : pollUnitCollection)
        if (Unit* unit = u.get())
            if (unit->gameObject()) engine::Destroy(unit->gameObject());
    pollUnitCollection.clear();
}

void UnitCreator::CheckRestStatusUnit() {
    if (!Player || !Player->WoodDownController) return;
    for (UnitMana* button : Player->WoodDownController->Buttons())
        if (button) button->Refresh();
}

// Narrower than the form without arguments: it updates the one button of this kind, then tells all
// live units their new counts.
void UnitCreator::CheckRestStatusUnit(UnitName kind) {
    if (Player)
        if (UnitMana* button = Player->GetUnitLevelUp(kind)) button->CheckChangeNumber();
    CheckChangeStateUnit();
}

void UnitCreator::CheckChangeStateUnit() {
    // The live units go to a kept list (this runs at every spawn and merge); a check started from
    // within a unit's reaction uses a list of its own.
    std::vector<Unit*> nested;
    // A nested call must not refill liveUnits_ while the outer loop is iterating over it. Only the
    // outer call lowers the flag, so further nested checks in the same pass also get their own
    // list.
    std::vector<Unit*>& units = checkingStates_ ? nested : liveUnits_;
    const bool outer = !checkingStates_;
    checkingStates_ = true;
    LiveUnits(*UnitGameController->UnitCollection, units);
    for (Unit* u : units)
        if (u) u->ChechForActive(GetCountOfUnit(u->UnitName()));
    units.clear();
    if (outer) checkingStates_ = false;
}

int UnitCreator::GetCountOfUnit(UnitName kind) const {
    int count = 0;
    // Units marked IsDestroy are left out, as a unit is marked before it is removed from the
    // collection.
    for (const engine::Ref<Unit>& ref : *UnitGameController->UnitCollection)
        if (Unit* u = ref.get(); u && !u->IsDestroy && u->UnitName() == kind) ++count;
    return count;
}

int UnitCreator::GetCount() const {
    int count = 0;
    for (const engine::Ref<Unit>& ref : *UnitGameController->UnitCollection)
        if (Unit* u = ref.get(); u && !u->IsDestroy) ++count;
    return count;
}

Unit* UnitCreator::GetUnit(int cell) const {
    // Unlike the counts, this ignores IsDestroy: a registered unit holds the cell for as long as
    // its CurrentCell has that number.
    for (const engine::Ref<Unit>& ref : *UnitGameController->UnitCollection)
        if (Unit* u = ref.get(); u && u->CurrentCell && u->CurrentCell->GetNum() == cell) return u;
    return nullptr;
}

Unit* UnitCreator::GetRndUnitUnSleep(const Unit* ignore) const {
    std::vector<Unit*> awake;
    // Looks at IsSleeped alone, the sleep a boss causes; a unit with only IsSleep set can still be
    // picked.
    for (const engine::Ref<Unit>& ref : *UnitGameController->UnitCollection)
        if (Unit* u = ref.get(); u && !u->IsSleeped && u != ignore) awake.push_back(u);
    if (awake.empty()) return nullptr;
    return awake[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(awake.size())))];
}

// ---- Debug ---------------------------------------------------------------------------------------------

void UnitCreator::BtnSpawnUnit(int slot) {
    game::CellCTRL* board = Board();
    if (!Player || !board) return;
    UnitName kind = Player->GetUnitInActiveDeck(slot);
    // Skips the isActive and mana tests of the normal spawn, but the call below still charges and
    // raises the price.
    int number = board->GetNumCellRnd();
    if (number == -1) return;
    CreateUnit(kind, number);
}

// Sets the merge level for later paid spawns from a field that counts from one: "3" gives 2, and
// text that isn't a number gives 0. Merges pass their own level and are not affected.
void UnitCreator::SetLevelMerge() {
    engine::ui::InputField* field = input.get();
    std::string text = field ? field->text() : std::string();
    engine::Log::Debug("Text: " + text);
    engine::ui::Label* component = field ? field->textComponent() : nullptr;
    engine::Log::Debug("TextComponent: " + (component ? component->text() : std::string()));
    engine::Log::Debug("TextViewport: " + std::string(field && field->gameObject() ? field->gameObject()->name() : ""));
    std::optional<int32_t> v = ExtensionMethods::ParseInt(text);
    // The lowest integer has no value below it: it is kept as it is rather than wrapped.
    LevelMerge = v ? (*v == INT32_MIN ? INT32_MIN : *v - 1) : 0;
}

}  // namespace game
