/*
 * Starts the search music, shows the screen and hides the safe-area frame, and on leaving reverses
 * the two display changes; DeActive itself makes no audio call.
 */
#include "battle/SearchPlayer.h"

#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "shell/UiCtrl.h"

namespace game {

void SearchPlayer::Init() {
    if (!AUDGanerate) AUDGanerate = game::AUDGanerate::ins;
    if (game::AUDGanerate* audio = AUDGanerate.get()) audio->PlaySearch();
    gameObject()->SetActive(true);
    if (UiCtrl* ui = UiCtrl::ins) ui->SetActiveSafeArea(false, this);
}

void SearchPlayer::DeActive() {
    gameObject()->SetActive(false);
    if (UiCtrl* ui = UiCtrl::ins) ui->SetActiveSafeArea(true, this);
}

}  // namespace game
