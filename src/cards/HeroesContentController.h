#pragma once
// The heroes tab of the cards page: the selected hero on top, then every hero of the hero table
// in two sections, unlocked and locked. Its cards are made again each time it opens.
#include <cstdint>
#include <vector>

#include "battle/actors/HeroData.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "shell/ContentTab.h"

namespace engine::ui {
class ContentSizeFitter;
class LocalizeStringEvent;
}  // namespace engine::ui

namespace game {

class CardCtrl;
class HeroUnitCard;

class HeroesContentController : public ContentTab {
public:
    static inline HeroesContentController* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Shows the tab and draws every hero again: unlocked, then locked, the titles, the selected
    // hero, then the page's relayout.
    void Init() override;
    // While shown: scrolling on, the titles of the last opening, the relayout; a failure inside is
    // logged and dropped.
    void Refresh() override;
    // CancelChange, then hides the tab.
    void DeActive() override;
    // Draws the profile's selected hero on the current-hero card.
    void SetCurrentHero();
    void SetTitleCard(int32_t coundFind, int32_t coundNotFind);
    bool IsUnlocked(HeroType hero) const;
    // While shown: switches the tab's size fitter off and on, waits for the end of the frame and
    // does it again.
    void FixedContent();
    // The relayout and the page's vertical scrolling on.
    void CancelChange();
    void CancelSelect() {}
    void ActiveTitleNotFind(bool active);

    engine::Ref<engine::GameObject> findedRoot, notFindedRoot, notFound;
    engine::Prefab heroCard;  // the hero card template
    engine::Ref<HeroUnitCard> currentHero;
    // Holds "Title/Found" and "Title/TitleCollection", found on first use.
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::ui::LocalizeStringEvent> txtNumCard, txtTitle;
    std::vector<HeroData> AllHeroes, FindedHeroes, NotFindedHeroes;
    engine::Ref<engine::ui::ContentSizeFitter> ContentSizeFitter;
    engine::Ref<game::CardCtrl> CardCtrl;

private:
    engine::Routine Relayout();
    game::CardCtrl* Page();
};

}  // namespace game
