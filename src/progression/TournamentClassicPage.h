#pragma once
// One card of the classic tournament list: its own copy of a page and three panels, of which one
// is shown: locked (the page's arena is not reached), open for purchase, or subscribed. Tapping
// it opens the page's window, starts the purchase, or tells which arena unlocks it.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/TournamentClassicPageStep.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class TournamentClassicAfterBuy;
class TournamentClassicBeforeBuy;
class TournamentClassicLock;

class TournamentClassicPage : public engine::Behaviour {
public:
    // Copies the page, hands it to the three panels, shows the page icon and refreshes.
    void Init(const TournamentClassicPageStep& page);
    // Hides the three panels, then shows the lock (with its overlay) on a locked page, else the
    // subscribed or the purchase panel (without the overlay).
    void Refresh();
    // The player's arena (ArenaData::GetIndexArena) is at least the page's UnlockArenaLevel.
    bool IsUnlock() const;

    // The card's button: click sound; the window when subscribed, else the purchase; on a locked
    // page the message box naming the arena that unlocks it.
    void OnCLick();
    // The list's information panel, with the click sound.
    void ShowMyInfo();
    void ShowMyMain();

    // The subscription: without enough of the fee currency the wallet shows its not-enough prompt
    // and nothing is sent; otherwise RequestBuy.
    void Buy(int32_t index);
    // Sends "classicTourSubescribe" under the loading overlay. On 200 the answer's record joins
    // the profile, the fee is taken, and 0.1 s later the card refreshes (and, for the player's
    // only record, the window opens); any other answer asks whether to send again.
    void RequestBuy(int32_t index);

    TournamentClassicPageStep data;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::GameObject> lockPanelImg;
    engine::Ref<TournamentClassicLock> lockPanel;
    engine::Ref<TournamentClassicBeforeBuy> beforeBuyPanel;
    engine::Ref<TournamentClassicAfterBuy> afterBuyPanel;

private:
    void Subscribed(int32_t index, const std::string& body);
    engine::Routine RefreshAfterBuy();
};

}  // namespace game
