/*
 * Shows and hides a tab's content by switching its whole object, skipping the call when it is
 * already in the wanted state.
 */
#include "shell/ContentTab.h"

#include "engine/GameObject.h"

namespace game {

void ContentTab::Init() {
    if (engine::GameObject* o = gameObject(); o && !o->activeSelf()) o->SetActive(true);
}

void ContentTab::DeActive() {
    if (engine::GameObject* o = gameObject(); o && o->activeSelf()) o->SetActive(false);
}

}  // namespace game
