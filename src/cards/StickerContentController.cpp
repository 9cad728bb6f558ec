/*
 * Runs the stickers tab: the owned and missing grids, the selector, and the swap of a deck
 * sticker. Init sorts every sticker into one of two card lists and then updates the counts. A swap
 * starts in Change, which opens the panel, marks the deck as waiting and stops the page scroller;
 * a touched slot then arrives in ChangeDeck, which asks the profile. RefreshAfterChange and
 * CancelChange are the two ways out, and both must undo what Change set.
 */
#include "cards/StickerContentController.h"

#include <algorithm>
#include <string>

#include "backend/profile.h"
#include "cards/CardCtrl.h"
#include "cards/NodeStickerData.h"
#include "cards/StickerCardController.h"
#include "cards/StickerChanger.h"
#include "cards/StickerDeckController.h"
#include "cards/StickerSelectorController.h"
#include "data/DataController.h"
#include "data/EnumInfo.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/Authorization.h"
#include "shell/Language.h"

namespace game {

namespace {

// Empty references are skipped, so a card that has been destroyed does not count as showing its
// sticker.
bool Shows(const std::vector<engine::Ref<StickerCardController>>& cards, StickerName name) {
    return std::any_of(cards.begin(), cards.end(), [name](const engine::Ref<StickerCardController>& c) {
        return c && c->Sticker() == name;
    });
}

}  // namespace

// The pointer leads into the Authorization object, so it is fetched anew for each use and is null
// while there is none.
profile* StickerContentController::user() {
    if (!auth_) auth_ = Authorization::Instance;
    Authorization* a = auth_.get();
    return a ? &a->user : nullptr;
}

// Fills just the references that are still empty, so those set beforehand stay and a repeated Init
// can find what was missing earlier.
void StickerContentController::Fetch() {
    if (!NodeStickerData && DataController::instance) NodeStickerData = DataController::instance->StickerData;
    if (!CardCtrl) CardCtrl = game::CardCtrl::ins;
    if (!ContentSizeFitter) ContentSizeFitter = gameObject()->GetComponent<engine::ui::ContentSizeFitter>();
    if (engine::GameObject* t = title.get()) {
        if (!txtNumCard)
            if (engine::Transform* found = t->transform().Find("NumFoundCard"))
                txtNumCard = found->gameObject()->GetComponent<engine::ui::Label>();
        if (!txtTitle)
            if (engine::Transform* found = t->transform().Find("TitleCollection"))
                txtTitle = found->gameObject()->GetComponent<engine::ui::Label>();
    }
}

void StickerContentController::Init() {
    ContentTab::Init();
    Fetch();
    const profile* player = user();
    // A copy, because it is sorted and shortened below while the profile's own order must stay.
    std::vector<StickerName> owned = player ? player->StickerCollection : std::vector<StickerName>();
    std::vector<StickerName> notOwned;
    // Starts at 1 to leave out None, as the catalogue does.
    for (int32_t i = 1; i < static_cast<int32_t>(EnumInfo<StickerName>::members.size()); ++i) {
        const auto name = static_cast<StickerName>(i);
        if (std::find(owned.begin(), owned.end(), name) == owned.end()) notOwned.push_back(name);
    }

    if (game::StickerDeckController* deck = StickerDeckController.get()) deck->Init();
    // Done before the sorting below, so new owned cards are added in the profile's order.
    for (StickerName name : owned) StickerHandler(true, name);
    for (StickerName name : notOwned) StickerHandler(false, name);

    if (engine::GameObject* o = notFound.get(); o && o->activeSelf() != !stickerNotFindController.empty())
        o->SetActive(!stickerNotFindController.empty());
    // A name the profile holds twice has one card and counts once.
    std::sort(owned.begin(), owned.end());
    // `unique` drops equal neighbours alone, hence the sort before it: owned values 5, 3, 5 become
    // 3, 5 and count as 2.
    owned.erase(std::unique(owned.begin(), owned.end()), owned.end());
    SetTitleCard(static_cast<int>(owned.size()), static_cast<int>(notOwned.size()));
    if (game::CardCtrl* page = CardCtrl.get()) page->FixedContent();
}

// Brings one sticker into the right list. A card already there is left alone, one in the other
// list is moved and redrawn, and otherwise a new one is made. This keeps one card per sticker
// across repeated Inits and duplicate names.
void StickerContentController::StickerHandler(bool isFind, StickerName name) {
    auto& mine = isFind ? stickerFindController : stickerNotFindController;
    auto& other = isFind ? stickerNotFindController : stickerFindController;
    engine::ui::RectTransform* root = (isFind ? findedRoot : notFindedRoot).get();
    if (Shows(mine, name)) return;
    auto moved = std::find_if(other.begin(), other.end(),
                              [name](const engine::Ref<StickerCardController>& c) { return c && c->Sticker() == name; });
    if (moved != other.end()) {
        // The reference is copied out first because erasing makes the iterator unusable; the push
        // goes to the other vector and does not disturb it.
        engine::Ref<StickerCardController> card = *moved;
        mine.push_back(card);
        other.erase(moved);
        if (root) card->transform().SetParent(&root->transform(), false);
        card->Init(isFind, name);
        return;
    }
    engine::GameObject* made = stickerCardController.Instantiate(root ? &root->transform() : &transform());
    StickerCardController* card = made ? made->GetComponent<StickerCardController>() : nullptr;
    if (!card) return;
    mine.push_back(card);
    // Handed over before Init, which would otherwise look for the catalogue in the data hub.
    if (!card->NodeStickerData) card->NodeStickerData = NodeStickerData;
    card->Init(isFind, name);
    card->SetDefult(this);
}

// The second number is the total, not the missing ones: 12 found and 8 not found give "12/20".
// Unchanged texts are not set again.
void StickerContentController::SetTitleCard(int coundFind, int coundNotFind) {
    if (engine::ui::Label* count = txtNumCard.get()) {
        const std::string text = std::to_string(coundFind) + "/" + std::to_string(coundFind + coundNotFind);
        if (count->text() != text) count->SetText(text);
    }
    if (engine::ui::Label* caption = txtTitle.get()) {
        const std::string text = Language::GetValue("Title_Sticker");
        if (caption->text() != text) caption->SetText(text);
    }
}

void StickerContentController::Change(StickerCardController* copy) {
    // The panel takes its copy before the selector closes, so the card passed in need not outlast
    // the selector.
    if (game::StickerChanger* panel = StickerChanger.get()) panel->Init(copy);
    if (game::StickerDeckController* deck = StickerDeckController.get()) deck->SetStatusChange(true);
    if (game::StickerSelectorController* selector = StickerSelectorController.get()) selector->DeActive();
    SetPageScroller(false);
    if (game::CardCtrl* page = CardCtrl.get()) page->SnapToTopPage();
    FixedContent();
}

void StickerContentController::ChangeDeck(StickerCardController* stickerSelectedInDeck) {
    profile* player = user();
    const game::StickerChanger* panel = StickerChanger.get();
    const StickerCardController* waiting = panel ? panel->StickerCardController.get() : nullptr;
    // With no profile, slot or waiting sticker there is nothing to swap, and the change is ended
    // rather than left hanging.
    if (!player || !stickerSelectedInDeck || !waiting) return RefreshAfterChange();
    const StickerName current = stickerSelectedInDeck->Sticker();
    // The profile answers only for a sticker its deck holds: a deck drawn before the profile
    // changed leaves the change at once.
    if (std::find(player->DeckSticker.begin(), player->DeckSticker.end(), current) == player->DeckSticker.end())
        return RefreshAfterChange();
    // The result is ignored: either way the deck is redrawn from the profile. Change mode lasts
    // until this answer, which may come after the tab is gone, hence the checked Ref.
    player->ChangeStickerDeck(current, waiting->Sticker(), [self = engine::Ref<StickerContentController>(this)](bool) {
        if (StickerContentController* tab = self.get()) tab->RefreshAfterChange();
    });
}

// Unlike CancelChange, this redraws the deck, since the profile may now hold another sticker in
// the slot.
void StickerContentController::RefreshAfterChange() {
    SetPageScroller(true);
    if (game::StickerDeckController* deck = StickerDeckController.get()) deck->Init();
    if (game::StickerChanger* panel = StickerChanger.get()) panel->DeActive();
    if (game::StickerDeckController* deck = StickerDeckController.get()) deck->SetStatusChange(false);
    FixedContent();
}

// DeActive calls this whether or not a change is under way, so each step has to be harmless when
// there is none.
void StickerContentController::CancelChange() {
    if (game::StickerChanger* panel = StickerChanger.get()) panel->DeActive();
    if (game::StickerDeckController* deck = StickerDeckController.get()) deck->SetStatusChange(false);
    FixedContent();
    SetPageScroller(true);
}

void StickerContentController::DeActive() {
    // Closing the tab in the middle of a change must still give the page its scroller back.
    CancelChange();
    CancelSelect();
    ContentTab::DeActive();
}

void StickerContentController::CancelSelect() {
    if (game::StickerSelectorController* selector = StickerSelectorController.get()) selector->DeActive();
}

void StickerContentController::SelectSticker(StickerCardController* card) {
    if (game::StickerSelectorController* selector = StickerSelectorController.get()) selector->Select(card);
}

void StickerContentController::SetPageScroller(bool on) {
    // Looked up here as well, because this can run before Fetch has filled the reference.
    if (!CardCtrl) CardCtrl = game::CardCtrl::ins;
    if (game::CardCtrl* page = CardCtrl.get()) page->SetActiceScroller(on);
}

// Does nothing while the tab is hidden. A pass still waiting is stopped and replaced, so several
// calls in one frame leave a single second pass.
void StickerContentController::FixedContent() {
    if (!gameObject()->activeInHierarchy()) return;
    if (!ContentSizeFitter) ContentSizeFitter = gameObject()->GetComponent<engine::ui::ContentSizeFitter>();
    if (IsRunning(relayout_)) StopCoroutine(relayout_);
    relayout_ = StartCoroutine(Relayout());
}

// Switching the fitter off and on makes it measure the content again. It is done at once and
// repeated at the end of the frame, when changes made later in the same frame are in place.
engine::Routine StickerContentController::Relayout() {
    auto cycle = [this] {
        if (engine::ui::ContentSizeFitter* fitter = ContentSizeFitter.get()) {
            fitter->setEnabled(false);
            fitter->setEnabled(true);
        }
    };
    cycle();
    co_await engine::WaitForEndOfFrame();
    cycle();
    // Clears the handle so that the next FixedContent finds no pass to stop.
    relayout_ = {};
}

}  // namespace game
