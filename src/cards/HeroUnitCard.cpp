/*
 * Draws a hero as a card and answers its buttons. Init stores the record, the hero and the
 * unlocked flag on the card, and the button handlers work from those fields, so it has to run
 * before a click means anything. SelectClick goes to the cards page for an unlocked hero and on to
 * InfoClick for a locked one. ChangeDeckClick writes the choice into the profile and then sends
 * the request.
 */
#include "cards/HeroUnitCard.h"

#include <algorithm>

#include "backend/MyHero.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/CardCtrl.h"
#include "cards/DetailsCardCtrl.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Show.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "battle/actors/AUDGanerate.h"
#include "shell/AnimationPupup.h"
#include "shell/Authorization.h"
#include "shell/ColorCtrl.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

using engine::Show;
// A GameObject is tested directly, a component through its gameObject. An unset part counts as not
// shown, and a hidden parent is not considered.
template <class T>
bool Shown(const engine::Ref<T>& part) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return part && part->activeSelf();
    else return part && part->gameObject()->activeSelf();
}

void PlayClick() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

// Gives 0 for a missing object or one without a RectTransform, so callers can subtract the result
// unchecked.
float Height(engine::GameObject* o) {
    const engine::ui::RectTransform* rect = o ? engine::ui::RectTransform::Of(o) : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

}  // namespace

// ---- Drawing --------------------------------------------------------------------------------------

void HeroUnitCard::Init(const HeroData& record, bool isActive) {
    const profile* user = User();
    // Kept on the card because InfoClick and SetDefult need the record after this call has
    // returned.
    heroData.Clone(record);
    hero = record._hero;
    Show(unSelectMode, true);
    isFinded = isActive;
    if (engine::ui::Image* button = imgBtnSelect.get()) {
        // The profile's selected hero gets diselect, other heroes selectOrange; without a profile
        // it is selectOrange too.
        const engine::SpritePtr& look = user && user->selectHero == hero ? diselect : selectOrange;
        if (look && button->sprite() != look) button->SetSprite(look);
    }
    const std::string name = EnumText::Name(hero);
    if (isFinded) gameObject()->setName("Hero_" + name);
    Show(cardLvl, !isFinded);
    if (engine::ui::Label* label = txtHeroName.get()) label->SetText(HeroDataCTRL::GetHeroName(hero));
    if (engine::ui::Image* icon = imgUnit.get()) {
        engine::SpritePtr sprite = HeroDataCTRL::ins && HeroDataCTRL::ins->heroData
                                       ? HeroDataCTRL::ins->heroData->GetUiIconImage(hero)
                                       : nullptr;
        // The library address covers both a missing hero table and a hero the table has no icon
        // for.
        icon->SetSprite(sprite ? sprite : engine::SpriteLibrary::Resolve("UIHero[" + name + "]"));
    }
    // Stays 0 without a profile or without an entry for this hero, which then reads as "0/need".
    int32_t owned = 0;
    if (user)
        for (const MyHero& mine : user->myHero)
            if (mine.hero == hero) {
                owned = mine.card;
                break;
            }
    const int32_t need = record.needUnlock;
    if (engine::ui::Label* label = txtCardNeed.get()) label->SetText(std::to_string(owned) + "/" + std::to_string(need));
    if (engine::ui::Image* bar = navbarCard.get()) {
        // The integer division cuts the share down to whole percents: 7 of 30 cards gives 700 / 30
        // = 23, a fill of 0.23. Testing need for 0 also guards the division. A surplus such as 45
        // of 30 gives 1.5, which the clamp below brings to 1.
        const float fill = owned == 0 || need == 0 ? 0.0f : static_cast<float>(owned * 100 / need) / 100.0f;
        bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
    if (engine::ui::Image* up = imgUp.get(); up && imgLock) up->SetSprite(imgLock);
    // Has to follow the cardLvl switch above, because the fit depends on which parts are active.
    FitUnselectedBackground();
    Show(gameObject(), true);
}

void HeroUnitCard::FitUnselectedBackground() {
    engine::ui::Label* name = txtHeroName.get();
    if (!name || !backgroundLvl || !cardLvl) return;
    // Starts at defultSizeBorder and loses the height of each visible part. With 35, an active
    // name parent 20 high, cardLvl 30 high and backgroundLvl hidden, it is 35 - 20 - 30 = -15, and
    // the extra 11 below makes it -26.
    float v = defultSizeBorder;
    if (engine::Transform* parent = name->transform().parent(); parent && parent->gameObject()->activeSelf())
        v -= Height(parent->gameObject());
    if (Shown(backgroundLvl)) v -= Height(backgroundLvl.get());
    if (Shown(cardLvl)) v -= Height(cardLvl.get());
    // The extra 11 comes off only when some part took height; otherwise v stays exactly
    // defultSizeBorder.
    if (v != defultSizeBorder) v -= 11;
    if (engine::ui::Image* back = backCardUnSelect.get()) {
        if (auto* rect = engine::ui::RectTransform::Of(back->gameObject())) {
            // Both offsets share the same x, so the side edges move together and only the vertical
            // extent depends on v.
            rect->SetOffsetMax({-3.5f, -3});
            rect->SetOffsetMin({-3.5f, v});
        }
        if (!Shown(backgroundLvl)) Show(backCardUnSelect, true);
    }
}

void HeroUnitCard::AnimPopUp() {
    if (AnimationPupup* pop = popUp.get()) pop->ScaleAnimation();
}

// ---- Buttons --------------------------------------------------------------------------------------

void HeroUnitCard::SelectClick() {
    if (!CanClick) return;
    PlayClick();
    CardCtrl* page = CardCtrl::ins;
    if (isFinded && page) {
        const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(gameObject());
        // A height of -1 tells the page that the card has no RectTransform.
        page->SelectCard(hero, transform().position(), rect ? rect->rect().height : -1);
    }
    // Tested for locked cards as well: while isChange is set, the page is redrawn and a locked
    // card does not open its popup.
    if (page && page->isChange) {
        page->RefUnitCards();
        return;
    }
    if (!isFinded) InfoClick();
}

void HeroUnitCard::InfoClick() {
    if (!CanClick) return;
    PlayClick();
    if (UiCtrl::ins)
        if (DetailsCardCtrl* details = UiCtrl::ins->detailsCardCtrl.get()) details->Init(heroData, isShowNotFind);
    if (CardCtrl::ins) CardCtrl::ins->CancelSelectCard();
}

void HeroUnitCard::ChangeDeckClick() {
    PlayClick();
    profile* user = User();
    if (!user) return;
    // Picking the current hero again ends here, with the popup left open and no request sent.
    if (user->selectHero == hero) {
        if (UiCtrl::ins)
            if (MsgInfoController* toast = UiCtrl::ins->MsgInfoController.get()) toast->Init(kAlreadySelected);
        return;
    }
    if (UiCtrl::ins)
        if (DetailsCardCtrl* details = UiCtrl::ins->detailsCardCtrl.get()) details->Close();
    // Set before the page is told and before the request goes out, so whatever is redrawn in
    // between already reads the new hero.
    user->selectHero = hero;
    if (CardCtrl::ins) CardCtrl::ins->CancelSelectCard();
    user->RequestChangeHero(hero);
}

// ---- Scene setters --------------------------------------------------------------------------------

void HeroUnitCard::Select() {
    Show(unSelectMode, false);
    Show(selectMode, true);
    Show(gameObject(), true);
}

void HeroUnitCard::ActiveBackgroundSelect(bool upgrade) {
    Show(selectUpgrade, upgrade);
    Show(selectInfo, !upgrade);
}

// Takes the rarity from heroData, so Init must come first. Without a frame or colour table the
// frame colour is left alone.
void HeroUnitCard::SetDefult() {
    if (!frame || !ColorCtrl::Instance) return;
    frame->SetColor(ColorCtrl::Instance->GetColor("UnitFrame" + EnumText::Name(heroData._heroRarity)).ToColor());
}

void HeroUnitCard::ShowLabelNewCard(bool show) { Show(labelNewCard, show); }
void HeroUnitCard::SetUnitToNotFind(bool) { Show(ObjNotFind, true); }
void HeroUnitCard::SetActiveLvl(bool show) { Show(backgroundLvl, show); }
void HeroUnitCard::SetActiveCountCard(bool show) { Show(ObjCard, show); }

void HeroUnitCard::SetBackColor(bool show) {
    if (show) return;
    Show(imgBack, false);
    Show(imgColorBorder, false);
    Show(imgBackBlack, false);
}

void HeroUnitCard::Refresh() {
    if (CardCtrl::ins) CardCtrl::ins->Refresh();
}

}  // namespace game
