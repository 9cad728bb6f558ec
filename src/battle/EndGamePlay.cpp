/*
 * Shows the result of a match and leads back to the menu. Init fills the reward panel and then
 * takes one of two ways: a killed match shows the screen at once, while any other calls the
 * listeners and lets the end sequence finish before the sound, the two halves and the continue
 * button. ClickQuit closes the match, hides the panel and the screen and opens the menu.
 * QuetGamePlay hides the screen too and may bring up an offer or the leaderboard.
 */
#include "battle/EndGamePlay.h"

#include "battle/EndMatchAnim.h"
#include "battle/GameCTRL.h"
#include "battle/Reward.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/TournamentClassicCTRL.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shell/UiCtrl.h"
#include "social/LeaderBordController.h"

namespace game {

void EndGamePlay::Show(bool shown) {
    if (gameObject()->activeSelf() != shown) gameObject()->SetActive(shown);
}

void EndGamePlay::Init(bool winPlayer, std::vector<Prize> prizeCollection, bool killGame) {
    isWinPlayer = winPlayer;
    isKillGame = killGame;
    // Gives the panel at least one line, so an empty list shows as 0 coins.
    if (prizeCollection.empty()) prizeCollection.emplace_back(0, PrizeType::coin, 0);
    if (Reward* panel = reward.get()) panel->Init(isWinPlayer, prizeCollection);
    if (isKillGame) {
        Show(true);
        return;
    }
    for (const auto& listener : EndMatchEvent)
        if (listener) listener();
    // The sequence outlasts this call and the screen may be gone when it ends, so the callback
    // holds a Ref and checks it first.
    auto after = [self = engine::Ref<EndGamePlay>(this)] {
        EndGamePlay* screen = self.get();
        if (!screen) return;
        if (AUDGanerate* audio = AUDGanerate::ins) {
            if (GameCTRL::ins && GameCTRL::ins->winPlayer) audio->Win();
            else audio->Lose();
        }
        if (engine::GameObject* decorations = screen->staticGamePlay.get()) decorations->SetActive(false);
        if (UiCtrl* ui = UiCtrl::ins) {
            ui->ActiveUi(true);
            ui->SetActiveSafeArea(false, screen);
        }
        screen->SetVictoryWindow(screen->isWinPlayer);
    };
    // With no sequence set, the result appears within this call.
    if (game::EndMatchAnim* sequence = EndMatchAnim.get()) sequence->Init(after);
    else after();
}

void EndGamePlay::SetVictoryWindow(bool isWin) {
    const engine::Color winner{0, 0, 0.3f, 0.5f}, loser{0.3f, 0, 0, 0.5f};
    auto half = [&](const engine::Ref<engine::ui::Image>& bg, const engine::Ref<engine::ui::Image>& title,
                    const engine::Ref<engine::ui::Label>& text, bool won) {
        if (engine::ui::Image* image = bg.get()) image->SetColor(won ? winner : loser);
        if (engine::ui::Image* image = title.get()) image->SetSprite(won ? Victory : Defaet);
        if (engine::ui::Label* label = text.get())
            label->SetText(Language::GetValue(won ? "endGamePlay_Victory" : "endGamePlay_Defaet"));
    };
    // The opponent's half gets the opposite flag, so exactly one half is drawn as the winner.
    half(imgBgPlayer, ImgTitlePlayer, TxtPlayer, isWin);
    half(imgBgOpp, ImgTitleOpp, TxtOpp, !isWin);
    if (engine::GameObject* button = btnCountinue.get()) button->SetActive(true);
    Show(true);
}

void EndGamePlay::ClickQuit() {
    GameCTRL* match = GameCTRL::ins;
    const bool tournament = match && match->IsTournament;
    // This lambda has to stay free of captures: its closure is a temporary that ends with the
    // statement, while the coroutine resumes 0.05 s later.
    if (tournament && match)
        // The screen hides itself below, so the match controller waits out the delay.
        match->StartCoroutine([]() -> engine::Routine {
            co_await engine::WaitForSeconds(0.05f);
            if (TournamentClassicCTRL* t = TournamentClassicCTRL::Instance) t->ShowMain();
        }());
    if (match) match->QuitGamePlay();
    else QuetGamePlay();
    if (Reward* panel = reward.get())
        if (panel->gameObject()->activeSelf()) panel->gameObject()->SetActive(false);
    Show(false);
    if (UiCtrl* ui = UiCtrl::ins) ui->GoMenu(true);
}

void EndGamePlay::QuetGamePlay() {
    Show(false);
    GameCTRL* match = GameCTRL::ins;
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    // Without a signed-in profile there are no counts to judge by, so hiding the screen is all
    // that happens.
    if (!user) return;
    // The offer needs a login count of at least 2, so a defeat during the first login brings none.
    if (match && !match->IsTournament && !match->winPlayer && user->myMetaData.LoginCount() > 1)
        if (UiCtrl* ui = UiCtrl::ins) ui->ShowPopupOffer();
    // Tests for equality, so a play count of 3 or more does not start the leaderboard from here.
    if (user->myMetaData.PlayCount() == 2)
        if (LeaderBordController* board = LeaderBordController::Instance) board->Init();
}

void EndGamePlay::ShowTournamentMain() {
    if (TournamentClassicCTRL* tournament = TournamentClassicCTRL::Instance) tournament->ShowMain();
}

}  // namespace game
