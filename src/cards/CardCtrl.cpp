/*
 * Runs the cards page: it redraws the deck strip, the tab, the critical-damage label and the hero
 * background, floats a selected card over the grid and drives the swap of a deck unit. A swap
 * starts in ChangeUnitDeck, which hands the waiting unit to the panel; Change then writes that
 * unit into the active deck in place of the picked one. Change and the cancel path both close the
 * mode through ChangeDeck(false). User data is fetched from Authorization at each use and not
 * cached, so every reader handles a null profile.
 */
#include "cards/CardCtrl.h"

#include <string>

#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/DeckUnitChanger.h"
#include "cards/GroupingCard.h"
#include "cards/HeroUnitCard.h"
#include "cards/MenuDeckCTRL.h"
#include "cards/UnitCard.h"
#include "cards/UnitCardContentController.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Show.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/FactionBlessingPreviewController.h"
#include "shell/Authorization.h"
#include "shell/ButtonTab.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

using engine::Show;

// The format must contain "{0}": without it, find returns npos and replace throws. With crit 150,
// "{0}%" becomes "150%".
std::string CritText(const char* format, int32_t crit) {
    std::string text = format;
    text.replace(text.find("{0}"), 3, std::to_string(crit));
    return text;
}

}  // namespace

// ---- Page ---------------------------------------------------------------------------------------

void CardCtrl::Init() {
    // The page is activated first because ChangeDeck ends in FixedContent, which does nothing on
    // an inactive page.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Cleared before ChangeDeck re-initialises the tab, so code run by that call already sees the
    // normal mode.
    IsChangeDeck = false;
    ChangeDeck(false);
    Show(unitCardSelectOverAll, false);
    RefreshBooster();
    const profile* user = User();
    if (engine::ui::Label* crit = txtCritDmg.get())
        crit->SetText(CritText("<size=140%><sprite=4><size=100%>\n{0}%", user ? user->CritDmg : 0));
    DrawDeckStrip();
    if (ButtonTab* tab = ButtonDefult.get()) tab->OnClick();
}

// Unlike Init, this neither activates the page nor hides the selected unit's overlay, but it does
// reload the hero background.
void CardCtrl::Refresh() {
    IsChangeDeck = false;
    ChangeDeck(false);
    if (UiCtrl::ins)
        if (FactionBlessingPreviewController* preview = UiCtrl::ins->FactionBlessingPreviewController.get())
            preview->Init(true);
    const profile* user = User();
    if (engine::ui::Label* crit = txtCritDmg.get()) crit->SetText(CritText("<sprite=4>\n{0}%", user ? user->CritDmg : 0));
    SetCurrentHeroBackground();
    if (game::GroupingCard* tabs = GroupingCard.get()) tabs->Init();
    DrawDeckStrip();
    if (ButtonTab* tab = ButtonDefult.get()) tab->OnClick();
}

void CardCtrl::RefreshBooster() {
    if (game::GroupingCard* tabs = GroupingCard.get()) tabs->Init();
    if (UiCtrl::ins)
        if (FactionBlessingPreviewController* preview = UiCtrl::ins->FactionBlessingPreviewController.get())
            preview->Init(true);
}

void CardCtrl::DrawDeckStrip() {
    if (MenuDeckCTRL* strip = _menuDeckCTRL.get()) strip->Init(true, true);
}

void CardCtrl::RefUnitCards() {
    if (ButtonTab* tab = ButtonDefult.get()) tab->Init();
}

void CardCtrl::ChangeGrouping() {
    if (ButtonTab* tab = ButtonDefult.get()) tab->Init();
}

void CardCtrl::SetActiceScroller(bool active) {
    if (engine::ui::ScrollRect* scroll = scrollRect.get(); scroll && scroll->vertical != active) scroll->vertical = active;
}

void CardCtrl::SnapToTopPage() {
    if (engine::ui::RectTransform* content = rectTransform.get()) content->SetAnchoredPosition({0, 0});
}

void CardCtrl::FixedContent() {
    // Returns while the page or a parent of it is inactive, so a page being opened has to be
    // activated before this call.
    if (!gameObject()->activeInHierarchy()) return;
    engine::ui::Canvas::ForceUpdateCanvases();
    StartCoroutine(Relayout());
}

engine::Routine CardCtrl::Relayout() {
    // The fitter is toggled only at the end of the frame, after the frame's other changes to the
    // rows; switching it off and on makes it work out its size again.
    co_await engine::WaitForEndOfFrame();
    if (engine::ui::ContentSizeFitter* fitter = ContentSizeFitter.get()) {
        fitter->setEnabled(false);
        fitter->setEnabled(true);
    }
}

void CardCtrl::SetCurrentHeroBackground() {
    if (const profile* user = User()) GetHeroSprite(user->selectHero);
}

void CardCtrl::GetHeroSprite(HeroType hero) {
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!loader || !imgHeroBackground) return;
    // The hero's name completes the picture's address, so a hero named X loads
    // "UIHeroBack[BackX]". The callback captures the Ref, which covers an image destroyed during
    // the load, and a null sprite keeps the old picture.
    loader->LoadSprite("UIHeroBack[Back" + EnumText::Name(hero) + "]", [image = imgHeroBackground](engine::SpritePtr s) {
        if (engine::ui::Image* target = image.get(); target && s) target->SetSprite(s);
    });
}

int32_t CardCtrl::GetCountCardCanUpdate() {
    game::UnitCardContentController* tab = UnitCardContentController.get();
    return tab ? tab->GetCountCardCanUpdate() : 0;
}

// ---- Selection overlays -------------------------------------------------------------------------

void CardCtrl::SelectCard(UnitName unit) {
    UnitCard* overlay = unitCardSelectOverAll.get();
    if (!overlay) return;
    overlay->Init(unit, false, false, false, true, true, true, false);
    overlay->transform().SetAsLastSibling();  // over the grid's rows
    overlay->AnimPopUp();
}

void CardCtrl::SelectCard(HeroType hero, engine::Vector3 position, float size) {
    HeroUnitCard* overlay = heroCardSelectOverAll.get();
    if (!overlay) return;
    const HeroData* record = HeroDataCTRL::ins ? HeroDataCTRL::ins->GetData(hero) : nullptr;
    // Checked before the overlay is touched, so an unknown hero leaves the previous selection as
    // it was.
    if (!record) {
        engine::Log::Warning("CardCtrl: no hero record for " + EnumText::Name(hero));
        return;
    }
    overlay->Init(*record, false);
    overlay->transform().SetAsLastSibling();  // over the grid's rows
    Show(overlay->selectInfo, true);
    overlay->AnimPopUp();
    float y = position.y;
    // A size of -1 keeps the given y. Otherwise the overlay moves down by half of its extra
    // height: with height 300, size 200 and y 50, the result is 50 + 100 * -0.5 = 0. With centred
    // pivots this keeps the top edges level.
    if (size != -1) {
        const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(overlay->gameObject());
        const float height = rect ? rect->rect().height : 0;
        y = position.y + (height - size) * -0.5f;
    }
    overlay->transform().SetPosition({position.x, y, position.z});
}

void CardCtrl::CancelSelectCard() {
    Show(unitCardSelectOverAll, false);
    Show(heroCardSelectOverAll, false);
}

// ---- Deck-change mode ---------------------------------------------------------------------------

void CardCtrl::DrawCard(UnitCard& card, const game::UnitData& unitData, bool isSelectable) {
    const profile* user = User();
    // Without a profile the card shows the unit's base level.
    const int32_t lvl = user ? user->GetUnitLvl(unitData._unit) : UnitDataCTRL::BaseCardLvl(unitData._unit);
    card.Init(unitData, false, lvl, isSelectable, true, true, true, false);
}

void CardCtrl::ChangeUnitDeck(const game::UnitData& unitData) {
    // Set before the panel and the tab are initialised, so both run with the mode already on.
    IsChangeDeck = true;
    if (DeckUnitChanger* panel = bgchangeDeck.get()) {
        panel->Init(unitData);
    } else {
        engine::Log::Warning("CardCtrl: no deck-change panel; the unit waits without it");
        // With no panel to take the unit, the flag is raised here; ChangeDeck(false) lowers it
        // again.
        isChange = true;
    }
    if (UnitCard* card = unitselectDeck.get()) DrawCard(*card, unitData, false);
    ChangeDeck(true);
}

void CardCtrl::Change(UnitName unitselect) {
    profile* user = User();
    const DeckUnitChanger* panel = bgchangeDeck.get();
    const UnitCard* waiting = panel ? panel->unitCard.get() : nullptr;
    // If the profile, the panel or its waiting card is missing, the deck stays as it was and the
    // mode still closes.
    if (user && waiting) {
        const std::shared_ptr<Deck> deck = user->GetActiveDeck();
        for (DeckNode& slot : deck->allDeck)
            if (slot._unit == unitselect) {
                // Only the first slot holding the picked unit is replaced, and the deck goes to
                // the profile after the edit, so it carries the new unit. A pick that is not in
                // the deck changes nothing.
                slot._unit = waiting->UnitName;
                user->DataChangeDeck(*deck);
                break;
            }
    }
    ChangeDeck(false);
}

// Switches the page's parts between the two modes. IsChangeDeck is not touched here, so a caller
// that wants it changed sets it before the call.
void CardCtrl::ChangeDeck(bool isActive) {
    if (isActive) {
        Show(unitCardSelectOverAll, false);
        Show(titleCrit, false);
        Show(title, false);
        // Scrolling is locked and the content moved to the top, so the page stays there until the
        // mode ends.
        SetActiceScroller(false);
        SnapToTopPage();
    } else {
        Show(bgchangeDeck, false);
        Show(titleCrit, true);
        Show(title, true);
        isChange = false;
        // Redrawn on leaving the mode, so the strip shows a swap that Change has just written.
        DrawDeckStrip();
        SetActiceScroller(true);
    }
    // Both directions redraw the tab before the layout pass, so the fitter measures the new rows.
    if (ButtonTab* tab = ButtonDefult.get()) tab->Init();
    FixedContent();
}

void CardCtrl::CancelChangeUnitDeck() {
    IsChangeDeck = false;
    ChangeDeck(false);
}

// Leaves the deck-change mode when the unit on the selection overlay is already in the active
// deck; for any other unit the mode stays as it is.
void CardCtrl::CheckChangeIndexDeckInChangeDeck() {
    const UnitCard* overlay = unitCardSelectOverAll.get();
    profile* user = User();
    if (!overlay || !user) return;
    const std::shared_ptr<Deck> deck = user->GetActiveDeck();
    for (const DeckNode& slot : deck->allDeck)
        if (slot._unit == overlay->UnitName) {
            IsChangeDeck = false;
            ChangeDeck(false);
            return;
        }
}

}  // namespace game
