// The match controller: the start of a match up to the first wave (difficulty, opponent search
// and its answer, the set-up of both sides, the tutorial's start) and the set-up calls of start-up.
#include <algorithm>
#include <string>

#include "ai/AICTRL.h"
#include "ai/DifficultyAICTRL.h"
#include "backend/MetaData.h"
#include "backend/OrvexBackEnd.h"
#include "backend/RemoteConfig.h"
#include "battle/CellCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/GamePlay.h"
#include "battle/OppCTRL.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/MapController.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/Hero.h"
#include "battle/actors/HeroDataCTRL.h"
#include "battle/EndGamePlay.h"
#include "cards/StickerName.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "data/UnitDataCTRL.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "battle/UnitMana.h"
#include "battle/WoodDownController.h"
#include "battle/actors/TrapCTRL.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "progression/RoadTrophy.h"
#include "progression/RoadTrophyPreview.h"
#include "progression/WindowTournamentClassic.h"
#include "progression/TournamentClassicPageStep.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/TextCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "tutorial/TutorialCTRL.h"

namespace game {

namespace {
// Points into the live Authorization singleton, so it is null until that exists. The callers here
// test it and fall back to zeros, empty lists or an empty deck.
profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }
}  // namespace

// Stands in for the opponent's collection when the server lists fewer than five units; OnFindOpp
// gives each of these level 1.
const std::vector<UnitName> GameCTRL::kDefaultOppUnits = {UnitName::archer, UnitName::coldMage, UnitName::fireMage,
                                                          UnitName::lightningMage, UnitName::poisoner};

// ---- Difficulty --------------------------------------------------------------------------------------

void GameCTRL::SetDifficultyBot() {
    if (difficultyBot) return;
    difficultyBot.emplace();
    const JsonNode list = RemoteConfig::ins ? RemoteConfig::ins->FindConfigJson("DifficultyBot") : JsonNode();
    if (!list.IsArray()) {
        engine::Log::Warning("GameCTRL: no \"DifficultyBot\" schedule; every match draws from the bag");
        return;
    }
    for (size_t i = 0; i < list.Count(); ++i) {
        const JsonNode entry = list[i];
        std::optional<Difficulty> d =
            entry.IsValue() ? EnumText::TryParse<Difficulty>(entry.Text()) : std::optional<Difficulty>{};
        if (!d) {
            // A bad entry keeps its play count in the schedule at the easiest bot, so the later
            // entries still meet their play counts.
            engine::Log::Warning("GameCTRL: \"DifficultyBot\" entry " + std::to_string(i) + " is no difficulty; noob");
            d = Difficulty::noob;
        }
        difficultyBot->push_back(*d);
    }
}

// The play count indexes the schedule, and past its end the difficulty comes from difficultyCTRL.
// With a schedule of noob, noob, normal, a player with 2 plays meets normal, while one with 3
// plays gets whatever Get() returns. Without a user the count is 0, so the first entry applies. A
// negative count is sent past the schedule too, since the cast to size_t needs a value of zero or
// more.
void GameCTRL::StartGame() {
    IsTournament = false;
    SetDifficultyBot();
    const profile* user = User();
    const int32_t plays = user ? user->myMetaData.PlayCount() : 0;
    Difficulty d = Difficulty::normal;
    if (plays >= 0 && static_cast<size_t>(plays) < difficultyBot->size()) {
        d = (*difficultyBot)[static_cast<size_t>(plays)];
    } else {
        CheckDifficultyController();
        difficultyCTRL->CheckSetDefultData();
        d = difficultyCTRL->Get();
    }
    StartGame(d);
}

// Only opens the search screen and starts the Search routine; the match itself is set up later by
// GoToGame, once the search time has run out. The empty deck list tells Search and OnFindOpp that
// the opponent brings a deck of its own.
void GameCTRL::StartGame(Difficulty difficulty) {
    difficultyAI = difficulty;
    engine::Log::Debug(EnumText::Name(difficulty));
    isActiveLeave = true;
    // Hidden while the search screen is up; StartGamePlay shows it again.
    if (engine::GameObject* decorations = staticGamePlay.get()) decorations->SetActive(false);
    if (!gamePlay) gamePlay = GamePlay::Instance;
    if (GamePlay* screens = gamePlay.get()) screens->Search(true);
    // A second start during a running search replaces it. If both routines ran on, each would
    // reach GoToGame and set up a match.
    if (searchRoutine) StopCoroutine(searchRoutine);
    searchRoutine = StartCoroutine(Search(false, {}));
}

void GameCTRL::StartGameTournament(Difficulty difficulty, std::vector<Deck> decks) {
    IsTournament = true;
    StartTournament(difficulty, std::move(decks));
}

// Same steps as StartGame(Difficulty), but the decks go along to the search. One of them is picked
// when the answer arrives and both sides then play it. With an empty list the opponent's own deck
// is used and the player keeps the active deck, still at the base level.
void GameCTRL::StartTournament(Difficulty difficulty, std::vector<Deck> decks) {
    difficultyAI = difficulty;
    engine::Log::Debug(EnumText::Name(difficulty));
    isActiveLeave = true;
    if (engine::GameObject* decorations = staticGamePlay.get()) decorations->SetActive(false);
    if (!gamePlay) gamePlay = GamePlay::Instance;
    if (GamePlay* screens = gamePlay.get()) screens->Search(true);
    if (searchRoutine) StopCoroutine(searchRoutine);
    searchRoutine = StartCoroutine(Search(true, std::move(decks)));
}

void GameCTRL::StartDebug(Difficulty difficulty) {
    if (UiCtrl* ui = UiCtrl::ins) ui->ActiveGamePlay();
    StartGame(difficulty);
}

void GameCTRL::SetRefrenceInInitMain() {
    if (isSetDifficulty) return;
    isSetDifficulty = true;
    CheckDifficultyController();
}

// Created and loaded on first need, so start-up and the first unscheduled match can both call this
// in either order and share one loaded instance.
void GameCTRL::CheckDifficultyController() {
    if (difficultyCTRL) return;
    difficultyCTRL = std::make_unique<DifficultyAICTRL>();
    difficultyCTRL->Load();
}

// The bot is read from the opponent side after RefrenceAI, so a reference set by that call is
// already seen here. Without an opponent side nothing happens.
void GameCTRL::SetRefrenceInStart() {
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    if (OppCTRL* opp = _OppCTRL.get()) {
        opp->RefrenceAI();
        if (AICTRL* bot = opp->_AICTRL.get()) bot->SetData();
    }
}

void GameCTRL::SetData(std::vector<int32_t> coins, int32_t winCountBattlePoint) {
    winCoin = std::move(coins);
    countBattlePoint = winCountBattlePoint;
}

// ---- Opponent search ---------------------------------------------------------------------------------

engine::Json GameCTRL::FindOppBody() const {
    engine::Json body = engine::Json::MakeObject();
    const UiCtrl* ui = UiCtrl::ins;
    const TopMenu* top = ui ? ui->topMenu.get() : nullptr;
    body.Set("mmr", top ? top->cup : 0);
    const profile* user = User();
    const RoadTrophy* road = ui ? ui->roadTrophy.get() : nullptr;
    if (user && user->Arena.IsEndLeagueSteps && road && road->Seasion) {
        body.Set("mmrLeague", road->Seasion->Point);
        body.Set("leagueIndex", road->Seasion->League);
    }
    const RoadTrophyPreview* preview = ui ? ui->RoadTrophyPreview.get() : nullptr;
    body.Set("arenaIndex", preview ? preview->CurrentArena : 0);
    body.Set("userLvl", user ? user->userLevel : 0);
    body.Set("type", 3);
    return body;
}

// Sends the request, then waits a random time between minTimeSerch and MaxTimeSeach. An early
// answer does not shorten the wait: OnFindOpp stores its results in members, and they are read
// here when the time is up. No answer, a failed one or no backend leaves isFindOpp false, which
// GoToGame turns into the "not found" message.
engine::Routine GameCTRL::Search(bool isTournament, std::vector<Deck> decks) {
    if (!gamePlay) gamePlay = GamePlay::Instance;
    foundDeck.reset();
    searchDecks = std::move(decks);
    // Stopping an older routine does not recall its request. The new number lets OnFindOpp tell an
    // answer to an earlier search from one to this search.
    const uint64_t id = ++searchId;
    searchOpen = true;
    isFindOpp = false;
    if (OrvexBackEnd* backend = OrvexBackEnd::Ins) {
        backend->RunPublicFunctinBackground("findOpp", FindOppBody(),
                                            [self = engine::Ref<GameCTRL>(this), id](const engine::HttpResponse& answer) {
                                                if (GameCTRL* match = self.get()) match->OnFindOpp(id, answer);
                                            });
    } else {
        engine::Log::Warning("GameCTRL: no backend to search an opponent with");
    }
    co_await engine::WaitForSeconds(engine::Random::Range(minTimeSerch, MaxTimeSeach));
    // Closed before the result is used, so an answer arriving from now on cannot change the
    // opponent of a match that is being set up.
    searchOpen = false;
    // Cleared before GoToGame so that a later start does not try to stop a routine that has
    // finished.
    searchRoutine = {};
    std::optional<Deck> tournamentDeck = searchDecks.empty() ? std::nullopt : foundDeck;
    GoToGame(isFindOpp, isTournament, std::move(tournamentDeck));
}

// Turns the server's answer into the opponent side and the versus data. Each early return leaves
// isFindOpp false, so a bad answer ends like no answer at all. Fields missing from the JSON take
// the defaults given to GetJsonValue.
void GameCTRL::OnFindOpp(uint64_t id, const engine::HttpResponse& answer) {
    // The id rejects answers to a replaced search, and searchOpen rejects those to the current
    // search that come after its wait has ended.
    if (id != searchId || !searchOpen) {
        engine::Log::Debug("GameCTRL: a late \"findOpp\" answer was dropped");
        return;
    }
    if (answer.status != 200) return;
    std::optional<engine::Json> tree = engine::Json::Parse(answer.body);
    if (!tree || !tree->IsObject()) {
        engine::Log::Warning("GameCTRL: the \"findOpp\" answer is not a JSON object");
        return;
    }
    const JsonNode js(*tree);
    OppCTRL* opp = _OppCTRL ? _OppCTRL.get() : OppCTRL::ins;
    UnitDataCTRL* table = UnitDataCTRL::ins;
    if (!opp) {
        engine::Log::Error("GameCTRL: no opponent side for the \"findOpp\" answer");
        return;
    }

    // The opponent's deck.
    Deck deck;
    const bool mirror = !searchDecks.empty();
    if (mirror) {
        // The pick is kept in foundDeck, from where Search hands it to StartGamePlay as the
        // player's deck; this is how both sides get the same cards.
        deck = ExtensionMethods::GetRandom(searchDecks);
    } else {
        const int32_t active = ExtensionMethods::GetJsonValue(js["activeDeckIndex"], int32_t{0});
        deck = Deck(js["myDeck"][active]);
    }
    foundDeck = deck;

    // The opponent's units.
    std::vector<myUnit> units;
    const JsonNode listed = js["myUnits"];
    // Tested before the mirror case, so a short list gives the default units even when the deck
    // comes from the tournament list.
    if (listed.Count() < 5) {
        for (UnitName kind : kDefaultOppUnits) units.emplace_back(kind, 1, 0);
    } else if (mirror) {
        // The units are built from the deck's own slots, so their levels match the cards of the
        // chosen deck and not the opponent's collection.
        for (const DeckNode& slot : deck.allDeck) units.emplace_back(slot._unit, slot.lvl, 0);
    } else {
        for (size_t i = 0; i < listed.Count(); ++i) units.emplace_back(listed[i]);
    }

    // Starts at 200 and grows by each unit's sword value: five units worth 3 each would give 215.
    // Without the unit table it stays 200 and swords stays 0.
    int32_t crit = 200;
    int32_t swords = 0;
    if (table) {
        for (const myUnit& u : units) crit += table->GetSword(u._unit, u.lvl, true);
        swords = table->GetSword(units);
    }
    opp->CritDmg = crit;
    const std::string name = ExtensionMethods::GetJsonValue(js["nam"], std::string());
    if (TextCTRL* label = textCtrl.get()) label->Init(name);
    opp->userIdOpp = ExtensionMethods::GetJsonValue(js["userid"], std::string());
    opp->difficulty = difficultyAI;
    // The last argument is true only when the deck came from the tournament list and the match is
    // still marked as a tournament.
    opp->SetData(units, deck, mirror && IsTournament);

    std::vector<StickerName> stickers;
    const JsonNode deckSticker = js["deckSticker"];
    for (size_t i = 0; i < deckSticker.Count(); ++i) {
        const std::string text = ExtensionMethods::GetJsonValue(deckSticker[i], std::string("None"));
        // Unknown text falls back to None and is dropped together with real None entries. If
        // nothing is left, the default sticker deck is used, so a list holding just "None" counts
        // as empty.
        const StickerName s = ExtensionMethods::ToEnum(text, StickerName::None);
        if (s != StickerName::None) stickers.push_back(s);
    }
    if (stickers.empty())
        for (StickerName s : profile::GetDefultDeckSticker()) stickers.push_back(s);
    opp->SetStickerDeck(std::move(stickers));

    const MetaData oppMeta(js["meta"]);
    // Read as a float and cut toward zero, so a score of 1203.7 shows as 1203.
    const int32_t score = static_cast<int32_t>(ExtensionMethods::GetJsonValue(js["score"], 0.0f));
    nodePrematchOPP = NodePreMatch(name, ExtensionMethods::GetJsonValue(js["level"], int32_t{0}), oppMeta.WinRate(),
                                   swords, score);
    const profile* user = User();
    const TopMenu* top = UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr;
    const NodePreMatch mine(user ? user->nam : std::string(), user ? user->userLevel : 0,
                            user ? user->myMetaData.WinRate() : 0, user ? user->CritDmg : 0, top ? top->cup : 0);
    if (!gamePlay) gamePlay = GamePlay::Instance;
    if (GamePlay* screens = gamePlay.get()) screens->SetPreMatch(mine, nodePrematchOPP);
    // Set last, after the opponent side and the versus window have their data, because GoToGame
    // takes this flag as proof that both are filled.
    isFindOpp = true;
}

// Ends a search. When an opponent was found, GoToPreMatch starts the timed hand-over first and
// StartGamePlay then builds both sides in the same call, well before the hand-over starts the bot
// and the waves. Otherwise the player is sent back to the menu, through the message box if there
// is one.
void GameCTRL::GoToGame(bool isFind, bool isTournament, std::optional<Deck> tournamentDeck) {
    isEnd = true;
    if (!gamePlay) gamePlay = GamePlay::Instance;
    if (isFind) {
        if (UiCtrl* ui = UiCtrl::ins) ui->ActiveUi(false);
        if (GamePlay* screens = gamePlay.get()) {
            screens->Search(false);
            screens->GoToPreMatch();
        }
        StartGamePlay(isTournament, std::move(tournamentDeck));
        SetTimeStarted();
        return;
    }
    MsgCTRL* box = MsgCTRL::ins;
    if (!box) {
        engine::Log::Warning("GameCTRL: no opponent was found");
        if (UiCtrl* ui = UiCtrl::ins) ui->GoMenu(false);
        return;
    }
    // The callback ignores which button was pressed; every answer leads to the menu.
    box->Init("جستجو", "حریفی پیدا نشد", MsgType::info, [](bool) {
        if (UiCtrl* ui = UiCtrl::ins) ui->GoMenu(false);
    });
}

// Puts the first wave's starting time on the boss clock before the waves run, so the label does
// not show the text of an earlier match during the versus window.
void GameCTRL::SetTimeStarted() {
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    EnemyAttackCtrl* spawner = _enemyAttackCtrl.get();
    if (!waveCTRL || !spawner) return;
    if (engine::ui::Label* label = spawner->timeBoss.get())
        label->SetText(ExtensionMethods::ShortTimeClock(waveCTRL->FirstTimerStart()));
}

// ---- Set-up of both sides ----------------------------------------------------------------------------

void GameCTRL::CheckObjectForTutorial() {
    for (const auto& o : objectCollection)
        if (engine::GameObject* object = o.get()) object->SetActive(!isTutorial);
}

// Clears what a previous match leaves behind: end screen, energy, hearts, the opponent's state and
// the hero's trap. _OppCTRL has to be linked beforehand or the opponent's refresh is skipped.
void GameCTRL::ResetBeforeStart() {
    if (EndGamePlay* screen = _EndGamePlay.get())
        if (screen->gameObject()->activeSelf()) screen->gameObject()->SetActive(false);
    SetEnergy(100);
    if (OppCTRL* opp = _OppCTRL.get()) opp->Refresh();
    ResHeart();
    if (Hero* hero = myHero.get())
        if (TrapCTRL* trap = hero->trap.get()) trap->gameObject()->SetActive(false);
    isEndGamePlay = false;
    if (engine::GameObject* map = MapGame.get()) map->SetActive(true);
}

// Builds both sides in a fixed order: reset, scenery, card levels, opponent, player. The
// opponent's units and deck must already be in place through OppCTRL::SetData, which OnFindOpp and
// StartTutorial call beforehand.
void GameCTRL::StartGamePlay(bool isTournament, std::optional<Deck> tournamentDeck) {
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    CheckObjectForTutorial();
    ResetBeforeStart();
    ChangeActiveHitScreen(false);
    if (engine::GameObject* decorations = staticGamePlay.get()) decorations->SetActive(true);
    if (MapController* background = mapController.get()) background->Init();
    // HandOver tests this flag before it starts the waves; left true from the last match, it would
    // keep the first wave from coming.
    isEndGamePlay = false;

    profile* user = User();
    std::shared_ptr<Deck> active = user ? user->GetActiveDeck() : std::make_shared<Deck>();
    if (isTournament) {
        // In a tournament each card plays at the same base level, so the player's upgrades do not
        // count. In a normal match the level comes from the player's own unit.
        const int32_t base = BaseLvl();
        for (DeckNode& slot : active->allDeck) slot.lvl = base;
    } else if (user) {
        for (DeckNode& slot : active->allDeck) slot.lvl = user->GetUnitLvlIncBace(slot._unit);
    }
    if (OppCTRL* opp = _OppCTRL.get()) opp->Init(isTournament);
    // A copy, so the base levels set below do not alter the active deck or the deck passed in.
    Deck deck = isTournament && tournamentDeck ? *tournamentDeck : *active;
    if (isTournament && tournamentDeck) {
        const int32_t base = BaseLvl();
        for (DeckNode& slot : deck.allDeck) slot.lvl = base;
    }
    InitPlayerSide(user ? user->myUnits : std::vector<myUnit>{}, std::move(deck));
    SendMatchStartEvent();
    OffSleepTime(true);
}

// Starts without a search or versus window. The opponent is filled from local data: the player's
// own units, or none without a user, and the default deck at noob difficulty. The flags and the
// opponent's data are set before StartGamePlay, which reads them.
void GameCTRL::StartTutorial() {
    IsTournament = false;
    isTutorial = true;
    isEnd = true;
    if (TextCTRL* label = textCtrl.get()) label->Init("حریف تمرینی");
    TimeStartedTutorial = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    if (AUDGanerate* audio = AUDGanerate::ins) audio->PlayGamePlay(false);
    difficultyAI = Difficulty::noob;
    profile* user = User();
    if (OppCTRL* opp = _OppCTRL.get()) {
        opp->difficulty = difficultyAI;
        opp->SetData(user ? user->myUnits : std::vector<myUnit>{}, profile::DefultDeck(), false);
    }
    StartGamePlay(false, std::nullopt);
    if (TutorialCTRL* script = TutorialCTRL::ins) script->init();
    else engine::Log::Warning("GameCTRL: the tutorial match has no tutorial script");
    // Leaving is barred for the tutorial; both search starts set the flag back to true.
    isActiveLeave = false;
}

// ---- In-match services -------------------------------------------------------------------------------

UnitMana* GameCTRL::GetUnitMana(UnitName valueUnit) const {
    return WoodDownController ? WoodDownController->GetCardMana(valueUnit) : nullptr;
}

// Returns 0 when the card has no button, so callers cannot tell that from a button whose level is
// 0.
int32_t GameCTRL::GetUnitManaLvl(UnitName valueUnit) const {
    const UnitMana* button = GetUnitMana(valueUnit);
    return button ? button->currentLvl : 0;
}

// Goes through the button's own click handler, so an upgrade by code follows the same path as a
// tap.
void GameCTRL::UpgradeCard(UnitName unitType) {
    if (UnitMana* button = GetUnitMana(unitType)) button->OnClick();
}

void GameCTRL::OffSleepTime(bool isOff) { engine::Device::SetScreenNeverSleeps(isOff); }

// ---- Connection check --------------------------------------------------------------------------------

void GameCTRL::FixedUpdate() {
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // Lets the check through about once per second of real time: after a check at 5.02 the whole
    // seconds must exceed 5.02, so the next one comes at 6.0. While the device stays offline the
    // message is therefore raised again each second.
    if (!(cacheTimer < static_cast<float>(static_cast<int64_t>(now)))) return;
    cacheTimer = now;
    if (engine::Device::IsNetworkReachable()) return;
    MsgCTRL* box = MsgCTRL::ins;
    if (!box) {
        engine::Log::Warning("GameCTRL: the device is offline");
        return;
    }
    box->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info,
              [](bool ok) {
                  // Confirming reloads the scene; refusing just closes the question, and the next
                  // check may ask again.
                  if (!ok) return;
                  if (engine::Scene* scene = engine::Scene::Current()) scene->Reload();
              },
              true, std::string("تایید"), std::string("تلاس مجدد"), std::string("لغو"));
}

}  // namespace game
