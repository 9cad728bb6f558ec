#pragma once
// The classic tournament list screen: one card per tournament page, the fee and wallet rules of
// the subscription, the current page whose window is open, the run's end tests and the view
// factories of the tournament panels. The scene's one instance is TournamentClassicCTRL::Instance.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "progression/TournamentClassicPageStep.h"
#include "shop/Currency.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game {

class ItemReward;
class TournamentClassicPage;
class TopMenu;

class TournamentClassicCTRL : public engine::Behaviour {
public:
    static inline TournamentClassicCTRL* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Shows the list screen and hides the main page, rebuilds the list and hides the window.
    void Init();
    // Shows the page container and gives card p (child p of the container, made from the page
    // template when missing) the page whose Index is p + 1.
    void Refresh() { RefreshTournamentList(); }
    void RefreshTournamentList();

    // Makes the page with that index the current page and opens its window; nothing without such
    // a page. ShowMain() reopens the window of the current page (after a tournament match).
    void ShowMain(int32_t index);
    void ShowMain();
    // The current page's index; 0 before a window was opened.
    int32_t Index() const { return currentPageStep ? currentPageStep->Index : 0; }

    // The wallet holds at least `need` of Gem, Coin or Crystal; false for any other currency.
    static bool CanBuy(Currency currency, int32_t need);
    // Takes `need` from the wallet's Gem, Coin or Crystal; a result below zero shows the wallet's
    // not-enough prompt and keeps the amount. Any other currency is left alone.
    static void CheckOutCurrency(Currency currency, int32_t need);

    // The player's wins in that page reached MaxWin, or the losses MaxLose; false without a
    // record or page.
    static bool CheckWin(int32_t index);
    static bool CheckLose(int32_t index);

    // The tournament tab, then the window's prize collection.
    void GivePrizeToUser(int32_t index);
    // The tournament tab again (the window closing).
    void DeActive();
    // The list's information panel.
    void ShowInfo();

    // The largest amount among the coin (card) lines of every step; 0 when there is none.
    static int32_t GetTopCoin(const std::vector<TournamentClassicStep>& steps);
    static int32_t GetTopCard(const std::vector<TournamentClassicStep>& steps);

    // View factories from the designer's templates (CoreTournament); null when the template is
    // not registered.
    static ItemReward* GetItemReward(engine::ui::RectTransform* parent);
    static engine::GameObject* GetLoseImageIndexPage(engine::ui::RectTransform* parent);
    static engine::GameObject* GetLoseImageIndex(engine::ui::RectTransform* parent);
    static engine::GameObject* GetWinImageIndex(engine::ui::RectTransform* parent);

    // Draws prize lines into reward views: view k shows line k, a missing view is made under
    // `parent`, and views beyond the lines are hidden.
    static void ShowRewards(std::vector<engine::Ref<ItemReward>>& views, engine::ui::RectTransform* parent,
                            const std::vector<Prize>& lines);
    // Destroys the markers under `parent`, then makes `count` markers with `make` and shows the
    // first child (the filled mark, sized `filledSize` when given) of the first `filled` of them.
    static void RebuildMarkers(engine::ui::RectTransform* parent, int32_t count, int32_t filled,
                               engine::GameObject* (*make)(engine::ui::RectTransform*), float filledSize);

    // The page container (cards are its children) and the information panel.
    engine::Ref<engine::ui::RectTransform> parentPages;
    engine::Ref<engine::GameObject> panelInfo;
    // The page whose window is open (or was last).
    std::shared_ptr<TournamentClassicPageStep> currentPageStep;

private:
    static TopMenu* Wallet();
    // The bottom bar's tournament tab: opens the list unless it is already what is shown.
    void SelectTournamentTab();
};

}  // namespace game
