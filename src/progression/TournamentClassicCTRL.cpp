/*
 * Runs the tournament list and lends shared helpers to the card panels. RefreshTournamentList
 * pairs the container's children with the pages of TournamentClassicDataCTRL, so that store must
 * be loaded first. ShowMain(index) copies the chosen page into currentPageStep, and the plain
 * ShowMain opens the window on it; prize collection goes through the same window. The static
 * helpers work without the list's instance: the wallet rules reach TopMenu through UiCtrl, the end
 * tests read the page's player record, and the view factories instantiate templates named by the
 * designer's CoreTournament.
 */
#include "progression/TournamentClassicCTRL.h"

#include <algorithm>
#include <string>

#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Show.h"
#include "engine/ui/RectTransform.h"
#include "progression/TournamentClassicDataCTRL.h"
#include "progression/TournamentClassicPage.h"
#include "progression/WindowTournamentClassic.h"
#include "shell/Authorization.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/ItemReward.h"

namespace game {
namespace {

using engine::Show;

// Points into the data hub, so it is fetched anew for each use; null while the hub or its
// CoreDataUi is missing, and the callers then make nothing.
const CoreTournament* Designer() {
    DataController* hub = DataController::instance;
    return hub && hub->CoreDataUi ? &hub->CoreDataUi->CoreTournament : nullptr;
}

// A missing template is logged, with the given description of the view, and gives null, so callers
// must check the result.
engine::GameObject* Make(const std::string& templateName, engine::ui::RectTransform* parent, const char* what) {
    const engine::Prefab* prefab = engine::Prefab::Find(templateName);
    if (!prefab) {
        engine::Log::Error(std::string("Tournament: no template \"") + templateName + "\" for the " + what);
        return nullptr;
    }
    return prefab->Instantiate(parent ? &parent->transform() : nullptr);
}

const TournamentClassicPageStep* PageOf(int32_t index) {
    return TournamentClassicDataCTRL::Instance ? TournamentClassicDataCTRL::Instance->GetPage(index) : nullptr;
}

WindowTournamentClassic* Window() { return UiCtrl::ins ? UiCtrl::ins->WindowTournamentClassic.get() : nullptr; }

// Lines are compared one by one and never added up, starting from 0, so a step with coin lines of
// 50 and 80 counts as 80.
int32_t TopAmount(const std::vector<TournamentClassicStep>& steps, PrizeType type) {
    int32_t top = 0;
    for (const TournamentClassicStep& step : steps)
        for (const Prize& line : TournamentClassicPageStep::PrizesOf(step))
            if (line.Type() == type) top = std::max(top, line.Count());
    return top;
}

}  // namespace

// ---- The list ------------------------------------------------------------------------------

void TournamentClassicCTRL::Init() {
    Show(gameObject(), true);
    if (UiCtrl::ins) UiCtrl::ins->DeActiveMain();
    RefreshTournamentList();
    if (WindowTournamentClassic* window = Window()) Show(window->gameObject(), false);
}

// Walks the pages by position p: child p serves the page whose Index is p + 1, wherever that page
// sits in the array. Children left from an earlier pass are reused, so only missing cards are
// made.
void TournamentClassicCTRL::RefreshTournamentList() {
    engine::ui::RectTransform* container = parentPages.get();
    if (!container) {
        engine::Log::Error("TournamentClassicCTRL: no page container");
        return;
    }
    Show(container->gameObject(), true);
    const TournamentClassicDataCTRL* store = TournamentClassicDataCTRL::Instance;
    // A missing store gives a count of 0, which is why the loop can use the store without checking
    // it.
    const size_t count = store && store->data ? store->data->PageSteps.size() : 0;
    const CoreTournament* designer = Designer();
    for (size_t p = 0; p < count; ++p) {
        engine::GameObject* cardObject = nullptr;
        if (static_cast<int>(p) < container->transform().childCount())
            cardObject = container->transform().GetChild(static_cast<int>(p))->gameObject();
        else if (designer)
            cardObject = Make(designer->Page, container, "page card");
        TournamentClassicPage* card = cardObject ? cardObject->GetComponent<TournamentClassicPage>() : nullptr;
        // A missing template, or a child without the card component, ends the pass; later cards
        // are left as they were.
        if (!card) break;
        const TournamentClassicPageStep* page = store->GetPage(static_cast<int32_t>(p) + 1);
        if (!page) {
            engine::Log::Error("TournamentClassicCTRL: no page with index " + std::to_string(p + 1) +
                               "; its card is hidden");
            // The hidden card keeps its place among the children, so the next child still matches
            // the next page number.
            Show(cardObject, false);
            continue;
        }
        Show(cardObject, true);
        card->Init(*page);
    }
}

void TournamentClassicCTRL::ShowMain(int32_t index) {
    const TournamentClassicPageStep* page = PageOf(index);
    if (!page) {
        engine::Log::Error("TournamentClassicCTRL: no tournament page " + std::to_string(index));
        return;
    }
    // A copy rather than a pointer into the store: the store replaces its pages on Init, and
    // userInTournament is later set on this copy without touching them.
    auto current = std::make_shared<TournamentClassicPageStep>();
    current->Clone(*page);
    currentPageStep = std::move(current);
    ShowMain();
}

void TournamentClassicCTRL::ShowMain() {
    WindowTournamentClassic* window = Window();
    if (!currentPageStep || !window) {
        engine::Log::Error("TournamentClassicCTRL: no current page or no tournament window");
        return;
    }
    currentPageStep->userInTournament = currentPageStep->User() != nullptr;  // the record may be new
    window->Init(currentPageStep->Index);
}

void TournamentClassicCTRL::ShowInfo() { Show(panelInfo.get(), true); }

// ---- Wallet and run ------------------------------------------------------------------------

TopMenu* TournamentClassicCTRL::Wallet() { return UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr; }

// A balance equal to the need is enough; without a wallet nothing can be bought.
bool TournamentClassicCTRL::CanBuy(Currency currency, int32_t need) {
    const TopMenu* wallet = Wallet();
    if (!wallet) return false;
    switch (currency) {
    case Currency::Gem:
        return wallet->Gem() >= need;
    case Currency::Coin:
        return wallet->Coin() >= need;
    case Currency::Crystal:
        return wallet->Crystal() >= need;
    default:
        return false;
    }
}

// Gives no result back, so a caller that has to know whether the amount was there must ask CanBuy
// first.
void TournamentClassicCTRL::CheckOutCurrency(Currency currency, int32_t need) {
    TopMenu* wallet = Wallet();
    if (!wallet) return;
    switch (currency) {
    case Currency::Gem:
        wallet->DecGem(need);
        break;
    case Currency::Coin:
        wallet->DecCoin(need);
        break;
    case Currency::Crystal:
        wallet->DecCrystal(need);
        break;
    default:
        break;
    }
}

// A player without a record has not won, even with a MaxWin of 0; otherwise 12 wins with MaxWin 12
// already count as reached.
bool TournamentClassicCTRL::CheckWin(int32_t index) {
    const TournamentClassicPageStep* page = PageOf(index);
    const TournamentClassicUser* record = page ? page->User() : nullptr;
    return record && record->winCount >= page->MaxWin;
}

bool TournamentClassicCTRL::CheckLose(int32_t index) {
    const TournamentClassicPageStep* page = PageOf(index);
    const TournamentClassicUser* record = page ? page->User() : nullptr;
    return record && record->loseCount >= page->MaxLose;
}

void TournamentClassicCTRL::SelectTournamentTab() {
    // The bottom bar opens the list only when another tab is selected; the list is the tournament
    // tab's screen, so it is selected exactly when the list is shown.
    if (gameObject()->activeInHierarchy()) return;
    if (UiCtrl::ins) UiCtrl::ins->GoTournament();
}

void TournamentClassicCTRL::GivePrizeToUser(int32_t index) {
    // The list is brought up before the window collects, and this happens even when no window is
    // found.
    SelectTournamentTab();
    WindowTournamentClassic* window = Window();
    if (!window) {
        engine::Log::Error("TournamentClassicCTRL: no tournament window to collect page " + std::to_string(index));
        return;
    }
    window->GivePrizes();
}

void TournamentClassicCTRL::DeActive() { SelectTournamentTab(); }

// ---- Prize tops ------------------------------------------------------------------------------

int32_t TournamentClassicCTRL::GetTopCoin(const std::vector<TournamentClassicStep>& steps) {
    return TopAmount(steps, PrizeType::coin);
}

int32_t TournamentClassicCTRL::GetTopCard(const std::vector<TournamentClassicStep>& steps) {
    return TopAmount(steps, PrizeType::card);
}

// ---- Views ---------------------------------------------------------------------------------

ItemReward* TournamentClassicCTRL::GetItemReward(engine::ui::RectTransform* parent) {
    const CoreTournament* designer = Designer();
    engine::GameObject* made = designer ? Make(designer->ItemReward, parent, "reward view") : nullptr;
    return made ? made->GetComponent<ItemReward>() : nullptr;
}

engine::GameObject* TournamentClassicCTRL::GetLoseImageIndexPage(engine::ui::RectTransform* parent) {
    const CoreTournament* designer = Designer();
    return designer ? Make(designer->LoseIndexPage, parent, "card's loss marker") : nullptr;
}

engine::GameObject* TournamentClassicCTRL::GetLoseImageIndex(engine::ui::RectTransform* parent) {
    const CoreTournament* designer = Designer();
    return designer ? Make(designer->LoseIndex, parent, "window's loss marker") : nullptr;
}

engine::GameObject* TournamentClassicCTRL::GetWinImageIndex(engine::ui::RectTransform* parent) {
    const CoreTournament* designer = Designer();
    return designer ? Make(designer->WinIndex, parent, "win marker") : nullptr;
}

// Views are reused between calls: three lines on one view make two more, and a later call with one
// line hides those two.
void TournamentClassicCTRL::ShowRewards(std::vector<engine::Ref<ItemReward>>& views, engine::ui::RectTransform* parent,
                                        const std::vector<Prize>& lines) {
    // Drops views whose objects are gone, so that index k below meets only live ones.
    std::erase_if(views, [](const engine::Ref<ItemReward>& v) { return !v; });
    for (size_t k = 0; k < lines.size(); ++k) {
        if (k == views.size()) {
            ItemReward* made = GetItemReward(parent);
            // Leaving here skips no hiding: k equals views.size(), so there are no views beyond
            // the lines drawn.
            if (!made) return;
            views.emplace_back(made);
        }
        Show(views[k]->gameObject(), true);
        views[k]->Init(lines[k]);
    }
    for (size_t k = lines.size(); k < views.size(); ++k) Show(views[k]->gameObject(), false);
}

// Example: count 3 and filled 1 make three markers and show the mark in the first; a filled value
// above count adds nothing.
void TournamentClassicCTRL::RebuildMarkers(engine::ui::RectTransform* parent, int32_t count, int32_t filled,
                                           engine::GameObject* (*make)(engine::ui::RectTransform*), float filledSize) {
    if (!parent) return;
    engine::Transform& holder = parent->transform();
    // Counting down keeps the remaining indexes valid even if a child were to leave the holder at
    // once.
    for (int i = holder.childCount() - 1; i >= 0; --i) {
        engine::GameObject* old = holder.GetChild(i)->gameObject();
        old->SetActive(false);  // gone from the screen now, from the scene at the end of the frame
        engine::Destroy(old);
    }
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* marker = make(parent);
        if (!marker) return;
        // Markers past the filled ones stay as the template has them, as does one with no child to
        // show.
        if (i >= filled || marker->transform().childCount() == 0) continue;
        engine::GameObject* mark = marker->transform().GetChild(0)->gameObject();
        Show(mark, true);
        // A size of 0 keeps the template's own mark size.
        if (filledSize > 0)
            if (engine::ui::RectTransform* r = engine::ui::RectTransform::Of(mark))
                r->SetSizeDelta({filledSize, filledSize});
    }
}

}  // namespace game
