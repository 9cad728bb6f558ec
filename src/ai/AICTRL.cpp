/*
 * Plays the opponent's side of a match: it turns the state of the board into tasks, and tasks into
 * NetworkData records that OppCTRL carries out. SetData has to load the tuning before Init, which
 * takes the delays and fuzzy rules from it and starts no decision routine without them. Below
 * hard, StartAi loops over the fuzzy, merge and hero choices; at hard, AI_Start makes the first
 * spawns and hands over to AIStratejyAttack. Run carries out a task and leaves in delayTask the
 * pause that StartAi waits next. Res ends the play and resets the record counter.
 */
#include "ai/AICTRL.h"

#include <exception>
#include <string>

#include "ai/AIStickerController.h"
#include "ai/AIStratejyAttack.h"
#include "ai/AIUnitsDynamicWeight.h"
#include "ai/FuzzyHandler.h"
#include "backend/RemoteConfig.h"
#include "battle/Cell.h"
#include "battle/CellCTRL.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/NetworkData.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/Boss.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/Hero.h"
#include "data/EnumText.h"
#include "data/NodeBaseGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "shell/LogAI.h"

namespace game {

namespace {
// A wait of U(a, b) seconds of game time.
engine::detail::WaitAwaiter WaitBetween(float a, float b) { return engine::WaitForSeconds(engine::Random::Range(a, b)); }

// Both limits are read by CalcHero and differ at the edge: a boss at distance 10 is enough, while
// 10 enemies are not and 11 are.
constexpr float kBossWalkForHero = 10;
constexpr int32_t kEnemiesForHero = 10;
// A board's cells, and the most merge pairs its units make (every ordered pair).
constexpr size_t kBoardCells = 15;
// 15 * 14 = 210: a unit pairs with each of the other 14, and (a, b) counts apart from (b, a).
constexpr size_t kMostPairs = kBoardCells * (kBoardCells - 1);
}  // namespace

// Defaulted here, where the includes make AIUnitsDynamicWeight a complete type, as the unique_ptr
// that holds it needs for deletion.
AICTRL::AICTRL() = default;
AICTRL::~AICTRL() = default;

void AICTRL::Start() {
    if (!gameCTRL) gameCTRL = GameCTRL::ins;
}

// ---- Called by the battle core ----------------------------------------------------------------------

void AICTRL::SetData() {
    // A configuration without an object under KEY_DATA leaves Data_AI as it was. If no tuning was
    // loaded earlier, Init then finds none and the bot stays idle.
    if (!remoteConfig) remoteConfig = RemoteConfig::ins;
    const JsonNode js = remoteConfig ? remoteConfig->FindConfigJson(KEY_DATA) : JsonNode();
    if (!js.IsObject()) {
        engine::Log::Error(std::string("AICTRL: the remote configuration has no bot tuning \"") + KEY_DATA + "\"");
        return;
    }
    Data_AI.SetData(js);
    Data_DPS = Data_AI.GetData_DPS();
    Data_Desirability = Data_AI.GetData_Desirability();
}

// Fills only the references that are still empty, so one set beforehand is kept and calling it
// again does no harm. The order matters: energyCTRL is taken from oppCTRL, and enemyAttackCtrl
// from gameCTRL.
void AICTRL::LinkReferences() {
    if (!gameCTRL) gameCTRL = GameCTRL::ins;
    if (!oppCTRL) oppCTRL = OppCTRL::ins;
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    if (!energyCTRL && oppCTRL) energyCTRL = oppCTRL->_EnergyCTRL;
    if (!enemyAttackCtrl && gameCTRL) enemyAttackCtrl = gameCTRL->_enemyAttackCtrl;
    if (!fuzzyHandler && gameObject()) fuzzyHandler = gameObject()->GetComponent<FuzzyHandler>();
    if (!AIStratejyAttack && gameObject()) AIStratejyAttack = gameObject()->GetComponent<game::AIStratejyAttack>();
}

void AICTRL::Init(bool canRun) {
    LinkReferences();
    IsRunBot = canRun;
    if (!canRun) return;
    // Room for the busiest board, so that scoring merges in the match takes nothing from the heap.
    liveUnits.reserve(kBoardCells);
    mergeCandidates.reserve(kMostPairs);
    keeperPairs.reserve(kMostPairs);
    taskPool.Reserve(kMostPairs);
    StickerInit();
    // The attacker lists depend on the deck of this match, so they are dropped here and
    // GetSelectUnit builds them again. The role tables of SetDefultType are kept from one match to
    // the next.
    unitCollectionAttacker.reset();
    unitCollectionDeck.reset();
    SetDefultType();
    if (oppCTRL) difficulty = oppCTRL->difficulty;
    // May be null. The rules then become empty and the delays 0, and the check further down
    // returns before a routine starts.
    const Base_AIData* tuning = Data_AI.GetBaseData(difficulty);
    if (fuzzyHandler)
        fuzzyHandler->SetRuls(tuning ? tuning->ruleSpawn : std::vector<FuzzyRule>{},
                              tuning ? tuning->rulePowerup : std::vector<FuzzyRule>{});
    DELAY_DEFULT = tuning ? tuning->DelayDefult() : 0;
    DELAT_SPAWN = tuning ? tuning->DelaySpawn() : 0;
    DELAT_POWERUP = tuning ? tuning->DelayPowerup() : 0;
    DELAT_MERGE = tuning ? tuning->DelayMerge() : 0;
    // Ends the routine of an earlier Init, so that two of them never play the same side at once.
    if (decisionRoutine) StopCoroutine(decisionRoutine);
    decisionRoutine = {};
    isDebugMode = gameCTRL && gameCTRL->isDebugMode();
    ShowDebug(isDebugMode);
    if (!tuning) {
        engine::Log::Error("AICTRL: no bot tuning for difficulty " + EnumText::Name(difficulty) +
                           "; the bot does not play this match");
        return;
    }
    decisionRoutine = StartCoroutine(difficulty == Difficulty::hard ? AI_Start() : StartAi());
}

void AICTRL::Res() {
    // This also ends merges still waiting in RunMerge or RunMergeWeightly, which would otherwise
    // send their records after the reset. The attack strategy has its own Stop.
    StopAllCoroutines();
    decisionRoutine = {};
    if (AIStratejyAttack) AIStratejyAttack->Stop();
    StickerStop();
    id = 0;
}

void AICTRL::SetDefultType() {
    // Built once and then kept. The two maps are created only after the data check below, so a
    // call made too early leaves them empty and the next Init tries again.
    if (keyValueTypeUnit && keyValueTypeUnitCrit) return;
    const AI_Data* data = Data_AI.Data.get();
    const NodeBaseGamePlay* roles = gameCTRL ? gameCTRL->CoreGamePlayData.get() : nullptr;
    if (!data || !roles) return;  // built at the first start with both in place
    struct Role {
        TypeUnitGamePlay type;
        const char* factor;
    };
    keyValueTypeUnit.emplace();
    keyValueTypeUnitCrit.emplace();
    dictionartTypeUnitGamePlay.clear();
    for (Role role : {Role{TypeUnitGamePlay::Attack, "atk"}, Role{TypeUnitGamePlay::NoAttack, "noAtk"},
                      Role{TypeUnitGamePlay::Support, "sup"}}) {
        const std::vector<UnitName>* kinds = roles->GetUniyGamePlayCollectionWithType(role.type);
        // The index operator creates the entry even when the role has no kinds, so GetSelectUnit
        // finds an empty list for it rather than going back to the game data.
        std::vector<UnitName>& list = dictionartTypeUnitGamePlay[role.type];
        if (!kinds) continue;
        list = *kinds;
        for (UnitName kind : list) {
            (*keyValueTypeUnit)[kind] = data->GetFactorTypeUnit(role.factor);
            (*keyValueTypeUnitCrit)[kind] = data->GetCritFactorTypeUnit(role.factor);
        }
    }
}

void AICTRL::ShowDebug(bool on) {
    if (LogAI* panel = logAI.get())
        if (engine::GameObject* o = panel->gameObject()) o->SetActive(on);
}

// ---- Decision routines ----------------------------------------------------------------------------

engine::Routine AICTRL::StartAi() {
    // The opening: a pause of up to 3 s, then COUNT_SPAWN_UNIT spawns, each after a further 0.2 to
    // 0.8 s. The tasks name no unit, so Run asks the opponent's side for a random one.
    StickerOnStartGame();
    co_await WaitBetween(0, 3);
    for (int i = 0; i < COUNT_SPAWN_UNIT; ++i) {
        co_await WaitBetween(0.2f, 0.8f);
        Run(taskPool.Take(Task(AiTask::spown)));
    }
    // Each choice is computed only after the wait of the one before, so it sees the board as it is
    // by then. delayTask holds what the last task set: if a round only spawns, the bot waits
    // DELAT_SPAWN after the spawn and again at the top of the next round. A null task changes
    // nothing and costs no wait.
    while (true) {
        if (IsEndGame()) co_return;
        co_await engine::WaitForSeconds(delayTask);
        if (Run(fuzzyHandler ? fuzzyHandler->MakeDisirebility() : nullptr)) co_await engine::WaitForSeconds(delayTask);
        if (Run(CalcMerge())) co_await engine::WaitForSeconds(delayTask);
        if (Run(CalcHero())) co_await engine::WaitForSeconds(delayTask);
    }
}

// The check comes after the first spawns because AI_SpawnFirstUnits creates the weights and looks
// up the strategy. Once the strategy has its sorted deck this routine ends, and the strategy goes
// on by itself.
engine::Routine AICTRL::AI_Start() {
    co_await AI_SpawnFirstUnits();
    co_await WaitBetween(0.5f, 1);
    if (!AIStratejyAttack || !AIUnitsDynamicWeight || !oppCTRL) {
        engine::Log::Error("AICTRL: the hard bot has no attack strategy on its object");
        co_return;
    }
    AIStratejyAttack->Init(AIUnitsDynamicWeight->SortUnitsBySpawnWeight(oppCTRL->myDeck.GetUnitCollection(), true));
}

engine::Routine AICTRL::AI_SpawnFirstUnits() {
    if (!AIUnitsDynamicWeight && oppCTRL)
        AIUnitsDynamicWeight = std::make_unique<game::AIUnitsDynamicWeight>(oppCTRL->myDeck.GetUnitCollection());
    if (!AIStratejyAttack && gameObject()) AIStratejyAttack = gameObject()->GetComponent<game::AIStratejyAttack>();
    // The result is dropped; the call builds the attacker lists before play. It also draws from
    // Random when the deck has attackers, so removing it can shift the draws of a seeded match.
    GetSelectUnit();
    StickerOnStartGame();
    co_await WaitBetween(0, 3);
    for (int i = 0; i < COUNT_SPAWN_UNIT; ++i) {
        co_await WaitBetween(0.2f, 0.8f);
        Run(taskPool.Take(Task(AiTask::spown)));
    }
}

// The task is passed by value so that the coroutine shares ownership of it during the wait. With
// more enemies on the bot's side than on the player's, say 9 against 6, the product is asked to be
// an attacker from the deck, and no merge is sent if there is none. Otherwise the kind is left
// open. The counter advances in each case.
engine::Routine AICTRL::RunMerge(std::shared_ptr<Task> task) {
    co_await WaitBetween(0.5f, 3.5f);
    if (IsMoreCountEnemy()) {
        const UnitName kind = GetSelectUnit();
        if (kind != UnitName::None) SendMerge(*task, kind);
    } else {
        SendMerge(*task, std::nullopt);
    }
    ++id;
}

// The unit list is passed by value, since the caller's copy may be gone when the wait ends. The
// kind is drawn after the wait; None drops the merge.
engine::Routine AICTRL::RunMergeWeightly(std::shared_ptr<Task> task, std::vector<UnitInfo> weightlyUnits) {
    co_await WaitBetween(0.2f, 1);
    const UnitName kind =
        AIStratejyAttack ? AIStratejyAttack->WeightlyRandomUnitProcess(weightlyUnits) : UnitName::None;
    if (kind != UnitName::None) SendMerge(*task, kind);
    ++id;
}

// ---- Task runner ------------------------------------------------------------------------------------

bool AICTRL::Run(const std::shared_ptr<Task>& task, std::optional<std::vector<UnitInfo>> weightlyMerge) {
    // Returns true when a task was started, not when its record took effect: a merge is sent only
    // after the wait in its own routine. Null returns false and leaves delayTask alone.
    if (!task) return false;
    switch (task->aiTask) {
        case AiTask::spown:
            Spawn(task->_unitType != UnitName::None ? task->_unitType
                                                    : (oppCTRL ? oppCTRL->GetUnitRnd() : UnitName::None));
            delayTask = DELAT_SPAWN;
            return true;
        case AiTask::merge:
            StartCoroutine(weightlyMerge ? RunMergeWeightly(task, std::move(*weightlyMerge)) : RunMerge(task));
            delayTask = DELAT_MERGE;
            return true;
        case AiTask::lvlup:
            Powerup(task->_unitType);
            delayTask = DELAT_POWERUP;
            return true;
        case AiTask::powerHero:
            // delayTask is not set here, so the caller's next wait repeats the pause of the task
            // before.
            UseHero();
            return true;
        default:
            // Any other task means doing nothing: the pause falls back to the default, and false
            // lets StartAi go straight to its next choice.
            delayTask = DELAY_DEFULT;
            return false;
    }
}

void AICTRL::Spawn(UnitName kind) {
    OppCTRL* opp = oppCTRL.get();
    try {
        // No cell, or a kind of None, means no record. An exception in here is logged and
        // swallowed, so the decision routine that called Run goes on.
        Cell* cell = opp && opp->_CellCTRL ? opp->_CellCTRL->GetCellRnd() : nullptr;
        if (cell && kind != UnitName::None)
            Send(NetworkData::GetData(id, TaskNwtworkType::UnitSpawn, EnumText::Name(kind), std::to_string(cell->GetNum())));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("AICTRL: spawn dropped: ") + e.what());
    }
    // Advances even when nothing was sent, so the ids of the records can have gaps.
    ++id;
    if (isDebugMode && logAI) logAI->SetManaSpawn(static_cast<float>(GetNeedManaForSpawnUnit()));
}

void AICTRL::Powerup(UnitName kind) {
    Send(NetworkData::GetData(id, TaskNwtworkType::UnitPowerup, EnumText::Name(kind), std::nullopt));
    ++id;
}

void AICTRL::SendMerge(const Task& task, std::optional<UnitName> kind) {
    // task.id is a unit, not the record counter of the same name. Up to 3.5 s pass between
    // choosing the pair and this call, so both units are checked again and a stale pair is
    // dropped. The record names cells: units on cells 3 and 8 give "3" and "8".
    Unit* first = task.id.get();
    Unit* second = task.unitSelect.get();
    if (!first || !second || first->IsDestroy || second->IsDestroy || !first->CurrentCell ||
        !second->CurrentCell)
        return;
    const std::string from = std::to_string(first->CurrentCell->GetNum());
    const std::string to = std::to_string(second->CurrentCell->GetNum());
    if (kind)
        Send(NetworkData::GetData(id, TaskNwtworkType::UnitMergeSetType, from, to, EnumText::Name(*kind)));
    else
        Send(NetworkData::GetData(id, TaskNwtworkType::UnitMerge, from, to));
}

void AICTRL::UseHero() {
    // The record takes no id from the counter and does not advance it.
    NetworkData record;
    record.TaskType = TaskNwtworkType::UseHeroAbility;
    Send(record);
}

void AICTRL::Send(const NetworkData& record) {
    OppCTRL* opp = oppCTRL.get();
    if (!opp) return;
    // The hook sees the record before the opponent's side runs it, and only if there is such a
    // side.
    if (recordSent) recordSent(record);
    opp->RunNetworkTask(record);
}

// ---- Attackers and the hero ---------------------------------------------------------------------------

UnitName AICTRL::GetSelectUnit() {
    // Built at the first call after Init. The kinds come from the role table if it has an entry,
    // else straight from the game data; those in the deck are kept, each once.
    if (!unitCollectionAttacker || !unitCollectionDeck) {
        LinkReferences();
        auto it = dictionartTypeUnitGamePlay.find(TypeUnitGamePlay::Attack);
        const NodeBaseGamePlay* roles = gameCTRL ? gameCTRL->CoreGamePlayData.get() : nullptr;
        const std::vector<UnitName>* attack = it != dictionartTypeUnitGamePlay.end() ? &it->second
                                              : roles ? roles->GetUniyGamePlayCollectionWithType(TypeUnitGamePlay::Attack)
                                                      : nullptr;
        unitCollectionAttacker = attack ? *attack : std::vector<UnitName>{};
        unitCollectionDeck.emplace();
        for (UnitName kind : *unitCollectionAttacker) {
            bool listed = false;
            for (UnitName k : *unitCollectionDeck) listed = listed || k == kind;
            if (!listed && DeckHas(kind)) unitCollectionDeck->push_back(kind);
        }
    }
    if (unitCollectionDeck->empty()) return UnitName::None;
    // The upper bound of the integer Range is exclusive: with 3 kinds the index is 0, 1 or 2.
    return (*unitCollectionDeck)[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(unitCollectionDeck->size())))];
}

std::shared_ptr<Task> AICTRL::CalcHero() {
    if (!HeroReady()) return nullptr;
    OppCTRL* opp = oppCTRL.get();
    if (!opp) return nullptr;
    // In boss time only the boss decides, however many other enemies there are: the first living
    // one on the bot's side must have reached distance 10. At other times the number of enemies on
    // the bot's side decides.
    if (opp->IsBossTime) {
        Boss* boss = nullptr;
        for (Enemy* enemy : opp->EnemyCollectionHandler->EnemyCollection())
            if (auto* b = dynamic_cast<Boss*>(enemy); b && !b->IsPlayer && !b->IsDead) {
                boss = b;
                break;
            }
        if (!boss || boss->distance < kBossWalkForHero) return nullptr;
    } else if (!enemyAttackCtrl || enemyAttackCtrl->GetCountEnemy(false) <= kEnemiesForHero) {
        return nullptr;
    }
    return taskPool.Take(Task(AiTask::powerHero));
}

// ---- Hooks of the emote controller and the hero ---------------------------------------------------------

void AICTRL::StickerInit() {
    // The emote controller of this object, started with a personality drawn uniformly from the
    // battle data's list and the opponent side's sticker deck.
    AIStickerController* emotes = gameObject()->GetComponent<AIStickerController>();
    // Added when absent, so that StickerOnStartGame and StickerStop find it later.
    if (!emotes) emotes = gameObject()->AddComponent<AIStickerController>();
    game::StikerUsePersonality person;
    const GameCTRL* match = GameCTRL::ins;
    // Emotes count as active unless the configuration says otherwise. When they are off, or the
    // list is empty, Init still runs, with a default personality.
    const bool active = !RemoteConfig::ins || RemoteConfig::ins->FindConfigBool("ActiveAISticker", true);
    if (active && match && match->CoreGamePlayData) {
        const auto& all = match->CoreGamePlayData->TypeStikerUsePersonality.StikerUsePersonalityCollection;
        if (!all.empty()) person = all[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
    }
    emotes->Init(nullptr, person, oppCTRL ? oppCTRL->myStickerDeck : std::vector<StickerName>{});
}

void AICTRL::StickerOnStartGame() {
    if (AIStickerController* emotes = gameObject()->GetComponent<AIStickerController>()) emotes->OnStartGame();
}

void AICTRL::StickerStop() {
    if (AIStickerController* emotes = gameObject()->GetComponent<AIStickerController>()) emotes->Stop();
}

// A side without a hero object (scenes built without heroes) counts as ready: the decision runs
// and its record does nothing on that side.
bool AICTRL::HeroReady() const {
    if (!oppCTRL || !oppCTRL->myHero) return true;
    return oppCTRL->myHero->isActive();
}

// ---- Board queries --------------------------------------------------------------------------------------

const UnitList& AICTRL::BotUnits() const {
    // Lets the function return a reference even without a board. Otherwise the result is the live
    // collection, not a copy, so a spawn or merge can change it while a caller holds it.
    static const UnitList none;
    OppCTRL* opp = oppCTRL ? oppCTRL.get() : OppCTRL::ins;
    if (!opp || !opp->UnitCreator || !opp->UnitCreator->UnitGameController ||
        !opp->UnitCreator->UnitGameController->UnitCollection)
        return none;
    return *opp->UnitCreator->UnitGameController->UnitCollection;
}

int32_t AICTRL::GetCountUnit(UnitName unitName) const {
    int32_t count = 0;
    for (const engine::Ref<Unit>& unit : BotUnits())
        if (unit && unit->UnitName() == unitName) ++count;
    return count;
}

int32_t AICTRL::GetUnitsCountInGround() const {
    OppCTRL* opp = oppCTRL.get();
    return opp && opp->UnitCreator ? opp->UnitCreator->GetCount() : 0;
}

int32_t AICTRL::GetCurrentMana() const { return oppCTRL ? oppCTRL->GetEnergy() : 0; }

int32_t AICTRL::GetNeedManaForSpawnUnit() const { return oppCTRL ? oppCTRL->GetEnergyNeedSpawn() : 0; }

bool AICTRL::CellsHaveEmptySpace() const {
    OppCTRL* opp = oppCTRL.get();
    return opp && opp->_CellCTRL && opp->_CellCTRL->GetCellRnd() != nullptr;
}

bool AICTRL::CanPowerupUnit(UnitName unitName) const {
    // No price means the unit cannot be powered up. Mana equal to the price is enough.
    const std::optional<int32_t> price = oppCTRL ? oppCTRL->GetEnergyNeedPowerup(unitName) : std::nullopt;
    return price && GetCurrentMana() >= *price;
}

int32_t AICTRL::GetLvlPowerup(UnitName unitName) const { return oppCTRL ? oppCTRL->GetUnitManaLvl(unitName) : 0; }

int32_t AICTRL::GetLvlMergeUnit(const Unit* unit) const { return unit ? unit->lvlMerge : 0; }

int32_t AICTRL::GetTimeToBoss() const { return enemyAttackCtrl ? enemyAttackCtrl->GetTimeForNextBoss() : 0; }

bool AICTRL::BossHasCome() const { return oppCTRL && oppCTRL->IsBossTime; }

int32_t AICTRL::GetEnemyCount() const { return oppCTRL ? oppCTRL->GetCountEnemy() : 0; }

bool AICTRL::IsMoreCountEnemy() const {
    // True for the player's side, false for the bot's. Equal counts give false, so RunMerge then
    // leaves the kind open.
    return enemyAttackCtrl && enemyAttackCtrl->GetCountEnemy(true) < enemyAttackCtrl->GetCountEnemy(false);
}

// A missing match counts as ended, which makes the loop of StartAi return instead of playing on
// without one.
bool AICTRL::IsEndGame() const { return !gameCTRL || gameCTRL->isEndGamePlay; }

bool AICTRL::DeckHas(UnitName kind) const { return oppCTRL && oppCTRL->IsCheckUnitInDeck(kind); }

}  // namespace game
