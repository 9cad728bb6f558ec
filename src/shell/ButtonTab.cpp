/*
 * Ties a tab button to its look and contents. A click changes nothing here directly: it asks the
 * tab bar to change to this tab, while Init, Refresh and DeActive pass their call on to each
 * content.
 */
#include "shell/ButtonTab.h"

#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/ChangeStateButtons.h"
#include "shell/ContentTab.h"
#include "shell/TabHandler.h"

namespace game {

void ButtonTab::Awake() {
    button_ = gameObject()->GetComponent<engine::ui::Button>();
    // The listener captures `this`, so its handle is kept for OnDestroy to remove; otherwise a
    // later click could reach a destroyed object.
    if (engine::ui::Button* b = button_.get()) clickListener_ = b->onClick.AddListener([this] { OnClick(); });
}

void ButtonTab::OnDestroy() {
    if (engine::ui::Button* b = button_.get()) b->onClick.RemoveListener(clickListener_);
}

void ButtonTab::Look(bool isActive) {
    if (!ChangeStateButtons) ChangeStateButtons = gameObject()->GetComponent<game::ChangeStateButtons>();
    if (game::ChangeStateButtons* look = ChangeStateButtons.get()) look->Init(isActive);
}

void ButtonTab::Init() {
    Look(true);
    // Loops over a copy, so a content that changes `Content` during the call cannot invalidate the
    // iteration; Refresh and DeActive do the same.
    std::vector<engine::Ref<ContentTab>> contents = Content;
    for (const auto& c : contents)
        if (ContentTab* content = c.get()) content->Init();
}

void ButtonTab::Refresh() {
    std::vector<engine::Ref<ContentTab>> contents = Content;
    for (const auto& c : contents)
        if (ContentTab* content = c.get()) content->Refresh();
}

void ButtonTab::DeActive() {
    Look(false);
    std::vector<engine::Ref<ContentTab>> contents = Content;
    for (const auto& c : contents)
        if (ContentTab* content = c.get()) content->DeActive();
}

void ButtonTab::OnClick() {
    if (game::TabHandler* bar = TabHandler.get()) bar->ChangeTab(this);
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

}  // namespace game
