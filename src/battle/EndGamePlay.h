#pragma once
// The result screen and its controller: the result panel, after the end-of-match sequence on the
// boards (at once for the report of a killed match), and the quit button back to the menu.
#include <functional>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class EndMatchAnim;
class Reward;

class EndGamePlay : public engine::Behaviour {
public:
    // The panel with the prize lines (a coin line of 0 when there are none); for a killed match's
    // report at once, otherwise after the sequence, with the win or lose sound.
    void Init(bool isWinPlayer, std::vector<Prize> prizeCollection, bool isKillGame);
    // The quit button: the tournament window (in a tournament), the battle reset, the menu.
    void ClickQuit();
    // Hides the screen; after a lost normal match the next offer, and the leaderboard page after the
    // player's second match.
    void QuetGamePlay();
    void ShowTournamentMain();
    // The two-sided layout: the winner's half blue, the loser's red.
    void SetVictoryWindow(bool isWin);

    engine::Ref<engine::GameObject> btnCountinue;
    engine::SpritePtr Victory, Defaet;
    engine::Ref<engine::ui::Image> imgBgOpp, ImgTitleOpp, imgBgPlayer, ImgTitlePlayer;
    engine::Ref<engine::ui::Label> TxtOpp, TxtPlayer;
    engine::Ref<game::EndMatchAnim> EndMatchAnim;
    engine::Ref<game::Reward> reward;
    engine::Ref<engine::GameObject> staticGamePlay;
    bool isWinPlayer = false;
    bool isKillGame = false;
    // Fired when the sequence starts.
    std::vector<std::function<void()>> EndMatchEvent;

private:
    void Show(bool shown);
};

}  // namespace game
