#pragma once
// The stickers tab of the cards page: the sticker deck row on top, the owned stickers, then the
// others in grey in sticker order. Tapping an owned sticker opens the selector; its use button
// starts a deck change in which a tapped deck card takes the chosen sticker through the server.
#include <memory>
#include <vector>

#include "cards/StickerName.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "shell/ContentTab.h"

namespace engine {
class GameObject;
namespace ui {
class ContentSizeFitter;
class Label;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace game {

class Authorization;
class CardCtrl;
class NodeStickerData;
class StickerCardController;
class StickerChanger;
class StickerDeckController;
class StickerSelectorController;
class profile;

class StickerContentController : public ContentTab {
public:
    // Shows the tab: the deck row, the owned cards in the profile's order, then every other
    // sticker but None in sticker order (cards made once per sticker and moved between the
    // sections), the section title and the counts.
    void Init() override;
    // Ends a pending change, hides the selector and the tab.
    void DeActive() override;
    // The tab's Refresh slot is the base's and does nothing: the redraw after a deck change is
    // RefreshAfterChange.

    // Starts a deck change with the selector's copy: the change panel shows it, the deck cards
    // become targets, the selector hides, the page stops scrolling and goes to its top.
    void Change(StickerCardController* copy);
    // The deck card tapped during a change takes the waiting sticker (profile::ChangeStickerDeck);
    // whatever the answer, the tab then leaves the change (RefreshAfterChange).
    void ChangeDeck(StickerCardController* stickerSelectedInDeck);
    // After a deck change: scrolling back on, the deck row drawn again from the profile, the
    // panel hidden, the deck cards plain again, the tab laid out again.
    void RefreshAfterChange();
    // Leaves a change without sending anything.
    void CancelChange();
    void CancelSelect();
    // Opens the selector on an owned card.
    void SelectSticker(StickerCardController* card);
    // "owned/all" into the count label (written only when it differs) and the section title.
    void SetTitleCard(int coundFind, int coundNotFind);
    // Relayout of the tab while it is shown: its size fitter off and on, at once and again at the
    // end of the frame.
    void FixedContent();

    // The profile (null without the start-up component).
    profile* user();

    engine::Prefab stickerCardController;  // the card template
    engine::Ref<engine::ui::RectTransform> findedRoot;
    engine::Ref<engine::ui::RectTransform> notFindedRoot;
    std::vector<engine::Ref<StickerCardController>> stickerFindController;
    std::vector<engine::Ref<StickerCardController>> stickerNotFindController;
    engine::Ref<engine::GameObject> notFound;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::ui::Label> txtNumCard;  // "Title/NumFoundCard", found on first use
    engine::Ref<engine::ui::Label> txtTitle;    // "Title/TitleCollection", found on first use
    engine::Ref<game::StickerDeckController> StickerDeckController;
    engine::Ref<game::StickerSelectorController> StickerSelectorController;
    engine::Ref<game::StickerChanger> StickerChanger;
    std::shared_ptr<game::NodeStickerData> NodeStickerData;
    engine::Ref<game::CardCtrl> CardCtrl;
    engine::Ref<engine::ui::ContentSizeFitter> ContentSizeFitter;

private:
    // Puts the sticker's card into the owned (isFind) or the other section: nothing when that
    // section shows it, the other section's card moved over when it does, else a new card.
    void StickerHandler(bool isFind, StickerName name);
    void Fetch();
    void SetPageScroller(bool on);
    engine::Routine Relayout();

    engine::Ref<Authorization> auth_;
    engine::Coroutine relayout_;
};

}  // namespace game
