#pragma once
// The match controller: starts every match (the bot's difficulty, the opponent search "findOpp",
// both sides set up, the hand-over to the pre-match sequence), serves the battle while it runs
// (mana, critical hits, the wave's boss and boss phase, the player's hearts), ends it in every way
// a match can end, reports the result ("endMatchV3" or "classicTourEndMatch") and applies the
// answer, keeps a snapshot of a match the app was closed in and reports it at the next start, and
// counts the player's quest progress of the match with its analytics.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/Difficulty.h"
#include "backend/Deck.h"
#include "backend/myUnit.h"
#include "battle/NodePreMatch.h"
#include "battle/QuestDataAddedValue.h"
#include "battle/actors/EnemyType.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "data/UnitData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
struct HttpResponse;
}
namespace engine::ui {
class Image;
}

namespace game {

class CellCTRL;
class DifficultyAICTRL;
class UnitMana;
class EndGamePlay;
class EnemyAttackCtrl;
class GamePlay;
class HitScren;
class MapController;
class TextCTRL;
class EnemyCollectionHandler;
class NodeBaseGamePlay;
class EnergyCTRL;
class Hero;
class QuestController;
class WaveCTRL;
class OppCTRL;
class Player;
class UnitCreator;
class WoodDownController;

class GameCTRL : public engine::Behaviour {
public:
    static inline GameCTRL* ins = nullptr;

    // Analytics names of a match.
    static constexpr const char* EVENT_MATCH = "Match";
    static constexpr const char* EVENT_ONBOARDING = "Onboarding";
    static constexpr const char* PARAM_TIME_SECEND = "Time_Secend";
    static constexpr const char* PARAM_TIME_MINUTE = "Time_Minute";
    static constexpr const char* PARAM_STATE = "State";
    static constexpr const char* PARAM_BOT_MODE = "Bot_Mode";
    static constexpr const char* PARAM_PLAY_COUNT = "Play_Count";
    static constexpr const char* PARAM_WIN_STATE = "Win_State";
    // Preferences of the killed-match snapshot.
    static constexpr const char* KEY_KILL_GAME = "ChackForKillGamePlay";
    static constexpr const char* KEY_END_WAVE = "EndGame_Wave";
    static constexpr const char* KEY_END_DURATION = "EndGame_Duration";
    static constexpr const char* KEY_TOURNAMENT = "TournamentMatch";
    static constexpr const char* KEY_TOURNAMENT_INDEX = "TournamentMatchIndex";
    static constexpr const char* KEY_DIFFICULTY = "DifficultyAI";
    static constexpr const char* KEY_QUEST_DATA = "QuestData";
    // The five units an opponent plays when the answer gives fewer.
    static const std::vector<UnitName> kDefaultOppUnits;

    GameCTRL();
    ~GameCTRL() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The connection check, about once per second of real time.
    void FixedUpdate() override;
    // Sent to the background during a match (not the tutorial's): the match is lost.
    void OnApplicationPause(bool paused) override;
    // Closed during a match: the snapshot that the next start reports.
    void OnApplicationQuit() override { ChackForKillGamePlay(); }

    // ---- Starting a match ------------------------------------------------------------------------
    // A normal match: the difficulty from the play-count schedule ("DifficultyBot"), then the bag.
    void StartGame();
    // Shows the search screen and searches for an opponent for a match at that difficulty.
    void StartGame(Difficulty difficulty);
    // A classic-tournament match against one of `decks` (both sides play the chosen deck).
    void StartGameTournament(Difficulty difficulty, std::vector<Deck> decks);
    void StartTournament(Difficulty difficulty, std::vector<Deck> decks);
    // The scripted first match: no search and no pre-match; the tutorial drives it.
    void StartTutorial();
    // Debug starts: the battle view, then a match at that difficulty (Unpossible plays hard).
    void StartGameNoob() { StartDebug(Difficulty::noob); }
    void StartGameEasy() { StartDebug(Difficulty::easy); }
    void StartGameNormal() { StartDebug(Difficulty::normal); }
    void StartGameHard() { StartDebug(Difficulty::hard); }
    void StartGameUnpossible() { StartDebug(Difficulty::hard); }
    // The end of the search wait: the pre-match and both sides when an opponent was found, else the
    // not-found message whose button returns to the menu.
    void GoToGame(bool isFind, bool isTournament, std::optional<Deck> tournamentDeck);
    // Builds both sides of the match (mana, hearts, hero, opponent, player's deck and board).
    void StartGamePlay(bool isTournament, std::optional<Deck> tournamentDeck);
    // The answer of "findOpp" for the search `searchId`; an answer of an earlier search, or one
    // that comes after its search's wait ended, is dropped.
    void OnFindOpp(uint64_t searchId, const engine::HttpResponse& answer);
    // Wave 1's length as a short clock in the boss-timer label.
    void SetTimeStarted();

    // ---- Set-up calls -----------------------------------------------------------------------------
    // After the profile is loaded: the opponent side links its bot and the bot reads its tuning.
    void SetRefrenceInStart();
    // The win coins by player level and the season-pass points of a win.
    void SetData(std::vector<int32_t> coins, int32_t winCountBattlePoint);
    // The first time after the client started: the difficulty bag is made and loaded.
    void SetRefrenceInInitMain();
    void CheckDifficultyController();

    // The board set-up of a match start: the player's side is bound to its board, mana, spawner and
    // deck bar with the player's cards and deck, its board to the side's unit list, the mana is set
    // to 100, the hearts to 3, and the match runs (and may end). The player's hero starts first,
    // with the profile's selected hero and the deck's morale at the cards' levels.
    void InitPlayerSide(std::vector<myUnit> units, Deck deck);
    // The morale per second of a deck: each slot's unit morale at the level of the first card of
    // its kind (the kind's lowest card level without one); a kind the unit table lacks adds 0.
    static float DeckMorale(const std::vector<myUnit>& units, const Deck& deck);

    // Forwarded to the player's side.
    void IncEnergy(int32_t mana);
    void DecEnergy(int32_t mana);
    void SetEnergy(int32_t mana);
    int32_t GetEnergy() const;
    // The tournament's base card level (kept in LvlTournament).
    int32_t BaseLvl();
    // The player's deck button of the kind, its mana level, and a press of it (the tutorial's).
    UnitMana* GetUnitMana(UnitName valueUnit) const;
    UnitMana* GetUnitLevelCard(UnitName unit) const { return GetUnitMana(unit); }
    int32_t GetUnitManaLvl(UnitName valueUnit) const;
    void UpgradeCard(UnitName unitType);
    // Tells every unit of both sides whether a boss phase runs.
    void BossTime(bool isBossTime);
    // The damage of a critical hit on a side's route: `dmg` times the side's critical percentage
    // (the profile's for the player, the opponent side's for the opponent) divided by 100,
    // truncated.
    int32_t CritDmg(bool isPlayer, int32_t dmg) const;
    // BossDiv or BossTribunal with equal chance.
    static EnemyType SelectBoss();
    // The wave's boss, the same for both sides, kept by the player side's enemy spawner.
    void SetBoss();
    // Shows or hides the boss widget.
    void ChangeActiveBossUI(bool isActive);
    // Stops both sides' heart-loss flashes, whatever the argument.
    void ChangeActiveHitScreen(bool isActive);
    // The end of the pre-match sequence: the wave cycle and the quest counters start.
    void StartWave();
    // The wave cycle stops.
    void StopGame();
    // The tutorial's restart: mana 100, the player's board cleared, hearts back, the match may end.
    void ResetGamePlay();
    // Hides every floating hit text.
    void DestroyTxtHit();
    // The screen never sleeps (`isOff`) or follows the system setting.
    void OffSleepTime(bool isOff);
    // Debug: one unit card the player does not own, at 3 cards.
    void AddRndUnit();
    void SetUnitNotFind();

    // ---- Hearts and the end of a match ----------------------------------------------------------
    // An enemy reached the end of the player's route: the bot may gloat; up to `countDec` hearts go
    // dark, the last icon first; with no heart left the match is lost.
    void DecHeart(int32_t countDec);
    // Hearts back to 3, every icon white.
    void ResHeart();
    // The icons turn black (`isChange`) or white.
    void ChangeColorHeart(bool isChange, const std::vector<engine::Ref<engine::ui::Image>>& icons);
    // The leave button: a question box; Yes loses the match.
    void LeaveGame();
    // Ends the running match and reports it; `heart`: the player's hearts left, 0 for a defeat.
    // Ignored when the match has already ended (and in debug mode unless the end switch is on).
    void EndGame(int32_t heart);
    void EndGame() { EndGame(heart); }
    // Ends the match from a screen button with the chosen result.
    void EndGameAsUi(bool isWin);
    // `winPlayer` and the coins of the match (the win coins of the player's level, or 0).
    void CheckMatch(bool isWin);
    // Reports a normal match ("endMatchV3"); a failed answer offers to send it again.
    void RequestEndMatch(int32_t heart, std::optional<std::vector<QuestDataAddedValue>> questDataCollection);
    // Reports a classic-tournament match ("classicTourEndMatch").
    void RequestEndMatchTournament(int32_t heart, std::optional<std::vector<QuestDataAddedValue>> questDataCollection);
    // A report outside a match (the season-pass page); `battlePass` opens that page after the
    // answer, once.
    void RequestEndMatch(bool win, bool battlePass);
    void TestEndMatchTournament(bool win) { RequestEndMatchTournament(win ? 3 : 0, std::nullopt); }
    // The result screen's quit: the screen closes itself and the battle is reset.
    void QuitGamePlay();
    void ResetGame();
    // While a match runs (not the tutorial's): writes the snapshot of the match and saves.
    void ChackForKillGamePlay();
    // At the start after a killed match: reports it as a defeat with its saved quest deltas.
    void CheckToStartedGame();
    // After the tutorial match: the start of the simulated leaderboard.
    void SaveDataForFirstDay();
    // Waits out the win or lose clip, then the menu music.
    engine::Routine PlayMenuSoundDelay(bool isWin);

    // Quest counters: arms each counter's flag from the player's quests and zeroes the counters
    // (when the waves start).
    void SetQuestForStart();
    // An enemy of that kind died on the player's route.
    void AddToCountKill(EnemyType enemyType);
    // A player unit's merge level rose to `mergeLvl`; a player unit was spawned.
    void AddToCountMerging(int32_t mergeLvl);
    void AddToSPawn();
    // A player deck button's mana power-up, with the level it reports.
    void AddToCountPowerup(int32_t powerup);
    // The quest deltas of the match with its result.
    QuestDeltas GetQuestData(bool isWin);

    // ---- Analytics of a match ---------------------------------------------------------------------
    void SendMatchStartEvent();
    void SendMatchEndEvent(bool isWin);
    void SendMatchResultEvent(bool isWin);
    // The tutorial's timing events; true when the tutorial took at most 540 s (the answer's
    // handling ends there).
    bool SendTutorialEvents();

    // Debug mode may be switched off, never on. It starts as the setting "debug" (off by default).
    bool isDebugMode() const { return _isDebugMode; }
    void setDebugMode(bool on) {
        if (_isDebugMode) _isDebugMode = on;
    }

    bool _isDebugMode = false;
    bool isGamePlay = false;
    bool isEndGamePlay = false;
    bool isEnd = true;
    bool winPlayer = false;
    int8_t heart = 3;
    bool isTutorial = false;
    float TimeStartedTutorial = 0;
    bool isActiveLeave = false;
    bool IsTournament = false;
    bool IsBossTime = false;
    int32_t LvlTournament = 1;
    Difficulty difficultyAI = Difficulty::noob;
    // The per-play-count schedule, read once per run of the client.
    std::optional<std::vector<Difficulty>> difficultyBot;
    bool isSetDifficulty = false;
    std::unique_ptr<DifficultyAICTRL> difficultyCTRL;
    // The bounds of the random search wait, seconds of game time.
    float minTimeSerch = 2.0f;
    float MaxTimeSeach = 4.0f;
    NodePreMatch nodePrematchOPP;
    std::vector<int32_t> winCoin;
    int32_t countBattlePoint = 0;
    int32_t endMatchCoin = 0;
    bool isBattlePass = false;
    // Called once with the win after the next end-of-match answer.
    std::function<void(bool)> resEndGame;
    float cacheTimer = 0;
    std::vector<UnitData> unitNotFind;

    // The designer battle data; units and deck buttons read it through the controller.
    std::shared_ptr<game::NodeBaseGamePlay> CoreGamePlayData;
    engine::Ref<game::CellCTRL> _CellCTRL;
    engine::Ref<game::EnergyCTRL> _EnergyCTRL;
    engine::Ref<game::UnitCreator> UnitCreator;
    engine::Ref<game::WoodDownController> WoodDownController;
    engine::Ref<game::OppCTRL> _OppCTRL;
    engine::Ref<game::Hero> myHero;
    std::unique_ptr<game::Player> Player;
    engine::Ref<game::EnemyAttackCtrl> _enemyAttackCtrl;
    engine::Ref<game::WaveCTRL> waveCTRL;
    engine::Ref<game::QuestController> questController;
    engine::Ref<game::GamePlay> gamePlay;
    engine::Ref<game::EndGamePlay> _EndGamePlay;
    // The battle screen's opponent name.
    engine::Ref<game::TextCTRL> textCtrl;
    engine::Ref<engine::GameObject> MapGame;
    engine::Ref<engine::GameObject> staticGamePlay;
    // Hidden during the tutorial, shown otherwise.
    std::vector<engine::Ref<engine::GameObject>> objectCollection;
    // The player's enemy registry, made with the controller.
    std::unique_ptr<game::EnemyCollectionHandler> EnemyCollectionHandler;
    // The enemy routes: start, first corner, second corner and end of each side.
    engine::Ref<engine::GameObject> startP, p1, p2, endP;
    engine::Ref<engine::GameObject> startPOpp, p1Opp, p2Opp, endPOpp;
    // The boss widget's object (its ShakeController runs the boss roulette).
    engine::Ref<engine::GameObject> shakeController;
    // The player board's heart-loss flash and the battle map.
    engine::Ref<game::HitScren> hitScren;
    engine::Ref<game::MapController> mapController;
    // The player's three heart icons; the icon at i stands for the (i + 1)-th heart.
    std::vector<engine::Ref<engine::ui::Image>> imgHeart;
    std::vector<engine::Ref<engine::ui::Image>> tmpHeart;

    // The counters and their flags (a flag says the player has a quest of that kind with room).
    int32_t CountKillCommon = 0, CountKillFaster = 0, CountKillMiniBoss = 0, CountKillBoss = 0;
    bool isQuestKillCommon = false, isQuestKillFaster = false, isQuestKillMiniBoss = false, isQuestKillBoss = false;
    // The player's record kill count when the waves started.
    int32_t lastCountKill = 0;
    int32_t countMergeAll = 0;
    bool isQuestMergeAll = false;
    // A merge to merge level 1 .. 6 (rank 2 .. 7).
    int32_t countMergeTo2 = 0, countMergeTo3 = 0, countMergeTo4 = 0, countMergeTo5 = 0, countMergeTo6 = 0,
            countMergeTo7 = 0;
    bool isQuestMergeTo2 = false, isQuestMergeTo3 = false, isQuestMergeTo4 = false, isQuestMergeTo5 = false,
         isQuestMergeTo6 = false, isQuestMergeTo7 = false;
    int32_t countSpawnUnit = 0;
    bool isQuestSpawnUnit = false;
    // A power-up of any level, and of level 1 .. 4 (PowerUpMana2 .. 5).
    int32_t countPowerupAll = 0;
    bool isQuestPowerupAll = false;
    int32_t countPowerup2 = 0, countPowerup3 = 0, countPowerup4 = 0, countPowerup5 = 0;
    bool isQuestPowerup2 = false, isQuestPowerup3 = false, isQuestPowerup4 = false, isQuestPowerup5 = false;

private:
    void StartDebug(Difficulty difficulty);
    void SetDifficultyBot();
    // The timed search: "findOpp", a random wait, then GoToGame.
    engine::Routine Search(bool isTournament, std::vector<Deck> decks);
    engine::Json FindOppBody() const;
    void CheckObjectForTutorial();
    void ResetBeforeStart();
    // The answers of the two reports.
    void OnEndMatch(int32_t heart, std::optional<std::vector<QuestDataAddedValue>> deltas,
                    const engine::HttpResponse& answer);
    void OnEndMatchTournament(int32_t heart, std::optional<std::vector<QuestDataAddedValue>> deltas,
                              const engine::HttpResponse& answer);
    // The network box whose OK sends the report again.
    void ShowReportFailed(std::function<void()> again);
    // "ChackForKillGamePlay" was 1: cleared, and the answer belongs to a killed match's report.
    bool TakeKillGameFlag();
    void PlayMenuAfterResult(bool isWin);

    // The running search: its id, whether its answer came, and the deck its answer chose.
    uint64_t searchId = 0;
    bool searchOpen = false;
    bool isFindOpp = false;
    std::optional<Deck> foundDeck;
    std::vector<Deck> searchDecks;
    engine::Coroutine searchRoutine;
    // Set while the debug start opened the battle view itself.
    engine::Coroutine menuSound;
};

}  // namespace game
