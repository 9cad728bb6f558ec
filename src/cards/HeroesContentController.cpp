/*
 * Fills the heroes tab from the hero table. Init copies the records, splits them by the profile's
 * unlocked heroes, empties both sections and makes one card per record, then writes the counts and
 * redraws the selected hero. Refresh makes no cards and reuses the lists Init left, so a new
 * unlock moves to the other section only at the next Init. Layout work goes through FixedContent,
 * which starts a coroutine.
 */
#include "cards/HeroesContentController.h"

#include <exception>
#include <string>

#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/CardCtrl.h"
#include "cards/HeroUnitCard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/LocalizedString.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

// A null holder, a missing child and a missing component all give null, which SetTitleCard takes
// as a label to skip.
engine::ui::LocalizeStringEvent* LabelAt(const engine::GameObject* holder, const char* path) {
    engine::Transform* at = holder ? holder->transform().Find(path) : nullptr;
    return at ? at->gameObject()->GetComponent<engine::ui::LocalizeStringEvent>() : nullptr;
}

void Clear(engine::GameObject* root) {
    if (!root) return;
    engine::Transform& t = root->transform();
    // Walks from the last child to the first, so the remaining indexes stay valid even if a child
    // leaves the list at once.
    for (int i = t.childCount() - 1; i >= 0; --i) {
        engine::GameObject* card = t.GetChild(i)->gameObject();
        card->SetActive(false);  // gone at the end of the frame; hidden until then
        engine::Destroy(card);
    }
}

}  // namespace

game::CardCtrl* HeroesContentController::Page() {
    // Looked up on first need and then kept; while UiCtrl is absent the ref stays empty and the
    // next call tries again.
    if (!CardCtrl && UiCtrl::ins) CardCtrl = UiCtrl::ins->cardCtrl;
    return CardCtrl.get();
}

void HeroesContentController::Init() {
    ContentTab::Init();
    // The lists are members because Refresh needs their sizes. Without the clearing, each opening
    // would append the whole table once more.
    AllHeroes.clear();
    FindedHeroes.clear();
    NotFindedHeroes.clear();
    if (HeroDataCTRL::ins && HeroDataCTRL::ins->heroData)
        for (const HeroData& record : HeroDataCTRL::ins->heroData->data) AllHeroes.push_back(record);
    else
        engine::Log::Warning("HeroesContentController: no hero table to draw the heroes from");
    // Each section keeps the order of the table. Without Authorization, IsUnlocked is false for
    // every hero and they all land in the locked section.
    for (const HeroData& record : AllHeroes) (IsUnlocked(record._hero) ? FindedHeroes : NotFindedHeroes).push_back(record);
    // The old cards must go before draw runs, since the new ones are placed under the same roots
    // and would be cleared with them.
    Clear(findedRoot.get());
    Clear(notFindedRoot.get());
    auto draw = [this](const std::vector<HeroData>& heroes, engine::GameObject* root, bool unlocked) {
        for (const HeroData& record : heroes) {
            engine::GameObject* made = heroCard.Instantiate(root ? &root->transform() : nullptr);
            if (HeroUnitCard* card = made ? made->GetComponent<HeroUnitCard>() : nullptr) card->Init(record, unlocked);
        }
    };
    draw(FindedHeroes, findedRoot.get(), true);
    draw(NotFindedHeroes, notFindedRoot.get(), false);
    SetTitleCard(static_cast<int32_t>(FindedHeroes.size()), static_cast<int32_t>(NotFindedHeroes.size()));
    SetCurrentHero();
    if (game::CardCtrl* page = Page()) page->FixedContent();
}

void HeroesContentController::Refresh() {
    if (!gameObject()->activeInHierarchy()) return;
    try {
        if (game::CardCtrl* page = Page()) page->SetActiceScroller(true);
        SetTitleCard(static_cast<int32_t>(FindedHeroes.size()), static_cast<int32_t>(NotFindedHeroes.size()));
        FixedContent();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("HeroesContentController: refresh failed: ") + e.what());
    }
}

void HeroesContentController::DeActive() {
    // Runs before the tab is hidden, because FixedContent does nothing on an inactive object.
    CancelChange();
    ContentTab::DeActive();
}

void HeroesContentController::SetCurrentHero() {
    HeroUnitCard* card = currentHero.get();
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    if (!card || !user || !HeroDataCTRL::ins) return;
    // Passes true without asking IsUnlocked, so the top card takes the unlocked form. A hero
    // missing from the table leaves the card as it was.
    if (const HeroData* record = HeroDataCTRL::ins->GetData(user->selectHero)) card->Init(*record, true);
}

void HeroesContentController::SetTitleCard(int32_t coundFind, int32_t coundNotFind) {
    if (!txtNumCard) txtNumCard = LabelAt(title.get(), "Title/Found");
    if (!txtTitle) txtTitle = LabelAt(title.get(), "Title/TitleCollection");
    // The unlocked count goes in first, then the locked one: with 4 of 10 heroes unlocked the
    // arguments are 4 and 6, not 4 and 10.
    if (engine::ui::LocalizeStringEvent* count = txtNumCard.get())
        count->SetEntry("UI", "CountFoundCard", engine::ui::LocalizedString::Args(coundFind, coundNotFind));
    if (engine::ui::LocalizeStringEvent* name = txtTitle.get()) name->SetEntry("UI", "Count_Hero");
}

bool HeroesContentController::IsUnlocked(HeroType hero) const {
    if (!Authorization::Instance) return false;
    for (const MyHero& mine : Authorization::Instance->user.GetHeroUnlocked())
        if (mine.hero == hero) return true;
    return false;
}

void HeroesContentController::FixedContent() {
    if (!gameObject()->activeInHierarchy()) return;
    if (!ContentSizeFitter) ContentSizeFitter = gameObject()->GetComponent<engine::ui::ContentSizeFitter>();
    StartCoroutine(Relayout());
}

engine::Routine HeroesContentController::Relayout() {
    // Switching the fitter off and on makes it fit again. The second pass, after the end of the
    // frame, takes in size changes made during this one. The ref is read anew in each pass because
    // the fitter may be gone after the wait.
    auto toggle = [this] {
        if (engine::ui::ContentSizeFitter* fitter = ContentSizeFitter.get()) {
            fitter->setEnabled(false);
            fitter->setEnabled(true);
        }
    };
    toggle();
    co_await engine::WaitForEndOfFrame();
    toggle();
}

void HeroesContentController::CancelChange() {
    FixedContent();
    if (game::CardCtrl* page = Page()) page->SetActiceScroller(true);
}

void HeroesContentController::ActiveTitleNotFind(bool active) {
    if (engine::GameObject* o = notFound.get(); o && o->activeSelf() != active) o->SetActive(active);
}

}  // namespace game
