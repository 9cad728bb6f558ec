/*
 * Runs the opponent's side of a match: deck, board units, energy, hearts and enemies. Moves arrive
 * as NetworkData records; RunFromText rebuilds one from JSON and RunNetworkTask sends it to the
 * spawn, merge, power-up, hero or match-end code, a route the side's own loss and the debug moves
 * share. The deck has to be set before Init, which passes it to Player with the board controllers
 * and resets the side's counters. Enemies are taken from ObjectPooler and entered in
 * EnemyCollectionHandler once they are set up. Links to other controllers are looked up when first
 * needed.
 */
#include "battle/OppCTRL.h"

#include <algorithm>
#include <charconv>

#include "ai/AICTRL.h"
#include "ai/AIStickerController.h"
#include "battle/Cell.h"
#include "battle/CellCTRL.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/Player.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/UnitMana.h"
#include "battle/ObjectPooler.h"
#include "battle/WaveCTRL.h"
#include "battle/WoodDownController.h"
#include "battle/actors/HitScren.h"
#include "battle/actors/Boss.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/EnemyDataCTRL.h"
#include "battle/actors/Hero.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/NodeUnitData.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "data/ExtensionMethods.h"
#include "engine/Scene.h"
#include "engine/ui/InputField.h"
#include "shell/Authorization.h"
#include "shell/DebugCTRL.h"
#include "shell/TestPage.h"
#include "shell/UnitSelectTest.h"

namespace game {

namespace {
constexpr int32_t kHardCardLvl = 15;
constexpr int32_t kCupForMaxCharecter = 3000;
constexpr int kLastStarterPlayCount = 5;

// A cell number written as a decimal integer; nullopt for anything else.
std::optional<int> CellOf(const NetworkData::Text& text) {
    // The whole text has to be the number: "7" gives 7, while "7a", " 7" and an empty text give
    // nullopt.
    if (!text) return std::nullopt;
    int n = 0;
    const char* end = text->data() + text->size();
    auto [p, ec] = std::from_chars(text->data(), end, n);
    if (ec != std::errc() || p != end) return std::nullopt;
    return n;
}

// The quotes keep a text that reads null apart from a missing text in the log.
std::string Show(const NetworkData::Text& text) { return text ? "\"" + *text + "\"" : std::string("null"); }
}  // namespace

std::vector<Deck> OppCTRL::StarterDecks() {
    using U = UnitName;
    const std::vector<std::vector<U>> kinds = {
        {U::archer, U::coldMage, U::fireMage, U::poisoner, U::lightningMage},
        {U::archer, U::coldMage, U::fireMage, U::poisoner, U::lightningMage},
        {U::archer, U::coldMage, U::magicCauldron, U::poisoner, U::lightningMage},
        {U::archer, U::magicCauldron, U::fireMage, U::poisoner, U::reaper},
        {U::Rogue, U::magicCauldron, U::fireMage, U::poisoner, U::reaper},
        {U::archer, U::coldMage, U::fireMage, U::alchemist, U::Rogue},
    };
    std::vector<Deck> decks;
    for (const auto& deck : kinds) {
        std::vector<DeckNode> slots;
        // Slot numbers start at 1, vector positions at 0; GetUnitAsDeck searches by the slot
        // number.
        for (size_t i = 0; i < deck.size(); ++i) slots.emplace_back(static_cast<int32_t>(i + 1), deck[i]);
        decks.emplace_back(0, std::move(slots));
    }
    return decks;
}

// The game:: prefix is needed because members named like their types hide those types inside the
// class.
OppCTRL::OppCTRL()
    : Player(std::make_unique<game::Player>()),
      EnemyCollectionHandler(std::make_unique<game::EnemyCollectionHandler>(false)) {}
OppCTRL::~OppCTRL() = default;

void OppCTRL::Awake() {
    engine::RegisterInstance(ins, this);
    EnsureSideObjects();
}

void OppCTRL::OnDestroy() {
    engine::ClearInstance(ins, this);
}

// Fills only what is still empty, so it can run repeatedly. Awake and Init both call it, which
// gives a wave controller that was not there at Awake a second chance.
void OppCTRL::EnsureSideObjects() {
    if (!UnitCreator && gameObject()) UnitCreator = gameObject()->AddComponent<game::UnitCreator>(false);
    if (!Player) Player = std::make_unique<game::Player>();
    if (!WaveCTRL) WaveCTRL = game::WaveCTRL::instance;
    RefrenceAI();
}

void OppCTRL::RunAI(bool isBot) {
    // Looked up again so that a bot component attached after Awake is still found.
    RefrenceAI();
    if (AICTRL* bot = _AICTRL.get()) bot->Init(isBot);
}

// Clears the board for another round. It does not itself set energy or deck; Init puts the energy
// at 100 and hands the deck over.
void OppCTRL::Refresh() {
    ResHeart();
    DestroyUnitAll();
    if (UnitCreator) UnitCreator->Res();
    RefrenceAI();
    if (AICTRL* bot = _AICTRL.get()) bot->Res();
}

void OppCTRL::DestroyUnitAll() {
    if (UnitCreator) UnitCreator->UnitDestroyAll();
}

void OppCTRL::RefrenceAI() {
    if (!_AICTRL && gameObject()) _AICTRL = gameObject()->GetComponent<AICTRL>();
}

// A kind without a card falls back to its base level, so the caller gets a level even for an
// incomplete card list.
int32_t OppCTRL::GetUnitLvl(UnitName kind) const {
    for (const auto& u : myUnits)
        if (u._unit == kind) return u.lvl;
    return UnitDataCTRL::BaseCardLvl(kind);
}

// Unlike GetUnitLvl, a kind without a card gives 0 here and no base level steps in; a missing unit
// table also gives 0.
int32_t OppCTRL::GetUnitIndexLvl(UnitName kind) const {
    for (const auto& u : myUnits) {
        if (u._unit != kind) continue;
        UnitDataCTRL* table = UnitDataCTRL::ins;
        return table ? table->GetIndexLvl(kind, u.lvl) : 0;
    }
    return 0;
}

// Stores the cards first, so they are updated even when a test deck keeps its slots. Otherwise
// each slot takes its level from its card, and for a player with few games the finished deck is
// then replaced by a starter deck, unless this is a tournament mirror.
void OppCTRL::SetData(std::vector<myUnit> units, Deck deck, bool isTournamentMirror) {
    myUnits = std::move(units);
    if (!unitDataCTRL) unitDataCTRL = UnitDataCTRL::ins;
    if (isTestDeck) return;
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    for (size_t i = 0; i < deck.allDeck.size(); ++i) {
        DeckNode& slot = deck.allDeck[i];
        myUnit* card = nullptr;
        for (myUnit& u : myUnits)
            if (u._unit == slot._unit) {
                card = &u;
                break;
            }
        // Exactly 3000 cups does not count, 3001 does. This is set before the level test below, so
        // it already holds for slot 0.
        if (user && user->Cup > kCupForMaxCharecter) CountMaxCharecter = 3;
        // The slot keeps the level it came with. Its position still counts towards
        // CountMaxCharecter, so a missing card in slot 0 does not pass the raise on to a later
        // slot.
        if (!card) {
            engine::Log::Warning("OppCTRL: no card of the deck's " + EnumText::Name(slot._unit));
            if (auto analytics = engine::Platform::GameAnalytics())
                analytics->ErrorEvent(engine::AnalyticsSeverity::Error,
                                      "Load Deck Opp: Con't Find Unit In Data (Game Play)");
            continue;
        }
        // The raise is written to the card inside myUnits, not just to the slot: outside a
        // tournament Init reads the slot levels from myUnits again and would undo a raise made in
        // the slot alone. With CountMaxCharecter at 3, slots 0 to 2 get level 15.
        if (difficulty == Difficulty::hard && static_cast<int32_t>(i) < CountMaxCharecter) card->lvl = kHardCardLvl;
        slot.lvl = card->lvl;
    }
    if (user && !isTournamentMirror) {
        const int32_t playCount = user->myMetaData.PlayCount();
        // Play counts 0 to 5 pick the starter deck at that position. The clamp covers a shorter
        // list: with three decks, counts 3 to 5 all get the last one.
        if (playCount <= kLastStarterPlayCount && !deckStarter.empty()) {
            const int32_t last = static_cast<int32_t>(deckStarter.size()) - 1;
            deck = deckStarter[static_cast<size_t>(std::clamp<int32_t>(playCount, 0, last))];
        }
    }
    SetDeck(std::move(deck));
}

void OppCTRL::SetDeck(Deck deck) {
    // With both debug switches on, the signed-in player's active deck replaces the one passed in;
    // without an active deck the argument stays.
    if (DebugCTRL* debug = DebugCTRL::instance; debug && debug->isDebugMode && debug->isCopyDeck && Authorization::Instance)
        if (std::shared_ptr<Deck> active = Authorization::Instance->user.GetActiveDeck()) deck = *active;
    // Only the slots are taken over; the other contents of myDeck are left alone.
    myDeck.allDeck = std::move(deck.allDeck);
}

void OppCTRL::SetTournament() {
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    const int32_t lvl = _GameCTRL ? _GameCTRL->LvlTournament : 1;
    // Gives the slots the tournament level, or 1 without a match controller. On hard difficulty
    // the first two slots keep their own levels, so a five-slot deck changes only in slots 2 to 4.
    for (size_t i = 0; i < myDeck.allDeck.size(); ++i)
        if (difficulty != Difficulty::hard || i >= 2) myDeck.allDeck[i].lvl = lvl;
}

void OppCTRL::Init(bool isTournament) {
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    if (!unitDataCTRL) unitDataCTRL = UnitDataCTRL::ins;
    EnsureSideObjects();
    // The deck goes over with the levels it has now. The branch below may refresh them, and
    // therefore assigns Player->Deck once more.
    Player->Init(false, myUnits, WoodDownController.get(), myDeck, _CellCTRL.get(), _EnergyCTRL.get(),
                 UnitCreator.get(), _GameCTRL && _GameCTRL->IsTournament);
    if (_CellCTRL && UnitCreator) _CellCTRL->Init(false, UnitCreator->UnitGameController->UnitCollection);
    // Has to follow Player->Init, because the kinds are asked of Player, which received the deck
    // there.
    if (UnitCreator) UnitCreator->PreparePools(Player->DeckKinds());
    if (_EnergyCTRL) _EnergyCTRL->Set(100);
    NetworkData.Reset();
    ResHeart();
    IsBossTime = false;
    // The argument decides here, not the match controller's flag. A tournament keeps the slot
    // levels as they stand, such as those from SetTournament; other matches read them from the
    // cards.
    if (!isTournament) {
        for (DeckNode& slot : myDeck.allDeck) slot.lvl = GetUnitLvl(slot._unit);
        Player->Deck = myDeck;
    }
    if (Hero* hero = myHero.get()) {
        // Computed after the slot levels are final, since the morale is worked out from the slots.
        // If the table data is broken, the hero still starts, with morale 0.
        float morale = 0;
        try {
            if (unitDataCTRL) morale = unitDataCTRL->GetMorale(myDeck.allDeck);
        } catch (const DataError& e) {
            engine::Log::Error(std::string("OppCTRL: no morale for the deck: ") + e.what());
        }
        hero->Init(false, morale);
    }
    // Comes last because the debug setup overrides the energy of 100 and puts units on the board
    // prepared above.
    if (_GameCTRL && _GameCTRL->isDebugMode()) DebugStart();
}

void OppCTRL::DebugStart() {
    if (!TestPage)
        if (engine::Scene* scene = engine::Scene::Current()) TestPage = scene->FindObjectOfType<game::TestPage>(true);
    game::TestPage* page = TestPage.get();
    engine::ui::InputField* field = page ? page->inputMana.get() : nullptr;
    // No page, no field or a text that is not a number gives 100.
    const int32_t mana = ExtensionMethods::ParseInt(field ? field->text() : std::string()).value_or(100);
    if (_EnergyCTRL) _EnergyCTRL->Set(mana);
    if (!page) return;
    for (UnitSelectTest* row : page->GetUnitSelectTests()) {
        const int32_t cell = row->CellNum();
        // The first row without a cell, or with an occupied one, ends the whole setup; rows after
        // it are not read.
        if (cell == -1 || FindUnit(cell)) break;
        // Placing the unit through a record applies the checks of a real spawn. A refused record
        // leaves the cell empty, which is why the unit is searched for afterwards.
        RunFromText(NetworkData.GetData(TaskNwtworkType::UnitSpawn, EnumText::Name(row->UnitName()), std::to_string(cell)));
        if (Unit* unit = FindUnit(cell)) {
            // The row's merge level is passed on less one: a row with 3 sets 2.
            unit->SetLvlMerge(row->LvlMerge() - 1);
            unit->SetData();
        }
    }
}

// ---- Action records ------------------------------------------------------------------------------

void OppCTRL::RunNetworkTask(const game::NetworkData& record) {
    // EnemyKill is accepted without effect on this side. Loss ends the match through the match
    // controller and reads none of the record's texts.
    switch (record.TaskType) {
        case TaskNwtworkType::UnitSpawn: RunSpawn(record); break;
        case TaskNwtworkType::UnitMerge: RunMerge(record); break;
        case TaskNwtworkType::UnitMergeSetType: RunMergeSetType(record); break;
        case TaskNwtworkType::UnitPowerup: RunPowerup(record); break;
        case TaskNwtworkType::UseHeroAbility: UseAbilityHero(); break;
        case TaskNwtworkType::EnemyKill: break;
        case TaskNwtworkType::Loss:
            if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
            if (_GameCTRL) _GameCTRL->EndGame();
            break;
    }
}

// A DataError from reading or running the record costs only that record, and the match goes on.
// Other exception types pass through to the caller.
void OppCTRL::RunFromText(const engine::Json& tree) {
    try {
        RunNetworkTask(game::NetworkData(JsonNode(tree)));
    } catch (const DataError& e) {
        engine::Log::Error(std::string("OppCTRL: action record dropped: ") + e.what());
    }
}

std::optional<UnitName> OppCTRL::UnitKindOf(const game::NetworkData::Text& text) const {
    if (!text) return std::nullopt;
    const std::optional<UnitName> kind = EnumText::TryParse<UnitName>(*text);
    // A successful parse is not enough: the value also has to be a named member other than None.
    if (!kind || *kind == UnitName::None || !EnumText::FindMember<UnitName>(EnumText::Name(*kind)))
        return std::nullopt;
    // Falls back to the global table when Init or SetData has not linked one yet. With no table at
    // all the last test is skipped, and a valid member name is enough.
    UnitDataCTRL* table = unitDataCTRL ? unitDataCTRL.get() : UnitDataCTRL::ins;
    if (table && table->NodeUnitData && !table->NodeUnitData->GetData(*kind)) return std::nullopt;
    return kind;
}

void OppCTRL::RunSpawn(const game::NetworkData& record) {
    const std::optional<UnitName> kind = UnitKindOf(record.Data());
    const std::optional<int> cell = CellOf(record.Value());
    // Stays empty as long as nothing speaks against the spawn. The tests run in order and only the
    // first failure is reported; the board is searched only once the cell is known to lie in 1 to
    // 15.
    std::string refused;
    if (!kind)
        refused = "no unit kind " + Show(record.Data());
    else if (!cell || *cell < 1 || *cell > 15)
        refused = "no cell " + Show(record.Value());
    else if (FindUnit(*cell))
        refused = "cell " + std::to_string(*cell) + " is taken";
    if (!refused.empty()) {
        engine::Log::Warning("OppCTRL: spawn record " + std::to_string(record.Id()) + " ignored: " + refused);
        return;
    }
    CreateUnit(*kind, *cell);
}

void OppCTRL::RunMerge(const game::NetworkData& record) {
    // An unreadable cell number becomes -1, the value used throughout this class for no cell.
    const int from = CellOf(record.Data()).value_or(-1);
    const int to = CellOf(record.Value()).value_or(-1);
    // The merge is asked twice: after a completed merge the first cell is empty and the second
    // request finds nothing to do.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Both units are looked up afresh in each pass, because a completed merge can remove them
        // and pointers from the first pass would then be stale.
        Unit* dragged = FindUnit(from);
        Unit* target = FindUnit(to);
        if (!dragged || !target) continue;
        // Caught inside the loop, so a failure in the first pass does not cancel the second.
        try {
            MergeUnit(dragged, target);
        } catch (const std::exception& e) {
            engine::Log::Debug(std::string("OppCTRL: merge record ignored: ") + e.what());
        }
    }
}

// The record's content names the kind handed to the merge. A cell without a unit ends the request
// silently, an unknown kind with a warning. Unlike RunMerge, the merge is asked only once.
void OppCTRL::RunMergeSetType(const game::NetworkData& record) {
    Unit* dragged = FindUnit(CellOf(record.Data()).value_or(-1));
    Unit* target = FindUnit(CellOf(record.Value()).value_or(-1));
    if (!dragged || !target) return;
    const std::optional<UnitName> kind = UnitKindOf(record.Content());
    if (!kind) {
        engine::Log::Warning("OppCTRL: merge record " + std::to_string(record.Id()) + " ignored: no unit kind " +
                             Show(record.Content()));
        return;
    }
    MergeUnit(dragged, target, *kind);
}

void OppCTRL::RunPowerup(const game::NetworkData& record) {
    const std::optional<UnitName> kind = UnitKindOf(record.Data());
    if (!kind) {
        engine::Log::Warning("OppCTRL: power-up record " + std::to_string(record.Id()) + " ignored: no unit kind " +
                             Show(record.Data()));
        return;
    }
    LvlUpUnit(*kind);
}

void OppCTRL::UseAbilityHero() {
    Hero* hero = myHero.get();
    if (!hero) {
        engine::Log::Debug("OppCTRL: the opponent has no hero on the board");
        return;
    }
    // The morale is set before the click so that the click acts on the new value.
    hero->SetMorale(1000, 0);
    hero->Click();
}

// A power-up is a click on the card's own button, so the button's handler decides what happens; a
// kind without a button is ignored.
void OppCTRL::LvlUpUnit(UnitName kind) {
    if (UnitMana* button = GetCardMana(kind)) button->OnClick();
}

// ---- Units -------------------------------------------------------------------------------------------

Unit* OppCTRL::CreateUnit(UnitName kind, int cell) { return UnitCreator ? UnitCreator->CreateUnit(kind, cell) : nullptr; }

// Picks a random cell and tests the energy against the spawn price first. It takes no energy
// itself; -1 from the cell controller means there is no cell to use.
Unit* OppCTRL::CreateUnit(UnitName kind) {
    if (!_CellCTRL || !UnitCreator) return nullptr;
    const int cell = _CellCTRL->GetNumCellRnd();
    if (cell == -1 || GetEnergy() < GetEnergyNeedSpawn()) return nullptr;
    return CreateUnit(kind, cell);
}

Unit* OppCTRL::SpUnits(UnitName kind, Cell* cell) { return cell ? CreateUnit(kind, cell->GetNum()) : nullptr; }

// Picks the cell as CreateUnit(kind) does, but without looking at the energy.
Unit* OppCTRL::SpUnits(UnitName kind) {
    const int cell = _CellCTRL ? _CellCTRL->GetNumCellRnd() : -1;
    return cell == -1 ? nullptr : CreateUnit(kind, cell);
}

Unit* OppCTRL::SpUnits(Cell* cell) { return SpUnits(GetUnitRnd(), cell); }

UnitName OppCTRL::GetUnitRnd() const {
    if (myDeck.allDeck.empty()) return UnitName::None;
    // Relies on the upper bound being exclusive: for five slots the index has to be 0 to 4.
    return myDeck.allDeck[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(myDeck.allDeck.size())))]._unit;
}

Unit* OppCTRL::FindUnit(int cell) const {
    if (!UnitCreator) return nullptr;
    // Units without a cell are passed over, so a unit that is alive but not placed never blocks a
    // spawn.
    for (Unit* u : LiveUnits(*UnitCreator->UnitGameController->UnitCollection))
        if (u->CurrentCell && u->CurrentCell->GetNum() == cell) return u;
    return nullptr;
}

// False means either that a unit was missing or that the merge itself refused.
bool OppCTRL::MergeUnit(Unit* unitSelect, Unit* target) {
    return unitSelect && target ? unitSelect->Merge(target) : false;
}

bool OppCTRL::MergeUnit(Unit* unitSelect, Unit* target, UnitName kind) {
    return unitSelect && target ? unitSelect->Merge(target, kind) : false;
}

int32_t OppCTRL::GetEnergy() const { return _EnergyCTRL ? _EnergyCTRL->GetEnergy() : 0; }

int32_t OppCTRL::GetEnergyNeedSpawn() const { return UnitCreator ? UnitCreator->NeedManaSpawnUnit : 0; }

void OppCTRL::IncEnergy(int32_t mana) {
    if (Player) Player->IncEnergy(mana);
}

bool OppCTRL::IsCheckUnitInDeck(UnitName kind) const { return myDeck.HasUnit(kind); }

int OppCTRL::GetCountOfUnit(UnitName kind) const { return UnitCreator ? UnitCreator->GetCountOfUnit(kind) : 0; }

// Each call builds a new list, so units may join or leave the collection while a caller walks it.
// The pointers are plain ones and should not be kept beyond that.
std::vector<Unit*> OppCTRL::unitInstantiate() const {
    if (!UnitCreator || !UnitCreator->UnitGameController || !UnitCreator->UnitGameController->UnitCollection) return {};
    return LiveUnits(*UnitCreator->UnitGameController->UnitCollection);
}

std::vector<Unit*> OppCTRL::GetUnitsInGround(UnitName kind) const {
    std::vector<Unit*> out;
    // A unit marked as destroyed can still be in the collection, hence the extra test.
    for (Unit* u : unitInstantiate())
        if (u && u->UnitName() == kind && !u->IsDestroy) out.push_back(u);
    return out;
}

// No value means there is no button or the button names no price; callers have to tell that apart
// from a price of 0.
std::optional<int32_t> OppCTRL::GetEnergyNeedPowerup(UnitName kind) const {
    UnitMana* button = GetCardMana(kind);
    return button ? button->GetNeedEnergy() : std::nullopt;
}

std::optional<int32_t> OppCTRL::GetPowerLvlUnit(UnitName kind) const {
    UnitMana* button = GetCardMana(kind);
    return button ? button->GetCurrentLvl() : std::nullopt;
}

// The index is the slot's own number, not its place in the vector. In a starter deck, 1 finds the
// first slot and 0 finds nothing.
const DeckNode* OppCTRL::GetUnitAsDeck(int32_t index) const {
    for (const DeckNode& slot : myDeck.allDeck)
        if (slot.index == index) return &slot;
    return nullptr;
}

void OppCTRL::CheckRestStatusUnit() {
    if (UnitCreator) UnitCreator->CheckRestStatusUnit();
}

void OppCTRL::CheckChangeStateUnit() {
    if (UnitCreator) UnitCreator->CheckChangeStateUnit();
}

void OppCTRL::AddUnitToList(Unit* unit) {
    if (UnitCreator) UnitCreator->AddUnitToList(unit);
}

UnitMana* OppCTRL::GetCardMana(UnitName kind) const {
    return WoodDownController ? WoodDownController->GetCardMana(kind) : nullptr;
}

int32_t OppCTRL::GetUnitManaLvl(UnitName kind) const {
    UnitMana* button = GetCardMana(kind);
    return button ? button->currentLvl : 0;
}

void OppCTRL::BossTime(bool isBossTime) {
    // Kept even when there is no unit creator, so the state can still be read later.
    IsBossTime = isBossTime;
    if (!UnitCreator) return;
    // The list is taken before the units are told, so a unit's reaction cannot disturb the walk
    // over the collection.
    std::vector<Unit*> units = LiveUnits(*UnitCreator->UnitGameController->UnitCollection);
    for (Unit* u : units)
        if (u) u->WaveTimeBoss(isBossTime);
}

Unit* OppCTRL::GetRndUnitUnSleep(const Unit* ignore) const {
    return UnitCreator ? UnitCreator->GetRndUnitUnSleep(ignore) : nullptr;
}

// ---- Enemies and hearts ------------------------------------------------------------------------------

void OppCTRL::LinkEnemies() {
    // The order matters, since each link is reached through the one before it: match controller,
    // attack controller, enemy table. Only gaps are filled, so a link that is already set stays,
    // and the global enemy table is the last resort.
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    if (!_enemyAttackCtrl && _GameCTRL) _enemyAttackCtrl = _GameCTRL->_enemyAttackCtrl;
    if (!_enemyData && _enemyAttackCtrl) _enemyData = _enemyAttackCtrl->_enemyData;
    if (!_enemyData && EnemyDataCTRL::ins) _enemyData = EnemyDataCTRL::ins->_enemyData;
}

void OppCTRL::InitEnemy() {
    LinkEnemies();
    const std::string name = std::string(prefixNameEnemy) + EnumText::Name(EnemyType::common);
    ObjectPooler* pooler = ObjectPooler::ins;
    // Works only ahead of the first common enemy. Once TakeFromPool has made that pool with its
    // own size, the name exists and the 50 copies are not made.
    if (!pooler || pooler->IsHasKey(name) || !_enemyData) return;
    if (const engine::Prefab* t = _enemyData->GetTemplate(EnemyType::common)) ObjectPooler::CreateObjectPool(name, *t, 50);
}

Enemy* OppCTRL::TakeFromPool(EnemyType type, int32_t poolSize) {
    LinkEnemies();
    ObjectPooler* pooler = ObjectPooler::ins;
    if (!pooler) return nullptr;
    const std::string name = std::string(prefixNameEnemy) + EnumText::Name(type);
    const engine::Vector3 at = startPoint ? startPoint->transform().position() : engine::Vector3{};
    // The name is tested first because SpawnFromPool warns about an unknown one. A pool made ahead
    // also counts as missing here; it goes through EnsurePool, whose registration opens it.
    engine::GameObject* object = pooler->IsHasKey(name) ? pooler->SpawnFromPool(name, at) : nullptr;
    if (!object) {
        if (!EnsurePool(type, poolSize)) return nullptr;
        object = pooler->SpawnFromPool(name, at);
    }
    // The copy is returned without being activated here. A template without an Enemy component
    // gives null.
    return object ? object->GetComponent<Enemy>() : nullptr;
}

// Makes the pool for an enemy kind if it is not there yet. The size matters only to the call that
// creates it, and true does not tell whether this call did.
bool OppCTRL::EnsurePool(EnemyType type, int32_t poolSize) {
    LinkEnemies();
    ObjectPooler* pooler = ObjectPooler::ins;
    if (!pooler) return false;
    const engine::Prefab* t = _enemyData ? _enemyData->GetTemplate(type) : nullptr;
    if (!t) {
        engine::Log::Error("OppCTRL: the enemy table has no template of kind " + EnumText::Name(type));
        return false;
    }
    // A name that exists is left as it is.
    ObjectPooler::CreateObjectPool(std::string(prefixNameEnemy) + EnumText::Name(type), *t, poolSize);
    return true;
}

// The copy is only placed and set up in the overload below. If that fails for want of a record,
// the copy is not activated here and stays in its ring.
Enemy* OppCTRL::CreateEnemy(EnemyType type, int32_t addHealth, int32_t mana) {
    Enemy* enemy = TakeFromPool(type, kEnemyPoolSize);
    return enemy ? CreateEnemy(enemy, type, addHealth, mana) : nullptr;
}

Enemy* OppCTRL::CreateEnemy(Enemy* enemy, EnemyType type, int32_t addHealth, int32_t mana) {
    LinkEnemies();
    const EnemyDate* record = _enemyData ? _enemyData->GetData(type) : nullptr;
    if (!enemy || !record) {
        if (!record) engine::Log::Error("OppCTRL: the enemy table has no record of kind " + EnumText::Name(type));
        return nullptr;
    }
    // Needed for callers that bring their own enemy, which has not been placed by the pooler.
    if (startPoint) enemy->transform().SetPosition(startPoint->transform().position());
    // Set up before it joins the collection, so whoever reads the collection meets an enemy with
    // its data in place.
    enemy->Init(*record, false, addHealth, mana);
    EnemyCollectionHandler->Add(enemy);
    if (_enemyAttackCtrl) _enemyAttackCtrl->ChangeCountEnemy(true, false);
    return enemy;
}

// The health is read before the enemy is set up anew, so what it has now is passed on as added
// health: an enemy at 120 gets addHealth 120.
Enemy* OppCTRL::CreateEnemy(Enemy* enemy, EnemyType type, int32_t mana) {
    return enemy ? CreateEnemy(enemy, type, enemy->GetHealth(), mana) : nullptr;
}

Enemy* OppCTRL::CreateEnemy(EnemyType type, Decimal factorInHealth, Decimal factorIncMana) {
    Enemy* enemy = TakeFromPool(type, kEnemyPoolSize);
    game::WaveCTRL* waves = WaveCTRL ? WaveCTRL.get() : game::WaveCTRL::instance;
    // The wave controller sets the enemy up from the two factors. Only an enemy it accepts enters
    // the collection.
    if (!enemy || !waves || !waves->CreateDemonEnemy(enemy, false, factorInHealth, factorIncMana)) return nullptr;
    EnemyCollectionHandler->Add(enemy);
    enemy->SetIncManaToOpposite(true);
    return enemy;
}

Boss* OppCTRL::CreateBossOpp(int32_t health, int32_t mana, int32_t addHealth) {
    LinkEnemies();
    if (!_enemyAttackCtrl || !_enemyData) return nullptr;
    const EnemyType kind = _enemyAttackCtrl->selectedBoss;
    Enemy* enemy = TakeFromPool(kind, kBossPoolSize);
    // The pool hands out an Enemy, but the boss setup needs the Boss component on the same object;
    // a template without one ends in the error below.
    Boss* boss = enemy ? enemy->gameObject()->GetComponent<Boss>() : nullptr;
    const EnemyDate* record = _enemyData->GetData(kind);
    if (!boss || !record) {
        engine::Log::Error("OppCTRL: no boss of kind " + EnumText::Name(kind));
        return nullptr;
    }
    boss->Init(*record, false, true, health, mana, addHealth);
    EnemyCollectionHandler->Add(boss);
    // A second setup step for the skill, run after the boss has its data and is in the collection.
    boss->Init(record->Skill(), false);
    return boss;
}

int OppCTRL::GetCountEnemy() const { return EnemyCollectionHandler->GetCount(); }

void OppCTRL::ChangeColorHeart(bool isChange, const std::vector<engine::Ref<engine::ui::Image>>& icons) {
    // Black marks a lost heart, white one still held.
    const engine::Color color = isChange ? engine::Color::black() : engine::Color::white();
    for (const auto& icon : icons)
        if (engine::ui::Image* image = icon.get()) image->SetColor(color);
}

void OppCTRL::ResHeart() {
    heart = 3;
    ChangeColorHeart(false, imgHeart);
}

void OppCTRL::DecHeart(int32_t count) {
    // The bot's emotes play on each call, before the count is looked at.
    if (AIStickerController* emotes = AIStickerController::OfBot()) {
        emotes->Sad();
        emotes->Loss();
    }
    std::vector<engine::Ref<engine::ui::Image>> dark;
    // The heart is taken off first and then serves as the icon's index. With 3 hearts and a count
    // of 2, icons 2 and 1 go dark and 1 heart is left. A count above the hearts left stops at 0,
    // and a heart without an icon is still lost.
    for (int32_t i = 0; i < count && heart > 0; ++i) {
        --heart;
        if (heart < static_cast<int32_t>(imgHeart.size())) dark.push_back(imgHeart[heart]);
    }
    ChangeColorHeart(true, dark);
    // Losing the last heart ends the match instead of showing the hit flash.
    if (heart <= 0) EndGame();
    else if (HitScren* flash = hitScren.get()) flash->Init();
}

// The side's defeat takes the same route as a Loss record that arrives from elsewhere.
void OppCTRL::EndGame() { RunFromText(NetworkData.GetData(TaskNwtworkType::Loss, "OOP", "false")); }

// ---- Debug moves -------------------------------------------------------------------------------------

void OppCTRL::TestSendDataSpawn() {
    const int cell = _CellCTRL ? _CellCTRL->GetNumCellRnd() : -1;
    // Tested here because RunSpawn looks only at the kind and the cell.
    if (cell == -1 || GetEnergy() < GetEnergyNeedSpawn()) return;
    RunFromText(NetworkData.GetData(TaskNwtworkType::UnitSpawn, EnumText::Name(GetUnitRnd()), std::to_string(cell)));
}

void OppCTRL::TestSendDataMerge() {
    // Sends one record for the first pair of equal kind that stands on cells, then stops. Merge
    // levels are not compared here; the merge itself decides.
    const std::vector<Unit*> units = unitInstantiate();
    for (size_t i = 0; i < units.size(); ++i)
        for (size_t j = i + 1; j < units.size(); ++j) {
            Unit* a = units[i];
            Unit* b = units[j];
            if (!a || !b || a->UnitName() != b->UnitName() || !a->CurrentCell || !b->CurrentCell) continue;
            RunFromText(NetworkData.GetData(TaskNwtworkType::UnitMerge, std::to_string(a->CurrentCell->GetNum()),
                                            std::to_string(b->CurrentCell->GetNum())));
            return;
        }
}

void OppCTRL::TestSendDataUpwerup() {
    const UnitName kind = GetUnitRnd();
    const std::optional<int32_t> price = GetEnergyNeedPowerup(kind);
    // Only a known price can hold the move back; without one the record is sent and the button
    // decides.
    if (price && GetEnergy() < *price) return;
    RunFromText(NetworkData.GetData(TaskNwtworkType::UnitPowerup, EnumText::Name(kind), std::nullopt));
}

engine::Routine OppCTRL::deleyMergeUnit() {
    // Runs until the routine is stopped. The wait comes first, so the first power-up of a random
    // deck kind follows after 2.5 seconds.
    while (true) {
        co_await engine::WaitForSeconds(2.5f);
        LvlUpUnit(GetUnitRnd());
    }
}

}  // namespace game
