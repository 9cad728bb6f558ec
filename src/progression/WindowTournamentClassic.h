#pragma once
// The window of one classic tournament page: wins and losses, the current and next prize, the win
// bar, and either the battle button (while the run is open) or the collect button. It plays the
// page's matches and collects the prize of the wins reached ("classicTourExit").
#include <cstdint>
#include <memory>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "progression/TournamentClassicPageStep.h"

namespace engine {
class GameObject;
struct HttpResponse;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

class ProgresController;
class TournamentClassicPrizeStatus;
class TournamentClassicWinLoseStatus;

class WindowTournamentClassic : public engine::Behaviour {
public:
    // Hides the menu frame, shows the window, takes the page (the list's current page when it has
    // that index), shows its window picture on both sides and refreshes.
    void Init(int32_t index);
    // Buttons, wins and losses, prizes, the win bar (wins / MaxWin) and the step bar (MaxWin).
    void Refresh();
    // The collect button alone (with GivePrizeToUser as its one action) once the run is finished,
    // else the battle button alone.
    void SetStateButtons();
    // After a tournament match whose result is in the record: while the run is open the collect
    // button loses its actions and hides; then the window refreshes.
    void Win(bool isWin);

    // The battle button: Battle(page index).
    void StartBattle();
    // Closes the window, rebuilds the list and starts the match at the difficulty of the step at
    // the player's win count, against one of the page's decks.
    void Battle(int32_t index);
    // The close button: click sound, the window hidden, the list again, the menu frame back and
    // the top bar hidden.
    void DeActive();
    // Click sound and the tournament's information popup.
    void ShowMyInfo();

    // Collects: the prize of the wins reached, rolled with the Steel chest, through RequestExit.
    void GivePrizes();
    // Sends "classicTourExit" {"index", "prizes"} under the loading overlay. On 200 the prize
    // presentation grants the rolled lines and the run is deleted; any other answer shows the
    // answer, and its button collects again (the prizes rolled anew).
    void RequestExit(int32_t index, const std::vector<Prize>& prizes);
    // Removes the player's record of the page, marks it not subscribed and rebuilds the list.
    void DeleteThisTournament();

    // The page shown; shared with the list controller's current page.
    std::shared_ptr<TournamentClassicPageStep> data;
    engine::Ref<TournamentClassicWinLoseStatus> winLoseStatus;
    engine::Ref<TournamentClassicPrizeStatus> prizeStatus;
    engine::Ref<engine::ui::Button> btnBattle;
    engine::Ref<engine::ui::Button> btnGetPrize;
    engine::Ref<engine::ui::Image> winProgress;
    engine::Ref<ProgresController> progresController;
    engine::Ref<engine::ui::Image> iconLeft;
    engine::Ref<engine::ui::Image> iconRight;

private:
    void Closed();
    // The answer to "classicTourExit" (`wins`: the win count when it was sent).
    void Exited(int32_t index, int32_t wins, const std::vector<Prize>& prizes, const engine::HttpResponse& answer);
};

}  // namespace game
