// The match controller: every way a match ends, the two result reports and their answers, the
// reset after the result screen, and the snapshot of a killed match with its report at the next
// start.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ai/AICTRL.h"
#include "ai/AIStickerController.h"
#include "backend/OrvexBackEnd.h"
#include "battle/EndGamePlay.h"
#include "battle/GameCTRL.h"
#include "battle/GamePlay.h"
#include "battle/ObjectPooler.h"
#include "battle/OppCTRL.h"
#include "battle/UnitCreator.h"
#include "battle/CellCTRL.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/HitScren.h"
#include "battle/actors/MapController.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/DelTxtHit.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/Hero.h"
#include "battle/actors/NodeAUDGamePlay.h"
#include "battle/actors/TrapCTRL.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "progression/QuestController.h"
#include "progression/RoadTrophy.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/TournamentClassicPageStep.h"
#include "progression/WindowTournamentClassic.h"
#include "shell/Authorization.h"
#include "shell/DebugCTRL.h"
#include "shell/RateUs.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/CollectionController.h"
#include "shop/NodeInstantiateCollecting.h"

namespace game {

namespace {
// Takes a match from its last moment to its settled result. Leaving, pausing, losing the hearts
// and the UI shortcut all go through EndGame, which sends one of two backend reports and freezes
// the match; the matching answer handler then updates the profile, the top bar and the result
// screen. A failed report offers a resend and applies no result until an answer with status 200
// arrives. isEnd decides whether EndGame may act, and the player preferences carry an interrupted
// match over to CheckToStartedGame. Singletons may be absent, so they are tested before use.
profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }
TopMenu* Top() { return UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr; }
RoadTrophy* Road() { return UiCtrl::ins ? UiCtrl::ins->roadTrophy.get() : nullptr; }
WindowTournamentClassic* TournamentWindow() { return UiCtrl::ins ? UiCtrl::ins->WindowTournamentClassic.get() : nullptr; }

// The prize lines' icons.
constexpr const char* kCupsIcon = "<size=70%><sprite=3></size>";
constexpr const char* kSeasonIcon = "<size=70%><sprite=9></size>";
constexpr const char* kPassIcon = "<size=70%><sprite=10></size>";

engine::Json QuestList(const std::vector<QuestDataAddedValue>& deltas) { return QuestDataAddedValue::ToJsonArray(deltas); }

using Deltas = std::optional<std::vector<QuestDataAddedValue>>;

// Sends the match report `report` again with the same figures, while the match object lives.
std::function<void()> Resend(GameCTRL& match, void (GameCTRL::*report)(int32_t, Deltas), int32_t hearts,
                             const Deltas& deltas) {
    // Hearts and deltas are held by value, because the handler that asked for the resend has
    // returned by the time the player presses the button. The declared type of the member pointer
    // also picks the (hearts, deltas) overload of RequestEndMatch instead of the one taking two
    // bools.
    return [self = engine::Ref<GameCTRL>(&match), report, hearts, deltas] {
        if (GameCTRL* m = self.get()) (m->*report)(hearts, deltas);
    };
}
}  // namespace

// ---- Hearts ------------------------------------------------------------------------------------------

void GameCTRL::ChangeColorHeart(bool isChange, const std::vector<engine::Ref<engine::ui::Image>>& icons) {
    // Black marks a lost heart and white a heart still held. Empty references in the list are
    // skipped.
    const engine::Color color = isChange ? engine::Color::black() : engine::Color::white();
    for (const auto& icon : icons)
        if (engine::ui::Image* image = icon.get()) image->SetColor(color);
}

// Repaints the whole row, since DecHeart only ever blackens icons and nothing else here turns them
// white again.
void GameCTRL::ResHeart() {
    heart = 3;
    ChangeColorHeart(false, imgHeart);
}

// Takes hearts one by one and stops at zero, so a countDec larger than what is left cannot make
// the count negative. The last heart ends the match as a loss.
void GameCTRL::DecHeart(int32_t countDec) {
    tmpHeart.clear();
    if (AIStickerController* emotes = AIStickerController::OfBot()) {
        emotes->Happy();
        emotes->Win();
    }
    for (int32_t i = 0; i < countDec && heart > 0; ++i) {
        --heart;
        // The decremented count is also the index of the icon just lost. With 3 hearts and
        // countDec 2, heart becomes 2 and then 1, so icons 2 and 1 turn black and icon 0 stays
        // white. The size check allows for fewer icons than hearts.
        if (heart < static_cast<int32_t>(imgHeart.size())) tmpHeart.push_back(imgHeart[heart]);
    }
    ChangeColorHeart(true, tmpHeart);
    if (AUDGanerate* audio = AUDGanerate::ins) audio->PlayFailEnemy();
    // The hit flash plays only while the match goes on. A further call at zero hearts reaches
    // EndGame again, where the cleared isEnd turns it away.
    if (heart <= 0) EndGame(0);
    else if (HitScren* flash = hitScren.get()) flash->Init();
}

// ---- Ending a match ----------------------------------------------------------------------------------

void GameCTRL::LeaveGame() {
    // Without a message box there is no way to confirm, so the request is dropped and the match
    // continues.
    if (!isActiveLeave) return;
    MsgCTRL* box = MsgCTRL::ins;
    if (!box) return;
    box->Init("msg_Title_LeaveGame", "msg_Description_LeaveGame", MsgType::question,
              [self = engine::Ref<GameCTRL>(this)](bool yes) {
                  // The box may be answered after the match object is gone, hence the lookup at
                  // that moment. A confirmed leave counts as a loss with 0 hearts.
                  if (GameCTRL* match = self.get(); match && yes) match->EndGame(0);
              });
}

void GameCTRL::OnApplicationPause(bool paused) {
    // Sending the application to the background forfeits a running match. The tutorial is exempt,
    // and isGamePlay, which EndGame clears, keeps a pause on the result screen from ending the
    // match twice.
    if (paused && isGamePlay && !isTutorial) EndGame(0);
}

// Closes the match once. Here hearts carries the outcome: 0 is a loss and any other value a win.
// The quest deltas and the report are put together before StopGame runs and the flags change, so
// both read the match as it was at its end.
void GameCTRL::EndGame(int32_t hearts) {
    // Despite its name, a true isEnd means the match may still be ended. It is cleared near the
    // bottom, so a second trigger, such as a pause right after the last heart, returns here
    // without sending another report.
    if (!isEnd) return;
    // The debug menu's end-of-match switch (on without a menu).
    if (isDebugMode() && DebugCTRL::instance && !DebugCTRL::instance->isActiveEndMatch) return;
    ChangeActiveHitScreen(false);
    if (AUDGanerate* audio = AUDGanerate::ins) {
        audio->StopMenuMusic();
        // A routine left from an earlier end would start the menu music at its own time, so it is
        // stopped before the new one takes over the handle.
        if (menuSound) StopCoroutine(menuSound);
        menuSound = StartCoroutine(PlayMenuSoundDelay(hearts != 0));
    }
    if (!gamePlay) gamePlay = GamePlay::Instance;
    if (GamePlay* screens = gamePlay.get()) screens->EndGame(false);
    // Runs before the report, because OnEndMatch clears isTutorial through SendTutorialEvents once
    // the answer arrives.
    if (isTutorial) SaveDataForFirstDay();
    std::vector<QuestDataAddedValue> deltas = GetQuestData(hearts != 0).dataCollection;
    // Exactly one report goes out per end: the tournament one carries a win flag and the
    // tournament index, the ordinary one hearts, coins and kills.
    if (IsTournament) RequestEndMatchTournament(hearts, std::move(deltas));
    else RequestEndMatch(hearts, std::move(deltas));
    isEndGamePlay = true;
    StopGame();
    OffSleepTime(false);
    isEnd = false;
    isGamePlay = false;
}

// Forces an end from the UI. It opens both gates of EndGame first, isEnd and the debug switch,
// since either one would otherwise swallow the call.
void GameCTRL::EndGameAsUi(bool isWin) {
    isEnd = true;
    engine::Log::Debug("isEnd " + std::string(isEnd ? "True" : "False"));
    if (DebugCTRL* debug = DebugCTRL::instance) debug->isActiveEndMatch = true;
    // Must be set before EndGame, because OnEndMatch runs this hook when the answer comes. The
    // hook clears itself, so a later match does not refresh the trophy road through it.
    resEndGame = [this](bool) {
        if (RoadTrophy* road = Road()) road->Refresh();
        resEndGame = nullptr;
    };
    // A forced win is reported with the full 3 hearts, a forced loss with 0.
    heart = static_cast<int8_t>(isWin ? 3 : 0);
    EndGame(heart);
}

// Sets winPlayer and the coin prize for the report about to be built. Both request methods call it
// first, as the body and later the answer handler read endMatchCoin; a loss always gives 0.
void GameCTRL::CheckMatch(bool isWin) {
    winPlayer = isWin;
    const profile* user = User();
    // An empty coin list (the configuration has no "endMatchWinCoin") pays nothing rather than
    // failing the report.
    endMatchCoin = isWin && !winCoin.empty() ? ExtensionMethods::PickIndex(winCoin, user ? user->userLevel : 0) : 0;
}

// Offers a resend after a failed report. The report goes out again only if the player confirms;
// closing the box any other way, or having no box, leaves it unsent.
void GameCTRL::ShowReportFailed(std::function<void()> again) {
    MsgCTRL* box = MsgCTRL::ins;
    if (!box) {
        engine::Log::Warning("GameCTRL: the match report failed and there is no message box to retry from");
        return;
    }
    box->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info,
              [again = std::move(again)](bool ok) {
                  if (ok && again) again();
              });
}

// Builds and sends the ordinary report. Hearts and deltas travel on into the callback, so the
// answer handler can apply the same deltas to the local quests or send the same figures again.
void GameCTRL::RequestEndMatch(int32_t hearts, std::optional<std::vector<QuestDataAddedValue>> deltas) {
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    const bool isWin = hearts != 0;
    CheckMatch(isWin);
    engine::Json body = engine::Json::MakeObject();
    // Absent deltas leave the key out altogether, which differs from sending an empty list.
    // CheckToStartedGame uses this when no stored deltas could be read.
    if (deltas) body.Set("questIdList", QuestList(*deltas));
    body.Set("heart", hearts);
    body.Set("coin", endMatchCoin);
    // Pass points go out for a win only; on a loss the key is missing rather than zero.
    if (isWin) body.Set("battlePassPoint", countBattlePoint);
    body.Set("arenaType", 1);
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    body.Set("killCount", waveCTRL ? waveCTRL->GetCountKill(true) : 0);
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) {
        // A scene without the backend (a headless match, the board tests) has nobody to report to.
        engine::Log::Debug("GameCTRL: no backend to report the match to");
        return;
    }
    // Comes after the backend check, because the matching EndLoading sits in the answer handler
    // and would never run if nothing were sent.
    if (UiCtrl* ui = UiCtrl::ins) ui->StartLoading();
    backend->RunPublicFunctinBackground(
        "endMatchV3", std::move(body),
        [self = engine::Ref<GameCTRL>(this), hearts, deltas](const engine::HttpResponse& answer) {
            if (GameCTRL* match = self.get()) match->OnEndMatch(hearts, deltas, answer);
        });
}

// Reports an outcome directly, without the gates and the stopping done by EndGame. isBattlePass
// has to be set before sending, since OnEndMatch reads it to decide whether to open the season
// pass page.
void GameCTRL::RequestEndMatch(bool win, bool battlePass) {
    isBattlePass = battlePass;
    RequestEndMatch(win ? 3 : 0, GetQuestData(win).dataCollection);
}

// Reads and removes the kill flag in one step, so it is true for one answer only. It is called
// after a 200 answer, which means a killed match whose report fails still has its flag at the next
// start.
bool GameCTRL::TakeKillGameFlag() {
    if (engine::PlayerPrefs::GetInt(KEY_KILL_GAME, 0) != 1) return false;
    engine::PlayerPrefs::DeleteKey(KEY_KILL_GAME);
    engine::PlayerPrefs::Save();
    return true;
}

// Applies an accepted ordinary report in order: quests, coins, cups, season, play counters, then
// the result screen. Each gain that should be shown adds a prize line, and the screen gets the
// list at the end.
void GameCTRL::OnEndMatch(int32_t hearts, std::optional<std::vector<QuestDataAddedValue>> deltas,
                          const engine::HttpResponse& answer) {
    if (UiCtrl* ui = UiCtrl::ins) ui->EndLoading();
    // Returns before anything is applied, so a resend after several failures still advances quests
    // and pays coins just once.
    if (answer.status != 200) {
        ShowReportFailed(Resend(*this, &GameCTRL::RequestEndMatch, hearts, deltas));
        return;
    }
    const bool isWin = hearts != 0;
    // A 200 answer with an unreadable body still counts as reported. An empty object stands in for
    // it, so the match is closed and the player still sees a result screen.
    std::optional<engine::Json> tree = engine::Json::Parse(answer.body);
    if (!tree || !tree->IsObject()) {
        engine::Log::Warning("GameCTRL: the \"endMatchV3\" answer is not a JSON object; its changes are skipped");
        tree = engine::Json::MakeObject();
    }
    const JsonNode js(*tree);
    profile* user = User();
    TopMenu* top = Top();
    RoadTrophy* road = Road();
    if (!questController && UiCtrl::ins) questController = UiCtrl::ins->questController;
    // Advances the local quests by the very deltas that were sent. Ids the controller no longer
    // knows are skipped.
    if (QuestController* quests = questController.get(); quests && deltas)
        for (const QuestDataAddedValue& d : *deltas)
            if (std::optional<Quest> quest = quests->GetQuest(d.id)) quests->AddValue(quest->Questvar(), d.added);
    // Sent before the play count goes up, so this event carries the same number as the start event
    // of the match. After 4 counted matches both say 4, while SendMatchResultEvent further down
    // says 5.
    SendMatchEndEvent(isWin);
    if (top) top->Init();

    std::vector<Prize> lines;
    if (endMatchCoin != 0) {
        // The coins take one route or the other, never both: the fly-in animation if its
        // controller exists, else straight to the top bar.
        if (CollectionController* flyIn = CollectionController::instance)
            flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Coin, endMatchCoin));
        else if (top)
            top->CoinValue(endMatchCoin);
        lines.emplace_back(-1, PrizeType::coin, endMatchCoin);
    }
    // The answer holds the new cup total, not the change, so the old value must be read before
    // SetCup. Going from 120 to 145 adds a line of 25, and from 120 to 110 a line of -10. A
    // missing or null total leaves the cups alone.
    if (js["KZD_AmatureTotal"].Exists() && !js["KZD_AmatureTotal"].IsNull()) {
        const int32_t total = ExtensionMethods::GetJsonValue(js["KZD_AmatureTotal"], int32_t{0});
        const int32_t before = top ? top->cup : 0;
        if (top) top->SetCup(total);
        if (total != before) lines.emplace_back(-1, PrizeType::None, total - before, kCupsIcon);
    }
    if (top) top->SetCupDaily(ExtensionMethods::GetJsonValue(js["KZD_AmatureDay"], int32_t{0}));
    if (user) {
        user->ChangeCup();
        user->Arena.InitWithJson(js["arena"]);
    }

    // The points are copied out as numbers before the update, because comparing through the old
    // season object would show no change if the update writes into that same object.
    const std::shared_ptr<SeasionProfile> before = road ? road->Seasion : nullptr;
    const int32_t pointsBefore = before ? before->Point : 0;
    const int32_t passBefore = before && before->BattelePass ? before->BattelePass->point : 0;
    if (road) {
        const JsonNode season = js["seasion"];
        // Without a season in the answer the league is opened instead, and the battle pass is
        // taken from its own field. That happens only after a win, and not when the field is the
        // text "ended".
        if (season.IsNull()) {
            road->OpenLeague();
            const JsonNode pass = js["lastbattlePass"];
            const bool ended = pass.IsValue() && pass.Text() == "ended";
            if (isWin && pass.Exists() && !pass.IsNull() && !ended) road->SetBattlePass(pass);
        } else {
            road->SetSeasion(season);
        }
        const SeasionProfile* now = road->Seasion.get();
        const int32_t pointsNow = now ? now->Point : 0;
        if (pointsNow - pointsBefore != 0) lines.emplace_back(-1, PrizeType::None, pointsNow - pointsBefore, kSeasonIcon);
        // A changed pass point total only decides whether the line appears. The amount shown is
        // countBattlePoint, the figure the report sent, not the difference between the totals.
        if (now && now->BattelePass && now->BattelePass->point != passBefore)
            lines.emplace_back(-1, PrizeType::None, countBattlePoint, kPassIcon);
    }

    if (user) user->myMetaData.SetPlayCount(user->myMetaData.PlayCount() + 1);
    SendMatchResultEvent(isWin);
    if (isWin) {
        RateUs::AddWin(1);
        if (user) user->myMetaData.SetWinCount(user->myMetaData.WinCount() + 1);
    }
    const bool isKillGame = TakeKillGameFlag();
    if (!_EndGamePlay && engine::Scene::Current())
        _EndGamePlay = engine::Scene::Current()->FindObjectOfType<EndGamePlay>(true);
    if (EndGamePlay* screen = _EndGamePlay.get()) screen->Init(isWin, lines, isKillGame);
    if (MapController* background = mapController.get()) background->End();
    // A true result ends the handler here, so the resEndGame hook and the pass page below are
    // skipped. isTutorial has been cleared by then in either case.
    if (isTutorial && SendTutorialEvents()) return;
    if (resEndGame) {
        // The hook sets resEndGame to null while it runs, which would destroy the function being
        // executed. Calling a copy keeps it alive until it returns.
        std::function<void(bool)> once = resEndGame;
        once(isWin);
    }
    if (isBattlePass) {
        // The flag belongs to the one report that asked for the page.
        isBattlePass = false;
        if (SeasonPassCTRL* page = UiCtrl::ins ? UiCtrl::ins->SeasonPassCTRL.get() : nullptr) page->Init();
    }
}

// Builds and sends the tournament report. It names the tournament by the index held in the
// window's data, with 0 when there is no window or data, so CheckToStartedGame has to restore that
// index first.
void GameCTRL::RequestEndMatchTournament(int32_t hearts, std::optional<std::vector<QuestDataAddedValue>> deltas) {
    const bool isWin = hearts != 0;
    CheckMatch(isWin);
    engine::Json body = engine::Json::MakeObject();
    if (deltas) body.Set("questIdList", QuestList(*deltas));
    body.Set("iswin", isWin);
    body.Set("isTest", true);
    const WindowTournamentClassic* window = TournamentWindow();
    body.Set("index", window && window->data ? window->data->Index : 0);
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) {
        engine::Log::Debug("GameCTRL: no backend to report the tournament match to");
        return;
    }
    backend->RunPublicFunctinBackground(
        "classicTourEndMatch", std::move(body),
        [self = engine::Ref<GameCTRL>(this), hearts, deltas](const engine::HttpResponse& answer) {
            if (GameCTRL* match = self.get()) match->OnEndMatchTournament(hearts, deltas, answer);
        });
}

// Applies an accepted tournament report. It follows OnEndMatch for events, coins and play
// counters, but refreshes the tournament part of the profile instead of cups and season.
void GameCTRL::OnEndMatchTournament(int32_t hearts, std::optional<std::vector<QuestDataAddedValue>> deltas,
                                    const engine::HttpResponse& answer) {
    if (UiCtrl* ui = UiCtrl::ins) ui->EndLoading();
    if (answer.status != 200) {
        ShowReportFailed(Resend(*this, &GameCTRL::RequestEndMatchTournament, hearts, deltas));
        return;
    }
    const bool isWin = hearts != 0;
    std::optional<engine::Json> tree = engine::Json::Parse(answer.body);
    if (!tree) tree = engine::Json::MakeObject();
    profile* user = User();
    if (user) user->RefreshTournamentUser(JsonNode(*tree));
    SendMatchEndEvent(isWin);
    // CheckToStartedGame can bring a report here without setting IsTournament, so the window hears
    // of the result only if the flag is on.
    if (IsTournament)
        if (WindowTournamentClassic* window = TournamentWindow()) window->Win(isWin);
    TopMenu* top = Top();
    if (top) top->Init();
    if (endMatchCoin != 0) {
        if (CollectionController* flyIn = CollectionController::instance)
            flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Coin, endMatchCoin));
        else if (top)
            top->CoinValue(endMatchCoin);
    }
    if (user) user->myMetaData.SetPlayCount(user->myMetaData.PlayCount() + 1);
    SendMatchResultEvent(isWin);
    if (isWin) {
        RateUs::AddWin(1);
        if (user) user->myMetaData.SetWinCount(user->myMetaData.WinCount() + 1);
    }
    const bool isKillGame = TakeKillGameFlag();
    if (!_EndGamePlay && engine::Scene::Current())
        _EndGamePlay = engine::Scene::Current()->FindObjectOfType<EndGamePlay>(true);
    // The prize list is empty here, so coins paid above reach the top bar without a line on the
    // result screen.
    if (EndGamePlay* screen = _EndGamePlay.get()) screen->Init(isWin, {}, isKillGame);
    if (MapController* background = mapController.get()) background->End();
}

// ---- After the result screen -------------------------------------------------------------------------

void GameCTRL::QuitGamePlay() {
    // The result screen closes before the match field behind it is cleared.
    if (EndGamePlay* screen = _EndGamePlay.get()) screen->QuetGamePlay();
    ResetGame();
}

// Clears what the match left behind: pooled objects, the opponent, the enemy spawner and the
// units. The map is swapped for the decorations, and the time scale returns to 1 so that a changed
// speed does not carry over.
void GameCTRL::ResetGame() {
    if (engine::GameObject* map = MapGame.get()) map->SetActive(false);
    if (engine::GameObject* decorations = staticGamePlay.get()) decorations->SetActive(true);
    if (ObjectPooler* pools = ObjectPooler::ins) pools->Res();
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    if (OppCTRL* opp = _OppCTRL.get()) opp->Refresh();
    if (EnemyAttackCtrl* spawner = _enemyAttackCtrl.get()) spawner->Refresh();
    if (game::UnitCreator* creator = UnitCreator.get()) creator->UnitDestroyAll();
    IsBossTime = false;
    engine::Time::SetTimeScale(1);
}

// Prepares the field for a new match and shows the map that ResetGame hid. It leaves isEnd false,
// so EndGame ignores every call until the flag is raised again.
void GameCTRL::ResetGamePlay() {
    ChangeActiveHitScreen(false);
    SetEnergy(100);
    if (game::UnitCreator* creator = UnitCreator.get()) creator->Res();
    if (CellCTRL* board = _CellCTRL.get()) board->ResCell();
    isEnd = false;
    engine::Log::Debug("isEnd False");
    if (Hero* hero = myHero.get())
        if (TrapCTRL* trap = hero->trap.get()) trap->gameObject()->SetActive(false);
    ResHeart();
    if (engine::GameObject* map = MapGame.get()) map->SetActive(true);
    isEndGamePlay = false;
}

// Hides hit texts rather than destroying them. Those already inactive are left as they are.
void GameCTRL::DestroyTxtHit() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    for (DelTxtHit* text : scene->FindObjectsOfType<DelTxtHit>())
        if (text->gameObject()->activeSelf()) text->gameObject()->SetActive(false);
}

// Rebuilds the list of units the player does not own. Without a profile every record counts as not
// owned; without a unit table the list stays empty.
void GameCTRL::SetUnitNotFind() {
    unitNotFind.clear();
    const UnitDataCTRL* table = UnitDataCTRL::ins;
    const profile* user = User();
    const auto* records = table && table->NodeUnitData ? table->NodeUnitData->GetData() : nullptr;
    if (!records) return;
    for (const NodeUnitData::Record& record : *records)
        if (record && (!user || !user->CheckMyUnits(record->_unit))) unitNotFind.push_back(*record);
}

void GameCTRL::AddRndUnit() {
    // The list is rebuilt on each call, so a unit gained since the last one cannot be drawn as
    // missing. A player who owns everything gets nothing, and the random pick never sees an empty
    // list.
    SetUnitNotFind();
    profile* user = User();
    if (unitNotFind.empty() || !user) return;
    user->AddUnit(ExtensionMethods::GetRandom(unitNotFind)._unit, 3);
}

// ---- Killed matches ----------------------------------------------------------------------------------

void GameCTRL::ChackForKillGamePlay() {
    if (!isGamePlay || isTutorial) return;
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    engine::PlayerPrefs::SetInt(KEY_KILL_GAME, 1);
    engine::PlayerPrefs::SetInt(KEY_END_WAVE, waveCTRL ? waveCTRL->CurrentWave() : -1);
    engine::PlayerPrefs::SetInt(KEY_END_DURATION, waveCTRL ? waveCTRL->GetDurationGame() : -1);
    if (IsTournament) {
        engine::PlayerPrefs::SetInt(KEY_TOURNAMENT, 1);
        const WindowTournamentClassic* window = TournamentWindow();
        engine::PlayerPrefs::SetInt(KEY_TOURNAMENT_INDEX, window && window->data ? window->data->Index : 1);
    }
    engine::PlayerPrefs::SetString(KEY_DIFFICULTY, EnumText::Name(difficultyAI));
    // The deltas are collected as for a loss, so win quests stay out of them, in line with the 0
    // hearts CheckToStartedGame reports.
    engine::PlayerPrefs::SetString(KEY_QUEST_DATA, GetQuestData(false).ToStored().Dump());
    engine::PlayerPrefs::Save();
}

// Reports a match the application did not live to finish, always as a loss. The stored wave,
// tournament index and difficulty must be back in place before the request, because the report and
// its analytics events read them from the live objects.
void GameCTRL::CheckToStartedGame() {
    if (engine::PlayerPrefs::GetInt(KEY_KILL_GAME, 0) != 1) return;
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    if (WaveCTRL* waves = waveCTRL.get()) {
        waves->_currentWave = engine::PlayerPrefs::GetInt(KEY_END_WAVE, -1);
        // Moves the start back by the stored duration, so that the clock minus the start gives the
        // old match length. With the clock at 5 and 200 seconds stored, the start becomes -195,
        // and 5 minus -195 is 200.
        waves->timeStarted = static_cast<float>(engine::Time::realtimeSinceStartup()) -
                             static_cast<float>(engine::PlayerPrefs::GetInt(KEY_END_DURATION, -1));
    }
    const int tournament = engine::PlayerPrefs::GetInt(KEY_TOURNAMENT, -1);
    if (tournament == 1)
        if (WindowTournamentClassic* window = TournamentWindow(); window && window->data)
            window->data->Index = engine::PlayerPrefs::GetInt(KEY_TOURNAMENT_INDEX, 1);
    difficultyAI = ExtensionMethods::ToEnum(engine::PlayerPrefs::GetString(KEY_DIFFICULTY, ""), Difficulty::noob, false);
    std::optional<std::vector<QuestDataAddedValue>> deltas;
    const std::string stored = engine::PlayerPrefs::GetString(KEY_QUEST_DATA, "");
    if (!stored.empty()) {
        if (std::optional<engine::Json> tree = engine::Json::Parse(stored)) {
            QuestDeltas wrapper;
            wrapper.FromStored(JsonNode(*tree));
            deltas = wrapper.dataCollection;
        } else {
            engine::Log::Warning("GameCTRL: the killed match's quest deltas could not be read; none are sent");
        }
    }
    if (!_OppCTRL) _OppCTRL = OppCTRL::ins;
    if (OppCTRL* opp = _OppCTRL.get()) opp->RefrenceAI();
    if (tournament == 1) RequestEndMatchTournament(0, deltas);
    else RequestEndMatch(0, deltas);
    // ChackForKillGamePlay writes this key only for tournaments. Left at 1, it would make a later
    // ordinary match that was killed go out as a tournament report.
    engine::PlayerPrefs::SetInt(KEY_TOURNAMENT, -1);
    engine::PlayerPrefs::Save();
}

// The two switches are stored as the texts "true" and "false", not as numbers, so readers must
// compare strings. Without a clock object the stored time is 0.
void GameCTRL::SaveDataForFirstDay() {
    engine::PlayerPrefs::SetInt("Time_LeaderBord_Fake", UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0);
    engine::PlayerPrefs::SetString("LeaderBord_Fake", "true");
    engine::PlayerPrefs::SetString("TakePrize_LeaderBord_Fake", "false");
    engine::PlayerPrefs::Save();
}

engine::Routine GameCTRL::PlayMenuSoundDelay(bool isWin) {
    AUDGanerate* audio = AUDGanerate::ins;
    float length = 0;
    if (audio && audio->audSource) {
        const engine::AudioClipPtr& clip = isWin ? audio->audSource->Win : audio->audSource->Lose;
        length = clip ? clip->length() : 0;
    }
    // The menu music starts one second before the win or lose clip ends, so a 4 second clip gives
    // a wait of 3. Real time is used, so the wait does not depend on the match's time scale.
    co_await engine::WaitForSecondsRealtime(length - 1);
    // Dropping the handle tells EndGame there is no running routine left to stop. The audio object
    // is looked up again because it may have gone during the wait.
    menuSound = {};
    if (AUDGanerate* now = AUDGanerate::ins) now->PlayMenu();
}

}  // namespace game
