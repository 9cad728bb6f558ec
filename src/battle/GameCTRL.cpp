/*
 * Sets up the player's half of a match, then passes mana, boss and wave events on to the objects
 * that act on them. InitPlayerSide comes first, since it binds Player to the board, mana counter
 * and spawner that later calls work through. The opponent side and the wave cycle are looked up
 * through their static instances when no link is set, so they may appear after this controller.
 * Mana and wave calls do nothing while their target is absent.
 */
#include "battle/GameCTRL.h"

#include <algorithm>
#include <climits>

#include "battle/CellCTRL.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/EnergyCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Player.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/WaveCTRL.h"
#include "battle/WoodDownController.h"
#include "ai/AIStickerController.h"
#include "ai/DifficultyAICTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Hero.h"
#include "battle/actors/HeroDataCTRL.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/HitScren.h"
#include "battle/actors/ShakeController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "progression/QuestController.h"
#include "shell/Authorization.h"
#include "data/DataError.h"
#include "data/NodeBaseGamePlay.h"
#include "data/UnitDataCTRL.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace game {

GameCTRL::GameCTRL()
    : Player(std::make_unique<game::Player>()),
      EnemyCollectionHandler(std::make_unique<game::EnemyCollectionHandler>(true)) {}
// Defined here because the unique_ptr members point to types the header only forward-declares, and
// deleting them needs the complete types.
GameCTRL::~GameCTRL() = default;

void GameCTRL::Awake() {
    engine::RegisterInstance(ins, this);
    _isDebugMode = engine::Settings::GetBool("debug", false);
}

void GameCTRL::Start() {
    // May still leave the link null if the opponent side has not registered yet; InitPlayerSide
    // tries again.
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    if (!Player) Player = std::make_unique<game::Player>();
}

void GameCTRL::OnDestroy() {
    engine::ClearInstance(ins, this);
}

void GameCTRL::InitPlayerSide(std::vector<myUnit> units, Deck deck) {
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    if (Hero* hero = myHero.get()) {
        const HeroType selected = Authorization::Instance ? Authorization::Instance->user.selectHero : HeroType::Trainer;
        // The morale has to be computed before Player->Init below, which moves both the cards and
        // the deck away.
        hero->Init(true, DeckMorale(units, deck), HeroDataCTRL::ins ? HeroDataCTRL::ins->GetData(selected) : nullptr);
    }
    if (!Player) Player = std::make_unique<game::Player>();
    Player->Init(true, std::move(units), WoodDownController.get(), std::move(deck), _CellCTRL.get(), _EnergyCTRL.get(),
                 UnitCreator.get(), IsTournament);
    if (_CellCTRL && UnitCreator) _CellCTRL->Init(true, UnitCreator->UnitGameController->UnitCollection);
    // Runs after Player->Init because the kinds to pool are read from the deck given there.
    if (game::UnitCreator* creator = UnitCreator.get()) creator->PreparePools(Player->DeckKinds());
    // Goes through Player, so it too must follow Player->Init.
    SetEnergy(100);
    ResHeart();
    isEndGamePlay = false;
    // True accompanies a running match here: it permits the end and does not mean the match is
    // over.
    isEnd = true;
    isGamePlay = true;
}

float GameCTRL::DeckMorale(const std::vector<myUnit>& units, const Deck& deck) {
    const UnitDataCTRL* table = UnitDataCTRL::ins;
    if (!table) return 0;
    float morale = 0;
    for (const DeckNode& slot : deck.allDeck) {
        int32_t lvl = UnitDataCTRL::BaseCardLvl(slot._unit);
        for (const myUnit& card : units)
            if (card._unit == slot._unit) {
                lvl = card.lvl;
                break;
            }
        // Caught per slot, so one kind missing from the table costs only its own share and the
        // remaining slots still count.
        try {
            morale += table->GetMorale(slot._unit, lvl);
        } catch (const DataError& e) {
            engine::Log::Error(std::string("GameCTRL: no morale for a deck slot: ") + e.what());
        }
    }
    return morale;
}

void GameCTRL::IncEnergy(int32_t mana) {
    if (Player) Player->IncEnergy(mana);
}

void GameCTRL::DecEnergy(int32_t mana) {
    if (Player) Player->DecEnergy(mana);
}

void GameCTRL::SetEnergy(int32_t mana) {
    if (Player) Player->SetEnergy(mana);
}

// Reads the counter directly, while changes go through Player; without a counter the answer is 0.
int32_t GameCTRL::GetEnergy() const { return _EnergyCTRL ? _EnergyCTRL->currentEnergy : 0; }

int32_t GameCTRL::BaseLvl() {
    engine::Log::Debug("Tournament Unit Level : " + std::to_string(LvlTournament));
    return LvlTournament;
}

void GameCTRL::BossTime(bool isBossTime) {
    IsBossTime = isBossTime;
    if (UnitCreator && UnitCreator->UnitGameController) {
        // The loop walks its own list, so a change to the unit collection during WaveTimeBoss
        // cannot invalidate it.
        std::vector<Unit*> units = LiveUnits(*UnitCreator->UnitGameController->UnitCollection);
        for (Unit* u : units)
            if (u) u->WaveTimeBoss(isBossTime);
    }
    if (OppCTRL* opp = _OppCTRL ? _OppCTRL.get() : OppCTRL::ins) opp->BossTime(isBossTime);
}

int32_t GameCTRL::CritDmg(bool isPlayer, int32_t dmg) const {
    int64_t percent = 100;  // no profile: no bonus
    if (isPlayer) {
        if (Authorization* auth = Authorization::Instance) percent = auth->user.CritDmg;
    } else if (OppCTRL* opp = _OppCTRL ? _OppCTRL.get() : OppCTRL::ins) {
        percent = opp->CritDmg;
    }
    // Multiplied in 64 bits so a large hit cannot overflow before the division. For example, 15
    // damage at 150 percent gives 2250 / 100 = 22, the fraction being dropped.
    int64_t crit = static_cast<int64_t>(dmg) * percent / 100;
    return static_cast<int32_t>(std::clamp<int64_t>(crit, INT32_MIN, INT32_MAX));
}

EnemyType GameCTRL::SelectBoss() {
    return engine::Random::Range(0, 2) == 0 ? EnemyType::BossDiv : EnemyType::BossTribunal;
}

void GameCTRL::SetBoss() {
    // Drawn once and handed to both the roulette and the spawner, so the boss shown is the boss
    // kept for the wave.
    EnemyType boss = SelectBoss();
    if (engine::GameObject* widget = shakeController.get())
        if (ShakeController* roulette = widget->GetComponent<ShakeController>()) roulette->Init(boss);
    if (EnemyAttackCtrl* spawner = _enemyAttackCtrl.get()) spawner->SetBoss(boss);
}

void GameCTRL::StartWave() {
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    if (WaveCTRL* waves = waveCTRL.get()) waves->StartWave();
    SetQuestForStart();
}

void GameCTRL::StopGame() {
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    if (WaveCTRL* waves = waveCTRL.get()) waves->StopWave();
}

void GameCTRL::ChangeActiveHitScreen(bool /*isActive*/) {
    if (HitScren* flash = hitScren.get()) flash->Stop();
    if (OppCTRL* opp = _OppCTRL ? _OppCTRL.get() : OppCTRL::ins)
        if (HitScren* flash = opp->hitScren.get()) flash->Stop();
}

void GameCTRL::ChangeActiveBossUI(bool isActive) {
    if (engine::GameObject* widget = shakeController.get())
        if (widget->activeSelf() != isActive) widget->SetActive(isActive);
}

}  // namespace game
